#pragma once

#include "engine/assets/DataLoader.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/os/Application.h"

namespace Engine {

/// One run of the engine, from loading to the last destroyed object. There is one at a time; when it goes, nothing of
/// the run is left.
class Runtime {
public:
    explicit Runtime(Settings settings);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Has the engine's own types; the other layers add theirs before `Start`.
    TypeRegistry& Types() { return _types; }

    /// Loads the preferences and raises the registry's first start-up hook.
    void Start();

    /// Returns the mistakes in the data.
    DataMistakes Load(const List<DataFile>& files, bool thorough = false,
                      std::size_t budget = CopyBudget::StandardBytes);

    /// Instantiates a template as the scene, between the registry's other two hooks.
    Handle<GameObject> OpenScene(std::string_view path);

private:
    TypeRegistry _types;
};

} // namespace Engine
