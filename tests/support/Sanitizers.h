#pragma once

/// How many times the time and the memory that a test allows a release build are stretched under the sanitizers, which
/// run the same code some times slower, with memory of their own. A bound that the game must keep is the release
/// build's: there it holds as it stands.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr int UnderSanitizers = 6;
#else
inline constexpr int UnderSanitizers = 1;
#endif
