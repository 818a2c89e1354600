/*
 * Checks the text table that CLanguageManager::init() fills, then how setLocale() and the optional
 * locale argument of getValue() choose between languages.
 */
#include <gtest/gtest.h>

#include "frame/CLanguageManager.h"

namespace {

TEST(LanguageManager, LooksUpTextsAndPictureNames) {
    CLanguageManager m;
    m.init();
    struct Case {
        const char* key;
        const char* value;
    } cases[] = {
        {"Go", "Go!"},
        {"score", ""},
        {"Scores", "score "},
        {"levelLoading", "Level is loading..."},
        {"MainPopUpExit_yes", "PopUpExit_yes"},
        {"LevelWinNextEnabled.png", "NextEnabled.png"},
        {"TScoreheader.png", "header.png"},
        {"InfoTitle.png", "Title.png"},
        {"SelLevTitle.png", "Title.png"},
        {"GameOver.png", "GameOver.png"},
        {"GS_SelectLevel/levelEnabled.png", "GS_SelectLevel/levelEnabled.png"},
        {"LevelWinHeader.png", "Header.png"},
        {"GS_RateText", "We hope you like Pomvale. Please rate us 5 stars."},
    };
    for (const auto& c : cases) EXPECT_EQ(m.getValue(c.key), c.value) << c.key;
    // Counts the whole English table, so adding or removing an entry means changing this number.
    EXPECT_EQ(m.values["en"].size(), 80u);
    std::string credits = m.getValue("InfoText");
    EXPECT_EQ(credits.rfind(std::string(43, ' ') + "Pomvale    ", 0), 0u) << credits;
    EXPECT_NE(credits.find("2011"), std::string::npos);
}

TEST(LanguageManager, OtherLanguagesFallBackToEnglish) {
    CLanguageManager m;
    m.init();
    m.setLocale("de");
    // An unsupported locale leaves English selected instead of failing.
    EXPECT_EQ(m.curLocale, "en");
    m.setLocale("ru");
    // With "ru" selected, "play" gives the Russian text while "Go" still reads as in English. A
    // locale passed to getValue() wins over the selected one.
    EXPECT_EQ(m.getValue("play"), "го");
    EXPECT_EQ(m.getValue("Go"), "Go!");
    EXPECT_EQ(m.getValue("mainmenu", "en"), "Main menu");
}

}  // namespace
