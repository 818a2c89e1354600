#include "screens/CGS_Rate.h"

#include <string>

#include "frame/CGameStateManager.h"
#include "frame/CLanguageManager.h"
#include "frame/CRateMgr.h"
#include "frame/Pictures.h"

namespace {

const std::string kFolder = "GS_Rate/";
const std::string kBands = "MenuCommon/";

// A header band and a footer band across the whole width with the paper between them, a
// dotted rule along each seam, the title in the header. The header's top runs off the screen
// so that its lower edge clears the text's first row.
constexpr float kBandH = 70, kTopY = -15, kTopEdge = kTopY + kBandH, kBottomY = 250;
constexpr float kMiddleY = kTopEdge, kMiddleH = kBottomY - kTopEdge;
constexpr float kDotsH = 4, kTopDotsY = kTopEdge - kDotsH / 2, kBottomDotsY = kBottomY - kDotsH / 2;
constexpr float kTitleX = 90, kTitleY = 2, kTitleW = 300, kTitleH = 50;

// No and yes side by side under the text, later centred below them on the footer.
constexpr float kButtonW = 90, kButtonH = 32, kPressedW = 84, kPressedH = 30;
constexpr float kNoX = 130, kYesX = 260, kAnswersY = 200;
constexpr float kLaterX = 195, kLaterY = 262;

// How far the text may be pushed: its top 50 points above where it starts, its end 120
// points below where it starts.
constexpr float kUpMargin = 50, kDownMargin = 120;

}  // namespace

void CGS_Rate::Enter(const Value&) {
    visit_.reset();
    answered_ = false;
    listActiveBound = kDragArea;

    // This prompt restarts the count, and the answer's own main-menu request must not turn
    // into the prompt again.
    if (g_rateMgr) {
        g_rateMgr->data.set("timesWeCheck", 0);
        g_rateMgr->SaveData();
        g_rateMgr->needRequest = false;
    }

    auto add = [this](std::shared_ptr<eng::Image> img) {
        if (img) pictures_.push_back(std::move(img));
    };
    add(placeSprite(sg_topBg.get(), kBands + "background_top.png", eng::kScreenW, kBandH, 0, kTopY));
    add(placeSprite(sg_topBg.get(), kBands + "background_bottom.png", eng::kScreenW, kBandH, 0, kBottomY));
    add(placeSprite(sg_bottomBg.get(), kBands + "background_middle.png", eng::kScreenW, kMiddleH, 0, kMiddleY));
    add(placeSprite(sg_topBg.get(), kBands + "dots.png", eng::kScreenW, kDotsH, 0, kTopDotsY));
    add(placeSprite(sg_topBg.get(), kBands + "dots.png", eng::kScreenW, kDotsH, 0, kBottomDotsY));
    add(placeSprite(sg_topBg.get(), kFolder + "Title.png", kTitleW, kTitleH, kTitleX, kTitleY));

    auto button = [this](float x, float y, const char* normal, const char* pressed, void (CGS_Rate::*answer)()) {
        return makeButton(*sg_topBg, x, y, kFolder + LangValue(normal), kButtonW, kButtonH,
                          kFolder + LangValue(pressed), kPressedW, kPressedH, visit_, [this, answer] {
                              if (takeAnswer()) (this->*answer)();
                          });
    };
    btnNo = button(kNoX, kAnswersY, "no_disabled.png", "no_enabled.png", &CGS_Rate::NoPressed);
    btnYes = button(kYesX, kAnswersY, "yes_disabled.png", "yes_enabled.png", &CGS_Rate::YesPressed);
    btnLater = button(kLaterX, kLaterY, "later_disabled.png", "later_enabled.png", &CGS_Rate::LaterPressed);

    MakeText("GS_RateText", kTextTop, kUpMargin, kDownMargin);
    characters = std::make_unique<CMenuCharacters>();
}

void CGS_Rate::Leave() {
    visit_.reset();
    for (auto& img : pictures_) removeDisplay(img);
    pictures_.clear();
    disposeHeld(btnLater);
    disposeHeld(btnNo);
    disposeHeld(btnYes);
    DisposeText();
    if (characters) characters->dispose();
    characters.reset();
}

void CGS_Rate::Update(double dt) {
    if (characters) characters->Update(dt);
}

void CGS_Rate::onTouch(const eng::TouchEvent& e) {
    for (const auto& btn : {btnLater, btnNo, btnYes})
        if (btn) btn->onTouch(e);
}

void CGS_Rate::onEnded(const eng::TouchEvent& e) {
    // Copies keep each button alive through its own callback.
    for (const auto& btn : {btnLater, btnNo, btnYes})
        if (btn) btn->onEnded(e);
}

bool CGS_Rate::takeAnswer() {
    if (answered_) return false;
    answered_ = true;
    return true;
}

void CGS_Rate::YesPressed() {
    if (gsMgr) gsMgr->SetState("MainMenu");
    if (g_rateMgr) g_rateMgr->SendRequest();
}

void CGS_Rate::NoPressed() {
    if (g_rateMgr) {
        g_rateMgr->data.set("alrRated", true);
        g_rateMgr->SaveData();
    }
    if (gsMgr) gsMgr->SetState("MainMenu");
}

void CGS_Rate::LaterPressed() {
    if (g_rateMgr) g_rateMgr->data.set("timesWeCheck", 0);
    if (gsMgr) gsMgr->SetState("MainMenu");
}
