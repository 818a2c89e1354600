/*
 * Shows the settings as rows of switches and writes each change straight into MainSettings,
 * leaving the file for later. Each handler marks the settings unsaved; the back tag saves them,
 * and Leave does so for exits that bypass it. The switches come in pairs of boxes for one setting,
 * and the handler of one box sets its partner. Resolution alone does not act at once: BackPressed
 * compares the wanted scale with the one in use and offers a restart when they differ. While a
 * question is open it takes the touches, and its callbacks end with the visit.
 */
#include "screens/CGS_Options.h"

#include "engine/Engine.h"
#include "frame/CGameStateManager.h"
#include "frame/CLanguageManager.h"
#include "frame/CRateMgr.h"
#include "frame/Globals.h"
#include "frame/Log.h"
#include "frame/Pictures.h"
#include "frame/Serializer.h"
#include "frame/Settings.h"
#include "screens/CMenuFrame.h"

namespace {

const std::string kFolder = "GS_Options2/";
const std::string kMenuFolder = "GS_MainMenu2/";

// Five rows down the paper: a label ending at one column, its switches on a plank to the
// right, a separator line under each row.
constexpr float kFirstRowY = 76, kRowPitch = 42;
// Labels end at x 200, which leaves 15 points before the planks.
constexpr float kLabelX = 100, kLabelW = 100, kLabelH = 24;
// The plank starts 5 points above its row and ends 29 below the row's y, 3 points short of the
// separator line at 32.
constexpr float kPlankX = 215, kPlankW = 150, kPlankH = 34, kPlankDy = -5;
// The boxes span 222 to 284 and 291 to 353, both inside the plank's 215 to 365, with 7 points
// between them.
constexpr float kOnBoxX = 222, kOffBoxX = 291, kBoxW = 62, kBoxH = 26, kBoxDy = -1;
constexpr float kLineX = 60, kLineW = 360, kLineH = 2, kLineDy = 32;
// The sharing row: a short plank per network, its icon and its tick box.
constexpr float kSharePlankX[] = {215, 295};
// Two short planks with a 10-point gap, 215 to 285 and 295 to 365, fill the same width as one long
// plank.
constexpr float kSharePlankW = 70;
constexpr float kIconDx = 9, kIconDy = 4, kIconW = 16, kIconH = 16;
constexpr float kTickDx = 37, kTickDy = 1, kTickW = 22, kTickH = 22;

constexpr float kTitleX = 140, kTitleY = 14, kTitleW = 200, kTitleH = 50;
// The tags hang from the top corners, further out than on the framed list screens.
constexpr float kBackX = 420, kResetX = -3;

// Rows 0 to 4 start at y 76, 118, 160, 202 and 244. The sharing row is 3 and the resolution row is
// 4.
float rowY(int row) { return kFirstRowY + kRowPitch * float(row); }

bool settingOn(const char* key) {
    // An absent switch counts as on, as the audio manager reads it.
    return MainSettings[key].asBool(true);
}

// The scale the player chose, when the settings hold one the start-up would take.
int savedScale() {
    // Only the numbers 1 and 2 count; a missing value, a text or 1.5 gives 0, which callers read
    // as no choice and replace with a value based on g_scale.
    const Value s = MainSettings["scale"];
    if (s.isNumber() && (s.asNumber() == 1 || s.asNumber() == 2)) return s.asInt();
    return 0;
}

// Guards the reset questions: a missing result counts as not passed, so with no first level won
// the reset press does nothing.
bool level1Passed() { return levelsDetailed[1]["Passed"].asBool(false); }

}  // namespace

