// The texts of the print confirmations and the side of the binder they name.
#pragma once

#include <string>
#include <string_view>

inline constexpr std::string_view PrintVerb = "に印刷します";
inline constexpr std::string_view ContinuousPrintVerb = "に連続印刷します";
// Both sides of the paper in one document, from the first page's side.
inline constexpr std::string_view TwoSidedPrintVerb = "から両面に印刷します";
inline constexpr std::string_view PaperLine = "用紙を用意して下さい";

// The paper line of a continuous run that names the pages it needs:
// "用紙を用意して下さい (" + pages + "ページ必要です)".
std::string PaperLineWithPages(std::string_view pages);

// "左ページ" for the side "L", "右ページ" for any other side.
std::string SideWord(std::string_view side);

// The other side: "L" becomes "R", any other value "L".
std::string FlippedSide(std::string_view side);

// subject + side word + verb + line break + paper line, without separators.
std::string ConfirmationText(std::string_view subject, std::string_view side, std::string_view paperLine,
                             std::string_view verb = PrintVerb);
