/*
 * Looks texts up by namespace and key in the table that load last picked from the supplied ones.
 * get does the search after parseKey has split and upper-cased a string key, and lookup wraps get
 * for callers that want a plain string or nothing. A table must be supplied before load can find
 * it.
 */
#include "toolkit/tools/Language.h"

#include <cctype>
#include <map>

#include "frame/Log.h"
#include "toolkit/tools/tools.h"

namespace tools {

Language lang;

namespace {

std::map<std::string, Value>& supplied() {
    static std::map<std::string, Value> tables;
    return tables;
}

std::string upper(std::string s) {
    // toupper is undefined for negative char values, hence the cast.
    for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

std::pair<Value, Value> Language::parseKey(const Value& key) const {
    if (!key.isString()) return {Value(default_namespace), key};
    const auto pieces = explode(".", key.asString()).value_or(std::vector<std::string>{});
    // "menu.play.x" becomes MENU and PLAY: pieces after the second are dropped. A key without a
    // dot goes to the default namespace.
    if (pieces.size() >= 2) return {upper(pieces[0]), upper(pieces[1])};
    return {upper(default_namespace), upper(key.asString())};
}

Language::Text Language::get(const Value& key) const {
    if (key.isTable()) return {key, std::nullopt, std::nullopt, false};
    auto [ns, k] = parseKey(key);
    const Value nsKey = ns, entryKey = k;
    // Numeric and string keys are kept apart, so the number 5 isn't looked up as "5".
    const Value space = data["TXT"].get(nsKey.isNumber() ? Key(nsKey.asNumber()) : Key(nsKey.asString()));
    const Value entry = space.get(entryKey.isNumber() ? Key(entryKey.asNumber()) : Key(entryKey.asString()));
    const Value value = entry["VALUE"];
    // An entry without a text would hand the caller nothing to show.
    if (!entry.isTable() || value.isNil()) return {entryKey, std::nullopt, std::nullopt, false};
    Text t{value, std::nullopt, std::nullopt, true};
    if (entry["FONT_SIZE"].isNumber()) t.fontSize = entry["FONT_SIZE"].asNumber();
    // The font name falls back to the table's DEFAULT entry; the font size has no fallback and
    // stays unset.
    const Value font = entry["FONT_NAME"].isString() ? entry["FONT_NAME"] : data["DEFAULT"]["FONT_NAME"];
    if (font.isString()) t.fontName = font.asString();
    return t;
}

std::optional<Language::Translation> Language::lookup(const std::string& key) const {
    const Text t = get(Value(key));
    if (!t.found) return std::nullopt;
    Translation out;
    out.value = t.value.isString() ? t.value.asString() : t.value.isNumber() ? numberToString(t.value.asNumber()) : "";
    if (t.fontSize) out.fontSize = float(*t.fontSize);
    out.fontName = t.fontName;
    return out;
}

bool Language::load(const std::string& language) {
    auto it = supplied().find(language);
    // An unknown language leaves the current data in use.
    if (it == supplied().end() || !it->second.isTable()) {
        print("lang: no text table for the language \"" + language + "\"", PrintTypes::warning);
        return false;
    }
    data = it->second;
    return true;
}

void Language::supply(const std::string& language, Value textTable) { supplied()[language] = std::move(textTable); }

void Language::clearSupplied() { supplied().clear(); }

}  // namespace tools
