#pragma once
// A kill: what a fruit, creature, thrown object or scenery object reports when a tap
// squashes it or makes it score, and what the level books for it. The objects report on the
// level's kill channel, which their maker hands them (EnemyArgs::kills; the crack manager's
// for thrown objects); the level listens to it, and a report after the level went reaches
// nobody.
#include <functional>
#include <memory>
#include <string>

// What a kill of one kind books: the record item, and the score-table keys of the kind and
// of its split copies. The kinds are the objects' class names.
struct KillKind {
    const char* className;
    const char* item;          // "Fruits", "Worms" (flies too), "Bullets" or "BGObj"
    const char* copyScoreKey;  // a split copy's key ("CFly2"); nullptr: the kind does not split

    // The kind of a class; nullptr for a class whose kills book nothing.
    static const KillKind* Of(const std::string& className);
};

struct Kill {
    const KillKind* kind = nullptr;  // nullptr: books nothing
    std::string look;                // its sprite set, which scores before the kind; empty: none
    bool copy = false;               // a split copy (object type 2)

    // The kill a score-table key names: a kind's class name, or its copy key.
    static Kill Named(const std::string& key, std::string look);
    // The score-table key of its kind (nothing without a kind).
    std::string scoreKey() const;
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

// Objects hold the channel weakly: it goes with the level.
using KillChannel = std::weak_ptr<KillEvents>;
inline void reportKill(const KillChannel& channel, const Kill& k) {
    if (auto c = channel.lock()) c->report(k);
}
