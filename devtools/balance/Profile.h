#pragma once
// The kinds of player the balance bot plays as. Each is a person's limits: how long it takes
// to notice a thing and how long a look takes before the finger moves (one reaction time
// each), how many taps one look plans, how fast taps can follow each other, how far a tap
// lands from where it was aimed, and how long a fruit is left to stand.
#include <string>
#include <vector>

namespace balance {

struct Profile {
    std::string name;
    bool plays = true;          // false: closes help cards, then never taps
    double reactionMs = 450;    // mean time to notice a thing, and from a look to its first tap
    double reactionSpread = 0.2;  // standard deviation, as a share of the mean
    int tapsPerLook = 1;        // taps one look plans (a tough target may take them all)
    double tapGapMs = 200;      // least time between two taps: the cap on taps per second
    double aimErrorPx = 7;      // standard deviation of a tap's miss, per axis, in points
    double aimLagMs = 80;       // the finger follows a moving target this far behind
    double fruitStandMs = 0;    // a fruit is tapped once it has shown this long (0: at once)
    double readMs = 2000;       // how long a help card is read before its close button
    bool usesWeapons = true;    // arms a weapon that has charges where it pays
};

// idle, casual, human and quick, in that order.
const std::vector<Profile>& Profiles();
// nullptr for an unknown name.
const Profile* FindProfile(const std::string& name);

}  // namespace balance
