#include "devtools/balance/Profile.h"

namespace balance {

const std::vector<Profile>& Profiles() {
    static const std::vector<Profile> all = [] {
        Profile idle;
        idle.name = "idle";
        idle.plays = false;
        idle.readMs = 2500;

        // Plays with one finger, one thing at a time, and looks up between taps.
        Profile casual;
        casual.name = "casual";
        casual.reactionMs = 700;
        casual.reactionSpread = 0.25;
        casual.tapsPerLook = 1;
        casual.tapGapMs = 300;
        casual.aimErrorPx = 9;
        casual.readMs = 3000;

        Profile human;
        human.name = "human";
        human.reactionMs = 450;
        human.reactionSpread = 0.2;
        human.tapsPerLook = 2;
        human.tapGapMs = 200;
        human.aimErrorPx = 7;
        human.readMs = 2000;

        // A practised player: fast looks, a burst of taps, a steady aim.
        Profile quick;
        quick.name = "quick";
        quick.reactionMs = 150;
        quick.reactionSpread = 0.15;
        quick.tapsPerLook = 3;
        quick.tapGapMs = 110;
        quick.aimErrorPx = 5;
        quick.aimLagMs = 50;
        quick.readMs = 800;

        return std::vector<Profile>{idle, casual, human, quick};
    }();
    return all;
}

const Profile* FindProfile(const std::string& name) {
    for (const Profile& p : Profiles())
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace balance
