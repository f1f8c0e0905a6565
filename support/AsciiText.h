// ASCII-only text helpers: case and blanks as file formats and CSS define
// them, whatever the user's locale.
#pragma once

#include <string>
#include <string_view>

namespace tonik {

constexpr char LowerAscii(char ch) { return ch >= 'A' && ch <= 'Z' ? char(ch - 'A' + 'a') : ch; }
constexpr char UpperAscii(char ch) { return ch >= 'a' && ch <= 'z' ? char(ch - 'a' + 'A') : ch; }
constexpr bool IsAsciiAlnum(char ch)
{
    return (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

inline std::string LowerAscii(std::string_view text)
{
    std::string lower(text);
    for (char& ch : lower)
        ch = LowerAscii(ch);
    return lower;
}

// text without the given blanks at either end.
constexpr std::string_view TrimAscii(std::string_view text, std::string_view blanks = " \t\r\n")
{
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

}  // namespace tonik
