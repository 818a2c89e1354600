/*
 * Builds the shared look of the menu screens out of two groups handed in by the caller.
 * CMenuFrame::show puts the backdrop and paper into the lower group, and the frames and back tag
 * into the upper one, so a screen's own content can sit between them. Touches are passed on to the
 * back tag until remove takes everything down.
 */
#include "screens/CMenuFrame.h"

#include "frame/Pictures.h"

std::array<std::shared_ptr<eng::Image>, 2> placeMenuPaper(eng::Group* group) {
    using namespace menu;
    auto backdrop = placeSprite(group, "LvlBackgrounds/Background1.png", eng::kScreenW, eng::kScreenH, 0, 0);
    auto paper = placeSprite(group, "GS_MainMenu2/paper.png", kPaperW, kPaperH, kPaperX, kPaperY);
    return {std::move(backdrop), std::move(paper)};
}

void CMenuFrame::show(eng::Group& below, eng::Group& above, const std::string& topFrame,
                      const std::string& bottomFrame, const eng::Lifetime& owner, std::function<void()> onBack,
                      float bottomFrameY) {
    using namespace menu;
    top_ = placeSprite(&above, topFrame, kPaperW, kTopFrameH, kPaperX, kTopFrameY);
    // The height follows from the start: a frame moved down by 20 points gets 20 points shorter,
    // so its lower edge stays on the screen's bottom.
    bottom_ = placeSprite(&above, bottomFrame, kPaperW, eng::kScreenH - bottomFrameY, kPaperX, bottomFrameY);
    auto [backdrop, paper] = placeMenuPaper(&below);
    backdrop_ = std::move(backdrop);
    paper_ = std::move(paper);
    back = makeButton(above, kBackX, kBackY, kTags + "back.png", kTagW, kTagH, kTags + "back_press.png", kTagPressedW,
                      kTagPressedH, owner, std::move(onBack));
}

void CMenuFrame::remove() {
    removeDisplay(top_);
    removeDisplay(bottom_);
    removeDisplay(backdrop_);
    removeDisplay(paper_);
    disposeHeld(back);
}

// A touch that comes while there is no tag is ignored.
void CMenuFrame::onTouch(const eng::TouchEvent& e) {
    if (back) back->onTouch(e);
}

void CMenuFrame::onEnded(const eng::TouchEvent& e) {
    // Kept alive through its own callback.
    if (auto b = back) b->onEnded(e);
}
