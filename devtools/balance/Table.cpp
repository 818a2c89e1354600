#include "devtools/balance/Table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <sstream>

#include "devtools/balance/Profile.h"
#include "devtools/balance/Reachability.h"
#include "gameplay/LevelData.h"

namespace balance {

namespace {

constexpr double kHumanEasy = 0.9, kHumanHard = 0.6, kQuick = 0.95, kCasualFirst = 0.8;

std::string fmt(const char* f, double v) {
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

double median(std::vector<double> v) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

std::string orDash(double v, const char* f) { return std::isnan(v) ? "–" : fmt(f, v); }

const char* setting(bool easy) { return easy ? "easy" : "hard"; }
const char* modeName(int m) { return m == 1 ? "on time" : m == 2 ? "on health" : "normal"; }

std::vector<const RunResult*> select(const std::vector<RunResult>& runs, int level, bool easy,
                                     const std::string& profile) {
    std::vector<const RunResult*> out;
    for (const RunResult& r : runs)
        if (r.spec.level == level && r.spec.easy == easy && r.spec.profile == profile) out.push_back(&r);
    return out;
}

double winRate(const std::vector<const RunResult*>& rs) {
    if (rs.empty()) return NAN;
    return double(std::count_if(rs.begin(), rs.end(), [](const RunResult* r) { return r->won(); })) / rs.size();
}

// The settings and profiles that have runs, in the table's order.
std::vector<bool> settingsIn(const std::vector<RunResult>& runs) {
    std::vector<bool> out;
    for (bool easy : {true, false})
        if (std::any_of(runs.begin(), runs.end(), [&](const RunResult& r) { return r.spec.easy == easy; }))
            out.push_back(easy);
    return out;
}
std::vector<std::string> profilesIn(const std::vector<RunResult>& runs) {
    std::vector<std::string> out;
    for (const Profile& p : Profiles())
        if (std::any_of(runs.begin(), runs.end(), [&](const RunResult& r) { return r.spec.profile == p.name; }))
            out.push_back(p.name);
    return out;
}

// Backgrounds in the order the table first brings them.
std::vector<std::string> backgrounds(const std::vector<LevelInfo>& levels) {
    std::vector<std::string> out;
    for (const LevelInfo& l : levels)
        if (std::find(out.begin(), out.end(), l.bg) == out.end()) out.push_back(l.bg);
    return out;
}

// Mean strain of the human profile on the hard setting per background; NAN without runs.
std::vector<double> curve(const std::vector<LevelInfo>& levels, const std::vector<RunResult>& runs) {
    std::vector<double> out;
    for (const std::string& bg : backgrounds(levels)) {
        double sum = 0;
        int n = 0;
        for (const LevelInfo& l : levels) {
            if (l.bg != bg || l.mode != 0) continue;
            for (const RunResult* r : select(runs, l.number, false, "human")) {
                sum += Strain(*r);
                ++n;
            }
        }
        out.push_back(n ? sum / n : NAN);
    }
    return out;
}

}  // namespace

std::vector<LevelInfo> ShippedLevels() {
    std::vector<LevelInfo> out;
    const Value all = getLevelData();
    for (size_t i = 1; i <= all.length(); ++i)
        out.push_back({int(i), all[int(i)]["bg"].asString(), all[int(i)]["gameMode"].asInt(0),
                       TapsPerSecond(all[int(i)], false), CreatureClockShare(all[int(i)], false)});
    return out;
}

double Strain(const RunResult& r) {
    const double health = r.healthFull > 0 ? std::clamp(1 - r.healthLeft / r.healthFull, 0.0, 1.0) : 0;
    const double time = r.timeFullS > 0 ? std::clamp(1 - r.timeLeftS / r.timeFullS, 0.0, 1.0) : 0;
    if (!r.finished) return 2;
    return health + time;
}

std::string FormatRuns(const std::vector<LevelInfo>& levels, const std::vector<RunResult>& runs) {
    std::ostringstream o;
    o << "| level | background | mode | setting | profile | runs | won | time left s | health left | stars "
         "| score | lost on time | lost on health | fruits open | creatures open | challenge |\n"
      << "|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|---|\n";
    for (const LevelInfo& l : levels)
        for (bool easy : settingsIn(runs))
            for (const std::string& p : profilesIn(runs)) {
                const auto rs = select(runs, l.number, easy, p);
                if (rs.empty()) continue;
                std::vector<double> time, health, stars, score;
                int onTime = 0, onHealth = 0, fruits = 0, creatures = 0;
                double strain = 0;
                for (const RunResult* r : rs) {
                    strain += Strain(*r) / double(rs.size());
                    if (r->won()) {
                        time.push_back(r->timeLeftS);
                        health.push_back(r->healthFull > 0 ? 100 * r->healthLeft / r->healthFull : NAN);
                        stars.push_back(r->stars);
                        score.push_back(r->score);
                        continue;
                    }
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
                  << (l.mode == 0 ? fmt("%.0f", 100 * strain) : "–") << " |\n";
            }
    return o.str();
}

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
    o << '\n' << rule.str() << '\n';
    for (const LevelInfo& l : levels) {
        o << "| " << l.number << " | " << l.bg << " | " << modeName(l.mode) << " | "
          << (l.mode == 0 ? fmt("%.2f", l.tapsPerSecond) : "–") << " | "
          << (l.mode == 0 ? fmt("%.2f", l.clockShare) : "–") << " |";
        for (bool easy : settingsIn(runs))
            for (const std::string& p : profilesIn(runs)) {
                const double w = winRate(select(runs, l.number, easy, p));
                o << ' ' << (std::isnan(w) ? "–" : fmt("%.0f%%", 100 * w)) << " |";
            }
        o << '\n';
    }
    return o.str();
}

std::string FormatCurve(const std::vector<LevelInfo>& levels, const std::vector<RunResult>& runs) {
    std::ostringstream o;
    o << "| background | levels | challenge (human, hard) |\n|---|---|---|\n";
    const auto bgs = backgrounds(levels);
    const auto c = curve(levels, runs);
    for (size_t i = 0; i < bgs.size(); ++i) {
        int first = 0, last = 0;
        for (const LevelInfo& l : levels)
            if (l.bg == bgs[i]) {
                if (!first) first = l.number;
                last = l.number;
            }
        o << "| " << bgs[i] << " | " << first << "-" << last << " | " << orDash(100 * c[i], "%.0f") << " |\n";
    }
    return o.str();
}

std::vector<Check> Checks(const std::vector<LevelInfo>& levels, const std::vector<RunResult>& runs) {
    std::vector<Check> out;
    // Every level of the settings at a least win rate, or (with `none`) never won.
    auto perLevel = [&](const std::string& what, const std::string& profile, std::vector<bool> easies, double least,
                        bool normalOnly, bool none) {
        Check c{what, true, ""};
        bool any = false;
        for (bool easy : easies)
            for (const LevelInfo& l : levels) {
                if (normalOnly && l.mode != 0) continue;
                const double w = winRate(select(runs, l.number, easy, profile));
                if (std::isnan(w)) continue;
                any = true;
                if (none ? w > 0 : w < least) {
                    c.met = false;
                    c.detail += " " + std::to_string(l.number) + "/" + setting(easy) + fmt(" %.0f%%", 100 * w);
                }
            }
        if (any) out.push_back(c);
    };
    perLevel("human wins every level on easy in at least 90% of seeds", "human", {true}, kHumanEasy, false, false);
    perLevel("human wins every level on hard in at least 60% of seeds", "human", {false}, kHumanHard, false, false);
    perLevel("quick wins every level in at least 95% of seeds", "quick", {true, false}, kQuick, false, false);
    perLevel("idle loses every level that is not a survival level", "idle", {true, false}, 0, true, true);

    const auto bgs = backgrounds(levels);
    if (!bgs.empty()) {
        std::vector<LevelInfo> first, last;
        for (const LevelInfo& l : levels) {
            if (l.bg == bgs.front()) first.push_back(l);
            if (l.bg == bgs.back()) last.push_back(l);
        }
        // The first background's levels for the casual profile on easy.
        {
            Check c{"casual wins the first background's levels on easy (80% of seeds each)", true, ""};
            bool any = false;
            for (const LevelInfo& l : first) {
                const double w = winRate(select(runs, l.number, true, "casual"));
                if (std::isnan(w)) continue;
                any = true;
                if (w < kCasualFirst) {
                    c.met = false;
                    c.detail += " " + std::to_string(l.number) + fmt(" %.0f%%", 100 * w);
                }
            }
            if (any) out.push_back(c);
        }
        {
            Check c{"casual loses most of the last background's levels on hard", true, ""};
            int judged = 0, lost = 0;
            for (const LevelInfo& l : last) {
                const double w = winRate(select(runs, l.number, false, "casual"));
                if (std::isnan(w)) continue;
                ++judged;
                lost += w < 0.5;
                c.detail += " " + std::to_string(l.number) + fmt(" %.0f%%", 100 * w);
            }
            c.met = 2 * lost > judged;
            if (judged) out.push_back(c);
        }
    }
    {
        const auto c = curve(levels, runs);
        Check k{"the challenge rises from each background to the next (human, hard)", true, ""};
        bool any = false;
        for (size_t i = 1; i < c.size(); ++i) {
            if (std::isnan(c[i]) || std::isnan(c[i - 1])) continue;
            any = true;
            if (!(c[i] > c[i - 1])) {
                k.met = false;
                k.detail += " " + bgs[i - 1] + fmt(" %.0f", 100 * c[i - 1]) + " -> " + bgs[i] + fmt(" %.0f", 100 * c[i]);
            }
        }
        if (any) out.push_back(k);
    }
    return out;
}

}  // namespace balance
