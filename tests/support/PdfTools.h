// What poppler's command-line tools say about a PDF file.
#pragma once

#include <cstdio>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <QString>

// Standard output of a shell command.
inline std::string CommandOutput(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t n;
        while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
        pclose(pipe);
    }
    return out;
}

inline std::string Quoted(const QString& path) {
    QString quoted = path;
    quoted.replace("'", "'\\''");
    return "'" + quoted.toStdString() + "'";
}

// The value of one "Key:  value" line of pdfinfo.
inline std::string PdfInfo(const QString& file, const std::string& key) {
    const std::string info = "\n" + CommandOutput("pdfinfo " + Quoted(file) + " 2>&1");
    const std::size_t at = info.find("\n" + key + ":");
    if (at == std::string::npos) return "(no " + key + " in:" + info + ")";
    std::size_t value = at + key.size() + 2;
    while (value < info.size() && info[value] == ' ') ++value;
    return info.substr(value, info.find('\n', value) - value);
}

inline std::string PdfText(const QString& file) {
    return CommandOutput("pdftotext -enc UTF-8 " + Quoted(file) + " - 2>&1");
}

inline std::string PdfFonts(const QString& file) {
    return CommandOutput("pdffonts " + Quoted(file) + " 2>&1");
}

// Whether pdffonts lists at least one font and every font it lists is
// embedded in the file.
inline bool AllFontsEmbedded(const std::string& pdffonts) {
    const std::size_t rule = pdffonts.find("\n---");
    if (rule == std::string::npos) return false;
    std::istringstream lines(pdffonts.substr(pdffonts.find('\n', rule + 1) + 1));
    int fonts = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::vector<std::string> columns{std::istream_iterator<std::string>(words), {}};
        // The last five columns: emb, sub, uni, object number, generation.
        if (columns.size() < 6 || columns[columns.size() - 5] != "yes") return false;
        ++fonts;
    }
    return fonts > 0;
}

// The share of the first page's pixels that are darker than mid-grey, from
// a small greyscale rendering; 0 for a blank page.
inline double InkShare(const QString& file) {
    const std::string pgm = CommandOutput("pdftoppm -f 1 -l 1 -r 30 -gray " + Quoted(file) + " 2>/dev/null");
    int width = 0, height = 0, max = 0, header = 0;
    if (std::sscanf(pgm.c_str(), "P5 %d %d %d%n", &width, &height, &max, &header) != 3) return 0;
    const std::size_t start = static_cast<std::size_t>(header) + 1;
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    if (count == 0 || pgm.size() < start + count) return 0;
    std::size_t dark = 0;
    for (std::size_t i = start; i < start + count; ++i)
        if (static_cast<unsigned char>(pgm[i]) < 128) ++dark;
    return static_cast<double>(dark) / static_cast<double>(count);
}

// Whether a pdfinfo page size such as "420 x 595 pts (A5)" is A5 portrait.
inline bool IsA5Portrait(const std::string& pageSize) {
    double width = 0, height = 0;
    if (std::sscanf(pageSize.c_str(), "%lf x %lf", &width, &height) != 2) return false;
    return pageSize.find("(A5)") != std::string::npos && width < height;
}
