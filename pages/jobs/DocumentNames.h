// File names for the documents of a print job written to files: each
// document is named after its title.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The title as a file name without extension: path separators, characters
// that file systems refuse and control characters become "_", as do dots
// and spaces at the end; an empty title becomes "document".
std::string FileStem(std::string_view title);

// One distinct "<stem>.pdf" per title, in order.  The files of a job of
// several documents begin with their place in the order printed, as wide
// as the largest ("01_予定表２_1_L.pdf" ... "12_予定表２_12_R.pdf"), so that
// a folder listed by name shows them in print order and documents that
// share a title never share a file; the document of a job of one is named
// after its title alone.
std::vector<std::string> DocumentFileNames(const std::vector<std::string>& titles);

// Whether `fileName` is a name a job whose documents carry titles like
// `titles` writes: the file name of one of the titles with any of its
// numbers (month, week) other numbers, any side "L" or "R" the other side,
// with or without a place in print order in front, and with or without a
// number behind (as files of repeated titles were once named).  A folder
// that receives a job's files loses the files of its earlier runs that
// match, and keeps every other file.
bool IsDocumentFileOf(std::string_view fileName, const std::vector<std::string>& titles);
