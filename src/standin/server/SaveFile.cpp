#include "standin/server/SaveFile.h"

#include "base/Log.h"
#include "engine/os/Files.h"

namespace Standin {

SaveFile::SaveFile(const std::filesystem::path& path)
    : _path(path), _text(Engine::Files::Read(path).value_or("")), _loaded(ParseYaml(_text, &_path)) {}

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
    // A full disk is reported once for each change, and the game goes on.
    _text = _next;
    Log::Guard(nullptr, [&] { Engine::Files::WriteAtomically(_path, _text); });
}

void SaveFile::Clear() {
    _sections.clear();
    _loaded.Children.clear();
}

} // namespace Standin
