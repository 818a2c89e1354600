/*
 * Reads the gauge's limits once, then redraws the whole ring in a fresh group on each recreate,
 * taking the number of sectors from the value's share of maxValue and the colour from two
 * thresholds. The thresholds must be set before the first recreate.
 */
#include "toolkit/gui/Sector.h"

#include "engine/Engine.h"
#include "toolkit/tools/tools.h"

namespace gui {

void Sector::initialize(const Value& description) {
    Control::initialize(description);
    radius = fields["radius"].asNumber(0);
    innerRadius = fields["innerRadius"].asNumber(radius - 0.8);
    maxValue = fields["maxValue"].asNumber(0);
    curValue = fields["curValue"].asNumber(maxValue);
    color = fields["color"];
    colorWarning = fields["colorWarning"];
    colorCritical = fields["colorCritical"];
    sectorsCount = 36;
    valWarning = maxValue / 100 * 30;
    valCritical = maxValue / 100 * 16;
    recreate(curValue);
}

double Sector::recreate(double value) {
    if (sect) sect->removeSelf();
    sect.reset();
    curValue = value;
    if (!display_group) return 1;
    sect = eng::display::newGroup(display_group.get());
    // A maximum of 0 gives no sectors instead of a division by zero.
    const double n = maxValue > 0 ? sectorsCount * value / maxValue : 0;
    const bool critical = value <= valCritical, warning = !critical && value <= valWarning;
    const Value c = critical ? colorCritical : warning ? colorWarning : color;
    int drawn = 0;
    // Only whole sectors are drawn: 50 of 100 gives 18, while 2 of 100 comes to 0.72 and draws
    // none.
    for (int k = 0; k + 1 <= n; ++k, ++drawn) {
        // The fixed 10 degrees per sector fit a count of 36; -90 is the top.
        const double start = 10.0 * k - 90, end = 10.0 * (k + 1) - 90;
        const auto p1 = tools::pollar2decart(start, innerRadius), p2 = tools::pollar2decart(start, radius),
                   p3 = tools::pollar2decart(end, radius), p4 = tools::pollar2decart(end, innerRadius);
        auto line = eng::display::newLine(sect.get(), float(p1.first), float(p1.second), float(p2.first),
                                          float(p2.second));
        // Appended points are relative to p1, so 0, 0 closes the outline.
        line->append(float(p3.first - p1.first), float(p3.second - p1.second));
        line->append(float(p4.first - p1.first), float(p4.second - p1.second));
        line->append(0, 0);
        line->lineWidth = 2;
        line->setColor(colorOf(c));
    }
    if (drawn == 0) return 1;
    return critical ? 1.05 : warning ? 1.025 : 1;
}

}  // namespace gui
