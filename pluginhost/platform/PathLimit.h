// The longest path the system opens, in bytes of its own encoding with the
// terminating zero: longer paths exist on disk (made step by step) but no
// file or folder can be opened by them.
#pragma once

#if defined(_WIN32)
inline constexpr int PathLimit = 260;   // MAX_PATH, without the long-path prefix
#else
#include <climits>
inline constexpr int PathLimit = PATH_MAX;
#endif
