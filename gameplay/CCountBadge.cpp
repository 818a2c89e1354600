#include "gameplay/CCountBadge.h"

#include <algorithm>
#include <cmath>

#include "frame/BaseLib.h"
#include "frame/Globals.h"
#include "gameplay/GuiUtil.h"

namespace {

constexpr eng::Color kOutline{0.243f, 0.153f, 0.137f, 1};  // the pictures' outline colour
constexpr float kOutlineWidth = 0.6f;
// The badge pictures by the number of figures they are made for, with their widths.
constexpr float kWidths[] = {16, 22, 28};

}  // namespace

CCountBadge::CCountBadge(eng::Group* group, float buttonX, float buttonY, int count)
    : group_(group), buttonX_(buttonX), buttonY_(buttonY) {
    setCount(count);
}

CCountBadge::~CCountBadge() { dispose(); }

void CCountBadge::setCount(int count) {
    const std::string text = std::to_string(std::max(count, 0));
    if (text == shown_ && figures_) return;
    const bool newWidth = std::min(text.size(), std::size(kWidths)) != std::min(shown_.size(), std::size(kWidths));
    shown_ = text;
    if (newWidth || !picture_) {
        removeDisplay(picture_);
        const size_t figures = std::min(text.size(), std::size(kWidths));
        const float w = kWidths[figures - 1];
        picture_ = centrePicture(group_, "Special/count_badge" + std::to_string(figures) + ".png", w, kHeight,
                                 buttonX_ + kRight - w / 2, buttonY_ + kMiddleY);
    }
    if (!figures_) {
        // Eight dark copies around the white figures make their outline.
        for (int i = 0; i < 8; ++i) {
            auto t = NewTextWScale(text, 0, 0, g_font, kFigureSize);
            t->setTextColor(kOutline);
            group_->insert(t);
            outline_.push_back(t);
        }
        figures_ = NewTextWScale(text, 0, 0, g_font, kFigureSize);
        group_->insert(figures_);
    }
    for (auto& t : outline_) t->setText(text);
    figures_->setText(text);
    layout();
}

void CCountBadge::layout() {
    const size_t figures = std::min(shown_.size(), std::size(kWidths));
    const float room = kWidths[figures - 1] - 5;
    // Four figures and more get smaller until they fit the widest badge.
    float size = kFigureSize;
    figures_->setSize(size * float(g_scale));
    while (figures_->measuredWidth() * figures_->xScale > room && size > 6) {
        size -= 0.5f;
        figures_->setSize(size * float(g_scale));
    }
    const float k = figures_->yScale;
    const float w = figures_->measuredWidth() * figures_->xScale;
    // The figures' middle on the badge's middle: they rise figureHeight above the baseline.
    const float left = buttonX_ + kRight - kWidths[figures - 1] / 2 - w / 2;
    const float top = buttonY_ + kMiddleY - (figures_->baseline() - figures_->figureHeight() / 2) * k;
    figures_->x = left;
    figures_->y = top;
    for (size_t i = 0; i < outline_.size(); ++i) {
        const float a = float(i) * float(M_PI) / 4;
        outline_[i]->setSize(figures_->size());
        outline_[i]->x = left + kOutlineWidth * std::cos(a);
        outline_[i]->y = top + kOutlineWidth * std::sin(a);
    }
    if (picture_) picture_->toFront();
    for (auto& t : outline_) t->toFront();
    figures_->toFront();
}

void CCountBadge::setVisible(bool visible) {
    if (picture_) picture_->isVisible = visible;
    for (auto& t : outline_) t->isVisible = visible;
    if (figures_) figures_->isVisible = visible;
}

void CCountBadge::dispose() {
    removeDisplay(picture_);
    for (auto& t : outline_) removeDisplay(t);
    outline_.clear();
    removeDisplay(figures_);
}
