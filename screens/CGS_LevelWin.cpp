#include "screens/CGS_LevelWin.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "frame/BaseLib.h"
#include "frame/CGameStateManager.h"
#include "frame/CRateMgr.h"
#include "frame/Globals.h"
#include "frame/Pictures.h"
#include "frame/TextFit.h"
#include "gameplay/LevelData.h"
#include "gameplay/MathRandom.h"
#include "screens/LevelScore.h"

namespace {

const std::string kFolder = "GS_LevelWin2/";
constexpr eng::Color kTextColor{61 / 255.f, 40 / 255.f, 22 / 255.f, 1};
constexpr eng::Color kWarningColor{255 / 255.f, 42 / 255.f, 0, 1};

// The board: its middle, where its paper ends, and where the words and icons printed on it
// begin (screen points).
constexpr float kBoardCentreX = 51 + 378 / 2.f;
struct Columns {
    float bestLabel = 250;   // "Best:" ends the run score's column
    float counter = 200;     // the fruit and creature counters
    float rightIcons = 282;  // the clock and the missed-tap icons
    float rightEdge = 412;   // the paper's right edge, less a margin
};
constexpr Columns kColumns;
constexpr float kFigureGap = 4;
// Baselines of the board's words "Score:", "Best:", "Total:" and "Level".
constexpr float kScoreLine = 68, kTotalLine = 104, kLevelLine = 220;

struct ButtonLook {
    const char* normal;
    float w, h;
    const char* pressed;
    float pw, ph;
};
constexpr ButtonLook kReplay{"replay.png", 61, 26, "replay_press.png", 55, 24};
constexpr ButtonLook kMMenu{"main_menu.png", 95, 22, "main_menu.png", 86, 20};
constexpr ButtonLook kNext{"continue.png", 76, 24, "continue_press.png", 68, 21};
constexpr float kButtonsY = 250, kButtonGap = 33;

int g_popupsShown = 0;

std::string counter(const Value& count, const Value& target) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "(%02d/%02d)", count.asInt(), target.asInt());
    return buf;
}

std::string number(const Value& v) { return numberToString(v.asNumber()); }

}  // namespace

int CGS_LevelWin::popupsShown() { return g_popupsShown; }
void CGS_LevelWin::ResetPopupsShown() { g_popupsShown = 0; }

// The state manager makes this screen once at start-up: a new run counts its popups anew.
void CGS_LevelWin::init() { ResetPopupsShown(); }

void CGS_LevelWin::dispose() { disposeHeld(popup); }

void CGS_LevelWin::Enter(const Value& params) {
    visit_.reset();
    const int lvl = params["lvl"].asInt();
    const bool enableNext = params["enableNext"].asBool(false);

    // The cross-promotion popup: never after level 1, then on about half of the visits.
    if (lvl != 1) {
        const bool lucky = mathRandom(1, 100) <= kPopupChancePercent;
        if (lucky && g_popupsShown < kMaxPopupsPerRun) openPopup();
    }
    nextEnable = enableNext;

    // Bottom to top in the background group: the board, its buttons, its figures.
    makeBoard(params["bg"].asString(), params["result"].asInt(-1));
    makeButtonRow();
    makeFigures(params["scores"], lvl);
    const std::string share = "GS_Options2/";
    btnTwitter_ = makeButton(*sg_background, 235, 285, share + "tweet.png", 16, 16, share + "tweet.png", 16, 16,
                             visit_, [this] { twitterPressed(); });
    btnFacebook_ = makeButton(*sg_background, 263, 285, share + "face.png", 16, 16, share + "face.png", 16, 16,
                              visit_, [this] { facebookPressed(); });

    blockKeys = kBlockKeysMs;
    if (enableNext && g_rateMgr) g_rateMgr->LevelWin();
}

void CGS_LevelWin::openPopup() {
    ++g_popupsShown;
    vlkPopup::Params p;
    p.handle = visit_.weak();
    p.yesCallback = [this](const Value& v) { vlkPopupYes(v); };
    p.noCallback = [this](const Value& v) { vlkPopupNo(v); };
    popup = vlkPopup::create(std::move(p));
}

void CGS_LevelWin::makeBoard(const std::string& backdrop, int result) {
    eng::Group* bg = sg_background.get();
    auto add = [this](std::shared_ptr<eng::DisplayObject> obj) {
        if (obj) pictures_.push_back(std::move(obj));
    };
    add(placeImage(bg, backdrop, eng::kScreenW, eng::kScreenH, 0, 0));
    add(placeSprite(bg, kFolder + "plank.png", 378, 320, 51, 0));
    // The header for the result.
    switch (result) {
        case 0: add(placeSprite(bg, kFolder + "Congratulation.png", 118, 26, 181, 20)); break;
        case 1: add(placeSprite(bg, kFolder + "time_is_up.png", 79, 25, 200.5f, 20)); break;
        case 2: add(placeSprite(bg, kFolder + "too_much_damage.png", 140, 24, 170, 20)); break;
        default: break;
    }
}

void CGS_LevelWin::makeButtonRow() {
    // Replay, main menu and, when a next level exists, next level: one row centred on the
    // board, the pictures of different heights centred on one line, the gap between them
    // the same on both sides.
    const float h = std::max({kReplay.h, kMMenu.h, nextEnable ? kNext.h : 0.f});
    const float rowW = kReplay.w + kButtonGap + kMMenu.w + (nextEnable ? kButtonGap + kNext.w : 0);
    float x = kBoardCentreX - rowW / 2;
    auto rowButton = [&](const ButtonLook& look, std::function<void()> onPress) {
        auto b = makeButton(*sg_background, x, kButtonsY + (h - look.h) / 2, kFolder + look.normal, look.w, look.h,
                            kFolder + look.pressed, look.pw, look.ph, visit_, std::move(onPress));
        x += look.w + kButtonGap;
        return b;
    };
    btnReplay_ = rowButton(kReplay, [this] { btnReplayPressed(); });
    btnMMenu_ = rowButton(kMMenu, [this] { btnMMenuPressed(); });
    if (nextEnable) btnNext_ = rowButton(kNext, [this] { btnNextLvlPressed(); });
}

