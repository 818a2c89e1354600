#include "devtools/balance/Bot.h"

#include <algorithm>
#include <cmath>

namespace balance {

namespace {

constexpr double kTrackMs = 300;        // how much of a thing's path the eye keeps
constexpr double kLowHealth = 0.35;     // shield below this share of health ...
constexpr int kShieldCrowd = 2;         // ... while this many strikers are about
constexpr float kCrowdRadius = 90;      // a thumb strike or bomb reaches 100 points
constexpr int kThumbCrowd = 3;
constexpr int kBombCrowd = 4;
constexpr double kHiddenShare = 0.5;    // a thing more than this much under cracks is not made out

bool isCreature(const Thing& t) { return t.kind == Kind::Worm || t.kind == Kind::Fly || t.kind == Kind::Biter; }

// The lamp flickers before it goes out: its help card says a tap then keeps the light.
bool isLampCue(const Thing& t) {
    const std::string tail = "Flicker";
    return t.kind == Kind::Scenery && t.sequence.size() >= tail.size() &&
           t.sequence.compare(t.sequence.size() - tail.size(), tail.size(), tail) == 0;
}

// Scenery that pays a bonus for a tap while it shows this (the robin singing, the
// lighthouse flashing).
bool isBonusCue(const Thing& t) {
    return t.kind == Kind::Scenery && (t.sequence == "aoORrobinSing" || t.sequence == "aoEMlighthouseAction");
}

float dist(eng::Point a, eng::Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

}  // namespace

Bot::Bot(const Profile& profile, unsigned seed) : p_(profile), rng_(seed) {}

double Bot::reaction() {
    std::normal_distribution<double> d(p_.reactionMs, p_.reactionMs * p_.reactionSpread);
    return std::max(p_.reactionMs * 0.4, d(rng_));
}

Bot::Tap Bot::spread(eng::Point p, double scale) {
    std::normal_distribution<double> d(0, p_.aimErrorPx * scale);
    const float x = std::clamp(float(p.x + d(rng_)), 1.0f, eng::kScreenW - 1);
    const float y = std::clamp(float(p.y + d(rng_)), 1.0f, eng::kScreenH - 1);
    return {x, y};
}

bool Bot::inSight(const Thing& t, const Sight& sight) {
    return t.tappable && t.covered <= kHiddenShare && (!sight.dark || t.lamp());
}

bool Bot::noticed(const Thing& t, double now) const {
    const auto it = seen_.find(t.id);
    return it != seen_.end() && now >= it->second.noticed;
}

Bot::Seeing Bot::seeing(const Thing& t, const Sight& sight, double now) const {
    if (!inSight(t, sight)) return Seeing::Hidden;
    return noticed(t, now) ? Seeing::Noticed : Seeing::Noticing;
}

void Bot::remember(const Sight& sight, double now) {
    for (auto it = seen_.begin(); it != seen_.end();) {
        const bool present = std::any_of(sight.things.begin(), sight.things.end(), [&](const Thing& t) {
            return t.id == it->first && t.object.lock() == it->second.object.lock() && inSight(t, sight);
        });
        it = present ? std::next(it) : seen_.erase(it);
    }
    for (const Thing& t : sight.things) {
        if (!inSight(t, sight)) continue;
        auto [it, added] = seen_.try_emplace(t.id);
        Seen& s = it->second;
        if (added) {
            s.firstSeen = now;
            s.noticed = now + reaction();
            s.object = t.object;
        }
        s.track.emplace_back(now, t.centre());
        while (s.track.size() > 1 && s.track.front().first < now - kTrackMs) s.track.pop_front();
    }
}

// Weapons where a player would reach for them: a shield when the glass is nearly gone and
// strikers are about, a thumb strike or a bomb on a crowd.
bool Bot::planWeapon(const Sight& sight, double now) {
    auto button = [&](const char* name) -> const WeaponButton* {
        for (const WeaponButton& w : sight.weapons)
            if (w.name == name && w.charged) return &w;
        return nullptr;
    };
    auto made = [&](const Thing& t) { return t.tappable && noticed(t, now); };
    const int strikers = int(std::count_if(sight.things.begin(), sight.things.end(),
                                           [&](const Thing& t) { return made(t) && t.strikes(); }));
    if (const WeaponButton* shield = button("Shield");
        shield && !sight.shieldOn && sight.healthShare < kLowHealth && strikers >= kShieldCrowd) {
        plan_.push_back({nullptr, {}, shield->at, true});
        return true;
    }
    // The creature with the most others near it.
    const Thing* centre = nullptr;
    int crowd = 0;
    for (const Thing& a : sight.things) {
        if (!made(a) || !isCreature(a)) continue;
        int n = 0;
        for (const Thing& b : sight.things)
            if (made(b) && isCreature(b) && dist(a.centre(), b.centre()) < kCrowdRadius) ++n;
        if (n > crowd) {
            crowd = n;
            centre = &a;
        }
    }
    if (!centre) return false;
    const WeaponButton* armed = nullptr;
    for (const WeaponButton& w : sight.weapons)
        if (w.armed) armed = &w;
    const WeaponButton* pick = armed                    ? nullptr
                               : crowd >= kThumbCrowd && button("BigThumb") ? button("BigThumb")
                               : crowd >= kBombCrowd && button("Bomb")      ? button("Bomb")
                                                                            : nullptr;
    if (!armed && !pick) return false;
    if (pick) plan_.push_back({nullptr, {}, pick->at, true});
    plan_.push_back({centre->id, centre->object, centre->centre(), false});
    return true;
}

void Bot::startLook(const Sight& sight, double now) {
    plan_.clear();
    for (const Thing& t : sight.things)
        if (noticed(t, now) && isLampCue(t)) plan_.push_back({t.id, t.object, t.centre(), false});
    cueInPlan_ = !plan_.empty();
    if (plan_.empty() && p_.usesWeapons) planWeapon(sight, now);
    if (plan_.empty()) {
        // Strikers first, then worms, then fruits; the longest seen first within each.
        std::vector<const Thing*> pool;
        for (const Thing& t : sight.things) {
            if (!noticed(t, now)) continue;
            if (t.kind == Kind::Fruit && now - seen_[t.id].firstSeen < p_.fruitStandMs) continue;
            if (t.kind == Kind::Scenery && !isBonusCue(t)) continue;
            pool.push_back(&t);
        }
        // A counter that reads 0 has its goal met: what it counts comes last, save strikers.
        const bool fruitsDone = sight.fruitCounter == 0, creaturesDone = sight.creatureCounter == 0;
        auto rank = [&](const Thing* t) {
            if (t->strikes()) return 0;
            if (t->kind == Kind::Scenery) return 2;
            const bool worm = t->kind == Kind::Worm;
            if (worm ? creaturesDone && !fruitsDone : fruitsDone && !creaturesDone) return 3;
            return worm ? 1 : 2;
        };
        std::stable_sort(pool.begin(), pool.end(), [&](const Thing* a, const Thing* b) {
            if (rank(a) != rank(b)) return rank(a) < rank(b);
            return seen_[a->id].firstSeen < seen_[b->id].firstSeen;
        });
        for (const Thing* t : pool) {
            if (int(plan_.size()) >= p_.tapsPerLook) break;
            plan_.push_back({t->id, t->object, t->centre(), false});
        }
        // Taps to spare go to the first target again: a tough one takes several, each once
        // the last has told.
        while (!plan_.empty() && int(plan_.size()) < p_.tapsPerLook) plan_.push_back(plan_.front());
    }
    if (!plan_.empty()) tapFrom_ = now + reaction();
}

std::optional<Bot::Tap> Bot::resolve(const Aim& aim, const Sight& sight, double now) {
    if (!aim.thing) return spread(aim.point, aim.weapon ? 0.5 : 1);
    for (const Thing& t : sight.things) {
        if (t.id != aim.thing || !t.tappable) continue;
        if (t.object.lock() != aim.object.lock()) return std::nullopt;
        auto it = seen_.find(t.id);
        if (it == seen_.end()) return std::nullopt;
        // Where the eye last had it, a little behind where it is now.
        eng::Point at = it->second.track.back().second;
        for (const auto& [when, where] : it->second.track)
            if (when <= now - p_.aimLagMs) at = where;
        return spread(at, 1);
    }
    return std::nullopt;  // gone: the finger holds back
}

std::vector<Bot::Tap> Bot::frame(const Sight& sight, double now) {
    std::vector<Tap> out;
    remember(sight, now);
    // A card or dialog over the level: read it, then close it.
    if (sight.closeButton) {
        plan_.clear();
        if (!cardSince_) cardSince_ = now;
        if (now - *cardSince_ >= p_.readMs) {
            out.push_back(spread(*sight.closeButton, 0.5));
            cardSince_.reset();
            lastTap_ = now;
        }
        return out;
    }
    cardSince_.reset();
    if (!p_.plays) return out;
    // A lamp that starts to flicker catches the eye: the look starts over from it.
    const bool cue = std::any_of(sight.things.begin(), sight.things.end(),
                                 [&](const Thing& t) { return noticed(t, now) && isLampCue(t); });
    if (plan_.empty() || (cue && !cueInPlan_)) startLook(sight, now);
    while (!plan_.empty() && now >= tapFrom_ && now - lastTap_ >= p_.tapGapMs) {
        const Aim aim = plan_.front();
        // Tapped already: the eye waits to see whether that tap told.
        if (const auto it = aim.thing ? seen_.find(aim.thing) : seen_.end();
            it != seen_.end() && it->second.object.lock() == aim.object.lock() && now < it->second.againFrom)
            break;
        plan_.erase(plan_.begin());
        if (auto tap = resolve(aim, sight, now)) {
            out.push_back(*tap);
            lastTap_ = now;
            ++taps_;
            if (aim.weapon) ++weaponsUsed_;
            if (aim.thing) seen_[aim.thing].againFrom = now + reaction();
            break;  // one finger: one tap a frame
        }
    }
    return out;
}

}  // namespace balance
