#include "screens/CGS_MainMenu.h"

#include "engine/Engine.h"
#include "frame/BuildSettings.h"
#include "frame/CGameStateManager.h"
#include "frame/CLanguageManager.h"
#include "frame/CRateMgr.h"
#include "frame/Globals.h"
#include "frame/MainConfig.h"
#include "frame/Serializer.h"
#include "frame/Settings.h"
#include "screens/ScreenPictures.h"

namespace {

const std::string kFolder = "GS_MainMenu2/";

// The paper sheet in the middle and the column of buttons on it, each with a separator
// line below (and one above the first, under the title).
constexpr float kPaperX = 90, kPaperW = 300;
constexpr float kTitleX = 130, kTitleY = 10, kTitleW = 220, kTitleH = 46;
constexpr float kButtonX = 165, kButtonTop = 66, kButtonPitch = 48, kButtonW = 150, kButtonH = 40;
constexpr float kPressedW = 144, kPressedH = 38;
constexpr float kLineX = 140, kLineW = 200, kLineH = 6;
constexpr float kFruitsW = 110, kFruitsH = 90, kBushH = 44;

// The questions: a panel in the middle with the question above two buttons side by side.
constexpr float kPopupX = 80, kPopupY = 50, kPopupW = 320, kPopupH = 220;
constexpr float kQuestionX = 20, kQuestionY = 24, kQuestionW = 280, kQuestionH = 96;
constexpr float kAnswerY = 140, kAnswerW = 110, kAnswerH = 50, kYesX = 35, kNoX = 175;

std::string lang(const std::string& key) { return g_langM ? g_langM->getValue(key) : key; }

}  // namespace

void CGS_MainMenu::Enter(const Value&) {
    visit_.reset();
    showPopupOnUpdate = hidePopupOnUpdate = false;
    auto& bg = *sg_background;
    auto add = [this](std::shared_ptr<eng::Image> img) {
        if (img) pictures_.push_back(std::move(img));
    };
    add(NewSpriteAt(bg, "LvlBackgrounds/Background1.png", 0, 0, eng::kScreenW, eng::kScreenH));
    add(NewSpriteAt(bg, kFolder + "paper.png", kPaperX, 0, kPaperW, eng::kScreenH));
    add(NewSpriteAt(bg, kFolder + "main-menu.png", kTitleX, kTitleY, kTitleW, kTitleH));

    struct Entry {
        const char* stem;
        void (CGS_MainMenu::*press)();
    };
    const Entry column[] = {
        {"play", &CGS_MainMenu::ContinuePressed},
        {"high-score", &CGS_MainMenu::NewGamePressed},
        {"credits", &CGS_MainMenu::InformationPressed},
        {"options", &CGS_MainMenu::OptionsPressed},
    };
    add(NewSpriteAt(bg, kFolder + "line.png", kLineX, kButtonTop - kLineH - 2, kLineW, kLineH));
    float y = kButtonTop;
    for (const Entry& e : column) {
        const std::string stem = kFolder + e.stem;
        buttons_.push_back(NewMenuButton(bg, kButtonX, y, stem + ".png", kButtonW, kButtonH, stem + " _press.png",
                                         kPressedW, kPressedH, visit_, [this, press = e.press] { (this->*press)(); }));
        add(NewSpriteAt(bg, kFolder + "line.png", kLineX, y + kButtonH + 1, kLineW, kLineH));
        y += kButtonPitch;
    }

    add(NewSpriteAt(bg, kFolder + "left-fruits.png", 0, eng::kScreenH - kFruitsH, kFruitsW, kFruitsH));
    add(NewSpriteAt(bg, kFolder + "right-fruits.png", eng::kScreenW - kFruitsW, eng::kScreenH - kFruitsH, kFruitsW,
                    kFruitsH));
    add(NewSpriteAt(bg, kFolder + "Bush.png", 0, eng::kScreenH - kBushH, eng::kScreenW, kBushH));

    if (MainConfig.timeMultiplierEasyMode != 0 && MainSettings["EasyMode"].isNil())
        openQuestion("GS_MainMenu/", "PopUpplease.png", "PopUpexpert", "PopUpbeginner", &CGS_MainMenu::gameModePopup);
}

void CGS_MainMenu::Leave() {
    visit_.reset();
    for (auto& img : pictures_) RemovePicture(img);
    pictures_.clear();
    for (auto& btn : buttons_) DisposeButton(btn);
    buttons_.clear();
    closePopup();
    showPopupOnUpdate = hidePopupOnUpdate = false;
}

