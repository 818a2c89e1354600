#pragma once
// The badge of a weapon button's charges: the red "0" badge of a button without charges, in
// green and with the count written on it in the game font, outlined as that "0" is. A disc
// for one figure, a pill for more, its right end and middle where the "0" badge sits.
#include <memory>
#include <string>

#include "engine/Display.h"
#include "frame/COutlinedText.h"

class CCountBadge {
public:
    // Where the "0" badge of the button pictures sits, from the button's top-left corner.
    static constexpr float kRight = 47, kMiddleY = 39.4f, kHeight = 16;
    static constexpr float kFigureSize = 11;

    // In `group`, on the button whose top-left corner is (buttonX, buttonY).
    CCountBadge(eng::Group* group, float buttonX, float buttonY, int count);
    ~CCountBadge();
    CCountBadge(const CCountBadge&) = delete;
    CCountBadge& operator=(const CCountBadge&) = delete;

    void setCount(int count);
    void setVisible(bool visible);
    void dispose();

    // The figures, white, above their outline.
    const std::shared_ptr<eng::Text>& figures() const { return figures_->text(); }
    const std::shared_ptr<eng::Image>& picture() const { return picture_; }

private:
    void layout();
    eng::Group* group_;
    float buttonX_, buttonY_;
    std::string shown_;
    std::shared_ptr<eng::Image> picture_;
    std::unique_ptr<COutlinedText> figures_;
};
