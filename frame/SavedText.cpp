/*
 * Splits a saved text into lines and turns numbers into text and back. Both number readers share
 * one step that trims blanks and takes off the sign, then hand the rest to the hexadecimal or the
 * decimal parser. Each parser must use up everything it is given, so "12 apples" stays a text.
 */
#include "frame/SavedText.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view trimmed(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Expects sign and 0x already removed. Summing in a double means long input loses low digits
// instead of wrapping round; "1F" gives 1 * 16 + 15 = 31.
std::optional<double> readHex(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    double v = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return std::nullopt;
        v = v * 16 + d;
    }
    return v;
}

// Digits with an optional fraction and exponent, and nothing else (no sign).
std::optional<double> readUnsignedDecimal(std::string_view s) {
    size_t i = 0, digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    // "5." and ".5" pass, a lone "." does not.
    if (digits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < s.size() && isDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    // strtod alone would also accept inf, nan and a number followed by other text, hence the
    // checks above. The copy supplies the terminating zero that a string_view lacks.
    return std::strtod(std::string(s).c_str(), nullptr);
}

std::optional<double> readSigned(std::string_view s, bool hexAllowed) {
    s = trimmed(s);
    bool negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    std::optional<double> v;
    if (hexAllowed && s.size() >= 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) v = readHex(s.substr(2));
    else v = readUnsignedDecimal(s);
    if (v && negative) *v = -*v;
    return v;
}

}  // namespace

std::string numberToString(double n) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14g", n);
    return buf;
}

std::optional<double> readNumber(std::string_view line) { return readSigned(line, true); }

std::optional<double> readDecimal(std::string_view text) { return readSigned(text, false); }

std::optional<std::string_view> LineReader::next() {
    if (pos_ >= text_.size()) return std::nullopt;
    size_t nl = text_.find('\n', pos_);
    if (nl == std::string::npos) nl = text_.size();
    std::string_view line = std::string_view(text_).substr(pos_, nl - pos_);
    // Steps over the line feed: after "a\n" pos_ is 2, the text's size, so no empty last line
    // follows.
    pos_ = nl + 1;
    return line;
}
