#pragma once
// The look the menu screens share: the first level's backdrop over the whole screen with the
// menu paper on it, and on the list screens (level selection, credits, more games) frames
// across the paper's top and bottom (the top one from the screen's edge, so whatever is
// pushed up never shows above it) and the back tag hanging in the top-right corner.
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/Display.h"
#include "engine/Events.h"
#include "engine/Lifetime.h"
#include "frame/CButton.h"

namespace menu {
inline constexpr float kPaperX = 31, kPaperY = 10, kPaperW = 418, kPaperH = 320;
// The paper's right edge less a margin, where the figures printed on it end.
inline constexpr float kPaperRight = 440;
inline constexpr float kTopFrameY = 0, kTopFrameH = 62, kBottomFrameY = 280;  // the bottom one to the screen's bottom
// The back tag (and the options screen's reset tag), its pressed look a little smaller.
inline constexpr float kTagW = 63, kTagH = 78, kTagPressedW = 57, kTagPressedH = 70;
inline constexpr float kBackX = 410, kBackY = 0;
inline const std::string kTags = "GS_Options2/";
}  // namespace menu

// The backdrop and then the paper, into `group`.
std::array<std::shared_ptr<eng::Image>, 2> placeMenuPaper(eng::Group* group);

// The list screens' backdrop and paper below, their frames and back tag above.
class CMenuFrame {
public:
    // `onBack` runs only while `owner` lives. The bottom frame reaches from `bottomFrameY` to
    // the screen's bottom.
    void show(eng::Group& below, eng::Group& above, const std::string& topFrame, const std::string& bottomFrame,
              const eng::Lifetime& owner, std::function<void()> onBack, float bottomFrameY = menu::kBottomFrameY);
    void remove();
    // The back tag takes the began and ended touches it is given.
    void onTouch(const eng::TouchEvent& e);
    void onEnded(const eng::TouchEvent& e);

    CButtonPtr back;

private:
    std::shared_ptr<eng::Image> top_, bottom_, backdrop_, paper_;
};
