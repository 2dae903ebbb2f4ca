/*
 * Builds the confirmation texts by plain concatenation, so particles and spacing must already be
 * in the pieces passed in.
 */
#include "PrintMessages.h"

#include "PageFrame.h"

std::string SideWord(std::string_view side) { return side == "L" ? "左ページ" : "右ページ"; }

// Any side but "L" counts as right, so flipping twice gives "L" or "R".
std::string FlippedSide(std::string_view side) { return side == "L" ? "R" : "L"; }

std::string ConfirmationText(std::string_view subject, std::string_view side, std::string_view paperLine,
                             std::string_view verb) {
    std::string text(subject);
    text += SideWord(side);
    text += verb;
    text += CRLF;
    text += paperLine;
    return text;
}

std::string PaperLineWithPages(std::string_view pages) {
    std::string line(PaperLine);
    line += " (";
    line += pages;
    line += "ページ必要です)";
    return line;
}
