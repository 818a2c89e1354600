/*
 * Builds a Sight in one walk over the visible display tree, recognising what it meets by object
 * name, sprite sequence and image path. See hands the nodes to a single visitor that fills in
 * things, counters, buttons and bars. The caller owns the Glass, which takes in the cracks during
 * the walk and is asked for coverage only afterwards. The close button is also settled after the
 * walk, because its parts may turn up in any order.
 */
#include "devtools/balance/Sight.h"

#include <functional>

#include "devtools/balance/Glass.h"
#include "engine/Sprite.h"
#include "gameplay/creatures/Creatures.h"

namespace balance {

namespace {

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Parents come before children, and an invisible node hides its whole subtree. A visitor that
// returns early ends only its own work on that node; the children are still walked, so it must not
// change the tree.
void walk(eng::DisplayObject* o, const std::function<void(eng::DisplayObject*)>& visit) {
    if (!o || !o->isVisible) return;
    visit(o);
    if (o->kind() == eng::DisplayObject::Kind::Group)
        for (const auto& c : static_cast<eng::Group*>(o)->children()) walk(c.get(), visit);
}

// A weapon button's picture: "Special/<stem>_icon.png", "..._icon_zero.png" or
// "..._icon_active.png".
void readWeapon(const std::string& path, const eng::Bounds& b, std::vector<WeaponButton>& out) {
    static const std::pair<const char*, const char*> stems[] = {
        {"Special/shield_icon", "Shield"}, {"Special/fly_icon", "BigThumb"}, {"Special/bomb_icon", "Bomb"}};
    for (const auto& [stem, name] : stems) {
        const auto at = path.find(stem);
        if (at == std::string::npos) continue;
        // What follows the stem gives the state: ".png" is charged, "_active.png" charged and
        // armed, "_zero.png" neither. Other pictures in the folder match no stem and add no
        // button.
        const std::string tail = path.substr(at + std::string(stem).size());
        WeaponButton w;
        w.name = name;
        w.at = {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
        w.charged = tail != "_zero.png";
        w.armed = tail == "_active.png";
        out.push_back(w);
    }
}

}  // namespace

Kind KindOfLook(const std::string& look) {
    const CreatureKind* c = creatures::ofLook(look);
    if (!c) return Kind::Scenery;
    switch (*c->role) {
        case creatures::Role::Fruit: return Kind::Fruit;
        case creatures::Role::Worm: return Kind::Worm;
        case creatures::Role::Fly: return Kind::Fly;
        case creatures::Role::Biter: return Kind::Biter;
    }
    return Kind::Scenery;
}

Sight See(eng::Group& stage, Glass& glass) {
    Sight s;
    bool dialog = false;
    std::optional<eng::Point> dialogNo, pauseContinue;
    walk(&stage, [&](eng::DisplayObject* o) {
        if (o->name == "sg_enemy" && o->kind() == eng::DisplayObject::Kind::Group) {
            for (const auto& c : static_cast<eng::Group*>(o)->children()) {
                // Sprites faded to almost nothing are left out altogether, unlike dying or hidden
                // ones, which are listed but not tappable.
                if (c->kind() != eng::DisplayObject::Kind::Sprite || !c->isVisible || c->alpha <= 0.05f) continue;
                const auto* sp = static_cast<const eng::Sprite*>(c.get());
                Thing t;
                t.look = c->name;
                t.kind = KindOfLook(t.look);
                t.sequence = sp->sequence();
                t.box = c->contentBounds();
                t.id = c.get();
                // The weak pointer lets a later frame ask whether the object still exists without
                // keeping it alive.
                t.object = c;
                const eng::Point mid = t.centre();
                // The centre must lie strictly inside the screen, so a thing more than half over
                // an edge does not count as shown.
                const bool shown = t.box.width() > 4 && t.box.height() > 4 && mid.x > 0 && mid.x < eng::kScreenW &&
                                   mid.y > 0 && mid.y < eng::kScreenH;
                t.tappable = shown && t.sequence != "Death" && t.sequence != "Hided";
                s.things.push_back(std::move(t));
            }
            return;
        }
        if (o->name == "sg_cracks" && o->kind() == eng::DisplayObject::Kind::Group) {
            glass.look(*static_cast<eng::Group*>(o));
            return;
        }
        if (o->kind() == eng::DisplayObject::Kind::Text && (o->name == "fruitCounter" || o->name == "creatureCounter")) {
            const std::string& t = static_cast<eng::Text*>(o)->text();
            // Only plain digits reach stoi: "12" reads as 12, while an empty or worded counter
            // leaves the value unset rather than zero.
            if (!t.empty() && t.find_first_not_of("0123456789") == std::string::npos)
                (o->name == "fruitCounter" ? s.fruitCounter : s.creatureCounter) = std::stoi(t);
            return;
        }
        if (o->kind() != eng::DisplayObject::Kind::Image || !o->isOnStage()) return;
        const std::string& path = static_cast<eng::Image*>(o)->path();
        const eng::Bounds b = o->contentBounds();
        // The first match wins, so the shield's scale must be tested before the general "Special/"
        // branch, or shieldOn would stay false.
        if (endsWith(path, "MenuCommon/close_pressed.png")) {
            s.closeButton = eng::Point{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
        } else if (endsWith(path, "Gui/Continue.png")) {
            // The pause menu, opened by a tap that landed on the pause button: play on.
            pauseContinue = eng::Point{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
        } else if (endsWith(path, "no_power.png") || endsWith(path, "free_power.png")) {
            dialog = true;
        } else if (path.find("GS_MainMenu/") != std::string::npos) {
            // Only a candidate: the last such image met is kept, and it is used only if the
            // dialog's own picture was seen too.
            dialogNo = eng::Point{(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
        } else if (endsWith(path, "Gui/green_bar2.png")) {
            // A bar 26 points wide reads as 0.5.
            s.healthShare = b.width() / 52.0;
        } else if (endsWith(path, "Special/scale_hole.png")) {
            s.shieldOn = true;
        } else if (endsWith(path, "Darkness.png")) {
            s.dark = true;
        } else if (path.find("Special/") != std::string::npos) {
            readWeapon(path, b, s.weapons);
        }
    });
    // The cracks lie above the playfield: they are taken in after it.
    for (Thing& t : s.things) t.covered = glass.covered(t.box);
    s.crackShare = glass.playAreaShare();
    // A help card's close button goes first, then the dialog's no button, then the pause menu's
    // continue; a later one fills in only while none is set.
    if (dialog && dialogNo && !s.closeButton) s.closeButton = dialogNo;
    if (pauseContinue && !s.closeButton) s.closeButton = pauseContinue;
    return s;
}

}  // namespace balance
