// The file-name suffix of the platform's shared libraries, the files the
// program loads as page-type libraries.
#pragma once

#if defined(_WIN32)
inline constexpr char PluginSuffix[] = ".dll";
#elif defined(__APPLE__)
inline constexpr char PluginSuffix[] = ".dylib";
#else
inline constexpr char PluginSuffix[] = ".so";
#endif
