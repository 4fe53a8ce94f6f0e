#include "app/Game.h"

#include "app/GameTypes.h"
#include "base/Log.h"
#include "base/Quote.h"
#include "engine/os/Files.h"
#include "engine/os/Window.h"
#include "engine/render/RenderPipeline.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"
#include "network/login/AuthService.h"
#include "standin/server/Server.h"

#include <chrono>
#include <thread>

namespace App {

using namespace Engine;

namespace {

/// Keeps a second game off the folder, which would save over what this one saves.
Files::FolderLock HoldStateFolder(const std::filesystem::path& state) {
    std::error_code error;
    std::filesystem::create_directories(state, error);
    if (!std::filesystem::is_directory(state))
        error = error ? error : std::make_error_code(std::errc::not_a_directory);
    else
        try {
            Files::RequireWritableFolder(state);
        } catch (const std::system_error& failure) {
            error = failure.code();
        }
    if (error)
        throw Exception(Format("Progress cannot be kept in {}: {}. Name another folder with --state-dir.",
                               state.string(), error.message()));
    std::optional<Files::FolderLock> lock = Files::FolderLock::TryHold(state);
    if (!lock)
        throw Exception(
            Format("Another game is using {}. Close it, or name another folder with --state-dir.", state.string()));
    return std::move(*lock);
}

} // namespace

Game::Game(Options options) : _options(std::move(options)), _runtime(_options.Settings) {
    RegisterGameTypes(_runtime.Types());
    if (!_options.CheckData)
        _stateLock = HoldStateFolder(_options.Settings.StateDir);
    if (!_options.AuthUrl.empty()) {
        Login::DefaultAuthServer() = {"Auth service", _options.AuthUrl};
    } else if (!_options.CheckData) {
        const Settings& settings = _options.Settings;
        _standIn = MakeRef<Standin::Server>(
            Standin::Server::Settings{settings.DataDir, settings.StateDir, settings.TimeSource});
        Login::DefaultAuthServer() = {"Stand-in", _standIn->AuthUrl()};
        FrameLoop::On(Phase::Events).Subscribe([this] { _standIn->Poll(); });
    }
}

void Game::Start() {
    _runtime.Start();
    // Headless, the engine loads the driver at the first drawing; the game draws every frame, so it finds out now
    // that there is none, rather than failing in every frame.
    Window::Current().RequireContext();
    Load(false);
    _runtime.OpenScene(_options.Scene);
}

void Game::CheckData() {
    Load(true);
    Standin::Server::CheckData(_options.Settings.DataDir);
}

void Game::Load(bool listsEach) {
    List<DataFile> files = ListDataFiles(_options.Settings.DataDir);
    files.insert(files.end(), _options.ExtraData.begin(), _options.ExtraData.end());
    // Every check runs at each start too, so that the game refuses exactly the data that --check-data refuses.
    // The check and the start tell the same lines; the start tells a lone mistake by itself.
    const DataMistakes mistakes = _runtime.Load(files, true);
    if (mistakes.empty())
        return;
    if (mistakes.Count == 1 && !listsEach)
        throw Exception(mistakes.Lines[0]);
    for (const std::string& line : mistakes.Lines)
        Log::Error("{}", line);
    throw Exception(Format("Mistakes in {}: {}", ShortPath(_options.Settings.DataDir.string()), mistakes.Count));
}

void Game::Run() {
    using namespace std::chrono;
    auto due = steady_clock::now();
    while (!Application::IsQuitting() && Time::FrameCount() != _options.Frames) {
        std::this_thread::sleep_until(due);
        // A late frame is not caught up with.
        due = std::max(due + nanoseconds(1s) / Application::TargetFrameRate(), steady_clock::now());
        FrameLoop::Step();
    }
    if (!_options.Screenshot.empty())
        RenderPipeline::Current().Capture().SavePng(_options.Screenshot);
}

} // namespace App
