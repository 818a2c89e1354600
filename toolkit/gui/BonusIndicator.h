#pragma once
// A gauge of small square dots along a closed path; it takes its critical colour at 10 dots
// or fewer and its warning colour at 30 or fewer, each once: a colour taken stays.
#include <memory>
#include <vector>

#include "toolkit/gui/Control.h"

namespace gui {

class BonusIndicator : public Control {
public:
    using Control::Control;

    void initialize(const Value& description) override;
    static long vectorLength(double x1, double y1, double x2, double y2);
    void resetIndicator();
    // Draws the gauge; 1.05 when it took the critical colour now, 1.025 the warning colour,
    // else 1.
    double recreate(double value);
    std::shared_ptr<eng::Line> drawPoint(double px, double py);

    double size = 97;
    Value points;                              // list of {x, y}
    Value color, colorWarning, colorCritical;  // lists of red, green, blue
    bool isYellow = false, isRed = false;
    std::vector<std::shared_ptr<eng::Line>> line;
    double maxValue = 0, curValue = 0;

private:
    Value current_;
};

}  // namespace gui
