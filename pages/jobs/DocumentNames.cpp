/*
 * Turns document titles into PDF file names and recognises such names again later. FileStem cleans
 * a title, DocumentFileNames puts a place number in front when there are several, and
 * IsDocumentFileOf compares a file name with the cleaned titles, part by part between underscores.
 * Both directions go through FileStem, so a change to the cleaning also changes which existing
 * files match.
 */
#include "DocumentNames.h"

#include <algorithm>

namespace {

// Takes an unsigned char because UTF-8 bytes from 0x80 up are negative in a signed char and would
// count as below 0x20.
bool RefusedInFileName(unsigned char c) {
    return c < 0x20 || c == 0x7F ||
           std::string_view("/\\:*?\"<>|").find(static_cast<char>(c)) != std::string_view::npos;
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsSide(std::string_view text) { return text == "L" || text == "R"; }

std::vector<std::string_view> Parts(std::string_view text) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('_', start);
        // Without a further "_" the length is huge and substr stops at the end of the text. Empty
        // parts are kept: "a__b" gives "a", "" and "b".
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// A file stem made from `stem` with other numbers and sides.
bool StemLike(std::string_view name, std::string_view stem) {
    const std::vector<std::string_view> names = Parts(name), stems = Parts(stem);
    if (names.size() != stems.size()) return false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The stem's part decides what may stand there: for the stem "予定表２_1_L", "予定表２_12_R"
        // matches and "予定表２_x_L" does not.
        const bool same = AllDigits(stems[i]) ? AllDigits(names[i])
                          : IsSide(stems[i])  ? IsSide(names[i])
                                              : names[i] == stems[i];
        if (!same) return false;
    }
    return true;
}

// The same, also with a number in front and one behind ("07_<stem>_2").
bool StemLikeNumbered(std::string_view name, std::string_view stem) {
    const auto withoutEnd = [&](std::string_view front) {
        if (StemLike(front, stem)) return true;
        const std::size_t last = front.rfind('_');
        return last != std::string_view::npos && AllDigits(front.substr(last + 1)) &&
               StemLike(front.substr(0, last), stem);
    };
    if (withoutEnd(name)) return true;
    const std::size_t first = name.find('_');
    return first != std::string_view::npos && AllDigits(name.substr(0, first)) &&
           withoutEnd(name.substr(first + 1));
}

}   // namespace

std::string FileStem(std::string_view title) {
    std::string stem;
    for (const char c : title) stem += RefusedInFileName(static_cast<unsigned char>(c)) ? '_' : c;
    // Runs backwards and stops at the first other character, so "a. ." becomes "a___" while a dot
    // inside the title stays.
    for (auto end = stem.rbegin(); end != stem.rend() && (*end == '.' || *end == ' '); ++end) *end = '_';
    return stem.empty() ? "document" : stem;
}

std::vector<std::string> DocumentFileNames(const std::vector<std::string>& titles) {
    std::vector<std::string> names;
    if (titles.size() == 1) {
        names.push_back(FileStem(titles[0]) + ".pdf");
        return names;
    }
    // At least two digits: 9 titles give 01 to 09, 100 give 001 to 100. No place is longer than
    // this, so the subtraction below cannot wrap round.
    const std::size_t width = std::max<std::size_t>(2, std::to_string(titles.size()).size());
    for (std::size_t i = 0; i < titles.size(); ++i) {
        std::string place = std::to_string(i + 1);
        place.insert(0, width - place.size(), '0');
        names.push_back(place + "_" + FileStem(titles[i]) + ".pdf");
    }
    return names;
}

bool IsDocumentFileOf(std::string_view fileName, const std::vector<std::string>& titles) {
    constexpr std::string_view Extension = ".pdf";
    if (!fileName.ends_with(Extension)) return false;
    const std::string_view name = fileName.substr(0, fileName.size() - Extension.size());
    return std::any_of(titles.begin(), titles.end(),
                       [&](const std::string& title) { return StemLikeNumbered(name, FileStem(title)); });
}
