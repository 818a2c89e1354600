/*
 * Builds the main menu for each visit, routes touches to its buttons or to the one open dialog,
 * and turns presses into requests for other screens. Enter creates the pictures and buttons and
 * Leave removes them, so between visits there is nothing to touch. The popup member is shared by
 * the difficulty and exit questions and takes touches ahead of the buttons while it is set. The
 * back key only raises a flag, which Update turns into opening or closing a dialog. Button and
 * dialog callbacks are tied to visit_, while the delayed catalogue refresh hangs on life_ and can
 * finish during a later visit.
 */
#include "screens/CGS_MainMenu.h"

#include "engine/Engine.h"
#include "frame/CGameStateManager.h"
#include "frame/CLanguageManager.h"
#include "frame/CRateMgr.h"
#include "frame/Globals.h"
#include "frame/MainConfig.h"
#include "frame/Pictures.h"
#include "frame/Serializer.h"
#include "frame/Settings.h"
#include "online/MoreGamesUploader.h"
#include "online/admanager.h"
#include "screens/CMenuFrame.h"
#include "screens/vlkPopup.h"

namespace {

const std::string kFolder = "GS_MainMenu2/";

// The column of buttons on the paper, each with a separator line below (and one above the
// first, under the title).
constexpr float kTitleX = 110, kTitleY = 16, kTitleW = 260, kTitleH = 56;
// Four buttons at this pitch start at y 82, 126, 170 and 214, the last ending at 250. Each
// separator lies 3 points under its button, at 121, 165, 209 and 253, which leaves room before the
// next button.
constexpr float kButtonX = 165, kButtonTop = 82, kButtonPitch = 44, kButtonW = 150, kButtonH = 36;
constexpr float kPressedW = 140, kPressedH = 33;
constexpr float kLineX = 90, kLineW = 300, kLineH = 2;
constexpr float kFruitsW = 130, kFruitsH = 96, kBushH = 56;
// The round more-games button in the top-left corner, its news badge over its top-right part.
constexpr float kMoreX = 6, kMoreY = 6, kMoreSize = 56, kMorePressedSize = 52;
// Works out to x 45, y 2, so the 22-point badge sticks out 5 points past the button's right edge
// at 62 and 4 points above its top.
constexpr float kBadgeX = kMoreX + kMoreSize - 17, kBadgeY = kMoreY - 4, kBadgeSize = 22;

// The questions: the in-game panel with the question above two answers side by side.
constexpr QuestionLayout kExitQuestion{75, 50, 262, 110, 140, 170, 34, 28, 240, 173, 25, 22};
constexpr QuestionLayout kDifficultyQuestion{64, 55, 285, 74, 80, 160, 100, 30, 233, 160, 100, 30};

}  // namespace

