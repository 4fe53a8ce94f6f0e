#pragma once

#include "standin/server/content/FieldData.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>

namespace Standin {

/// What is kept of one player: a YAML file with a section for each part of the server that has something to keep.
class SaveFile {
public:
    /// How long a save file may be. The largest that play makes of the game's data is about 10 KB, and each of its
    /// lists holds what the stand-in's data names, once each, or at most 100 of what a cheat adds; a longer file was
    /// damaged, and is refused before it is parsed. See docs/data.md.
    static constexpr std::size_t MostBytes = std::size_t(1) << 20;

    /// Takes what was read from the file, which is nothing for a new player. Throws if it is longer than `MostBytes`,
    /// does not parse, or holds nothing, as an empty file does: a file is never saved empty.
    SaveFile(const std::filesystem::path& path, std::optional<std::string> text);
    /// Reads the file first, no further than `MostBytes` allows, and throws the error of `Files::Read` if it is there
    /// and cannot be read.
    explicit SaveFile(const std::filesystem::path& path);
    SaveFile(const SaveFile&) = delete;

    /// The one object of that name; zero and empty if it was never saved. Throws if what was saved is no `T`.
    template <class T>
    T& Section(const std::string& name) {
        if (!_sections.contains(name)) {
            const auto value = std::make_shared<T>();
            const DataNode* saved = _loaded.Find(name);
            ReadData(saved ? *saved : DataNode{.Kind = DataNode::Kinds::Map}, *value, _budget);
            _sections[name] = {value, [value](std::string& out) { WriteData(*value, out); }};
        }
        return *static_cast<T*>(_sections[name].Value.get());
    }

    /// Writes the file if a section has changed since the last write that succeeded. Only the first of a run of
    /// failures is logged and reported as a `Files::Trouble`.
    void Save();
    /// Ends the life of every section.
    void Clear();

private:
    struct Kept {
        std::shared_ptr<void> Value;
        std::function<void(std::string&)> Write;
    };

    std::string _path;
    /// What the file holds, as read, and what its sections make of it, are bounded as the game's data is.
    CopyBudget _budget;
    std::string _text;
    /// Where `Save` builds the text, so that an unchanged file costs no allocation.
    std::string _next;
    DataNode _loaded;
    std::map<std::string, Kept> _sections;
    bool _isFailing = false;
};

} // namespace Standin
