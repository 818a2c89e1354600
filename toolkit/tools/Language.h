#pragma once
// The toolkit's text lookup `lang` (not the game's text manager g_langM): translated texts
// by key in a loaded text table, for the toolkit's labels and sliced buttons.
//
// A text table: TXT[NAMESPACE][KEY] = {VALUE, FONT_SIZE?, FONT_NAME?} with upper-case names,
// and DEFAULT.FONT_NAME, the font of entries without one. Keys are "key" (namespace MAIN) or
// "namespace.key". The application supplies its text tables by language name; this game
// ships none.
#include <optional>
#include <string>
#include <utility>

#include "frame/Value.h"

namespace tools {

class Language {
public:
    struct Text {
        Value value;  // the text when found, else the key as the lookup saw it
        std::optional<double> fontSize;
        std::optional<std::string> fontName;
        bool found = false;
    };
    // A found text as the controls show it: a number in its saved-file form.
    struct Translation {
        std::string value;
        std::optional<float> fontSize;
        std::optional<std::string> fontName;
    };

    // lang(key) is lang.get(key).
    Text operator()(const Value& key) const { return get(key); }
    // Namespace and key, upper-cased; a key that is not a text comes back as it is with the
    // default namespace.
    std::pair<Value, Value> parseKey(const Value& key) const;
    // A table key comes back unchanged and not found; a missing entry (or no table loaded)
    // gives the upper-cased key, not found.
    Text get(const Value& key) const;
    // The entry of a text key for a control; nothing when it is not found.
    std::optional<Translation> lookup(const std::string& key) const;
    void size() const {}
    void name() const {}
    // Takes the text table supplied for the language; false (and a logged warning, the
    // loaded table kept) when there is none.
    bool load(const std::string& language);

    // The application's text table of a language ("languages." + name).
    static void supply(const std::string& language, Value textTable);
    static void clearSupplied();

    Value data = Value::table();
    std::string namespace_ = "MAIN";  // not read
    std::string default_namespace = "MAIN";
};

extern Language lang;

}  // namespace tools