void CGS_MainMenu::Enter(const Value&) {
    visit_.reset();
    showPopupOnUpdate = hidePopupOnUpdate = false;
    auto& bg = *sg_background;
    // Drops pictures that could not be placed, so pictures_ holds no null and Leave can walk it
    // without checks.
    auto add = [this](std::shared_ptr<eng::Image> img) {
        if (img) pictures_.push_back(std::move(img));
    };
    for (auto& img : placeMenuPaper(&bg)) add(std::move(img));
    add(placeSprite(&bg, kFolder + "main-menu.png", kTitleW, kTitleH, kTitleX, kTitleY));

    struct Entry {
        const char* stem;
        void (CGS_MainMenu::*press)();
    };
    // The order here is both the order on the paper and the touch order of buttons_. The handler
    // names do not all match the pictures: the high-score entry calls NewGamePressed.
    const Entry column[] = {
        {"play", &CGS_MainMenu::ContinuePressed},
        {"high-score", &CGS_MainMenu::NewGamePressed},
        {"credits", &CGS_MainMenu::InformationPressed},
        {"options", &CGS_MainMenu::OptionsPressed},
    };
    add(placeSprite(&bg, kFolder + "line.png", kLineW, kLineH, kLineX, kButtonTop - kLineH - 4));
    float y = kButtonTop;
    for (const Entry& e : column) {
        const std::string stem = kFolder + e.stem;
        // The member pointer is copied into the callback because the table is local to Enter and
        // is gone by the time the player presses.
        buttons_.push_back(makeButton(bg, kButtonX, y, stem + ".png", kButtonW, kButtonH, stem + " _press.png",
                                      kPressedW, kPressedH, visit_, [this, press = e.press] { (this->*press)(); }));
        add(placeSprite(&bg, kFolder + "line.png", kLineW, kLineH, kLineX, y + kButtonH + 3));
        y += kButtonPitch;
    }

    // Created hidden, together with its badge; ApplyMoreGamesRule alone shows them, so the menu
    // looks the same whether the catalogue is absent or still loading.
    btnMoreGames = makeButton(bg, kMoreX, kMoreY, kFolder + "more_games.png", kMoreSize, kMoreSize,
                              kFolder + "more_games_press.png", kMorePressedSize, kMorePressedSize, visit_,
                              [this] { MoreGamesPressed(); });
    btnMoreGames->Hide();
    btnMoreGames2 = placeSprite(&bg, kFolder + "one_game.png", kBadgeSize, kBadgeSize, kBadgeX, kBadgeY);
    if (btnMoreGames2) btnMoreGames2->isVisible = false;

    add(placeSprite(&bg, kFolder + "left-fruits.png", kFruitsW, kFruitsH, 0, eng::kScreenH - kFruitsH));
    add(placeSprite(&bg, kFolder + "right-fruits.png", kFruitsW, kFruitsH, eng::kScreenW - kFruitsW,
                    eng::kScreenH - kFruitsH));
    add(placeSprite(&bg, kFolder + "Bush.png", eng::kScreenW, kBushH, 0, eng::kScreenH - kBushH));

    // Asked only when easy mode has a time multiplier and no difficulty is stored. Closing the
    // question with the back key stores nothing, so the next entry asks again.
    if (MainConfig.timeMultiplierEasyMode != 0 && MainSettings["EasyMode"].isNil())
        openQuestion(kDifficultyQuestion, "PopUpplease.png", "PopUpexpert", "PopUpbeginner", &CGS_MainMenu::gameModePopup);

    // The catalogue is refreshed a while after every entry, also when the menu is gone by
    // then: a picture that completes the list shows the button of whichever visit is on.
    if (eng::Engine::exists())
        eng::engine().timers().performWithDelay(kCatalogueRefreshMs, life_.guard([this] {
            // MGU is tested when the timer fires, not when it is set. The data callback is
            // ignored, since the button depends on completeness, which is checked again as each
            // picture is reported.
            if (MGU) MGU->UploadData([](bool) {}, life_.guard([this](int) { ApplyMoreGamesRule(); }));
        }));
    // Covers a catalogue that is already complete, so the button does not wait for the delayed
    // refresh.
    ApplyMoreGamesRule();

    if (eng::Engine::exists()) eng::engine().ads().setCurrentProvider("admob");
    if (adManager) adManager->showAd("interstitial");
}

// Can run between visits, when the refresh outlives the menu; the button test then ends it before
// it touches anything.
void CGS_MainMenu::ApplyMoreGamesRule() {
    // Never hides a shown button: only a complete catalogue changes anything.
    if (!btnMoreGames || !MGU || !MGU->IsComplete()) return;
    btnMoreGames->Show();
    // The badge needs an explicit false: with the setting absent or true it stays hidden. The
    // more-games screen sets it to true on entry.
    const Value seen = MainSettings["MoreGamesWasSeen"];
    if (btnMoreGames2) btnMoreGames2->isVisible = seen.isBool() && !seen.asBool();
}

// Ends the visit first, so no button or dialog callback can reach the screen while its pieces are
// being removed.
void CGS_MainMenu::Leave() {
    visit_.reset();
    for (auto& img : pictures_) removeDisplay(img);
    pictures_.clear();
    for (auto& btn : buttons_) disposeHeld(btn);
    buttons_.clear();
    disposeHeld(btnMoreGames);
    removeDisplay(btnMoreGames2);
    disposeHeld(popup);
    showPopupOnUpdate = hidePopupOnUpdate = false;
}

