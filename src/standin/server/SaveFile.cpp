/*
 * Parses a player's file once, hands out typed sections from it, and writes them back as one text.
 * `_text` mirrors what the file holds, which lets `Save` skip the disk when nothing has changed.
 */
#include "standin/server/SaveFile.h"

#include "base/Log.h"
#include "engine/os/Files.h"

namespace Standin {

SaveFile::SaveFile(const std::filesystem::path& path, std::optional<std::string> text)
    : _path(path), _text(std::move(text).value_or("")) {
    if (_text.size() > MostBytes)
        throw Exception(Format("it is longer than {} MB, far longer than play makes a save file", MostBytes >> 20));
    _loaded = ParseYaml(_text, &_path, _budget);
    // Only text that was read can fail here; a new player has none and starts with empty sections.
    if (text && (_loaded.IsNone() || (_loaded.IsMap() && _loaded.Children.empty())))
        throw DataError({&_path, 1}, "it holds nothing");
}

SaveFile::SaveFile(const std::filesystem::path& path) : SaveFile(path, Engine::Files::Read(path, MostBytes)) {}

void SaveFile::Save() {
    _next.clear();
    for (const auto& [name, section] : _sections) {
        _next += name;
        _next += ": ";
        section.Write(_next);
        _next += '\n';
    }
    if (_next == _text)
        return;
    // On a full disk the game goes on, and what was last written stays whole.
    try {
        Engine::Files::WriteAtomically(_path, _next);
        // Swapped only after the write succeeded, so a failed one still differs from `_text` at
        // the next save.
        std::swap(_text, _next);
        _isFailing = false;
    } catch (const std::system_error& error) {
        // It is tried again at each save, and heard of once.
        if (std::exchange(_isFailing, true))
            return;
        Log::Error("[Stand-in] Progress was not saved: {}", error.what());
        Engine::Files::Report({Engine::Files::Trouble::Kinds::NotSaved, _path, error.code()});
    }
}

void SaveFile::Clear() {
    // References that `Section` returned dangle after this. The parsed text goes too, or the next
    // `Section` would bring the saved values back.
    _sections.clear();
    _loaded.Children.clear();
}

} // namespace Standin
