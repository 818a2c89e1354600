#pragma once
// The text manager `g_langM`: texts and word-carrying picture names by key and language.
// The current language falls back to English; a key found nowhere reads as "".
#include <map>
#include <string>
#include <utility>
#include <vector>

class CLanguageManager {
public:
    static inline const std::string defaultLocale = "en";

    struct Pair {
        std::string key;
        std::string value;
    };

    void init();
    // Switches only to a language that has a list.
    void setLocale(const std::string& locale);
    // `locale` empty: the current language.
    std::string getValue(const std::string& key, const std::string& locale = "") const;

    std::string curLocale = defaultLocale;
    std::map<std::string, std::vector<Pair>> values;
};

extern CLanguageManager* g_langM;

// The text manager's value of a key, or the key itself when there is no text manager.
std::string LangValue(const std::string& key);
