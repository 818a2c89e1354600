/*
 * Draws a gauge as dots along a closed path of corners, with more dots for a larger share of the
 * maximum. recreate clears the old dots, works out the new count, settles the colour and walks the
 * sides, calling drawPoint for each dot. The dots are held in line until resetIndicator empties
 * it, and the colour last taken carries over to later calls.
 */
#include "toolkit/gui/BonusIndicator.h"

#include <cassert>
#include <cmath>

#include "engine/Engine.h"

namespace gui {

void BonusIndicator::initialize(const Value& description) {
    // The defaults come first, so the description replaces each of them.
    Value d =
        Value::table({{"size", 97},
                       {"points", Value::list({Value::list({160, 320.0 / 3}), Value::list({158, 130}),
                                                Value::list({404.0 / 3, 130}), Value::list({410.0 / 3, 320.0 / 3})})},
                       {"color", Value::list({102, 255, 0})},
                       {"colorWarning", Value::list({255, 168, 0})},
                       {"colorCritical", Value::list({255, 20, 20})},
                       {"isYellow", false},
                       {"isRed", false}});
    Control::initParams(description, d);
    assert(d["maxValue"].isNumber() && "a bonus indicator needs maxValue");
    // The base copies the merged table into fields, so the reads below have to come after this
    // call.
    Control::initialize(d);
    size = fields["size"].asNumber(97);
    points = fields["points"];
    color = fields["color"];
    colorWarning = fields["colorWarning"];
    colorCritical = fields["colorCritical"];
    isYellow = fields["isYellow"].isTrue();
    isRed = fields["isRed"].isTrue();
    maxValue = fields["maxValue"].asNumber(0);
    current_ = color;
}

long BonusIndicator::vectorLength(double x1, double y1, double x2, double y2) {
    return std::lround(std::hypot(x2 - x1, y2 - y1));
}

void BonusIndicator::resetIndicator() {
    for (auto& dot : line) dot->removeSelf();
    line.clear();
}

double BonusIndicator::recreate(double value) {
    resetIndicator();
    curValue = value;
    // With size 97 and maxValue 200, a value of 50 gives 24.25, so 24 dots. A maxValue of 0 or
    // less gives 0 dots instead of a division by zero.
    const long n = maxValue > 0 ? std::lround(size * value / maxValue) : 0;
    double factor = 1;
    // A fall from 40 dots straight to 5 takes the critical colour and leaves the warning flag
    // clear.
    if (n <= 10 && !isRed) {
        current_ = colorCritical;
        isRed = true;
        factor = 1.05;
    } else if (n > 10 && n <= 30 && !isYellow) {
        current_ = colorWarning;
        isYellow = true;
        factor = 1.025;
    }
    const size_t corners = points.length();
    long count = 0;
    for (size_t j = 1; j <= corners; ++j) {
        // Corners are numbered from 1. With four of them, j = 4 pairs corner 4 with corner 1,
        // which closes the path.
        const Value a = points[int(j)], b = points[int(j % corners + 1)];
        const double ax = a[1].asNumber(), ay = a[2].asNumber(), bx = b[1].asNumber(), by = b[2].asNumber();
        const long L = vectorLength(ax, ay, bx, by);
        // Starting at 1 leaves a side's first corner to the side before it. Two equal corners give
        // L = 0, so the division by L is not reached.
        for (long i = 1; i <= L; ++i) {
            if (++count > n) return factor;
            const double t = double(i) / double(L);
            drawPoint(std::round(ax + (bx - ax) * t), std::round(ay + (by - ay) * t));
        }
    }
    return factor;
}

std::shared_ptr<eng::Line> BonusIndicator::drawPoint(double px, double py) {
    if (!display_group) return nullptr;
    auto dot = eng::display::newLine(display_group.get(), float(px), float(py), float(px), float(py + 3));
    dot->lineWidth = 3;
    dot->setColor(colorOf(current_));
    line.push_back(dot);
    return dot;
}

}  // namespace gui
