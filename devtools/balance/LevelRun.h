#pragma once
// One level played from its countdown to its end by one bot, in a freshly booted headless
// game (fake clock, seeded), and what came of it. The bot sees only the screen; the figures
// of the outcome are read from the level itself, as a referee would.
#include <string>

namespace balance {

struct RunSpec {
    int level = 1;
    std::string profile = "human";
    bool easy = false;
    unsigned seed = 1;
    int charges = 0;  // of every weapon at the start (a new player has none)
};

struct RunResult {
    RunSpec spec;
    int mode = 0;           // the level's mode: 0 normal, 1 survival on time, 2 on health
    bool finished = false;  // false: the run was cut off
    int result = -1;        // 0 won, 1 time ran out, 2 health ran out
    double timeFullS = 0, timeLeftS = 0;
    double healthFull = 0, healthLeft = 0;
    double damage = 0;      // damage points booked (mode 1 books them without losing health)
    double score = 0;       // the run's total
    int stars = 0;          // as the level list would show them; 0 for a loss
    int fruitsLeft = 0, creaturesLeft = 0;  // targets still open at the end (normal mode)
    int taps = 0, missed = 0, weapons = 0;
    double playedS = 0;     // game time from the start of play to the end
    double crackShare = 0;  // of the play area, at the end (Glass.h)

    bool won() const { return finished && result == 0; }
};

// With `shotsDir`, pictures of the run go there for looking at what the bot saw: the end of
// the level, its busiest moment (the most creatures about) and the first moment of the
// lamp's darkness, each as the screen shows it and with what the bot makes out marked.
RunResult PlayLevel(const RunSpec& spec, const std::string& shotsDir = "");

// One line of text each way, for handing results between processes.
std::string ToLine(const RunResult& r);
bool FromLine(const std::string& line, RunResult& r);

}  // namespace balance
