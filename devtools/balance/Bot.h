#pragma once
// A player with a person's limits, for measuring levels. Each frame it is shown what the
// screen shows (a Sight) and answers with the taps a finger would make in that frame.
//
// It plays in looks: a look takes in the screen, picks what to tap (creatures that strike
// first, then worms, then fruits that have stood long enough), and after its reaction time
// taps them one by one, no faster than its tap cap allows, aiming a little behind a moving
// target and missing by its aim error. Help cards are read and closed; weapons with
// charges are used on a crowd or, when health runs low, to shield. Seeded: the same seed
// and the same screens give the same taps.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "devtools/balance/Profile.h"
#include "devtools/balance/Sight.h"

namespace balance {

class Bot {
public:
    struct Tap {
        float x = 0, y = 0;
    };

    Bot(const Profile& profile, unsigned seed);

    // One frame at `nowMs` of the game clock: the taps to make now.
    std::vector<Tap> frame(const Sight& sight, double nowMs);

    // What the bot did, for the balance table.
    int taps() const { return taps_; }
    int weaponsUsed() const { return weaponsUsed_; }

private:
    struct Seen {
        double firstSeen = 0;
        std::deque<std::pair<double, eng::Point>> track;  // recent centres, oldest first
        std::weak_ptr<eng::DisplayObject> object;
    };
    // One planned tap: on a thing (followed until the tap), or on a fixed point. The thing is
    // known by its address and held weakly: a new one made at a freed one's address is
    // another thing.
    struct Aim {
        const eng::DisplayObject* thing = nullptr;
        std::weak_ptr<eng::DisplayObject> object;
        eng::Point point;
        bool weapon = false;  // a weapon button
    };

    void remember(const Sight& sight, double now);
    void startLook(const Sight& sight, double now);
    bool planWeapon(const Sight& sight);
    std::optional<Tap> resolve(const Aim& aim, const Sight& sight, double now);
    Tap spread(eng::Point p, double scale);
    double reaction(bool dark);

    Profile p_;
    std::mt19937 rng_;
    std::map<const eng::DisplayObject*, Seen> seen_;
    std::vector<Aim> plan_;
    double tapFrom_ = 0;  // the current look's first tap is due then
    bool cueInPlan_ = false;
    double lastTap_ = -1e9;
    std::optional<double> cardSince_;
    int taps_ = 0;
    int weaponsUsed_ = 0;
};

}  // namespace balance
