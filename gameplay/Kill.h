#pragma once
// A kill: what a fruit, creature, thrown object or scenery object reports when a tap
// squashes it or makes it score, and what the level books for it. The spawner's objects
// report through the spawner (CEnemyFactory::preRemoveEnemy), thrown objects through their
// manager's channel; both publish on the level's kill channel, which the level listens to,
// and a report after the level went reaches nobody.
#include <functional>
#include <memory>
#include <string>

// The kind of a kill as the score table names it ("CFly", a split copy "CFly2", "CBullet"),
// and the level record's item it books.
struct KillKind {
    const char* name = nullptr;
    const char* item = nullptr;  // nullptr: it books nothing
    bool copy = false;           // a split copy's: its points are under name + "2"

    bool books() const { return item != nullptr; }
    std::string scoreKey() const;
    // The kind a score-table key names: a creature's (creatures/), a thrown object's or a
    // plain scenery object's; one that books nothing for any other key.
    static KillKind named(const std::string& key);
};

struct Kill {
    KillKind kind;
    std::string look;  // its sprite set, which scores before the kind; empty: none
};

class KillEvents {
public:
    using Listener = std::function<void(const Kill&)>;
    void listen(Listener l) { listener_ = std::move(l); }
    void report(const Kill& k) const {
        if (listener_) listener_(k);
    }

private:
    Listener listener_;
};

// Reporters hold the channel weakly: it goes with the level.
using KillChannel = std::weak_ptr<KillEvents>;
inline void reportKill(const KillChannel& channel, const Kill& k) {
    if (auto c = channel.lock()) c->report(k);
}
