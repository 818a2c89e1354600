#include "gameplay/Kill.h"

namespace {

constexpr KillKind kKinds[] = {
    {"CFruit", "Fruits", "CFruit2"},
    {"CScrew", "Worms", "CScrew2"},
    {"CMeenScrew", "Worms", "CMeenScrew2"},
    {"CFly", "Worms", "CFly2"},
    {"CBullet", "Bullets", nullptr},
    {"CBackGroundObj", "BGObj", nullptr},
};

}  // namespace

const KillKind* KillKind::Of(const std::string& className) {
    for (const KillKind& k : kKinds)
        if (className == k.className) return &k;
    return nullptr;
}

Kill Kill::Named(const std::string& key, std::string look) {
    for (const KillKind& k : kKinds) {
        if (key == k.className) return {&k, std::move(look), false};
        if (k.copyScoreKey && key == k.copyScoreKey) return {&k, std::move(look), true};
    }
    return {nullptr, std::move(look), false};
}

std::string Kill::scoreKey() const {
    if (!kind) return "";
    return copy && kind->copyScoreKey ? kind->copyScoreKey : kind->className;
}
