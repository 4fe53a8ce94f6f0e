#pragma once

#include "engine/Core.h"
#include "engine/Runtime.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scene.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

/// A run of the engine with no window and none of the game's data, on a clock that moves only with `Step`.
class EngineTest : public testing::Test {
protected:
    static constexpr double FrameSeconds = 1.0 / 60;

    EngineTest();

    TypeRegistry& Types() { return Runtime.Types(); }

    /// Loads YAML as the file "test.yaml". A mistake throws.
    void Load(const std::string& yaml);

    /// Returns the mistakes instead, one to a line.
    std::string TryLoad(const List<DataFile>& files, std::size_t budget = CopyBudget::StandardBytes);

    /// Loads YAML and instantiates its template "scene".
    Handle<GameObject> Open(const std::string& yaml);

    void Step(int frames = 1);
    void Advance(double seconds);

    /// The component of the scene object with that name or path, active or not.
    template <class T>
    static Handle<T> Find(std::string_view path) {
        return Scene::Find(path, true)->GetComponent<T>();
    }

    LogCapture Logged;
    TempDir StateDir;
    ManualClock TestClock;
    Engine::Runtime Runtime;
};