void CGS_LevelWin::makeFigures(const Value& scores, int lvl) {
    // Each kept inside its column; the figures beside the board's words sit on the words' line.
    const bool gameFont = g_font == "rolina";
    const float large = gameFont ? 24 : 18, small = gameFont ? 21 : 16;
    const Value levels = getLevelData();
    const Value level = levels[lvl];
    const auto& c = kColumns;
    addText(std::to_string(lvl) + "/" + std::to_string(levels.length()), 280, 205, small, c.rightEdge, kLevelLine);
    addText(number(scores["Total"]), 165, 54, small, c.bestLabel, kScoreLine);
    addText(numberToString(StoredScore(levelsDetailed[lvl])), 320, 54, small, c.rightEdge, kScoreLine);
    addText(numberToString(StoredScoresSum(levelsDetailed)), 280, 87, large, c.rightEdge, kTotalLine);
    addText(number(scores["Fruits"]["scores"]), 150, 120, large, c.counter - kFigureGap);
    addText(counter(scores["Fruits"]["count"], level["endFruits"]), 200, 122, small, c.rightIcons);
    addText(number(scores["Time"]["scores"]), 315, 120, large, c.rightEdge);
    // Worms turn into flies: a run whose squashed creatures were all flies still has
    // creature points to show.
    const double creatures = scores["Worms"]["scores"].asNumber() + scores["Flies"]["scores"].asNumber();
    if (creatures != 0) {
        addText(numberToString(creatures), 150, 160, large, c.counter - kFigureGap);
        addText(counter(scores["Worms"]["count"], level["endEnemies"]), 200, 162, small, c.rightIcons);
    }
    if (scores["MissedTouch"]["scores"].asNumber() != 0)
        addText("-" + number(scores["MissedTouch"]["scores"]), 315, 160, large, c.rightEdge, std::nullopt, true);
    if (scores["BGObj"]["scores"].asNumber() != 0)
        addText(number(scores["BGObj"]["scores"]), 315, 224, large, c.rightEdge);
}

void CGS_LevelWin::addText(const std::string& text, float x, float y, float size, float right,
                           std::optional<float> line, bool warning) {
    auto t = NewTextWScale(text, x, y, g_font, size);
    if (!t) return;
    t->setTextColor(warning ? kWarningColor : kTextColor);
    // In the game font the figure's baseline goes on its label's line.
    if (line && g_font == "rolina") t->y = *line - kGameFontBaseline * size;
    // A figure too long for its column shrinks towards its left end, on its own baseline.
    shrinkToWidth(*t, size, right - x, FitLine::Baseline);
    // Inserting keeps the text's own position: it is already top-left where it belongs.
    sg_background->insert(t);
    pictures_.push_back(std::move(t));
}

void CGS_LevelWin::Leave() {
    visit_.reset();
    for (auto& obj : pictures_) removeDisplay(obj);
    pictures_.clear();
    disposeHeld(btnReplay_);
    disposeHeld(btnMMenu_);
    disposeHeld(btnNext_);
    disposeHeld(btnTwitter_);
    disposeHeld(btnFacebook_);
    disposeHeld(popup);
}

void CGS_LevelWin::Update(double dt) {
    if (blockKeys >= 0) blockKeys -= dt;
}

void CGS_LevelWin::onTouch(const eng::TouchEvent& e) {
    if (blockKeys >= 0) return;
    if (popup) {
        auto open = popup;
        open->onTouch(e);
        return;
    }
    for (const CButtonPtr& b : {btnReplay_, btnMMenu_, btnFacebook_, btnTwitter_, btnNext_})
        if (b) b->onTouch(e);
}

void CGS_LevelWin::onEnded(const eng::TouchEvent& e) {
    if (blockKeys >= 0) return;
    if (popup) {
        auto open = popup;
        open->onEnded(e);
        return;
    }
    // Copies keep each button alive through its own callback.
    for (const CButtonPtr& b : {btnReplay_, btnMMenu_, btnFacebook_, btnTwitter_, btnNext_})
        if (b) b->onEnded(e);
}


void CGS_LevelWin::btnReplayPressed() {
    if (gsMgr) gsMgr->SetState("Loading", Value::table({{"action", "current"}}));
}

void CGS_LevelWin::btnNextLvlPressed() {
    if (gsMgr) gsMgr->SetState("Loading", Value::table({{"action", "NextLvl"}}));
}

void CGS_LevelWin::requestScoreSend(const Value& params) {
    if (gsMgr) gsMgr->SetState("ScoreSend", params);
}

// The way out leads through the score-sending screen.
void CGS_LevelWin::btnMMenuPressed() { requestScoreSend(Value()); }

void CGS_LevelWin::twitterPressed() { requestScoreSend(Value::table({{"facebook", false}, {"twitter", true}})); }
void CGS_LevelWin::facebookPressed() { requestScoreSend(Value::table({{"facebook", true}, {"twitter", false}})); }

void CGS_LevelWin::vlkPopupYes(const Value&) {
    disposeHeld(popup);
    vlkPopup::OpenStorePage();
}

void CGS_LevelWin::vlkPopupNo(const Value&) { disposeHeld(popup); }
