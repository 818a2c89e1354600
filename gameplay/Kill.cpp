#include "gameplay/Kill.h"

#include "gameplay/creatures/Creatures.h"

namespace {

// What scores that is not a creature: a thrown object tapped away, a scenery object's action.
constexpr KillKind kThrownObject{"CBullet", "Bullets"};
constexpr KillKind kScenery{"CBackGroundObj", "BGObj"};

}  // namespace

std::string KillKind::scoreKey() const {
    if (!name) return "";
    return copy ? std::string(name) + "2" : name;
}

KillKind KillKind::named(const std::string& key) {
    for (const CreatureKind* c : creatures::all()) {
        if (key == *c->key) return c->kill(false);
        if (key == std::string(*c->key) + "2") return c->kill(true);
    }
    for (const KillKind& k : {kThrownObject, kScenery})
        if (key == k.name) return k;
    return {};
}
