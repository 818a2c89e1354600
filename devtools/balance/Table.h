#pragma once
// The balance table: the runs of every level, setting and profile gathered over their seeds,
// the challenge curves along the backgrounds, and the aims the levels are meant to meet.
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
    bool last = false;         // the table's last level
};
std::vector<LevelInfo> ShippedLevels();

// The share of the clock a run used and of the health it lost, 0 to 1 (a run cut off used
// the whole clock); and the challenge of the run, the two added, 0 to 2 (a loss on time or
// on health counts in full).
double ClockUsed(const RunResult& r);
double HealthLost(const RunResult& r);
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
// The challenge figure per background, for the human profile on each setting: the mean
// Strain over the background's normal-mode levels.
std::string FormatCurve(const std::vector<LevelInfo>& levels, const std::vector<RunResult>& runs);
// The aims of the table, judged over the levels given; a check without runs to judge it is
// left out, save those on the table's make-up (the modes and their places).
std::vector<Check> Checks(const std::vector<LevelInfo>& levels, const std::vector<RunResult>& runs);

}  // namespace balance
