#pragma once
// A ring gauge of 36 outlined sectors that fills clockwise from the top, in its warning
// colour at 30 % of its maximum and below and in its critical colour at 16 % and below.
#include <memory>

#include "toolkit/gui/Control.h"

namespace gui {

class Sector : public Control {
public:
    using Control::Control;

    void initialize(const Value& description) override;
    // Draws the gauge for the value; 1.05 in the critical colour, 1.025 in the warning
    // colour, 1 otherwise or when no sector was drawn.
    double recreate(double value);
    void setColor() {}

    double radius = 0, innerRadius = 0, maxValue = 0, curValue = 0;
    Value color, colorWarning, colorCritical;
    int sectorsCount = 36;
    double valWarning = 0, valCritical = 0;
    eng::GroupPtr sect;
};

}  // namespace gui