// Builds the rows from the settings as they stand now, so changes made elsewhere, such as the
// menu's difficulty answer, show up on the next visit.
void CGS_Options::Enter(const Value&) {
    visit_.reset();
    disposeHeld(popup);
    unsaved_ = false;

    // 1. The resolution the screen shows, and the scale in use.
    const int chosen = savedScale() ? savedScale() : (g_scale == 1 ? 1 : 2);
    // Holds the scale in use, not the saved one. If the player picked low while running at 2 and
    // declined the restart, the row shows low on the next visit and leaving asks again.
    resFirstValue = g_scale;

    // 2. Backdrop, paper, title, then the rows with their lines.
    for (auto& img : placeMenuPaper(sg_background.get()))
        if (img) pictures_.push_back(std::move(img));
    addPicture(kFolder + "options.png", kTitleX, kTitleY, kTitleW, kTitleH);
    // One separator under each of the five rows; the count must follow the rows made below.
    for (int line = 0; line < 5; ++line)
        addPicture(kMenuFolder + "line.png", kLineX, rowY(line) + kLineDy, kLineW, kLineH);
    // Fills rows 0 to 2, so the two rows made after it must keep numbers 3 and 4.
    makeSwitchPairs();
    makeSharingRow(rowY(3));
    makeResolutionRow(rowY(4), chosen != 1);

    // 3. Back in the top-right corner, reset in the top-left one.
    auto& bg = *sg_background;
    using menu::kTagW, menu::kTagH, menu::kTagPressedW, menu::kTagPressedH;
    btnBack = makeButton(bg, kBackX, 0, kFolder + "back.png", kTagW, kTagH, kFolder + "back_press.png", kTagPressedW,
                         kTagPressedH, visit_, [this] { BackPressed(); });
    btnReset = makeButton(bg, kResetX, 0, kFolder + "reset.png", kTagW, kTagH, kFolder + "reset_press.png",
                          kTagPressedW, kTagPressedH, visit_, [this] { ResetPressed(); });
}

// Builds each pair from a table that points at the member boxes, so one loop can fill them all.
// The second box always starts as the opposite of the first.
void CGS_Options::makeSwitchPairs() {
    struct PairRow {
        const char* label;
        const char *onChecked, *onUnchecked, *offChecked, *offUnchecked;
        bool onIsChecked;
        BoxCallback onPressed, offPressed;
        CCheckBoxPtr *onBox, *offBox;
    };
    // The third row shows the reverse of its setting: hardcore is on when EasyMode is false or
    // absent. Sound and music also start on when absent, but through settingOn.
    const PairRow pairs[] = {
        {"sound.png", "on_on.png", "on_off.png", "off_on.png", "off_off.png", settingOn("Sound"),
         &CGS_Options::cBoxSound_on_Pressed, &CGS_Options::cBoxSound_off_Pressed, &cBoxSound_on, &cBoxSound_off},
        {"music.png", "on_on.png", "on_off.png", "off_on.png", "off_off.png", settingOn("Music"),
         &CGS_Options::cBoxMusic_on_Pressed, &CGS_Options::cBoxMusic_off_Pressed, &cBoxMusic_on, &cBoxMusic_off},
        {"hardcor.png", "on_on.png", "on_off.png", "off_on.png", "off_off.png",
         !MainSettings["EasyMode"].asBool(false), &CGS_Options::cBoxHardcor_on_Pressed,
         &CGS_Options::cBoxHardcor_off_Pressed, &cBoxHardcor_on, &cBoxHardcor_off},
    };
    int row = 0;
    for (const PairRow& r : pairs) {
        const float y = rowY(row++);
        addPicture(kFolder + r.label, kLabelX, y, kLabelW, kLabelH);
        addPicture(kFolder + "plank1.png", kPlankX, y + kPlankDy, kPlankW, kPlankH);
        *r.onBox = newBox(kOnBoxX, y + kBoxDy, kBoxW, kBoxH, r.onChecked, r.onUnchecked, r.onIsChecked, true,
                          r.onPressed);
        *r.offBox = newBox(kOffBoxX, y + kBoxDy, kBoxW, kBoxH, r.offChecked, r.offUnchecked, !r.onIsChecked, true,
                           r.offPressed);
    }
}

