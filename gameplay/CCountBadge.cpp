#include "gameplay/CCountBadge.h"

#include <algorithm>
#include <iterator>

#include "frame/COutlinedText.h"
#include "frame/Globals.h"
#include "frame/Pictures.h"

namespace {

constexpr eng::Color kFigures{1, 1, 1, 1};
constexpr eng::Color kOutline{0.243f, 0.153f, 0.137f, 1};  // the pictures' outline colour
constexpr float kOutlineWidth = 0.6f;
// The badge pictures by the number of figures they are made for, with their widths.
constexpr float kWidths[] = {16, 22, 28};

size_t pictureFor(const std::string& figures) { return std::min(figures.size(), std::size(kWidths)); }

}  // namespace

CCountBadge::CCountBadge(eng::Group* group, float buttonX, float buttonY, int count)
    : group_(group), buttonX_(buttonX), buttonY_(buttonY) {
    setCount(count);
}

CCountBadge::~CCountBadge() { dispose(); }

void CCountBadge::setCount(int count) {
    const std::string text = std::to_string(std::max(count, 0));
    if (text == shown_ && figures_) return;
    const size_t picture = pictureFor(text);
    if (!picture_ || picture != pictureFor(shown_)) {
        removeDisplay(picture_);
        const float w = kWidths[picture - 1];
        picture_ = centreSprite(group_, "Special/count_badge" + std::to_string(picture) + ".png", w, kHeight,
                                 buttonX_ + kRight - w / 2, buttonY_ + kMiddleY);
    }
    shown_ = text;
    if (!figures_) figures_ = std::make_unique<COutlinedText>(*group_, text, g_font, kFigureSize, kFigures, kOutline,
                                                              kOutlineWidth);
    figures_->setText(text);
    layout();
}

void CCountBadge::layout() {
    const float width = kWidths[pictureFor(shown_) - 1];
    const eng::Text& t = *figures_->text();
    // Four figures and more get smaller until they fit the widest badge.
    for (float size = kFigureSize; ; size -= 0.5f) {
        figures_->setSize(size);
        if (t.measuredWidth() * t.xScale <= width - 5 || size <= 6) break;
    }
    // The figures' middle on the badge's middle: they rise figureHeight above the baseline.
    const float w = t.measuredWidth() * t.xScale;
    figures_->place(buttonX_ + kRight - width / 2 - w / 2,
                    buttonY_ + kMiddleY - (t.baseline() - t.figureHeight() / 2) * t.yScale);
    if (picture_) picture_->toFront();
    figures_->toFront();
}

void CCountBadge::setVisible(bool visible) {
    if (picture_) picture_->isVisible = visible;
    if (figures_) figures_->setVisible(visible);
}

void CCountBadge::dispose() {
    removeDisplay(picture_);
    figures_.reset();
}
