/*
 * Turns values into line-based text and back, and saves or loads that text through the engine's
 * files. Writer emits a name line followed by a value line or a whole block, recursing for nested
 * values. Reader consumes lines in the same pairs and builds each container as its first entry
 * arrives. The root entry has an empty name line, which Reader takes as the value of the
 * surrounding block itself. Since nothing but position tells names from values, an entry must be
 * written whole or not at all.
 */
#include "toolkit/tools/Serializer.h"

#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/Engine.h"
#include "frame/Log.h"
#include "frame/SavedText.h"
#include "toolkit/tools/Queue.h"
#include "toolkit/tools/Stack.h"
#include "toolkit/tools/UnorderedArray.h"
#include "toolkit/tools/Vector2d.h"

namespace tools {

namespace {

constexpr std::string_view kTable = "%table%", kEndTable = "%endtable%";
constexpr std::string_view kStack = "%Stack%", kEndStack = "%endStack%";
constexpr std::string_view kArray = "%UnorderedArray%", kEndArray = "%endUnorderedArray%";
constexpr std::string_view kVector = "%Vector2d%", kEndVector = "%endVector2d%";
constexpr std::string_view kLineBreak = "%N%";

enum class Block { Table, Stack, Array, Vector };

bool isEndLine(std::string_view line) {
    return line == kEndTable || line == kEndStack || line == kEndArray || line == kEndVector;
}

// The form is read line by line, so a raw line break inside a name or text would split it and
// shift every pair after it.
std::string escapeLines(const std::string& s) {
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == '\n') out += kLineBreak;
        else out += c;
    }
    return out;
}