// Unlike sound and music, an absent sharing setting counts as off. These are single boxes, made
// without the radio mode of the pairs.
void CGS_Options::makeSharingRow(float y) {
    addPicture(kFolder + "share-score.png", kLabelX, y, kLabelW, kLabelH);
    struct Toggle {
        const char* icon;
        const char* key;
        BoxCallback onPressed;
        CCheckBoxPtr* box;
    };
    const Toggle toggles[] = {
        {"tweet.png", "Twitter", &CGS_Options::TwitterPressed, &cBox_twit},
        {"face.png", "FaceBook", &CGS_Options::FaceBookPressed, &cBox_fb},
    };
    // The loop, the toggles table and kSharePlankX all hold two networks; a third needs an entry
    // in both tables and a higher bound.
    for (int i = 0; i < 2; ++i) {
        const Toggle& t = toggles[i];
        const float px = kSharePlankX[i];
        addPicture(kFolder + "plank2.png", px, y + kPlankDy, kSharePlankW, kPlankH);
        addPicture(kFolder + t.icon, px + kIconDx, y + kIconDy, kIconW, kIconH);
        // The frame is a plain picture on the same 22-point square as the box made next. The touch
        // area is wider: for the first network, in row 3, it runs from x 215 to 285 and y 197 to
        // 231.
        addPicture(kFolder + "chek-box.png", px + kTickDx, y + kTickDy, kTickW, kTickH);
        *t.box = newBox(px + kTickDx, y + kTickDy, kTickW, kTickH, "green-check.png", "omni.png",
                        MainSettings[t.key].asBool(false), false, t.onPressed);
        // The tick box alone is small for a finger: the whole plank answers.
        if (*t.box) (*t.box)->SetClicableArea(px, y + kPlankDy, px + kSharePlankW, y + kPlankDy + kPlankH);
    }
}

void CGS_Options::makeResolutionRow(float y, bool high) {
    addPicture(kFolder + "resolution.png", kLabelX, y, kLabelW, kLabelH);
    addPicture(kFolder + "plank1.png", kPlankX, y + kPlankDy, kPlankW, kPlankH);
    // On and off in the member names do not mean enabled here: the on box is low resolution, scale
    // 1, and the off box is high resolution, scale 2.
    cBoxResolution_on = newBox(kOnBoxX, y + kBoxDy, kBoxW, kBoxH, "low_on.png", "low_off.png", !high, true,
                               &CGS_Options::cBoxResolution_on_Pressed);
    cBoxResolution_off = newBox(kOffBoxX, y + kBoxDy, kBoxW, kBoxH, "high_on.png", "high_off.png", high, true,
                                &CGS_Options::cBoxResolution_off_Pressed);
}

// A picture that cannot be placed is skipped; the others are kept in pictures_ so that Leave can
// remove them.
void CGS_Options::addPicture(const std::string& file, float x, float y, float w, float h) {
    if (auto img = placeSprite(sg_background.get(), file, w, h, x, y)) pictures_.push_back(std::move(img));
}

// Makes a check box at the given place; image 1 is the checked look and image 2 the unchecked one.
// Both share one size, so the box does not change its bounds when toggled.
CCheckBoxPtr CGS_Options::newBox(float x, float y, float w, float h, const char* checkedLook,
                                  const char* uncheckedLook, bool checked, bool radio, BoxCallback onChange) {
    CButton::Params p;
    p.imgFileName1 = spritesPath + kFolder + checkedLook;
    p.img1w = p.img2w = w;
    p.img1h = p.img2h = h;
    p.imgFileName2 = spritesPath + kFolder + uncheckedLook;
    p.x = x;
    p.y = y;
    p.displayGroup = sg_background.get();
    p.checked = checked;
    p.mode2 = radio;
    // Ties the callback to this visit, since it captures the screen itself and Leave ends the
    // visit before it disposes of the boxes.
    p.handle = visit_.weak();
    // Hands the box's new state to the handler as a plain bool; a state that is not a bool becomes
    // false.
    p.callback = [this, onChange](CButton&, const Value& state) { (this->*onChange)(state.asBool(false)); };
    return CCheckBox::create(p);
}

// The visit ends first, so no callback runs into half-removed boxes.
void CGS_Options::Leave() {
    visit_.reset();
    disposeHeld(popup);
    // Left by a hardware key, past the back tag's save: the player's changes are kept all the same.
    if (unsaved_) saveSettings();
    for (auto& img : pictures_) removeDisplay(img);
    pictures_.clear();
    // Lists the boxes by hand: a new one must be added here and in touchOrder, or it would stay
    // behind after the visit or never get a touch.
    for (CCheckBoxPtr* box : {&cBoxSound_on, &cBoxSound_off, &cBoxMusic_on, &cBoxMusic_off, &cBoxHardcor_on,
                              &cBoxHardcor_off, &cBoxResolution_on, &cBoxResolution_off, &cBox_twit, &cBox_fb}) {
        if (*box) (*box)->dispose();
        box->reset();
    }
    disposeHeld(btnBack);
    disposeHeld(btnReset);
}

