// The level's seams for the weapons, the crack manager and the characters: stand-ins record
// what the level asks of them, in the order it asks.
#include "tests/gameplay/LevelFixture.h"

#include <string>
#include <vector>

#include "gameplay/IBulletMng.h"
#include "gameplay/INpcFactory.h"
#include "gameplay/IWeaponManager.h"

namespace {

std::vector<std::string> g_calls;

struct FakeWeapons : IWeaponManager {
    bool take = false;
    bool widen = false;
    void Update(double) override { g_calls.push_back("weapons.Update"); }
    bool onTouch(const eng::TouchEvent&, TapEvent& e) override {
        g_calls.push_back("weapons.onTouch");
        if (widen) {
            e.radius = 100;
            e.PierceShot = true;
        }
        return take;
    }
    void onEnded(const eng::TouchEvent&) override { g_calls.push_back("weapons.onEnded"); }
    void ActivateWeapon(const std::string&) override {}
    void Pause() override { g_calls.push_back("weapons.Pause"); }
    void Resume() override { g_calls.push_back("weapons.Resume"); }
    void dispose() override { g_calls.push_back("weapons.dispose"); }
    void refreshButtons() override {}
};

struct FakeBullets : IBulletMng {
    void update(double) override { g_calls.push_back("bm.update"); }
    void onTouch(TapEvent&) override { g_calls.push_back("bm.onTouch"); }
    void Pause() override { g_calls.push_back("bm.Pause"); }
    void Resume() override { g_calls.push_back("bm.Resume"); }
    void dispose() override { g_calls.push_back("bm.dispose"); }
    void addCrack(float, float, const std::string&) override {}
    void addLightning(float, float) override {}
};

struct FakeNpcs : INpcFactory {
    void onTouch(TapEvent&) override { g_calls.push_back("npc.onTouch"); }
    void dispose() override { g_calls.push_back("npc.dispose"); }
};

class LevelSeams : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        g_calls.clear();
        IWeaponManager::make = [this](CGameLevel&) { return weapons = std::make_shared<FakeWeapons>(); };
        IBulletMng::make = [](CGameLevel&) { return std::make_shared<FakeBullets>(); };
        INpcFactory::make = [](CGameLevel&) { return std::make_shared<FakeNpcs>(); };
    }
    void TearDown() override {
        LevelFixture::TearDown();
        IWeaponManager::make = nullptr;
        IBulletMng::make = nullptr;
        INpcFactory::make = nullptr;
    }
    std::vector<std::string> callsAfter(const std::function<void()>& act) {
        g_calls.clear();
        act();
        std::vector<std::string> out;
        for (const auto& c : g_calls)
            if (c.find("Update") == std::string::npos && c.find("update") == std::string::npos) out.push_back(c);
        return out;
    }
    std::shared_ptr<FakeWeapons> weapons;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(LevelSeams, EachFrameUpdatesWeaponsThenSpawnerThenCracks) {
    quiet();
    enterAndStart();
    g_calls.clear();
    game->step();
    EXPECT_EQ(g_calls, (Calls{"weapons.Update", "bm.update"}));
    level()->PauseApp();
    g_calls.clear();
    game->step();
    EXPECT_TRUE(g_calls.empty());  // nothing runs while paused
    EXPECT_EQ(callsAfter([&] { level()->ResumeApp(); }), (Calls{"bm.Resume", "weapons.Resume"}));
    EXPECT_EQ(callsAfter([&] { level()->PauseApp(); }), (Calls{"bm.Pause", "weapons.Pause"}));
    level()->ResumeApp();
    EXPECT_EQ(callsAfter([&] { gsMgr->SetState("MainMenu"); game->step(); }),
              (Calls{"bm.dispose", "npc.dispose", "weapons.dispose"}));
}

TEST_F(LevelSeams, TapsGoToThrownObjectsThenTheCornerRuleThenWeaponsSpawnerAndCharacters) {
    quiet();
    enterAndStart();
    // The corner takes the tap after the thrown objects saw it.
    EXPECT_EQ(callsAfter([&] { game->tap(3, 10); }), (Calls{"bm.onTouch", "weapons.onEnded"}));
    EXPECT_EQ(missed(), 0);
    // Elsewhere everything is asked in turn; nothing took it, so it is a miss.
    EXPECT_EQ(callsAfter([&] { game->tap(400, 290); }),
              (Calls{"bm.onTouch", "weapons.onTouch", "npc.onTouch", "weapons.onEnded"}));
    EXPECT_EQ(missed(), 1);

    // A weapon button that takes the tap keeps it from the fruit under it.
    auto apple = addApple(240, 160);
    game->step();
    weapons->take = true;
    game->tap(240, 160);
    EXPECT_NE(apple->state, CEnemy::kDying);
    EXPECT_EQ(missed(), 1);

    // A widened, piercing tap hits everything in its circle; over empty ground it is a miss.
    weapons->take = false;
    weapons->widen = true;
    auto neighbour = addApple(300, 160);
    game->step();
    game->tap(270, 160);
    EXPECT_EQ(apple->state, CEnemy::kDying);
    EXPECT_EQ(neighbour->state, CEnemy::kDying);
    EXPECT_EQ(missed(), 1);
    game->tap(60, 120);  // clear of the fruits and of the web banner at the bottom
    EXPECT_EQ(missed(), 2);
}
