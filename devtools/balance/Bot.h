#pragma once
// A player with a person's limits, for measuring levels. Each frame it is shown what the
// screen shows (a Sight) and answers with the taps a finger would make in that frame.
//
// It sees what a person makes out: a thing more than half covered by cracks is not seen, in
// the lamp's darkness nothing is but the lamp, and a thing is noticed only once it has been
// in sight for a reaction time (out of sight, it is forgotten). It plays in looks: a look
// takes in what it has noticed, picks what to tap (creatures that strike first, then worms,
// then fruits that have stood long enough), and after its reaction time taps them one by
// one, no faster than its tap cap allows, aiming a little behind a moving target and
// missing by its aim error. A thing is tapped again only a reaction time after the last tap
// on it, once the eye has seen whether that tap told. Help cards are read and closed;
// weapons with charges are used on a crowd or, when health runs low, to shield. Seeded: the
// same seed and the same screens give the same taps.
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

    // How far the bot makes out a thing of the last screen it was shown (for pictures of
    // what it saw): not at all, in sight but not noticed yet, or noticed.
    enum class Seeing { Hidden, Noticing, Noticed };
    Seeing seeing(const Thing& t, const Sight& sight, double nowMs) const;

    // What the bot did, for the balance table.
    int taps() const { return taps_; }
    int weaponsUsed() const { return weaponsUsed_; }

private:
    struct Seen {
        double firstSeen = 0;    // in sight since then
        double noticed = 0;      // made out from then on
        double againFrom = -1e9; // after a tap on it: the next one not before then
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

    // A thing the eye can make out on this screen, noticed or not yet.
    static bool inSight(const Thing& t, const Sight& sight);
    // In sight long enough to have been noticed.
    bool noticed(const Thing& t, double now) const;
    void remember(const Sight& sight, double now);
    void startLook(const Sight& sight, double now);
    bool planWeapon(const Sight& sight, double now);
    std::optional<Tap> resolve(const Aim& aim, const Sight& sight, double now);
    Tap spread(eng::Point p, double scale);
    double reaction();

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