// Returns shared copies, so a box lives through the whole dispatch even if its member is reset
// meanwhile. Entries can be null, which callers must test. The tags come last, after all the
// switches.
std::vector<CButtonPtr> CGS_Options::touchOrder() const {
    return {cBoxSound_on,      cBoxSound_off,      cBoxMusic_on, cBoxMusic_off, cBoxHardcor_on, cBoxHardcor_off,
            cBoxResolution_on, cBoxResolution_off, cBox_twit,    cBox_fb,       btnBack,        btnReset};
}

// An open question is modal: the touch goes to it alone and the switches and tags beneath get
// nothing.
void CGS_Options::onTouch(const eng::TouchEvent& e) {
    if (popup) {
        // Keep the popup alive through its own dispatch: its answer may close it.
        auto open = popup;
        open->onTouch(e);
        return;
    }
    for (const CButtonPtr& b : touchOrder())
        if (b) b->onTouch(e);
}

void CGS_Options::onEnded(const eng::TouchEvent& e) {
    if (popup) {
        auto open = popup;
        open->onEnded(e);
        return;
    }
    // The copies keep every box alive through its own callback.
    for (const CButtonPtr& b : touchOrder()) {
        if (b) b->onEnded(e);
        // A callback that opened a question takes the rest of this touch.
        if (popup) return;
    }
}

// Replaces any question still open, then routes the answer to the given member. Each answer
// handler closes the popup itself, which gives touches back to the switches.
void CGS_Options::openQuestion(const MenuQuestion& q, void (CGS_Options::*answer)(const Value&)) {
    disposeHeld(popup);
    popup = NewMenuQuestion(q, visit_, [this, answer](const Value& v) { (this->*answer)(v); });
}


void CGS_Options::requestMainMenu() {
    if (gsMgr) gsMgr->SetState("MainMenu");
}

// --- Switches: each changes the settings in memory; leaving the screen saves them. -------

void CGS_Options::settingChanged() {
    // This mark is stored with the settings, while unsaved_ lives only in the screen and tells
    // Leave whether a write is still due.
    MainSettings.set("changed", true);
    unsaved_ = true;
}

void CGS_Options::saveSettings() {
    // Cleared before the write and not set again on failure, so after the back tag's attempt Leave
    // does not try a second time.
    unsaved_ = false;
    if (!Save(kMainSettingsFile, MainSettings))
        LogMessage("The settings could not be saved; they hold for this run only", PrintTypes::error);
}

// Each handler of a pair writes the setting and gives the partner the opposite state. Unchecking
// the on box stores Sound as false and checks the off box.
void CGS_Options::cBoxSound_on_Pressed(bool state) {
    MainSettings.set("Sound", state);
    if (cBoxSound_off) cBoxSound_off->Check(!state);
    settingChanged();
}

// Mirror of the on box: checking it passes true, so Sound becomes false and the on box is cleared.
void CGS_Options::cBoxSound_off_Pressed(bool state) {
    MainSettings.set("Sound", !state);
    if (cBoxSound_on) cBoxSound_on->Check(!state);
    settingChanged();
}

void CGS_Options::cBoxMusic_on_Pressed(bool state) {
    MainSettings.set("Music", state);
    if (cBoxMusic_off) cBoxMusic_off->Check(!state);
    settingChanged();
}

// The state is inverted for the setting, because this box being checked means music is off.
void CGS_Options::cBoxMusic_off_Pressed(bool state) {
    MainSettings.set("Music", !state);
    if (cBoxMusic_on) cBoxMusic_on->Check(!state);
    settingChanged();
}

// The difficulty decides which results file is current: the level list then shows the
// progress of the difficulty chosen.
void CGS_Options::cBoxHardcor_on_Pressed(bool) {
    // Writes a fixed value and ignores the state, so pressing the chosen side again leaves the
    // same difficulty.
    MainSettings.set("EasyMode", false);
    if (cBoxHardcor_off) cBoxHardcor_off->Check(false);
    // Has to come after EasyMode is set; loaded earlier, the results would still be those of the
    // previous difficulty.
    LoadLevelsDetailed();
    settingChanged();
}

