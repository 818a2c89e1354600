#pragma once
// The vertical drag list shared by the level list and the more-games list: it follows the
// finger, lets the list run on a little after the release (fling) and springs it back when it
// was left past one of its ends. It moves one group whose y is the list offset; what the rows
// are and what a tap on one does is the owner's business.
#include <optional>

#include "engine/Display.h"
#include "engine/Events.h"
#include "engine/Lifetime.h"
#include "engine/Tweens.h"

// Inclusive rectangle from (x1, y1) to (x2, y2).
struct TouchRect {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// True when x1 <= x <= x2 and y1 <= y <= y2 (bounds included).
bool TouchInRect(float x, float y, const TouchRect& r);

class CDragList {
public:
    enum class Release { Ignored, Tap, Drag };

    // `list` is the group that scrolls; `area` is where a touch-down starts a drag.
    CDragList(eng::GroupPtr list, TouchRect area);
    // Its tweens call back into this object.
    CDragList(const CDragList&) = delete;
    CDragList& operator=(const CDragList&) = delete;

    // The list springs back to `upLimit` (the largest offset) and `downLimit` (the smallest).
    // When there are too few rows to scroll, the lower limit would lie above the upper one and
    // the two spring-backs would fight; the lower limit is then taken as the upper one.
    void SetLimits(float upLimit, float downLimit);
    float scrollUpLimit() const { return scrollUpLimit_; }
    float scrollDownLimit() const { return scrollDownLimit_; }

    // Stops any glide and forgets the touch in progress; the offset is set as given.
    void Reset(float offset);
    float offset() const { return list_ ? list_->y : 0; }
    void setOffset(float y) const;

    // Touch-down: stops a glide or spring-back in progress (the finger holds the list now) and
    // starts a drag when the point lies in the area. Answers whether it did.
    bool onTouch(const eng::TouchEvent& e);
    void onMove(const eng::TouchEvent& e);
    // Release: a drag flings, anything else inside the area is a tap. The owner acts on a tap
    // after this returns; the drag state is already cleared.
    Release onEnded(const eng::TouchEvent& e);

    // The spring-back at the end of a fling.
    void afterTrans();

    bool started() const { return started_; }
    bool isMoved() const { return isMoved_; }
    float speed() const { return speed_; }
    bool isGliding() const { return handleTrans_.has_value(); }

    // Drag tuning, the same for both lists.
    static constexpr float kMoveSlop = 10;        // points before a touch counts as a drag
    static constexpr float kOverscroll = 30;      // how far past a limit the finger can pull
    static constexpr double kSpeedDelayMs = 50;   // the fling's source is taken after this
    static constexpr double kFlingMs = 600;
    static constexpr double kSpringMs = 400;

private:
    void testMoved(const eng::TouchEvent& e);
    void cancelTweens();

    eng::GroupPtr list_;
    TouchRect area_;
    float scrollUpLimit_ = 0, scrollDownLimit_ = 0;

    bool started_ = false;
    bool isMoved_ = false;
    float firstx_ = 0, firsty_ = 0;
    float startx_ = 0, starty_ = 0;
    float speedy_ = 0;
    double speedtime_ = 0;
    float speed_ = 0;
    std::optional<eng::TweenId> handleTrans_;
    std::optional<eng::TweenId> handleSpring_;
    eng::Lifetime life_;
};