std::string unescapeLines(std::string_view s) {
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // substr shortens its result near the end of the text, so a cut-off marker such as "%N"
        // simply fails to match and is copied as it is.
        if (s.substr(i, kLineBreak.size()) == kLineBreak) {
            out += '\n';
            // Stops on the marker's last character because the loop steps once more: in "a%N%b"
            // the match at 1 moves i to 3, and the next round reads "b" at 4.
            i += kLineBreak.size() - 1;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Internal names (two underscores and a letter) are never written.
bool isInternalName(const std::string& name) {
    // Adding to i rather than subtracting from size() keeps names shorter than three characters
    // from wrapping around. "a__b" matches at index 1; "__1" does not match, as a digit is no
    // letter.
    for (size_t i = 0; i + 2 < name.size(); ++i)
        if (name[i] == '_' && name[i + 1] == '_' && std::isalpha(static_cast<unsigned char>(name[i + 2]))) return true;
    return false;
}

class Writer {
public:
    std::string out;

    // name: nothing for the root entry.
    void entry(const std::optional<Key>& name, const Value& value) {
        // Every reason to leave an entry out is tested before its name line is written; a name
        // without a value would make the reader take the next name as that value. For the root
        // entry, leaving it out gives an empty text, which Save() refuses to write.
        if (value.isNil() || value.isFunction()) return;
        // Only finite numbers are written (see numberToString), as names or as values.
        if ((value.isNumber() && !std::isfinite(value.asNumber())) ||
            (name && name->isNumber() && !std::isfinite(name->number()))) {
            print("Toolkit file: a number that is not finite cannot be written, entry left out", PrintTypes::warning);
            return;
        }
        if (auto obj = value.asObject(); obj && !obj->canBeSerialized()) {
            print("Warning: trying to save Object " + obj->toString() + " " + obj->objectName());
            return;
        }
        std::string nameLine;
        if (name) {
            if (name->isNumber()) {
                nameLine = numberToString(name->number());
            } else {
                if (isInternalName(name->text())) return;
                nameLine = escapeLines(name->text());
                // An empty name line reads as the block's own value, an end line as its end.
                if (nameLine.empty() || isEndLine(nameLine)) {
                    print("Toolkit file: the name \"" + nameLine + "\" cannot be written, entry left out",
                          PrintTypes::warning);
                    return;
                }
            }
        }
        // The root writes an empty line here. A root table holding x = "hi" becomes the lines "",
        // "%table%", "x", "hi", "%endtable%".
        line(nameLine);
        valueOf(value);
    }

private:
    void line(std::string_view s) {
        out += s;
        out += '\n';
    }

    void valueOf(const Value& value) {
        if (auto stack = value.as<Stack>()) {
            line(kStack);
            // The name only fills its line, as the reader ignores it in a stack. Writing from the
            // bottom up lets the reader's pushes restore the same order.
            for (size_t i = 1; i <= stack->sizeOf(); ++i) entry(Key("noindex"), stack->at(i));
            line(kEndStack);
        } else if (auto vec = value.as<Vector2d>()) {
            line(kVector);
            entry(Key("x"), vec->x);
            entry(Key("y"), vec->y);
            line(kEndVector);
        } else if (auto array = value.as<UnorderedArray>()) {
            line(kArray);
            for (size_t i = 1; i <= array->length(); ++i) entry(Key(i), array->at(i));
            line(kEndArray);
        } else if (auto queue = value.as<Queue>()) {
            // A queue has no block of its own: it is written as a table with keys from 1 (oldest)
            // upwards and comes back as a table, not as a Queue.
            line(kTable);
            for (size_t i = 1; i <= queue->sizeOf(); ++i) entry(Key(i), queue->at(i));
            line(kEndTable);
        } else if (value.isObject()) {
            // A serializable class without a block of its own: its fields are not reachable here.
            line(kTable);
            line(kEndTable);
        } else if (value.isTable()) {
            line(kTable);
            for (const auto& [k, v] : value.items()) entry(k, v);
            line(kEndTable);
        } else if (value.isString()) {
            line(escapeLines(value.asString()));
        } else {
            line(value.toString());
        }
    }
};

class Reader {
public:
    explicit Reader(const std::string& text) : lines_(text) {}

    // Reads pairs until an end line or the end of the text. The result stays nil until something
    // is stored, which is why an empty block gives nil. An end line of whichever kind closes the
    // block, and it is looked for only where a name is due, so a value equal to "%endtable%" stays
    // a text.
    Value block(Block kind, int depth) {
        Value result;
        int n = 0;
        for (;; ++n) {
            auto name = next();
            if (!name || isEndLine(*name)) return result;
            // Skipped entries count too. With the limit at 10000, the 10001st name arrives with n
            // at 10000 and has already been read, so it is handed on to skipRest().
            if (n >= Serializer::kMaxEntriesPerBlock) {
                // Past the limit the rest of the block is passed over, nested blocks included,
                // so its lines do not spill into the block around it.
                skipRest(*name, depth);
                return result;
            }
            auto valueLine = next();
            if (!valueLine) return result;  // a name cut off from its value is no entry
            std::optional<Value> value = valueOf(*valueLine, depth);
            if (!value || (kind == Block::Table && isNotFiniteName(*name))) {
                // A number that is not finite was never written: the entry counts as missing.
                if (name->empty()) result = Value();
                continue;
            }
            store(kind, result, *name, std::move(*value));
        }
    }

private:
    std::optional<std::string_view> next() { return lines_.next(); }

    static std::optional<Block> opens(std::string_view line) {
        if (line == kTable) return Block::Table;
        if (line == kStack) return Block::Stack;
        if (line == kArray) return Block::Array;
        if (line == kVector) return Block::Vector;
        return std::nullopt;
    }

    // Nothing for a number that is not finite.
    std::optional<Value> valueOf(std::string_view line, int depth) {
        // The limit bounds the recursion. The root block has depth 0, so blocks open down to depth
        // 100; an opening line found inside that one falls through and is kept as text.
        if (auto kind = opens(line); kind && depth < Serializer::kMaxDepth) return block(*kind, depth + 1);
        if (line == "false") return false;
        if (line == "true") return true;
        std::string text = unescapeLines(line);
        if (auto num = readNumber(text)) {
            if (!std::isfinite(*num)) return std::nullopt;
            return *num;
        }
        return text;
    }

    // Only a table's names are keys; the other blocks ignore theirs.
    static bool isNotFiniteName(std::string_view nameLine) {
        const std::optional<double> number = readNumber(unescapeLines(nameLine));
        return number && !std::isfinite(*number);
    }

    static void store(Block kind, Value& result, std::string_view nameLine, Value value) {
        // This is how the root value gets out: fromText() reads the text as the inside of a table,
        // and the unnamed entry takes that table's place.
        if (nameLine.empty()) {
            result = std::move(value);
            return;
        }
        switch (kind) {
            case Block::Table: {
                // The container is made on the first named entry. It also replaces a value of
                // another type that an earlier unnamed entry left in the result.
                if (!result.isTable()) result = Value::table();
                std::string name = unescapeLines(nameLine);
                // A name that reads as a number becomes a number key, so the positions written for
                // a queue or a list-like table are found again by number.
                if (auto num = readNumber(name)) result.set(Key(*num), std::move(value));
                else result.set(Key(std::move(name)), std::move(value));
                break;
            }
            case Block::Stack: {
                if (!result.as<Stack>()) result = std::make_shared<Stack>();
                // push() drops nil, so an empty block nested in a stack leaves no gap: the values
                // above it move down one position.
                result.as<Stack>()->push(std::move(value));
                break;
            }
            case Block::Array: {
                if (!result.as<UnorderedArray>()) result = std::make_shared<UnorderedArray>();
                result.as<UnorderedArray>()->add(std::move(value));
                break;
            }
            case Block::Vector: {
                if (!result.as<Vector2d>()) result = std::make_shared<Vector2d>();
                auto vec = result.as<Vector2d>();
                if (nameLine == "x") vec->x = value.asNumber();
                else if (nameLine == "y") vec->y = value.asNumber();
                break;
            }
        }
    }

    // Starts from a name already taken from the lines and moves on in name and value pairs, as
    // block() does, up to and including the end line that closes this block.
    void skipRest(std::string_view name, int depth) {
        std::optional<std::string_view> nameLine = name;
        while (nameLine && !isEndLine(*nameLine)) {
            auto valueLine = next();
            if (valueLine && opens(*valueLine) && depth < Serializer::kMaxDepth) skipRest(next().value_or(kEndTable), depth + 1);
            nameLine = next();
        }
    }

    LineReader lines_;
};

std::string keyText(const Key& k) { return k.toString(); }

// Gathers the entries of a container first, then prints them between table marks, each nesting
// level four spaces further in. The toolkit's lists are shown under their positions from 1; a
// value without entries takes a single line.
void printEntry(const std::string& name, const Value& value, const std::string& indent) {
    print(indent + "name = " + name);
    std::vector<std::pair<std::string, Value>> items;
    bool listed = true;
    if (auto stack = value.as<Stack>()) {
        for (size_t i = 1; i <= stack->sizeOf(); ++i) items.emplace_back(std::to_string(i), stack->at(i));
    } else if (auto array = value.as<UnorderedArray>()) {
        for (size_t i = 1; i <= array->length(); ++i) items.emplace_back(std::to_string(i), array->at(i));
    } else if (auto queue = value.as<Queue>()) {
        for (size_t i = 1; i <= queue->sizeOf(); ++i) items.emplace_back(std::to_string(i), queue->at(i));
    } else if (auto vec = value.as<Vector2d>()) {
        items = {{"x", vec->x}, {"y", vec->y}};
    } else if (value.isTable()) {
        for (const auto& [k, v] : value.items()) items.emplace_back(keyText(k), v);
    } else {
        listed = false;
    }
    if (!listed) {
        print(indent + value.toString());
        return;
    }
    print(indent + std::string(kTable));
    for (const auto& [k, v] : items) printEntry(k, v, indent + "    ");
    print(indent + std::string(kEndTable));
}

}  // namespace

std::string Serializer::toText(const Value& value) {
    Writer w;
    w.entry(std::nullopt, value);
    return w.out;
}

Value Serializer::fromText(const std::string& text) {
    // The kind matters only for entries with a name; the root that toText() writes has none and
    // replaces the result whatever its type.
    Reader r(text);
    return r.block(Block::Table, 0);
}

bool Serializer::Save(const std::string& name, const Value& value) {
    if (!eng::Engine::exists()) return false;
    // The name is checked before anything is built or written, and Load() applies the same test,
    // so both accept the same names.
    if (!eng::isSafeRelativePath(name) || name.empty()) {
        print("Toolkit file \"" + name + "\" refused: only names inside the documents folder", PrintTypes::warning);
        return false;
    }
    const std::string text = toText(value);
    // The text is empty when the root itself was left out: nil, a function, a number that is not
    // finite or an object that may not be serialized. An empty table still gives its two marks and
    // is saved.
    if (text.empty()) {
        // Writing nothing over a file would lose what it holds.
        print("Toolkit file \"" + name + "\": nothing to save", PrintTypes::warning);
        return false;
    }
    return eng::engine().files().writeAtomic(name, text);
}

Value Serializer::Load(const std::string& name) {
    if (!eng::Engine::exists()) return {};
    if (!eng::isSafeRelativePath(name) || name.empty()) {
        print("Toolkit file \"" + name + "\" refused: only names inside the documents folder", PrintTypes::warning);
        return {};
    }
    auto text = eng::engine().files().read(eng::Base::Documents, name);
    if (!text) return {};
    return fromText(*text);
}

void Serializer::Print(const Value& /*ignored*/, const Value& value) { printEntry("nil", value, ""); }

}  // namespace tools
