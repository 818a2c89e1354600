#pragma once
// The balance table: the runs of every level, setting and profile gathered over their seeds,
// the challenge curve along the backgrounds, and the checks the levels are meant to meet.
#include <string>
#include <vector>

#include "devtools/balance/LevelRun.h"

namespace balance {

// What the table needs to know of a level besides its runs.
struct LevelInfo {
    int number = 0;
    std::string bg;
    int mode = 0;
    double tapsPerSecond = 0;  // on the hard setting (Reachability.h)
    double clockShare = 0;     // of the creature target, on the hard setting
};
std::vector<LevelInfo> ShippedLevels();

// The challenge of one run: the share of health lost plus the share of the clock used,
// 0 to 2 (a loss on time or on health counts in full).
double Strain(const RunResult& r);

struct Check {
    std::string what;
    bool met = false;
    std::string detail;  // the levels or backgrounds that miss it
};

// The table as Markdown: one row per level, setting and profile.
std::string FormatRuns(const std::vector<LevelInfo>& levels, const std::vector<RunResult>& runs);
// Win rates at a glance: one row per level, a column per setting and profile.
std::string FormatSummary(const std::vector<LevelInfo>& levels, const std::vector<RunResult>& runs);
// The challenge figure per background: the human profile on the hard setting, the mean
// Strain over the background's normal-mode levels.
std::string FormatCurve(const std::vector<LevelInfo>& levels, const std::vector<RunResult>& runs);
// The aims of the curve; a check without runs to judge it is left out.
std::vector<Check> Checks(const std::vector<LevelInfo>& levels, const std::vector<RunResult>& runs);

}  // namespace balance
