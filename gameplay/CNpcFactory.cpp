/*
 * Creates characters from a small built-in table, offers taps to them and disposes them together.
 */
#include "gameplay/CNpcFactory.h"

#include "frame/Log.h"

CNpcFactory::CNpcFactory(CAnimFactory* animFactory_) : animFactory(animFactory_) {}

CNpcFactory::~CNpcFactory() { dispose(); }

Value CNpcFactory::getAnimations() {
    return Value::table({
        {"aoFly", Value::table({{"default", "Moves"}, {"action", "AttacksMallet"}})},
        {"aoMallet", Value::table({{"default", "MoveRight"}, {"action", "MoveLeft"}})},
    });
}

void CNpcFactory::onTouch(TapEvent& e) {
    // Where pictures overlap, the character added first reacts and the later ones do not see the
    // tap.
    for (const auto& npc : npcs)
        if (npc->onTouch(e)) return;
}

void CNpcFactory::dispose() {
    // The list is emptied before the characters are disposed, so a second dispose, such as the
    // destructor's, finds nothing to do.
    auto all = std::move(npcs);
    npcs.clear();
    for (auto& npc : all) npc->dispose();
}

void CNpcFactory::add(const std::string& spriteSet, double x, double y) {
    const Value anim = getAnimations()[spriteSet];
    // Both sequence names must be strings before a character is made; "aoFly", for one, gives
    // "Moves" and "AttacksMallet".
    if (!anim["default"].isString() || !anim["action"].isString()) {
        print(Value("ERROR: animation " + spriteSet +
                    " isn't described properly. Edit animation table in CNpcFactory.getAnimations function."));
        return;
    }
    auto npc = std::make_shared<CNpc>(spriteSet, animFactory, x, y, 0, Value(true), anim["default"].asString(),
                                      anim["action"].asString());
    npc->init();
    npcs.push_back(std::move(npc));
}
