/*
 * Sets up one run of the engine and takes it down again. The constructor stores the settings that
 * Start and Load read back through Application, and the destructor empties the scene, the assets
 * and the remaining systems in that order.
 */
#include "engine/Runtime.h"

#include "engine/Core.h"
#include "engine/EngineTypes.h"
#include "engine/assets/Assets.h"
#include "engine/os/Platform.h"
#include "engine/os/Preferences.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Coroutine.h"
#include "engine/tasks/MainThread.h"

namespace Engine {

Runtime::Runtime(Settings settings) {
    // Comes first because the next line moves the settings away.
    Time::Start(*settings.TimeSource);
    Application::Configure(std::move(settings));
    RegisterEngineTypes(_types);
}

Runtime::~Runtime() {
    // The scene goes before the assets that it uses, and both before the systems that they stand on.
    Application::Quit();
    // Abandoned again after each stage below, so that a coroutine begun during the destruction
    // does not outlive it.
    Coroutine::AbandonAll();
    // The last root is looked up afresh each time, so an object that becomes a root meanwhile goes
    // too.
    while (!Scene::Roots().empty())
        Destroy(Scene::Roots().back());
    Coroutine::AbandonAll();
    ObjectStore::Instance().DestroyAll();
    Coroutine::AbandonAll();
    ObjectStore::Instance().FreeRetired();
    EndRun();
    MainThread::DropPosted();
}

void Runtime::Start() {
    const Settings& settings = Application::GetSettings();
    // Opened before the hook is raised, so that its subscribers find the preferences loaded.
    Preferences::Open(settings.StateDir / "preferences.json");
    FrameLoop::On(Phase::EndOfFrame).Subscribe(Preferences::SaveInBackground);
    Platform::ActivateDeepLink(settings.DeepLink);
    _types.RunStarting.Raise();
}

DataMistakes Runtime::Load(const List<DataFile>& files, bool thorough, std::size_t budget) {
    return LoadData(_types, Application::GetSettings().DataDir, files, thorough, budget);
}

Handle<GameObject> Runtime::OpenScene(std::string_view path) {
    _types.BeforeSceneLoad.Raise();
    const Handle<GameObject> scene = Instantiate(Assets::Get<GameObject>(path));
    _types.AfterSceneLoad.Raise();
    return scene;
}

} // namespace Engine
