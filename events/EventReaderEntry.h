// The entries of the calendar reader module (EventReaderModule.cpp), which
// is loaded when the first calendar file is read (EventFile.cpp).  Each
// fills `out` as ReadEventFile and ReadEventText describe and returns
// true, or returns false with `error` saying what failed.
#pragma once

#include <string>
#include <string_view>

#include "EventFile.h"

using ReadEventFileEntry = bool (*)(const std::string& path, int firstDay, int lastDay, EventFileResult& out,
                                    std::string& error);
using ReadEventTextEntry = bool (*)(std::string_view text, int firstDay, int lastDay, int parts,
                                    EventFileResult& out, std::string& error);
inline constexpr char ReadEventFileEntryName[] = "ShiorigoReadEventFile";
inline constexpr char ReadEventTextEntryName[] = "ShiorigoReadEventText";
