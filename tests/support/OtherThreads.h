#pragma once

/// Returns once every other thread of the process is asleep, or after a while if one stays busy. Waiting for that
/// between frames keeps socket threads in step with a clock that runs many times too fast, however loaded the machine.
void WaitForOtherThreads();
