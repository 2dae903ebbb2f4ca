/*
 * Titles become file stems first and duplicates are counted on the stems, so titles that differ
 * only in refused characters are still numbered apart. One pass counts, a second one gives the
 * names.
 */
#include "DocumentNames.h"

#include <algorithm>
#include <map>
#include <set>

namespace {

// Bytes from 0x80 up pass, so UTF-8 text is kept whole.
bool RefusedInFileName(unsigned char c) {
    return c < 0x20 || c == 0x7F || std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) !=
                                        std::string_view::npos;
}

std::string Numbered(const std::string& stem, int number, int count) {
    std::string digits = std::to_string(number);
    // At least two digits, more when the count needs them: 7 of 120 gives "_007".
    const std::size_t width = std::max<std::size_t>(2, std::to_string(count).size());
    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
    return stem + "_" + digits;
}

}  // namespace

std::string FileStem(std::string_view title) {
    std::string stem;
    for (const char c : title) stem += RefusedInFileName(static_cast<unsigned char>(c)) ? '_' : c;
    for (auto end = stem.rbegin(); end != stem.rend() && (*end == '.' || *end == ' '); ++end)
        *end = '_';
    return stem.empty() ? "document" : stem;
}

std::vector<std::string> DocumentFileNames(const std::vector<std::string>& titles) {
    std::map<std::string, int> count;
    for (const auto& title : titles) ++count[FileStem(title)];
    std::map<std::string, int> seen;
    std::set<std::string> taken;
    std::vector<std::string> names;
    for (const auto& title : titles) {
        const std::string stem = FileStem(title);
        const int total = count[stem];
        std::string name = total == 1 ? stem : Numbered(stem, ++seen[stem], total);
        while (taken.count(name)) name += "_";
        taken.insert(name);
        names.push_back(name + ".pdf");
    }
    return names;
}
