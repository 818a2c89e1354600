// What the balance bot takes a thing on the playfield for: the role of the creature record
// that draws with its look, and scenery for any other look.
#include <gtest/gtest.h>

#include "devtools/balance/Sight.h"
#include "gameplay/creatures/Creatures.h"

namespace {

TEST(BalanceSight, ALookIsWhatItsRecordSays) {
    using balance::Kind;
    for (const auto& [look, kind] : {std::pair{"aoApple", Kind::Fruit}, std::pair{"aoPear", Kind::Fruit},
                                     std::pair{"aoScrew", Kind::Worm}, std::pair{"aoFly", Kind::Fly},
                                     std::pair{"ao_Wasp", Kind::Biter}, std::pair{"aoMeenScrew", Kind::Biter},
                                     std::pair{"aoLightSwitch", Kind::Scenery}, std::pair{"aoOrchard", Kind::Scenery}})
        EXPECT_EQ(balance::KindOfLook(look), kind) << look;
    // Every look of every record is a fruit or a creature to the bot.
    for (const CreatureKind* c : creatures::all())
        for (const creatures::Look& l : *c->looks) EXPECT_NE(balance::KindOfLook(*l.set), Kind::Scenery) << *l.set;
}

}  // namespace
