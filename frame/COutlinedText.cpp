/*
 * Draws the outline as copies of the text set in a circle around the letters. The constructor
 * makes the copies and the letters at 0, 0, so place has to follow to spread them; the other
 * methods apply each change to the copies and the letters alike. After remove the object is empty
 * and these calls do nothing.
 */
#include "frame/COutlinedText.h"

#include <cmath>

#include "frame/BaseLib.h"
#include "frame/Globals.h"

namespace {

constexpr int kCopies = 8;

}  // namespace

COutlinedText::COutlinedText(eng::Group& group, const std::string& text, const std::string& font, float size,
                             eng::Color fill, eng::Color outline, float outlineWidth)
    : width_(outlineWidth) {
    for (int i = 0; i < (outlineWidth > 0 ? kCopies : 0); ++i) {
        auto t = NewTextWScale(text, 0, 0, font, size);
        t->setTextColor(outline);
        group.insert(t);
        outline_.push_back(std::move(t));
    }
    // Inserted after the copies, so the letters are drawn over them.
    text_ = NewTextWScale(text, 0, 0, font, size);
    text_->setTextColor(fill);
    group.insert(text_);
}

COutlinedText::~COutlinedText() { remove(); }

void COutlinedText::setText(const std::string& text) {
    for (auto& t : outline_) t->setText(text);
    if (text_) text_->setText(text);
}

void COutlinedText::setSize(float size) {
    // A scale of 0 or less counts as 1; at scale 2 a size of 20 becomes 40.
    const float scaled = size * float(g_scale > 0 ? g_scale : 1);
    for (auto& t : outline_) t->setSize(scaled);
    if (text_) text_->setSize(scaled);
}

void COutlinedText::place(float left, float top) {
    if (!text_) return;
    text_->x = left;
    text_->y = top;
    for (size_t i = 0; i < outline_.size(); ++i) {
        // Steps of 45 degrees: with a width of 3, copy 0 sits 3 to the right, copy 1 about 2.1
        // right and 2.1 down, copy 2 3 down.
        const float a = float(i) * float(M_PI) * 2 / kCopies;
        outline_[i]->x = left + width_ * std::cos(a);
        outline_[i]->y = top + width_ * std::sin(a);
    }
}

void COutlinedText::setVisible(bool visible) {
    for (auto& t : outline_) t->isVisible = visible;
    if (text_) text_->isVisible = visible;
}

void COutlinedText::toFront() {
    for (auto& t : outline_) t->toFront();
    if (text_) text_->toFront();
}

void COutlinedText::remove() {
    for (auto& t : outline_) t->removeSelf();
    outline_.clear();
    if (text_) text_->removeSelf();
    text_.reset();
}
