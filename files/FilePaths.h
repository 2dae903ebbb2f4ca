// Paths as the bytes the system names files by.  A file name need not be
// valid UTF-8 on every system, and Qt's own conversion loses the bytes that
// are not; these keep every byte: a byte that is no part of a UTF-8
// character stands in the QString as the code unit U+DC80 + byte (a lone
// surrogate, which no text holds), and becomes that byte again on its way
// to the system.  Qt's file classes must not see such a path (they would
// turn the byte into U+FFFD); std::filesystem takes it through NativePath.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <QString>

// The bytes of a path given by the user (a command's words) as a QString.
QString PathFromBytes(std::string_view bytes);
// The bytes of the path, as PathFromBytes took them.
std::string PathBytes(const QString& path);
// The path for std::filesystem, with every byte as it was given.
std::filesystem::path NativePath(const QString& path);
// A name std::filesystem gives, as PathFromBytes would take it.
QString PathFromNative(const std::filesystem::path& path);
// The path made absolute and clean, its folder and its last name, keeping
// every byte (QFileInfo would not).
QString AbsolutePathOf(const QString& path);
QString FolderOf(const QString& path);
QString FileNameOf(const QString& path);
// Whether the path holds bytes that Qt's file classes cannot name.
bool HasForeignBytes(const QString& path);
