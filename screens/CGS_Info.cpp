#include "screens/CGS_Info.h"

#include "frame/CGameStateManager.h"
#include "frame/Pictures.h"

namespace {

// The menu paper with the credits' frames across its top and bottom (the top one from the
// screen's edge, so text pushed up never shows above it), and the back button hanging from
// the top edge in the top-right corner, as on the level list.
constexpr float kPaperX = 31, kPaperY = 10, kPaperW = 418, kPaperH = 320;
constexpr float kTopY = 0, kTopH = 62, kDownY = 280, kDownH = 40;
constexpr float kBackX = 410, kBackY = 0, kBackW = 63, kBackH = 78;
constexpr float kBackPressedW = 57, kBackPressedH = 70;

// How far the text may be pushed: its top 10 points above where it starts, and its end
// 100 points below where it starts.
constexpr float kUpMargin = 10, kDownMargin = 100;

}  // namespace

void CGS_Info::Enter(const Value&) {
    visit_.reset();
    top_ = placeSprite(sg_topBg.get(), "GS_Info/Top.png", kPaperW, kTopH, kPaperX, kTopY);
    down_ = placeSprite(sg_topBg.get(), "GS_Info/down.png", kPaperW, kDownH, kPaperX, kDownY);
    backdrop_ = placeSprite(sg_bottomBg.get(), "LvlBackgrounds/Background1.png", eng::kScreenW, eng::kScreenH, 0, 0);
    paper_ = placeSprite(sg_bottomBg.get(), "GS_MainMenu2/paper.png", kPaperW, kPaperH, kPaperX, kPaperY);
    btnBack = makeButton(*sg_topBg, kBackX, kBackY, "GS_Options2/back.png", kBackW, kBackH,
                         "GS_Options2/back_press.png", kBackPressedW, kBackPressedH, visit_,
                         [this] { BackPressed(); });
    MakeText("InfoText", kTextTop, kUpMargin, kDownMargin);
}

void CGS_Info::Leave() {
    visit_.reset();
    removeDisplay(top_);
    removeDisplay(down_);
    removeDisplay(backdrop_);
    removeDisplay(paper_);
    disposeButton(btnBack);
    DisposeText();
}

void CGS_Info::onTouch(const eng::TouchEvent& e) {
    if (btnBack) btnBack->onTouch(e);
}

void CGS_Info::onEnded(const eng::TouchEvent& e) {
    // Keep the button alive through its own callback.
    if (auto btn = btnBack) btn->onEnded(e);
}

void CGS_Info::BackPressed() {
    if (gsMgr) gsMgr->SetState("MainMenu");
}