void CGS_Options::cBoxHardcor_off_Pressed(bool) {
    // The off side of hardcore is easy mode, hence true here; the menu's difficulty question
    // writes the same setting.
    MainSettings.set("EasyMode", true);
    if (cBoxHardcor_on) cBoxHardcor_on->Check(false);
    LoadLevelsDetailed();
    settingChanged();
}

void CGS_Options::TwitterPressed(bool state) {
    MainSettings.set("Twitter", state);
    settingChanged();
}

void CGS_Options::FaceBookPressed(bool state) {
    MainSettings.set("FaceBook", state);
    // Cleared whenever the box changes, on ticking as well as unticking.
    MainSettings.set("FaceBookPost", false);
    settingChanged();
}

// Stores the choice only; g_scale is left alone, so the picture on screen does not change during
// this visit.
void CGS_Options::cBoxResolution_on_Pressed(bool) {
    MainSettings.set("scale", 1);
    if (cBoxResolution_off) cBoxResolution_off->Check(false);
    settingChanged();
}

void CGS_Options::cBoxResolution_off_Pressed(bool) {
    MainSettings.set("scale", 2);
    if (cBoxResolution_on) cBoxResolution_on->Check(false);
    settingChanged();
}

// --- Reset, back and restart. ---------------------------------------------------------------

void CGS_Options::ResetPressed() {
    // The tag stays visible and pressable without progress, but the press ends here and no
    // question opens.
    if (!level1Passed()) return;
    openQuestion(ResetQuestion(), &CGS_Options::ResetLevelsPopup);
}

// Asks the same thing as ResetPressed with its own set of language-dependent pictures, and shares
// its condition and its answer handler.
void CGS_Options::NewGamePressed() {
    if (!level1Passed()) return;
    const std::string folder = spritesPath + "ResetLevelsPopup/";
    openQuestion({folder + "PopUpReset_Background.png", folder + LangValue("MainPopUpReset_Text.png"),
                  folder + LangValue("MainPopUpReset_yes"), folder + LangValue("MainPopUpReset_no")},
                 &CGS_Options::ResetLevelsPopup);
}

void CGS_Options::ResetLevelsPopup(const Value& answer) {
    disposeHeld(popup);
    // Only an explicit true erases the progress; any other answer just closes the question, and
    // the player stays on this screen either way.
    if (answer.isBool() && answer.asBool()) ResetAllLevels();
}

// Saves first, so the chosen scale is already on disk whichever way the restart question is
// answered.
void CGS_Options::BackPressed() {
    saveSettings();
    // Falls back to g_scale, not to 1 or 2, so that with no valid choice stored the comparison is
    // equal and no restart is offered. With 2 in use and 1 saved, the question opens.
    const int wanted = savedScale() ? savedScale() : g_scale;
    if (wanted == resFirstValue) {
        requestMainMenu();
        return;
    }
    openQuestion({spritesPath + "Gui/Pop-up-in-game.png", spritesPath + kFolder + "RestartText.png",
                  spritesPath + "GS_MainMenu/" + LangValue("MainPopUpExit_yes"),
                  spritesPath + "GS_MainMenu/" + LangValue("MainPopUpExit_no")},
                 &CGS_Options::RestartApp);
}

// A no keeps the saved scale and returns to the menu, with the old scale still in use for this
// run.
void CGS_Options::RestartApp(const Value& answer) {
    disposeHeld(popup);
    if (answer.isBool() && answer.asBool()) {
        // The clean exit is recorded before quitting, since the run may end with the quit.
        if (g_rateMgr) g_rateMgr->CorrectExit();
        if (!eng::Engine::exists()) return;
        eng::engine().quit();
        // Elsewhere the application ends at once; on Android it runs on until the platform
        // ends it, so it goes back to the menu meanwhile.
        if (!eng::engine().device().isAndroid()) return;
    }
    // Reached after a no, and on Android also after a yes.
    requestMainMenu();
}
