#include "frame/Serializer.h"

#include <cctype>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "engine/Engine.h"
#include "frame/Log.h"

namespace {

constexpr const char* kTableOpen = "%table%";
constexpr const char* kTableClose = "%endtable%";
// Deeper nesting than any file of the game; stops a hostile file from exhausting the stack.
constexpr int kMaxDepth = 100;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// A line that is entirely a number: decimal with optional sign, fraction and exponent, or
// hexadecimal after 0x; blanks around it allowed.
std::optional<double> parseNumber(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    s = s.substr(b, e - b);
    if (s.empty()) return std::nullopt;
    size_t i = 0;
    bool neg = false;
    if (s[i] == '+' || s[i] == '-') neg = s[i++] == '-';
    if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        i += 2;
        if (i >= s.size()) return std::nullopt;
        double v = 0;
        for (; i < s.size(); ++i) {
            char c = s[i];
            int d;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else return std::nullopt;
            v = v * 16 + d;
        }
        return neg ? -v : v;
    }
    size_t digits = 0;
    size_t start = i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++expDigits;
        if (expDigits == 0) return std::nullopt;
    }
    if (i != s.size()) return std::nullopt;
    double v = std::strtod(std::string(s.substr(start)).c_str(), nullptr);
    return neg ? -v : v;
}

class LineReader {
public:
    explicit LineReader(const std::string& text) : text_(text) {}
    // The next line without its line feed; nothing at the end of the text.
    std::optional<std::string_view> next() {
        if (pos_ >= text_.size()) return std::nullopt;
        size_t nl = text_.find('\n', pos_);
        std::string_view line;
        if (nl == std::string::npos) {
            line = std::string_view(text_).substr(pos_);
            pos_ = text_.size();
        } else {
            line = std::string_view(text_).substr(pos_, nl - pos_);
            pos_ = nl + 1;
        }
        return line;
    }

private:
    const std::string& text_;
    size_t pos_ = 0;
};

Value readLevel(LineReader& in, int depth) {
    Value result = Value::table();
    auto keyLine = in.next();
    for (int n = 0; n < kMaxEntriesPerLevel; ++n) {
        if (!keyLine || *keyLine == kTableClose) break;
        std::optional<double> keyNum = parseNumber(*keyLine);
        auto valueLine = in.next();
        Value value;
        if (valueLine) {
            if (*valueLine == kTableOpen && depth < kMaxDepth) {
                value = readLevel(in, depth + 1);
            } else if (*valueLine == "false") {
                value = false;
            } else if (*valueLine == "true") {
                value = true;
            } else if (auto num = parseNumber(*valueLine)) {
                value = *num;
            } else {
                value = std::string(*valueLine);
            }
        }
        if (!keyNum && keyLine->empty()) {
            result = value;
        } else if (keyNum) {
            result.set(Key(*keyNum), value);
        } else {
            result.set(Key(std::string(*keyLine)), value);
        }
        keyLine = in.next();
    }
    // Past the limit the rest of this level is passed over, nested tables included, so the
    // lines that are left do not spill into the level above.
    while (keyLine && *keyLine != kTableClose) {
        auto valueLine = in.next();
        if (valueLine && *valueLine == kTableOpen && depth < kMaxDepth) readLevel(in, depth + 1);
        keyLine = in.next();
    }
    return result;
}

// A line break inside a text would split it into two entries and shift every line after it.
std::string oneLine(const std::string& s, bool& changed) {
    if (s.find_first_of("\r\n") == std::string::npos) return s;
    changed = true;
    std::string out = s;
    for (char& c : out)
        if (c == '\n' || c == '\r') c = ' ';
    return out;
}

void writeValue(std::string& out, const Value& v, bool& changed) {
    switch (v.type()) {
        case Value::Type::Table:
            out += kTableOpen;
            out += '\n';
            v.tablePtr()->forEach([&](const Key& k, const Value& item) {
                out += k.isNumber() ? numberToString(k.number()) : oneLine(k.text(), changed);
                out += '\n';
                writeValue(out, item, changed);
            });
            out += kTableClose;
            out += '\n';
            break;
        case Value::Type::String:
            out += oneLine(v.asString(), changed);
            out += '\n';
            break;
        default:
            out += v.toString();
            out += '\n';
            break;
    }
}

void printValue(const Value& v, const std::string& indent) {
    if (!v.isTable()) {
        print(indent + v.toString());
        return;
    }
    print(indent + kTableOpen);
    v.tablePtr()->forEach([&](const Key& k, const Value& item) {
        print(indent + "    name = " + k.toString());
        printValue(item, indent + "    ");
    });
    print(indent + kTableClose);
}

}  // namespace

std::string SerializeToText(const Value& value) {
    std::string out = "\n";
    bool changed = false;
    writeValue(out, value, changed);
    if (changed) print("Line breaks in saved texts were replaced by blanks", PrintTypes::warning, 1);
    return out;
}

Value DeserializeFromText(const std::string& text) {
    LineReader in(text);
    return readLevel(in, 0);
}

bool Save(const std::string& name, const Value& value) {
    if (value.isNil()) {
        // Writing nothing over a file would lose what it holds.
        print("Nothing to save in " + name, PrintTypes::warning, 1);
        return false;
    }
    if (!eng::Engine::exists()) return false;
    return eng::engine().files().writeAtomic(name, SerializeToText(value));
}

Value Load(const std::string& name) {
    std::optional<std::string> text;
    if (eng::Engine::exists()) text = eng::engine().files().read(eng::Base::Documents, name);
    if (!text) {
        print("Can't find file " + name + " to serialize", PrintTypes::warning, 1);
        return {};
    }
    return DeserializeFromText(*text);
}

void Print(const Value& value) {
    print("name = nil");
    printValue(value, "");
}
