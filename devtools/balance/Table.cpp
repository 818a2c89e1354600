/*
 * Turns a batch of runs and the level list into Markdown tables and a list of met or missed
 * checks. select picks the runs of one level, setting and profile, and win rates, medians and
 * strain are taken over that selection. NAN stands for "no runs" and travels through these helpers
 * until it becomes a dash in a table or a verdict left out of a check. Settings and profiles come
 * from the runs present, so a partial batch gives a smaller report. Nothing is kept between calls.
 */
#include "devtools/balance/Table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>
#include <tuple>

#include "devtools/balance/Profile.h"
#include "devtools/balance/Reachability.h"
#include "gameplay/LevelData.h"

namespace balance {

namespace {

// Least win rates.
constexpr double kHumanEasy = 0.95, kHumanHard = 0.6, kQuick = 0.95, kCasualFirst = 0.8;
// The last backdrop on easy: the median human run uses this much of the clock, or loses
// this much of the health.
constexpr double kFinaleClock = 0.6, kFinaleHealth = 0.3;
// The glass stays readable: cracks over at most this share of the play area at the end.
constexpr double kMostCracks = 0.25;
// Survival levels: at most one a backdrop, none last, and one on time at most this long.
constexpr int kSurvivalPerBackdrop = 1;
constexpr double kLongestSurvivalS = 90;
// Median stars of a survival level: idle exactly, human at least, quick exactly.
constexpr double kIdleStars = 1, kHumanStars = 3, kQuickStars = 5;

// The format must take exactly one double; text beyond 63 characters is cut off.
std::string fmt(const char* f, double v) {
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

// Takes a copy because it sorts. An even count averages the middle two: 1, 3, 4 and 10 give 3.5.
double median(std::vector<double> v) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string orDash(double v, const char* f) { return std::isnan(v) ? "–" : fmt(f, v); }

const char* setting(bool easy) { return easy ? "easy" : "hard"; }
const char* modeName(int m) { return m == 1 ? "on time" : m == 2 ? "on health" : "normal"; }
std::string levelOn(int level, bool easy) { return " " + std::to_string(level) + "/" + setting(easy); }

// The pointers lead into `runs`, so they hold only as long as that vector is left unchanged. A
// combination that was not played gives an empty list.
std::vector<const RunResult*> select(const std::vector<RunResult>& runs, int level, bool easy,
                                     const std::string& profile) {
    std::vector<const RunResult*> out;
    for (const RunResult& r : runs)
        if (r.spec.level == level && r.spec.easy == easy && r.spec.profile == profile) out.push_back(&r);
    return out;
}

// A run that was cut off stays in the total but is no win, so 18 wins, one loss and one cut-off
// run give 0.9.
double winRate(const std::vector<const RunResult*>& rs) {
    if (rs.empty()) return NAN;
    return double(std::count_if(rs.begin(), rs.end(), [](const RunResult* r) { return r->won(); })) / rs.size();
}

// The median of one figure over runs; NAN without runs.
template <typename F>
double medianOf(const std::vector<const RunResult*>& rs, F figure) {
    std::vector<double> v;
    for (const RunResult* r : rs) v.push_back(figure(*r));
    return median(v);
}

// A mean, so a cut-off run weighs in with its full 2: strains of 0.5, 0.7 and 2 give about 1.07.
double meanStrain(const std::vector<const RunResult*>& rs) {
    if (rs.empty()) return NAN;
    double sum = 0;
    for (const RunResult* r : rs) sum += Strain(*r);
    return sum / double(rs.size());
}

// The settings and profiles that have runs, in the table's order.
std::vector<bool> settingsIn(const std::vector<RunResult>& runs) {
    // Easy comes before hard. FormatSummary relies on getting the same order for its heading and
    // its rows.
    std::vector<bool> out;
    for (bool easy : {true, false})
        if (std::any_of(runs.begin(), runs.end(), [&](const RunResult& r) { return r.spec.easy == easy; }))
            out.push_back(easy);
    return out;
}
std::vector<std::string> profilesIn(const std::vector<RunResult>& runs) {
    // The order is that of Profiles(); runs under a name not listed there get no row or column.
    std::vector<std::string> out;
    for (const Profile& p : Profiles())
        if (std::any_of(runs.begin(), runs.end(), [&](const RunResult& r) { return r.spec.profile == p.name; }))
            out.push_back(p.name);
    return out;
}

// Backgrounds in the order the table first brings them.
std::vector<std::string> backgrounds(const std::vector<LevelInfo>& levels) {
    // This order is also the order of rising challenge that Checks expects, with the front as the
    // first background and the back as the last. One that returns later in the table keeps its
    // first place.
    std::vector<std::string> out;
    for (const LevelInfo& l : levels)
        if (std::find(out.begin(), out.end(), l.bg) == out.end()) out.push_back(l.bg);
    return out;
}

// Mean strain of the human profile on one setting per background; NAN without runs.
std::vector<double> curve(const std::vector<LevelInfo>& levels, const std::vector<RunResult>& runs, bool easy) {
    // The result lines up index by index with backgrounds(levels), which is why a background
    // without runs still gets an entry. Runs are pooled across its normal levels, so a level with
    // more runs weighs more.
    std::vector<double> out;
    for (const std::string& bg : backgrounds(levels)) {
        std::vector<const RunResult*> rs;
        for (const LevelInfo& l : levels)
            if (l.bg == bg && l.mode == 0)
                for (const RunResult* r : select(runs, l.number, easy, "human")) rs.push_back(r);
        out.push_back(meanStrain(rs));
    }
    return out;
}

// A check made of one verdict per level and setting: met when none misses, left out when
// none was judged.
class Verdicts {
public:
    // Starts as met; a single miss turns it for good.
    explicit Verdicts(std::string what) : c_{std::move(what), true, ""} {}
    // Only misses add their detail, and the pieces are joined as they are, so callers begin each
    // with a space.
    void judge(bool met, const std::string& detail) {
        any_ = true;
        if (met) return;
        c_.met = false;
        c_.detail += detail;
    }
    // Without this test a check that had no data would be reported as met.
    void into(std::vector<Check>& out) const {
        if (any_) out.push_back(c_);
    }

private:
    Check c_;
    bool any_ = false;
};

}  // namespace

// The number is the entry's place in the table, counted from 1. The two pace figures are those of
// the hard setting, and the values must follow the field order of LevelInfo.
std::vector<LevelInfo> ShippedLevels() {
    std::vector<LevelInfo> out;
    const Value all = getLevelData();
    for (size_t i = 1; i <= all.length(); ++i)
        out.push_back({int(i), all[int(i)]["bg"].asString(), all[int(i)]["gameMode"].asInt(0),
                       TapsPerSecond(all[int(i)], false), CreatureClockShare(all[int(i)], false), i == all.length()});
    return out;
}

// A cut-off run counts as the whole clock. Otherwise 36 s left of 90 s gives 0.6, and a level
// without a full time gives 0. A loss on health uses the time that was still left.
double ClockUsed(const RunResult& r) {
    if (!r.finished) return 1;
    return r.timeFullS > 0 ? std::clamp(1 - r.timeLeftS / r.timeFullS, 0.0, 1.0) : 0;
}

// Health down from 100 to 70 gives 0.3; a run that recorded no full health gives 0.
double HealthLost(const RunResult& r) {
    return r.healthFull > 0 ? std::clamp(1 - r.healthLeft / r.healthFull, 0.0, 1.0) : 0;
}

// Ranges from 0 to 2, and a cut-off run gets the maximum. Losing 30% of the health and using 60%
// of the clock makes 0.9, which the tables print as 90.
double Strain(const RunResult& r) { return r.finished ? HealthLost(r) + ClockUsed(r) : 2; }

// One row for each level, setting and profile that was played. Time, health, stars and score are
// medians over the wins alone, while the loss columns count runs that were not won; cracks and
// challenge cover both.
std::string FormatRuns(const std::vector<LevelInfo>& levels, const std::vector<RunResult>& runs) {
    std::ostringstream o;
    o << "| level | background | mode | setting | profile | runs | won | time left s | health left | stars "
         "| score | lost on time | lost on health | fruits open | creatures open | cracks | challenge |\n"
      << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const LevelInfo& l : levels)
        for (bool easy : settingsIn(runs))
            for (const std::string& p : profilesIn(runs)) {
                const auto rs = select(runs, l.number, easy, p);
                if (rs.empty()) continue;
                std::vector<double> time, health, stars, score;
                int onTime = 0, onHealth = 0, fruits = 0, creatures = 0;
                for (const RunResult* r : rs) {
                    if (r->won()) {
                        time.push_back(r->timeLeftS);
                        health.push_back(r->healthFull > 0 ? 100 * r->healthLeft / r->healthFull : NAN);
                        stars.push_back(r->stars);
                        score.push_back(r->score);
                        // A win stops here, so its figures stay out of the loss counts below.
                        continue;
                    }
                    // A cut-off run is booked as lost on time. The open-target counts below are
                    // runs with something left, not the number of targets.
                    onTime += !r->finished || r->result == 1;
                    onHealth += r->finished && r->result == 2;
                    fruits += r->fruitsLeft > 0;
                    creatures += r->creaturesLeft > 0;
                }
                o << "| " << l.number << " | " << l.bg << " | " << modeName(l.mode) << " | " << setting(easy)
                  << " | " << p << " | " << rs.size() << " | " << fmt("%.0f%%", 100 * winRate(rs)) << " | "
                  << orDash(median(time), "%.1f") << " | " << orDash(median(health), "%.0f%%") << " | "
                  << orDash(median(stars), "%.1f") << " | " << orDash(median(score), "%.0f") << " | " << onTime
                  << " | " << onHealth << " | " << fruits << " | " << creatures << " | "
                  << fmt("%.0f%%", 100 * medianOf(rs, [](const RunResult& r) { return r.crackShare; })) << " | "
                  << (l.mode == 0 ? fmt("%.0f", 100 * meanStrain(rs)) : "–") << " |\n";
            }
    return o.str();
}

// One row per level, with a win rate column for each setting and profile. The heading, the rule
// under it and the rows are built by loops in the same order, so a column added to one must be
// added to all three.
std::string FormatSummary(const std::vector<LevelInfo>& levels, const std::vector<RunResult>& runs) {
    std::ostringstream o;
    std::ostringstream rule;
    o << "| level | background | mode | taps/s asked | clock share |";
    rule << "|---|---|---|---|---|";
    for (bool easy : settingsIn(runs))
        for (const std::string& p : profilesIn(runs)) {
            o << ' ' << p << ' ' << setting(easy) << " |";
            rule << "---|";
        }
    // The cracks at the end of the median human run, on each setting.
    const auto profiles = profilesIn(runs);
    // The crack columns appear only when the human profile was played at all.
    const bool human = std::find(profiles.begin(), profiles.end(), "human") != profiles.end();
    if (human)
        for (bool easy : settingsIn(runs)) {
            o << " cracks human " << setting(easy) << " |";
            rule << "---|";
        }
    o << '\n' << rule.str() << '\n';
    for (const LevelInfo& l : levels) {
        o << "| " << l.number << " | " << l.bg << " | " << modeName(l.mode) << " | "
          << (l.mode == 0 ? fmt("%.2f", l.tapsPerSecond) : "–") << " | "
          << (l.mode == 0 ? fmt("%.2f", l.clockShare) : "–") << " |";
        for (bool easy : settingsIn(runs))
            for (const std::string& p : profiles) {
                // A missing combination still prints a dash here, unlike in FormatRuns, because
                // skipping it would shift the later columns.
                const double w = winRate(select(runs, l.number, easy, p));
                o << ' ' << (std::isnan(w) ? "–" : fmt("%.0f%%", 100 * w)) << " |";
            }
        if (human)
            for (bool easy : settingsIn(runs)) {
                const double c = medianOf(select(runs, l.number, easy, "human"),
                                          [](const RunResult& r) { return r.crackShare; });
                // NAN times 100 is still NAN, so a level without human runs shows a dash.
                o << ' ' << orDash(100 * c, "%.0f%%") << " |";
            }
        o << '\n';
    }
    return o.str();
}

std::string FormatCurve(const std::vector<LevelInfo>& levels, const std::vector<RunResult>& runs) {
    std::ostringstream o;
    o << "| background | levels | challenge (human, easy) | challenge (human, hard) |\n|---|---|---|---|\n";
    const auto bgs = backgrounds(levels);
    const auto easy = curve(levels, runs, true), hard = curve(levels, runs, false);
    for (size_t i = 0; i < bgs.size(); ++i) {
        // Zero means no level found yet, which works because level numbers start at 1. The span
        // includes survival levels, although the challenge beside it leaves them out; a lone level
        // 4 reads "4-4".
        int first = 0, last = 0;
        for (const LevelInfo& l : levels)
            if (l.bg == bgs[i]) {
                if (!first) first = l.number;
                last = l.number;
            }
        o << "| " << bgs[i] << " | " << first << "-" << last << " | " << orDash(100 * easy[i], "%.0f") << " | "
          << orDash(100 * hard[i], "%.0f") << " |\n";
    }
    return o.str();
}

// Judges the batch against the limits at the top, in a fixed order. Most checks go through
// Verdicts and drop out when nothing could be judged. Some need only the level list and so appear
// even without runs.
std::vector<Check> Checks(const std::vector<LevelInfo>& levels, const std::vector<RunResult>& runs) {
    std::vector<Check> out;
    // Every level of the settings at a least win rate, or (with `none`) never won.
    auto perLevel = [&](const std::string& what, const std::string& profile, std::vector<bool> easies, double least,
                        bool normalOnly, bool none) {
        Verdicts v(what);
        for (bool easy : easies)
            for (const LevelInfo& l : levels) {
                if (normalOnly && l.mode != 0) continue;
                const double w = winRate(select(runs, l.number, easy, profile));
                // A level that this profile did not play is passed over rather than counted as a
                // miss.
                if (std::isnan(w)) continue;
                // With `none` a single win is a miss and `least` is ignored, which is why the idle
                // call below passes 0 for it.
                v.judge(none ? w == 0 : w >= least, levelOn(l.number, easy) + fmt(" %.0f%%", 100 * w));
            }
        v.into(out);
    };
    perLevel("human wins every level on easy in at least 95% of seeds", "human", {true}, kHumanEasy, false, false);
    perLevel("human wins every level on hard in at least 60% of seeds", "human", {false}, kHumanHard, false, false);
    perLevel("quick wins every level in at least 95% of seeds", "quick", {true, false}, kQuick, false, false);
    perLevel("idle loses every level that is not a survival level", "idle", {true, false}, 0, true, true);

    const auto bgs = backgrounds(levels);
    std::vector<LevelInfo> first, last;
    for (const LevelInfo& l : levels) {
        // front() and back() are reached only when there is a level, and then there is at least
        // one background. With just one, its levels land in both lists.
        if (l.bg == bgs.front()) first.push_back(l);
        if (l.bg == bgs.back()) last.push_back(l);
    }
    if (!bgs.empty()) {
        Verdicts v("casual wins the first background's levels on easy (80% of seeds each)");
        for (const LevelInfo& l : first) {
            const double w = winRate(select(runs, l.number, true, "casual"));
            if (!std::isnan(w)) v.judge(w >= kCasualFirst, " " + std::to_string(l.number) + fmt(" %.0f%%", 100 * w));
        }
        v.into(out);

        // Built by hand because it asks for a majority of levels rather than a verdict on each;
        // its detail lists the judged levels even when the check is met.
        Check c{"casual loses most of the last background's levels on hard", true, ""};
        int judged = 0, lost = 0;
        for (const LevelInfo& l : last) {
            const double w = winRate(select(runs, l.number, false, "casual"));
            if (std::isnan(w)) continue;
            ++judged;
            // A level counts as lost when fewer than half its runs were won; exactly half does
            // not.
            lost += w < 0.5;
            c.detail += " " + std::to_string(l.number) + fmt(" %.0f%%", 100 * w);
        }
        // More than half is needed: 3 of 5 judged levels is enough, 2 of 4 is not.
        c.met = 2 * lost > judged;
        if (judged) out.push_back(c);
    }
    for (bool easy : {true, false}) {
        const auto c = curve(levels, runs, easy);
        Verdicts v(std::string("the challenge rises from each background to the next (human, ") + setting(easy) + ")");
        // Only direct neighbours are compared, and a pair with a gap on either side is skipped,
        // not bridged. An equal challenge is a miss.
        for (size_t i = 1; i < c.size(); ++i)
            if (!std::isnan(c[i]) && !std::isnan(c[i - 1]))
                v.judge(c[i] > c[i - 1],
                        " " + bgs[i - 1] + fmt(" %.0f", 100 * c[i - 1]) + " -> " + bgs[i] + fmt(" %.0f", 100 * c[i]));
        v.into(out);
    }
    {
        Verdicts v("on the last background a human on easy uses at least 60% of the clock or loses at least 30% of "
                   "the health (median run of each normal level)");
        for (const LevelInfo& l : last) {
            const auto rs = select(runs, l.number, true, "human");
            if (l.mode != 0 || rs.empty()) continue;
            // The two medians are taken separately and may come from different runs. Reaching
            // either limit is enough: 45% of the clock with 35% of the health lost passes.
            const double clock = medianOf(rs, ClockUsed), health = medianOf(rs, HealthLost);
            v.judge(clock >= kFinaleClock || health >= kFinaleHealth,
                    " " + std::to_string(l.number) + fmt(" clock %.0f%%", 100 * clock) +
                        fmt(" health %.0f%%", 100 * health));
        }
        v.into(out);
    }
    {
        Verdicts v("the cracks cover at most 25% of the play area at the end of the median human run of every "
                   "normal level");
        for (bool easy : {true, false})
            for (const LevelInfo& l : levels) {
                const auto rs = select(runs, l.number, easy, "human");
                if (l.mode != 0 || rs.empty()) continue;
                const double c = medianOf(rs, [](const RunResult& r) { return r.crackShare; });
                // Exactly 25% still passes.
                v.judge(c <= kMostCracks, levelOn(l.number, easy) + fmt(" %.0f%%", 100 * c));
            }
        v.into(out);
    }
    {
        Verdicts v("at most one survival level per background");
        for (const std::string& bg : bgs) {
            std::string which;
            int n = 0;
            for (const LevelInfo& l : levels)
                if (l.bg == bg && l.mode != 0) {
                    // Both kinds of survival level count here, on time and on health.
                    ++n;
                    which += " " + std::to_string(l.number);
                }
            v.judge(n <= kSurvivalPerBackdrop, " " + bg + ":" + which);
        }
        v.into(out);
    }
    // Found by its flag, not by its place in the vector, so a list without the flagged level skips
    // this check and the final one.
    const auto lastLevel = std::find_if(levels.begin(), levels.end(), [](const LevelInfo& l) { return l.last; });
    if (lastLevel != levels.end()) {
        Verdicts v("the last level is a normal level");
        v.judge(lastLevel->mode == 0, " " + std::to_string(lastLevel->number) + " is " + modeName(lastLevel->mode));
        v.into(out);
    }
    {
        Verdicts v("a survival level on time lasts at most 90 s on either setting");
        for (bool easy : {true, false})
            for (const LevelInfo& l : levels) {
                if (l.mode != 1) continue;
                double clock = 0;  // as any run found it
                // The largest value over all profiles is used, because a run that ended before its
                // figures were read leaves 0. If no run has one, the level is not judged.
                for (const RunResult& r : runs)
                    if (r.spec.level == l.number && r.spec.easy == easy) clock = std::max(clock, r.timeFullS);
                if (clock > 0) v.judge(clock <= kLongestSurvivalS, levelOn(l.number, easy) + fmt(" %.0f s", clock));
            }
        v.into(out);
    }
    {
        Verdicts v("a survival level earns idle 1 star, human at least 3 and quick 5 (median run)");
        for (bool easy : {true, false})
            for (const LevelInfo& l : levels) {
                if (l.mode == 0) continue;
                // Idle and quick must hit their figure exactly, human may go above it. A quick
                // median of 4.5 is a miss, a human one of 3.5 passes. Lost runs take part with 0
                // stars.
                for (const auto& [p, least, exact] : {std::tuple{"idle", kIdleStars, true},
                                                      std::tuple{"human", kHumanStars, false},
                                                      std::tuple{"quick", kQuickStars, true}}) {
                    const auto rs = select(runs, l.number, easy, p);
                    if (rs.empty()) continue;
                    const double stars = medianOf(rs, [](const RunResult& r) { return double(r.stars); });
                    v.judge(exact ? stars == least : stars >= least,
                            levelOn(l.number, easy) + " " + p + fmt(" %.1f", stars));
                }
            }
        v.into(out);
    }
    if (lastLevel != levels.end()) {
        Verdicts v("the last level is the hardest normal level by the challenge (human, both settings)");
        for (bool easy : {true, false}) {
            // Without human runs of the last level on this setting there is nothing to compare
            // against, so the setting is left out.
            const double top = meanStrain(select(runs, lastLevel->number, easy, "human"));
            if (std::isnan(top)) continue;
            std::string harder;
            for (const LevelInfo& l : levels) {
                if (l.mode != 0 || l.number == lastLevel->number) continue;
                const double s = meanStrain(select(runs, l.number, easy, "human"));
                // A tie counts against the last level: it must be strictly harder than the other
                // normal levels that have human runs.
                if (!std::isnan(s) && s >= top) harder += " " + std::to_string(l.number) + fmt(" %.0f", 100 * s);
            }
            // A last level that is not normal misses whatever its strain, and the detail then
            // gives that reason instead of the list of harder levels.
            v.judge(lastLevel->mode == 0 && harder.empty(),
                    levelOn(lastLevel->number, easy) + fmt(" %.0f", 100 * top) +
                        (lastLevel->mode == 0 ? (harder.empty() ? "" : ", as hard or harder:" + harder)
                                              : std::string(" is not a normal level")));
        }
        v.into(out);
    }
    return out;
}

}  // namespace balance
