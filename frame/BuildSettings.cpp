/*
 * Keeps the build's settings in one process-wide table of text values, layered in order: built-in
 * defaults, the build file, then the override lines. Each load starts again from the defaults, so
 * a key dropped from the file falls back instead of keeping an earlier value. Text in the
 * saved-file format goes through the deserializer, other text is read line by line. Lookups made
 * before the first load see the defaults.
 */
#include "frame/BuildSettings.h"

#include <map>

#include "engine/Engine.h"
#include "frame/Log.h"
#include "frame/Serializer.h"

namespace {

const std::map<std::string, std::string>& defaults() {
    static const std::map<std::string, std::string> d = {
        {"serverLinkProduction", "http://127.0.0.1:8080/"},
        {"serverLinkTest", "http://127.0.0.1:8081/"},
        {"flurryKeyIOS", "PLACEHOLDERKEYIOS000"},
        {"flurryKeyOther", "PLACEHOLDERKEYOTHER0"},
        {"flurryKeyHalloweenIOS", "PLACEHOLDERKEYHIOS00"},
        {"flurryKeyHalloweenOther", "PLACEHOLDERKEYHOTHER"},
        {"admobAndroid", "ca-app-pub-0000000000000000/0000000000"},
        {"admobIPhone", "ca-app-pub-0000000000000000/0000000001"},
        {"androidPackage", "example.pomvale"},
        {"lunarPublisher", "PLACEHOLDERPUBLISHER"},
        {"lunarChannelIPad", "PLACEHOLDERCHANNELIPAD"},
        {"lunarChannelIPhone", "PLACEHOLDERCHANNELIPHONE"},
        {"lunarChannelOther", "PLACEHOLDERCHANNELOTHER"},
        {"inneractiveAppId", "PLACEHOLDERAPPID"},
        {"interstitialIntervalSeconds", "180"},
        {"rateUrlAndroid", "http://127.0.0.1:8080/store/android/pomvale"},
        {"rateUrlOther", "http://127.0.0.1:8080/store/other/pomvale"},
        {"crossPromoUrlAndroid", "http://127.0.0.1:8080/store/android/crosspromo"},
        {"crossPromoUrlOther", "http://127.0.0.1:8080/store/other/crosspromo"},
        {"moreGamesServer", "http://127.0.0.1:8082/"},
        {"gameServer", "http://127.0.0.1:8083/"},
        {"shareLinkFacebook", "http://127.0.0.1:8080/share/facebook"},
        {"shareLinkTwitter", "http://127.0.0.1:8080/share/twitter"},
    };
    return d;
}

// Starts as a copy, so loads change this table and leave defaults() as it was.
std::map<std::string, std::string>& current() {
    static std::map<std::string, std::string> c = defaults();
    return c;
}

// Stripping \r lets files with Windows line ends give clean values.
std::string trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

std::string& override() {
    static std::string o;
    return o;
}

// key=value lines over what is set now.
void applyLines(const std::string& text) {
    auto& c = current();
    size_t pos = 0;
    int lineNo = 0;
    // Runs while pos equals the size too; the last line sets pos one past it to end the loop.
    // "a=1" has size 3, finds no line break and leaves pos at 4.
    while (pos <= text.size()) {
        size_t nl = text.find('\n', pos);
        std::string line = trim(text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos));
        pos = nl == std::string::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        if (line.empty() || line[0] == '#') continue;
        // Only the first = splits: "u=x?y=1" gives key "u" and value "x?y=1".
        size_t eq = line.find('=');
        if (eq == std::string::npos) {
            print("build.cfg:" + std::to_string(lineNo) + ": expected key=value, line ignored", PrintTypes::warning);
            continue;
        }
        std::string key = trim(line.substr(0, eq));
        // An empty value is stored and hides the default; a line with nothing before the = is
        // dropped without a message.
        if (!key.empty()) c[key] = trim(line.substr(eq + 1));
    }
}

}  // namespace

void SetBuildSettingsOverride(const std::string& keyValueLines) { override() = keyValueLines; }

void LoadBuildSettingsFromText(const std::string& text) {
    auto& c = current();
    c = defaults();
    // The saved-file format starts with an empty line and "%table%".
    if (text.rfind("\n%table%", 0) == 0) {
        Value t = DeserializeFromText(text);
        // Text that does not give a table leaves the plain defaults.
        if (!t.isTable()) return;
        t.tablePtr()->forEach([&](const Key& k, const Value& v) {
            // Numbers are stored as text; number keys and values of other types, such as inner
            // tables, are passed over.
            if (!k.isNumber() && (v.isString() || v.isNumber())) c[k.text()] = v.toString();
        });
        return;
    }
    applyLines(text);
}

void LoadBuildSettings() {
    std::optional<std::string> text;
    // Without an engine there is no folder to read, and the load goes on with empty text.
    if (eng::Engine::exists()) text = eng::engine().files().read(eng::Base::Resource, "build.cfg");
    LoadBuildSettingsFromText(text ? *text : std::string());
    if (!override().empty()) applyLines(override());
}

std::string BuildSetting(const std::string& key) {
    auto it = current().find(key);
    return it == current().end() ? std::string() : it->second;
}

std::string DefaultBuildSetting(const std::string& key) {
    auto it = defaults().find(key);
    return it == defaults().end() ? std::string() : it->second;
}
