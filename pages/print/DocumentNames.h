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

// One distinct "<stem>.pdf" per title, in order.  Documents that share a
// title are numbered "_01", "_02" ... in the order they were printed, so no
// document overwrites another.
std::vector<std::string> DocumentFileNames(const std::vector<std::string>& titles);
