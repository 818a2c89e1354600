#include "screens/CGS_Info.h"

#include "frame/CGameStateManager.h"

namespace {

// How far the text may be pushed: its top 10 points above where it starts, and its end
// 100 points below where it starts.
constexpr float kUpMargin = 10, kDownMargin = 100;

}  // namespace

void CGS_Info::Enter(const Value&) {
    visit_.reset();
    frame.show(*sg_bottomBg, *sg_topBg, "GS_Info/Top.png", "GS_Info/down.png", visit_, [this] { BackPressed(); });
    MakeText("InfoText", kTextTop, kUpMargin, kDownMargin);
}

void CGS_Info::Leave() {
    visit_.reset();
    frame.remove();
    DisposeText();
}

void CGS_Info::onTouch(const eng::TouchEvent& e) {
    frame.onTouch(e);
}

void CGS_Info::onEnded(const eng::TouchEvent& e) {
    frame.onEnded(e);
}

void CGS_Info::BackPressed() {
    if (gsMgr) gsMgr->SetState("MainMenu");
}
