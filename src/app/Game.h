#pragma once

#include "app/Options.h"
#include "base/Ref.h"
#include "engine/Runtime.h"
#include "engine/os/Files.h"

namespace Standin {
class Server;
}

namespace App {

/// The whole application for one run. Tests make one, start it and step the frame loop themselves.
class Game {
public:
    /// Throws, naming the file, when the state folder cannot be written, another game is using it, or a saved profile
    /// cannot be read.
    explicit Game(Options options);

    /// The server in this process. Throws when the options name another.
    Standin::Server& StandIn() const { return *_standIn; }

    /// Takes further types until the game starts.
    TypeRegistry& Types() { return _runtime.Types(); }

    /// Loads the data and opens the scene. Throws when it cannot, with the first mistake in the data.
    void Start();

    /// Runs frames at the target rate until the game quits.
    void Run();

    /// Loads the data, logs the lines that tell its mistakes, and starts nothing. Throws when there is one.
    void CheckData();

private:
    /// Logs the lines that tell the mistakes in the data and throws with their count; a start that finds only one
    /// throws with it.
    void Load(bool listsEach);

    Options _options;
    /// Held until the stand-in and the engine have saved for the last time.
    Engine::Files::FolderLock _stateLock;
    Ref<Standin::Server> _standIn;
    Engine::Runtime _runtime;
};

} // namespace App
