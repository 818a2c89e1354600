#include "frame/Serializer.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "engine/Engine.h"
#include "frame/Log.h"
#include "frame/SavedText.h"

namespace {

constexpr const char* kTableOpen = "%table%";
constexpr const char* kTableClose = "%endtable%";
// Deeper nesting than any file of the game; stops a hostile file from exhausting the stack.
constexpr int kMaxDepth = 100;

// Reading notes what no file of the game holds: a level past the entry limit, or nesting
// past the depth limit.
struct Reading {
    LineReader in;
    bool damaged = false;
};

Value readLevel(Reading& r, int depth) {
    LineReader& in = r.in;
    Value result = Value::table();
    auto keyLine = in.next();
    for (int n = 0; n < kMaxEntriesPerLevel; ++n) {
        if (!keyLine || *keyLine == kTableClose) break;
        std::optional<double> keyNum = readNumber(*keyLine);
        auto valueLine = in.next();
        Value value;
        // A number that is not finite was never written: the entry counts as missing.
        bool missing = keyNum && !std::isfinite(*keyNum);
        if (valueLine) {
            if (*valueLine == kTableOpen && depth >= kMaxDepth) r.damaged = true;
            if (*valueLine == kTableOpen && depth < kMaxDepth) {
                value = readLevel(r, depth + 1);
            } else if (*valueLine == "false") {
                value = false;
            } else if (*valueLine == "true") {
                value = true;
            } else if (auto num = readNumber(*valueLine)) {
                if (std::isfinite(*num)) value = *num;
                else missing = true;
            } else {
                value = std::string(*valueLine);
            }
        }
        if (!keyNum && keyLine->empty()) {
            result = value;
        } else if (missing) {
            // as if the entry were not there
        } else if (keyNum) {
            result.set(Key(*keyNum), value);
        } else {
            result.set(Key(std::string(*keyLine)), value);
        }
        keyLine = in.next();
    }
    // Past the limit the rest of this level is passed over, nested tables included, so the
    // lines that are left do not spill into the level above.
    if (keyLine && *keyLine != kTableClose) r.damaged = true;
    while (keyLine && *keyLine != kTableClose) {
        auto valueLine = in.next();
        if (valueLine && *valueLine == kTableOpen && depth < kMaxDepth) readLevel(r, depth + 1);
        keyLine = in.next();
    }
    return result;
}

// What the writer had to change or leave out, for one warning per file.
struct WriteNotes {
    bool lineBreaks = false;
    bool notFinite = false;
};

// A line break inside a text would split it into two entries and shift every line after it.
std::string oneLine(const std::string& s, WriteNotes& notes) {
    if (s.find_first_of("\r\n") == std::string::npos) return s;
    notes.lineBreaks = true;
    std::string out = s;
    for (char& c : out)
        if (c == '\n' || c == '\r') c = ' ';
    return out;
}

bool isNotFinite(const Value& v) { return v.isNumber() && !std::isfinite(v.asNumber()); }
bool isNotFinite(const Key& k) { return k.isNumber() && !std::isfinite(k.number()); }

void writeValue(std::string& out, const Value& v, WriteNotes& notes) {
    switch (v.type()) {
        case Value::Type::Table:
            out += kTableOpen;
            out += '\n';
            v.tablePtr()->forEach([&](const Key& k, const Value& item) {
                if (isNotFinite(k) || isNotFinite(item)) {
                    notes.notFinite = true;
                    return;
                }
                out += k.isNumber() ? numberToString(k.number()) : oneLine(k.text(), notes);
                out += '\n';
                writeValue(out, item, notes);
            });
            out += kTableClose;
            out += '\n';
            break;
        case Value::Type::String:
            out += oneLine(v.asString(), notes);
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
    WriteNotes notes;
    if (isNotFinite(value)) notes.notFinite = true;
    else writeValue(out, value, notes);
    if (notes.lineBreaks) print("Line breaks in saved texts were replaced by blanks", PrintTypes::warning, 1);
    if (notes.notFinite) print("Numbers that are not finite were left out of a saved file", PrintTypes::warning, 1);
    return out;
}

Value DeserializeFromText(const std::string& text, bool* damaged) {
    Reading r{LineReader(text)};
    Value v = readLevel(r, 0);
    if (damaged) *damaged = r.damaged;
    return v;
}

bool Save(const std::string& name, const Value& value) {
    if (value.isNil() || isNotFinite(value)) {
        // Writing nothing over a file would lose what it holds.
        print("Nothing to save in " + name, PrintTypes::warning, 1);
        return false;
    }
    if (!eng::Engine::exists()) return false;
    return eng::engine().files().writeAtomic(name, SerializeToText(value));
}

namespace {

// A first run has no saved files yet: that is said once, as news, not as a fault.
bool g_toldMissing = false;

void tellDamaged(const std::string& name, const std::string& what) {
    print(name + " is damaged (" + what + "): it is kept as " + name + ".damaged and a new one is begun",
          PrintTypes::warning, 1);
}

}  // namespace

Value Load(const std::string& name) {
    using Fault = eng::Files::ReadFault;
    std::optional<std::string> text;
    Fault fault = Fault::Missing;
    if (eng::Engine::exists())
        text = eng::engine().files().read(eng::Base::Documents, name, eng::Files::kMaxReadBytes, &fault);
    if (!text) {
        if (fault == Fault::Unreadable) {
            print(name + " cannot be read: the game goes on with its defaults and leaves the file as it is",
                  PrintTypes::warning, 1);
        } else if (fault == Fault::TooLarge) {
            tellDamaged(name, "too large");
        } else if (fault == Fault::Missing && !g_toldMissing) {
            g_toldMissing = true;
            print("Can't find file " + name + " to serialize", PrintTypes::info, 1);
        } else if (fault != Fault::Missing && fault != Fault::Kept) {
            print("Can't find file " + name + " to serialize", PrintTypes::warning, 1);
        }
        return {};
    }
    bool damaged = false;
    Value v = DeserializeFromText(*text, &damaged);
    if (!damaged) return v;
    // What the game never writes is not trusted in part: the file counts as missing.
    if (eng::engine().files().markDamaged(name))
        tellDamaged(name, "a table of more than " + std::to_string(kMaxEntriesPerLevel) + " entries, or nested too deep");
    return {};
}

void ForgetSavedFileNews() { g_toldMissing = false; }

void Print(const Value& value) {
    print("name = nil");
    printValue(value, "");
}