void CGS_MainMenu::Update(double) {
    if (showPopupOnUpdate) {
        showPopupOnUpdate = false;
        ExitPressed();
    }
    if (hidePopupOnUpdate) {
        hidePopupOnUpdate = false;
        ExitPopup(false);
    }
}

void CGS_MainMenu::onTouch(const eng::TouchEvent& e) {
    if (popup) {
        // Keep the popup alive through its own dispatch: its answer may close it.
        auto open = popup;
        open->onTouch(e);
        return;
    }
    for (auto btn : buttons_)
        if (btn) btn->onTouch(e);
}

void CGS_MainMenu::onEnded(const eng::TouchEvent& e) {
    if (popup) {
        auto open = popup;
        open->onEnded(e);
        return;
    }
    // A callback may switch screens, but the switch waits for the next frame, so the list
    // stays intact; copies keep each button alive through its own callback.
    const auto buttons = buttons_;
    for (const auto& btn : buttons)
        if (btn) btn->onEnded(e);
}

void CGS_MainMenu::openQuestion(const std::string& folder, const std::string& text, const std::string& yes,
                                const std::string& no, void (CGS_MainMenu::*answer)(const Value&)) {
    closePopup();
    CYesNoPopup::Params p;
    p.x = kPopupX;
    p.y = kPopupY;
    p.background = spritesPath + "Gui/Pop-up-in-game.png";
    p.backgroundW = kPopupW;
    p.backgroundH = kPopupH;
    p.text = spritesPath + folder + text;
    p.textX = kQuestionX;
    p.textY = kQuestionY;
    p.textW = kQuestionW;
    p.textH = kQuestionH;
    p.yes = spritesPath + folder + yes;
    p.YesX = kYesX;
    p.YesY = kAnswerY;
    p.YesW = kAnswerW;
    p.YesH = kAnswerH;
    p.no = spritesPath + folder + no;
    p.NoX = kNoX;
    p.NoY = kAnswerY;
    p.NoW = kAnswerW;
    p.NoH = kAnswerH;
    p.handle = visit_.weak();
    p.callback = [this, answer](CYesNoPopup&, const Value& v) { (this->*answer)(v); };
    popup = CYesNoPopup::create(p);
}

void CGS_MainMenu::closePopup() {
    if (!popup) return;
    auto open = std::move(popup);
    popup.reset();
    open->dispose();
}

void CGS_MainMenu::gameModePopup(const Value& answer) {
    closePopup();
    const bool expert = answer.isBool() && answer.asBool();
    MainSettings.set("EasyMode", !expert);
    Save(kMainSettingsFile, MainSettings);
    LoadLevelsDetailed();
}

void CGS_MainMenu::vlkPopupYes(const Value&) {
    closePopup();
    const bool android = eng::Engine::exists() && eng::engine().device().isAndroid();
    const std::string url = BuildSetting(android ? "crossPromoUrlAndroid" : "crossPromoUrlOther");
    if (!url.empty() && eng::Engine::exists()) eng::engine().openURL(url);
}

void CGS_MainMenu::vlkPopupNo(const Value&) { closePopup(); }

void CGS_MainMenu::ResetLevelsPopup(const Value& answer) {
    closePopup();
    if (answer.isBool() && answer.asBool()) {
        ResetAllLevels();
        requestState("SelectLevel");
    }
}

void CGS_MainMenu::requestState(const char* name) {
    // Buttons of screens the game does not have yet do nothing.
    if (gsMgr && gsMgr->GetStateByName(name)) gsMgr->SetState(name);
}

void CGS_MainMenu::ContinuePressed() { requestState("SelectLevel"); }
void CGS_MainMenu::NewGamePressed() { requestState("TotalScore"); }
void CGS_MainMenu::InformationPressed() { requestState("Info"); }
void CGS_MainMenu::OptionsPressed() { requestState("Options"); }
void CGS_MainMenu::MoreGamesPressed() { requestState("MoreGames"); }

void CGS_MainMenu::ExitPressed() {
    openQuestion("GS_MainMenu/", lang("MainPopUpExit_Text.png"), lang("MainPopUpExit_yes"), lang("MainPopUpExit_no"),
                 &CGS_MainMenu::ExitPopup);
}

void CGS_MainMenu::ExitPopup(const Value& answer) {
    closePopup();
    if (!(answer.isBool() && answer.asBool())) return;
    if (g_rateMgr) g_rateMgr->CorrectExit();
    // The engine ends the run after this frame, on every platform.
    if (eng::Engine::exists()) eng::engine().quit();
}
