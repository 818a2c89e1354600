#pragma once
// What the screen shows of the level in play, read from the display tree alone: the things on
// the playfield (by their look, where they are, what they are doing, how much of them the
// cracks cover), an open help card or dialog, the weapon buttons, the life bar and whether
// the lamp's darkness lies over it all. What of it a person makes out is the bot's to judge.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Display.h"

namespace balance {

enum class Kind { Fruit, Worm, Fly, Biter, Scenery };

struct Thing {
    Kind kind = Kind::Fruit;
    std::string look;      // the sprite set: "aoApple", "ao_Wasp", "aoLightSwitch" ...
    std::string sequence;  // what it is doing: "Move", "Death", "aoLSLampFlicker" ...
    eng::Bounds box;       // on the screen
    const eng::DisplayObject* id = nullptr;  // the same object from frame to frame
    std::weak_ptr<eng::DisplayObject> object;
    // Squashable now: shown, not dying, not hidden.
    bool tappable = false;
    double covered = 0;  // the share of its box under the cracks (Glass.h)
    eng::Point centre() const { return {(box.xMin + box.xMax) / 2, (box.yMin + box.yMax) / 2}; }
    bool strikes() const { return kind == Kind::Fly || kind == Kind::Biter; }
    // The light switch: what is left to see in its darkness.
    bool lamp() const { return look == "aoLightSwitch"; }
};

struct WeaponButton {
    std::string name;  // "Shield", "BigThumb", "Bomb"
    eng::Point at;
    bool charged = false;
    bool armed = false;
};

struct Sight {
    std::vector<Thing> things;
    // The button that closes what covers the level: a help card's close button, the
    // no-charges dialog's no button or the pause menu's continue button.
    std::optional<eng::Point> closeButton;
    std::vector<WeaponButton> weapons;
    double healthShare = 1;  // the life bar's length as a share of its full length
    bool shieldOn = false;   // the shield's time bar shows
    bool dark = false;       // the lamp's darkness covers the screen
    // The target counters as they read (in a normal level: what is left to squash).
    std::optional<int> fruitCounter, creatureCounter;
    double crackShare = 0;  // of the play area (Glass.h)
};

class Glass;

// Reads the display tree under `stage`; `glass` takes in the cracks as they come.
Sight See(eng::Group& stage, Glass& glass);

// The kind a look belongs to, by the role of the creature record that draws with its sprite
// set; Scenery for any set that no record has.
Kind KindOfLook(const std::string& look);

}  // namespace balance
