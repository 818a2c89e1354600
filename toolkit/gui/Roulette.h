#pragma once
// A wheel of fortune of 16 prize sectors: a tap on the wheel spins it to a prize drawn by
// weight; it slows down in stages and stops just short of the prize's resting angle, with a
// looping sound whose speed follows the wheel's. Two overlay controls given to it cross-fade
// through its colours, faster while it spins and for a moment after it stops.
#include <memory>
#include <optional>

#include "engine/Tweens.h"
#include "toolkit/gui/Control.h"

namespace gui {

class Image;

class Roulette : public Control {
public:
    using Control::Control;
    using Control::dispose;

    static constexpr double sectorAngle = 22.5;

    void initialize(const Value& description) override;
    void dispose(Function callback = {}) override;
    // Overlays with a tintable picture (Image controls).
    void addCtrlToAnimateColorSpeeds(const std::shared_ptr<Image>& first, const std::shared_ptr<Image>& second);
    void AnimateColorSpeed(double ms) { colorAnimateSpeed = ms; }
    bool proceedTouch(const Touch& e) override;
    // A list of prizes {name, weight, count?, min?, max?}; false for none.
    bool addBonuses(const Value& list);
    bool isSpinning() const { return speed != 0; }
    void Spin();
    bool update(double dt) override;
    void wheelStopped();

    std::shared_ptr<Image> whl, shadow, arrow;
    Value colors;
    Value bonuses;
    Value callback;
    double angle = 0;
    double speed = 0;
    Value target;
    int step = 0;
    int sheelSpinSound = 0;
    std::shared_ptr<Image> ctrl_1, ctrl_2;
    int colorIndex = 1;
    double colorAnimateSpeed = 4000;
    std::optional<int> StopAnimCount;
    eng::TweenId animTrans1 = 0, animTrans2 = 0;
    // The angle at which the current spin began; the full-speed run is counted from it.
    double spinStart = 0;

private:
    void colorStep();
    void setSoundSpeed();
};

}  // namespace gui
