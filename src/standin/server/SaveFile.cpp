#include "standin/server/SaveFile.h"

#include "base/Log.h"
#include "engine/os/Files.h"

namespace Standin {

SaveFile::SaveFile(const std::filesystem::path& path)
    : _path(path), _text(Engine::Files::Read(path).value_or("")), _loaded(ParseYaml(_text, &_path)) {}

void SaveFile::Save() {
    std::string text;
    for (const auto& [name, section] : _sections)
        text += Format("{}: {}\n", name, section.Write());
    if (text == _text)
        return;
    // A full disk is reported once for each change, and the game goes on.
    _text = std::move(text);
    Log::Guard(nullptr, [&] { Engine::Files::WriteAtomically(_path, _text); });
}

void SaveFile::Clear() {
    _sections.clear();
    _loaded.Children.clear();
}

} // namespace Standin
