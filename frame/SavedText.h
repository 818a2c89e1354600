#pragma once
// What both saved-file forms share (the game's, frame/Serializer, and the toolkit's,
// toolkit/tools/Serializer): their lines, and numbers in one written and one read form.
#include <optional>
#include <string>
#include <string_view>

// At most 14 significant digits, no trailing zeros: 20, 0.5, 1000000, 1e+14, 1e-05. The
// files write only finite numbers: they leave out an entry with any other number, and take
// a line that reads as one as missing, so its key keeps its default.
std::string numberToString(double n);

// A line that is entirely a number: decimal with optional sign, fraction and exponent, or
// hexadecimal after 0x; blanks around it allowed. Nothing for any other text: the words inf,
// infinity and nan are texts (a name may be "Nan"). Only a number too large for a double
// gives one that is not finite.
std::optional<double> readNumber(std::string_view line);
// The same without the hexadecimal form, for numbers in servers' answers.
std::optional<double> readDecimal(std::string_view text);

// The lines of a text, each without its line feed.
class LineReader {
public:
    explicit LineReader(const std::string& text) : text_(text) {}
    // The next line; nothing at the end of the text.
    std::optional<std::string_view> next();

private:
    const std::string& text_;
    size_t pos_ = 0;
};
