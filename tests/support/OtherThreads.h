#pragma once

/// Returns once every other thread of the process is asleep and nothing is on its way between two sockets of the
/// process, or after a while if that does not come. Only the links that the stand-in server accepts on `polledPort`
/// may hold bytes unread, since the frame reads them. Waiting for that between frames keeps socket threads in step
/// with a clock that runs many times too fast, however loaded the machine.
void WaitForOtherThreads(int polledPort = 0);

/// The same, within a frame in which the other threads slept when it began: after the stand-in has answered, so that
/// the game reads all of its answers in that frame and none in the next.
void WaitForAnswers(int polledPort);
