#pragma once

/// The debugger's entries that ask the server to change the player's state. The client changes nothing itself.
namespace Cheats {

void InitCheats();

} // namespace Cheats
