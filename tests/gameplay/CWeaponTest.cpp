// The older weapon class: its count, what it tells its manager, and what it writes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gameplay/CWeapon.h"

namespace {

// Keeps both callbacks in one list, so a test can check their order as well as their number.
struct RecordingManager : CWeapon::Manager {
    std::vector<std::string> calls;
    void removeWeapon(const std::string& name) override { calls.push_back("remove " + name); }
    // The count is read during the call, so the text shows what the manager would see at that
    // moment: going from 2 down by 5 must already read 0, not -3.
    void WpnCountChanged(CWeapon& w) override { calls.push_back("changed " + Value(w.count).toString()); }
};

using Calls = std::vector<std::string>;

TEST(CWeapon, StartsFromItsSettingsAndWritesItsClassAndCount) {
    RecordingManager mgr;
    const Value settings = Value::table({{"count", 3}, {"img", "bomb"}});
    CWeapon w("Bomb", &mgr, settings);
    EXPECT_EQ(w.name, "Bomb");
    EXPECT_EQ(w.count, 3);
    EXPECT_EQ(w.weaponFactory, &mgr);
    EXPECT_TRUE(w.arg.same(settings));
    EXPECT_EQ(w.state, 1);
    EXPECT_FALSE(w.isActive);
    EXPECT_FALSE(w.canDelete);
    // Settings without a count give an empty weapon, not an error.
    EXPECT_EQ(CWeapon("Bomb", &mgr, Value::table()).count, 0);

    const Value t = Value::table();
    w.serialize(t);
    // The whole table is compared, so the img setting must not be written out.
    EXPECT_TRUE(t.deepEquals(Value::table({{"class", "CWeapon"}, {"count", 3}})));
    // The hooks of a weapon do nothing here.
    w.Update(16);
    w.onTouch(eng::TouchEvent{});
    // The empty temporary weapon above shares this manager, so starting at 0 must not report a
    // removal either.
    EXPECT_TRUE(mgr.calls.empty());
}

TEST(CWeapon, CountChangesTellTheManagerAndAnEmptyWeaponIsRemovedFirst) {
    struct Case {
        const char* what;
        double start;
        std::function<void(CWeapon&)> act;
        double count;
        // Set only when a decrease goes past zero: 2 less 5 sets it, while 1 less 1 and
        // SetCount(0) leave it false.
        bool canDelete;
        Calls calls;
    };
    const Case cases[] = {
        {"one charge used", 3, [](CWeapon& w) { w.DecCount(); }, 2, false, {"changed 2"}},
        {"two at once", 3, [](CWeapon& w) { w.DecCount(2); }, 1, false, {"changed 1"}},
        {"the last charge", 1, [](CWeapon& w) { w.DecCount(); }, 0, false, {"remove Shield", "changed 0"}},
        {"more than it has", 2, [](CWeapon& w) { w.DecCount(5); }, 0, true, {"remove Shield", "changed 0"}},
        {"set to a new count", 0, [](CWeapon& w) { w.SetCount(4); }, 4, false, {"changed 4"}},
        {"set to none", 3, [](CWeapon& w) { w.SetCount(0); }, 0, false, {"remove Shield", "changed 0"}},
        {"deactivated: emptied, nobody told", 3, [](CWeapon& w) { w.Deactivate(); }, 0, false, {}},
    };
    for (const Case& c : cases) {
        // A fresh manager for each case keeps earlier calls out of the comparison; declared before
        // the weapon, it also outlives the pointer the weapon holds.
        RecordingManager mgr;
        CWeapon w("Shield", &mgr, Value::table({{"count", c.start}}));
        c.act(w);
        EXPECT_EQ(w.count, c.count) << c.what;
        EXPECT_EQ(w.canDelete, c.canDelete) << c.what;
        EXPECT_EQ(mgr.calls, c.calls) << c.what;
    }
}

TEST(CWeapon, ActivationAndAWeaponWithoutManager) {
    CWeapon w("BigThumb", nullptr, Value::table({{"count", 2}}));
    w.Activate();
    EXPECT_TRUE(w.isActive);
    EXPECT_EQ(w.count, 2);
    w.Deactivate();
    EXPECT_FALSE(w.isActive);
    EXPECT_EQ(w.count, 0);
    // Nobody to tell: the count still moves.
    w.SetCount(1);
    // 1 less 3 stops at 0 and still marks the weapon deletable, with no manager involved.
    w.DecCount(3);
    EXPECT_EQ(w.count, 0);
    EXPECT_TRUE(w.canDelete);
}

}  // namespace