// Only notes the wish, judged by whether a dialog is open at this moment. Repeated presses before
// the next Update set the same flag again and act once, as long as the dialog has not changed in
// between.
void CGS_MainMenu::onBackDown() {
    if (popup) hidePopupOnUpdate = true;
    else showPopupOnUpdate = true;
}

void CGS_MainMenu::Update(double) {
    if (showPopupOnUpdate) {
        showPopupOnUpdate = false;
        ExitPressed();
    }
    if (hidePopupOnUpdate) {
        // The flag is cleared before acting, so one press is handled once. The false answer closes
        // whichever dialog is open, the difficulty question included, without quitting.
        hidePopupOnUpdate = false;
        ExitPopup(false);
    }
}

// An open dialog is modal: the buttons beneath get neither the touch nor its end.
void CGS_MainMenu::onTouch(const eng::TouchEvent& e) {
    if (popup) {
        // Keep the popup alive through its own dispatch: its answer may close it.
        auto open = popup;
        open->onTouch(e);
        return;
    }
    for (auto btn : buttons_)
        if (btn) btn->onTouch(e);
    if (btnMoreGames) btnMoreGames->onTouch(e);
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
    if (auto more = btnMoreGames) more->onEnded(e);
}

// Shows one dialog at a time, dropping the one already open. The answer handler is a member
// pointer, called through visit_, and must close the popup itself, as the handlers here do.
void CGS_MainMenu::openQuestion(const QuestionLayout& at, const std::string& text, const std::string& yes,
                                const std::string& no, void (CGS_MainMenu::*answer)(const Value&)) {
    disposeHeld(popup);
    const std::string folder = spritesPath + "GS_MainMenu/";
    popup = NewMenuQuestion({spritesPath + "Gui/Pop-up-in-game.png", folder + text, folder + yes, folder + no, at},
                            visit_, [this, answer](const Value& v) { (this->*answer)(v); });
}

void CGS_MainMenu::gameModePopup(const Value& answer) {
    disposeHeld(popup);
    // Anything but a plain true counts as beginner, so EasyMode becomes true; expert stores false.
    const bool expert = answer.isBool() && answer.asBool();
    MainSettings.set("EasyMode", !expert);
    Save(kMainSettingsFile, MainSettings);
    // Must follow the change of EasyMode, because the difficulty decides which results are loaded.
    LoadLevelsDetailed();
}

void CGS_MainMenu::vlkPopupYes(const Value&) {
    disposeHeld(popup);
    vlkPopup::OpenStorePage();
}

void CGS_MainMenu::vlkPopupNo(const Value&) { disposeHeld(popup); }

void CGS_MainMenu::ResetLevelsPopup(const Value& answer) {
    disposeHeld(popup);
    if (answer.isBool() && answer.asBool()) {
        ResetAllLevels();
        requestState("SelectLevel");
    }
}

void CGS_MainMenu::requestState(const char* name) {
    if (gsMgr) gsMgr->SetState(name);
}

void CGS_MainMenu::ContinuePressed() { requestState("SelectLevel"); }
// Starts no game despite its name: the high-score button opens the TotalScore screen.
void CGS_MainMenu::NewGamePressed() { requestState("TotalScore"); }
void CGS_MainMenu::InformationPressed() { requestState("Info"); }
void CGS_MainMenu::OptionsPressed() { requestState("Options"); }
void CGS_MainMenu::MoreGamesPressed() { requestState("MoreGames"); }

void CGS_MainMenu::ExitPressed() {
    openQuestion(kExitQuestion, LangValue("MainPopUpExit_Text.png"), LangValue("MainPopUpExit_yes"),
                 LangValue("MainPopUpExit_no"), &CGS_MainMenu::ExitPopup);
}

// Serves both the question's answer and the back key's close, so it must accept a false that no
// button gave. Only an explicit true goes on to quit.
void CGS_MainMenu::ExitPopup(const Value& answer) {
    disposeHeld(popup);
    if (!(answer.isBool() && answer.asBool())) return;
    // Recorded before the quit is requested, while the run is certain to be still going.
    if (g_rateMgr) g_rateMgr->CorrectExit();
    // The engine ends the run after this frame, on every platform.
    if (eng::Engine::exists()) eng::engine().quit();
}
