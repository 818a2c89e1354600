/*
 * Holds one list of key and value pairs for each language and searches it from the front. init has
 * to run before the first lookup, since it fills the lists: the plain texts bring their own
 * values, while those of the pictures are derived from their keys by pictureValue. setLocale then
 * only moves the current language, and getValue reads the lists without changing them.
 */
#include "frame/CLanguageManager.h"

CLanguageManager* g_langM = nullptr;

namespace {

// Word-carrying pictures are named after their key without the screen's prefix.
std::string pictureValue(const std::string& key) {
    // The first prefix that fits is cut off, and only once: "LevelWinHeader.png" gives
    // "Header.png" and "MainPopUpExit_no" gives "PopUpExit_no", while "GameOver.png" fits none and
    // comes back whole. Different keys may share a value: "MainTitle.png" and "OptTitle.png" both
    // give "Title.png".
    static const char* const prefixes[] = {"Main", "LevelWin", "Opt", "SSend", "TScore", "SelLev", "Info"};
    for (const char* p : prefixes) {
        std::string prefix = p;
        // A key shorter than the prefix compares as different, so it needs no length check.
        if (key.compare(0, prefix.size(), prefix) == 0) return key.substr(prefix.size());
    }
    return key;
}

// Five rows of 27 bytes for the credits' text block: a blank row, then one part a row, each
// padded with blanks to sit about the middle of the row.
std::string creditsText() {
    // There are no line breaks in the text; the blanks alone make the rows. The name's row is 16 +
    // 7 + 4 = 27 and the rights row 7 + 20 = 27, while the last is 8 + 15 = 23, with nothing after
    // it to push into place. A changed word needs its blanks counted again, or the rows below
    // shift.
    return std::string(27, ' ') + std::string(16, ' ') + "Pomvale" + std::string(4, ' ') +
           " (c) 2011 The Pomvale team " + std::string(7, ' ') + "All rights reserved " + std::string(8, ' ') +
           "pomvale.example";
}

}  // namespace

void CLanguageManager::init() {
    // A second init also returns to English and drops pairs added to `values` since the first.
    curLocale = defaultLocale;
    values.clear();
    const std::pair<const char*, const char*> texts[] = {
        {"play", "play"},
        {"mainmenu", "Main menu"},
        {"levelLoading", "Level is loading..."},
        {"Level", "Level "},
        {"Scores", "score "},
        {"Go", "Go!"},
        {"Pause", "Pause"},
        {"HP", "HP: "},
    };
    const char* const pictures[] = {
        "GameOver.png", "InfoTitle.png", "yes_disabled.png", "no_disabled.png", "later_disabled.png",
        "later_enabled.png", "no_enabled.png", "yes_enabled.png", "BackDisabled.png", "BackEnabled.png",
        "resetDisabled.png", "resetEnabled.png", "LevelWinHeader.png", "LevelWinlist.png",
        "LevelWinTotalScore.png", "LevelWinReplayDisabled.png", "LevelWinReplayEnabled.png",
        "LevelWinMainMenuDisabled.png", "LevelWinMainMenuEnabled.png", "LevelWinNextDisabled.png",
        "LevelWinNextEnabled.png", "MainTitle.png", "MaincontinueDisabled.png", "MaincontinueEnabled.png",
        "MainnewgameDisabled.png", "MainnewgameEnabled.png", "MainmoreDisabled.png", "MainmoreEnabled.png",
        "Mainmore2Disabled.png", "Mainmore2Enabled.png", "MainplayDisabled.png", "MainplayEnabled.png",
        "Mainhigh_scoresDisabled.png", "Mainhigh_scoresEnabled.png", "MaininformationDisabled.png",
        "MaininformationEnabled.png", "MainoptionsDisabled.png", "MainoptionsEnabled.png",
        "MainexitDisabled.png", "MainexitEnabled.png", "MainPopUpReset_Text.png", "MainPopUpReset_yes",
        "MainPopUpReset_no", "MainPopUpExit_Text.png", "MainPopUpExit_yes", "MainPopUpExit_no", "OptTitle.png",
        "Optscores.png", "Optsound.png", "Optmusic.png", "Optvibration.png", "Optresolution.png",
        "Optgame_mode.png",
    };
    const char* const pictures2[] = {
        "SelLevTitle.png", "GS_SelectLevel/levelEnabled.png", "GS_SelectLevel/levelDisabled.png",
        "SSendloginEnabled.png", "SSendloginDisabled.png", "SSendnotNowEnabled.png", "SSendnotNowDisabled.png",
        "SSendtitle.png", "LevelWinHeader.png", "LevelWinfailed.png", "LevelWintime_up.png",
        "LevelWindamage.png", "TScoreheader.png", "SSendFHeaderDisabled.png", "SSendFHeaderEnabled.png",
        "SSendTHeaderDisabled.png", "SSendTHeaderEnabled.png",
    };
    auto& en = values["en"];
    for (const auto& [k, v] : texts) en.push_back({k, v});
    for (const char* k : pictures) en.push_back({k, pictureValue(k)});
    en.push_back({"InfoText", creditsText()});
    en.push_back({"GS_RateText", "We hope you like Pomvale. Please rate us 5 stars."});
    // "LevelWinHeader.png" stands in both picture lists. The search stops at the first pair, so a
    // later pair with the same key is never reached.
    for (const char* k : pictures2) en.push_back({k, pictureValue(k)});
    // Only two keys are listed; with "ru" current, "play" is found here while "Pause" comes from
    // the English list.
    values["ru"] = {{"play", "го"}, {"mainmenu", "менюшка"}};
}

void CLanguageManager::setLocale(const std::string& locale) {
    if (values.count(locale)) curLocale = locale;
}

std::string CLanguageManager::getValue(const std::string& key, const std::string& locale) const {
    // When the language is already English its list is searched twice for a missing key, with the
    // same result.
    for (const std::string& lang : {locale.empty() ? curLocale : locale, std::string(defaultLocale)}) {
        auto it = values.find(lang);
        if (it == values.end()) continue;
        for (const Pair& p : it->second)
            if (p.key == key) return p.value;
    }
    return "";
}

std::string LangValue(const std::string& key) { return g_langM ? g_langM->getValue(key) : key; }
