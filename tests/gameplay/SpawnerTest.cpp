// The spawner with level 1's entries, a fruit's cycle and the split of a second-mode fruit.
#include "tests/gameplay/LevelFixture.h"

#include "gameplay/creatures/CFruit.h"

#include <set>

namespace {

int liveApples(CEnemyFactory* f) { return f->getQuEnemiesByTypeOnScreen("CFruitaoApple"); }

}  // namespace

TEST_F(LevelFixture, LevelOneMakesOneAppleAtATimeAndSixtyFiveInAll) {
    setEasy(false);
    entry().set("endFruits", 1000);   // no win on the way
    entry().set("timeLimit", 1000);  // nor a loss
    enterAndStart();
    CEnemyFactory* f = spawner();
    int made = 0;
    double diedAt = -1;
    std::vector<double> gaps;
    std::string lastName;
    for (int frame = 0; frame < 60 * 90 && made < 65; ++frame) {
        game->step();
        ASSERT_LE(liveApples(f), 1);
        for (const auto& e : f->objects()) {
            if (e->nameOfClass != "CFruitaoApple" || e->isDisposed() || e->state == CEnemy::kDying) continue;
            if (e->name != lastName) {
                lastName = e->name;
                ++made;
                if (diedAt >= 0) gaps.push_back(game->engine().runMs() - diedAt);
            }
            // Squash it at once, the way a tap does.
            if (e->state != CEnemy::kHidden) {
                e->onSDeath();
                diedAt = game->engine().runMs();
            }
        }
    }
    EXPECT_EQ(made, 65);
    EXPECT_EQ(f->setting("CFruitaoApple")->quCurrent, 65);
    // After a death the next apple comes 350 to 400 ms later (to the frame).
    ASSERT_FALSE(gaps.empty());
    for (double g : gaps) {
        EXPECT_GE(g, 350 - 17) << g;
        EXPECT_LE(g, 400 + 34) << g;
    }
    game->stepMs(5000);
    EXPECT_EQ(liveApples(f), 0);
    EXPECT_FALSE(f->CanAddEnemy("CFruitaoApple", "indep"));
}

TEST_F(LevelFixture, EasyModeDoublesSpawnTimesAndSlowsAnimation) {
    struct Case { bool easy; double minTime, maxTime, animSpeed, hidedMin; };
    for (const Case c : {Case{false, 350, 400, 1.6, 1000}, Case{true, 700, 800, 1.6 / 1.5, 2000}}) {
        setEasy(c.easy);
        enterAndStart();
        const auto* s = spawner()->setting("CFruitaoApple");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->SpawnTime.minTime, c.minTime);
        EXPECT_EQ(s->SpawnTime.maxTime, c.maxTime);
        EXPECT_NEAR(s->animSpeed.asNumber(), c.animSpeed, 1e-9);
        EXPECT_EQ(s->Params["Hided"]["minTime"].asNumber(), c.hidedMin);
        EXPECT_GE(s->SpawnTime.current, c.minTime - 4000);  // counting down since the second stage
        // The level table keeps its own values for the next play.
        EXPECT_EQ(entry()["enemies"][1]["Params"]["Spawn"]["minTime"].asNumber(), 350);
        EXPECT_EQ(entry()["enemies"][1]["animSpeed"].asNumber(), 1.6);
        gsMgr->SetState("MainMenu");
        game->step();
    }
}

TEST_F(LevelFixture, EntriesForTheOtherDifficultyAreLeftOut) {
    const Value enemies = entry()["enemies"];
    enemies[1].set("gameMode", "hard");
    enemies[2].set("gameMode", "easy");
    for (bool easy : {true, false}) {
        setEasy(easy);
        enterAndStart();
        EXPECT_EQ(spawner()->hasSetting("CFruitaoApple"), !easy);
        EXPECT_EQ(spawner()->hasSetting("CFruitaoPear"), easy);
        EXPECT_TRUE(spawner()->hasSetting("CFruitaoOrange"));
        gsMgr->SetState("MainMenu");
        game->step();
    }
}

TEST_F(LevelFixture, AFruitAppearsSitsHidesAndComesBackElsewhere) {
    setEasy(false);
    quiet();
    enterAndStart();
    auto apple = std::dynamic_pointer_cast<CFruit>(addApple(240, 160));
    ASSERT_TRUE(apple);
    apple->idleTime = 1e9;  // no fidget in this run
    EXPECT_EQ(apple->spriteDir, -1);
    EXPECT_TRUE(apple->enemiesTypesAvalabled.empty());  // level 1 has no worms
    std::vector<int> states{apple->state};
    double hiddenSince = -1, hiddenFor = -1;
    for (int frame = 0; frame < 600 && states.size() < 5; ++frame) {
        game->step();
        if (apple->state != states.back()) {
            if (apple->state == CEnemy::kHidden) hiddenSince = game->engine().runMs();
            if (states.back() == CEnemy::kHidden) hiddenFor = game->engine().runMs() - hiddenSince;
            states.push_back(apple->state);
        }
        // A tap where a hidden fruit went does nothing.
        if (apple->state == CEnemy::kHidden) {
            EXPECT_EQ(apple->posX, -1000);
            game->tap(240, 160);
            EXPECT_NE(apple->state, CEnemy::kDying);
        }
    }
    const std::vector<int> cycle{CEnemy::kAppearFruit, CEnemy::kNormal, CEnemy::kHiding, CEnemy::kHidden,
                                 CEnemy::kAppearFruit};
    EXPECT_EQ(states, cycle);
    // Hidden exactly Hided.minTime (1000 ms), to the frame; taps cost a frame each.
    EXPECT_GE(hiddenFor, 1000);
    EXPECT_LE(hiddenFor, 1000 + 4 * 17);
    // It comes back inside the spawn band of level 1.
    EXPECT_GE(apple->posX, 45);
    EXPECT_LE(apple->posX, 435);
    EXPECT_GE(apple->posY, 105);
    EXPECT_LE(apple->posY, 250);
    // A hidden fruit still fills its place on the screen.
    EXPECT_EQ(spawner()->getQuEnemiesByTypeOnScreen("CFruitaoApple"), 1);
}

TEST_F(LevelFixture, ASecondModeFruitSplitsIntoTwoCopiesAndDiesAtTheNextHit) {
    quiet();
    enterAndStart();
    Value params = spawner()->settingParams("CFruitaoApple").copy(true);
    params.set("objType", 1);
    auto parent = addApple(200, 150, params);
    ASSERT_EQ(parent->objType, 1);
    game->step();
    const size_t before = spawner()->objects().size();
    game->tap(200, 150);
    // Two copies beside it; the parent turns ordinary at full alpha and stays.
    ASSERT_EQ(spawner()->objects().size(), before + 2);
    auto c1 = spawner()->objects()[before];
    auto c2 = spawner()->objects()[before + 1];
    EXPECT_EQ(c1->objType, 2);
    EXPECT_EQ(c2->objType, 2);
    EXPECT_FLOAT_EQ(float(c1->posX), 250);
    EXPECT_FLOAT_EQ(float(c2->posX), 150);
    EXPECT_FLOAT_EQ(float(c1->posY), 150);
    EXPECT_EQ(parent->objType, 0);
    EXPECT_NE(parent->state, CEnemy::kDying);
    EXPECT_FLOAT_EQ(parent->sprite->alpha, 1);
    EXPECT_EQ(missed(), 0);  // the split takes the tap
    EXPECT_EQ(spawner()->setting("CFruitaoApple")->quCurrent, 3);
    game->step();
    game->tap(200, 150);
    EXPECT_EQ(parent->state, CEnemy::kDying);
    EXPECT_EQ(fruitsKilled(), 1);
    // A copy books as a copy ("CFruit2"), scored by its look first.
    game->step();
    game->tap(250, 150);
    EXPECT_EQ(c1->state, CEnemy::kDying);
    EXPECT_EQ(fruitsKilled(), 2);
    EXPECT_EQ(level()->recordsTable["Fruits"]["scores"].asNumber(), 2 * 210);
}

TEST_F(LevelFixture, SecondModeRollRespectsItsQuota) {
    quiet();
    const Value apple = entry()["enemies"][1];
    apple.set("quMax", 3);
    apple["Params"].set("secondMode", Value::table({{"quMax", 2}}));
    enterAndStart();
    int second = 0;
    for (int i = 0; i < 3; ++i) second += addApple(100 + 100 * i, 150)->objType == 1;
    EXPECT_EQ(second, 2);
    EXPECT_EQ(spawner()->setting("CFruitaoApple")->quCurrentSecMode, 2);
}

TEST_F(LevelFixture, SurvivalWavesReplaceTheSpawnSettingsOnTime) {
    entry().set("gameMode", 1);
    Value wave = Value::list({Value::table({{"nameOfClass", "CFruitaoPear"}, {"animName", "aoPear"},
                                            {"quMax", 5}, {"quOnScreen", 2},
                                            {"Params", Value::table({{"Spawn", Value::table({{"minTime", 100}, {"maxTime", 200}})}})}})});
    entry().set("survivalEnemies", Value::list({wave}));
    enterLevel();
    // Paused the whole time: the wave comes at 18 s all the same.
    game->stepMs(600);
    level()->PauseApp();
    game->stepMs(17300);
    EXPECT_FALSE(level()->survivalStep.has_value());
    game->stepMs(200);
    ASSERT_EQ(level()->survivalStep.value_or(0), 1);
    EXPECT_EQ(spawner()->setting("CFruitaoApple")->quOnScreen, 0);
    EXPECT_EQ(spawner()->setting("CFruitaoPear")->quOnScreen, 2);
    EXPECT_EQ(spawner()->setting("CFruitaoPear")->quCurrent, 0);
    // No second wave in the list: nothing more.
    game->stepMs(15100);
    EXPECT_EQ(level()->survivalStep.value_or(0), 2);
    EXPECT_EQ(spawner()->setting("CFruitaoPear")->quMax, 5);
}

namespace {

// Stands in for the worm: it only has to exist.
class CStandInScrew : public CEnemy {
public:
    using CEnemy::CEnemy;
    const char* className() const override { return "CScrew"; }
};

}  // namespace

TEST_F(LevelFixture, AFruitLetsWormsOutBesideItselfWhenTheLevelHasThem) {
    const auto previous = CEnemyFactory::FindClass("CScrew");
    CEnemyFactory::RegisterClass("CScrew", [](const EnemyArgs& a) { return std::make_shared<CStandInScrew>(a); });
    struct Restore {
        CEnemyFactory::Maker m;
        ~Restore() { CEnemyFactory::RegisterClass("CScrew", m); }
    } restore{previous};
    quiet();
    Value worms = Value::table({{"nameOfClass", "CScrew"}, {"quMax", 2}, {"quOnScreen", 5}, {"speed", 0},
                                {"Params", Value::table({{"Spawn", Value::table({{"minTime", 0}, {"onlyFromFruits", 1}})}})}});
    entry()["enemies"].set(int(entry()["enemies"].length() + 1), worms);
    enterAndStart();
    auto apple = std::dynamic_pointer_cast<CFruit>(addApple(240, 160));
    ASSERT_EQ(apple->enemiesTypesAvalabled, std::vector<std::string>{"CScrew"});
    apple->hidingTime = 1e9;
    apple->idleTime = 1e9;
    // The timer never makes worms of its own: they come from fruits only.
    EXPECT_FALSE(spawner()->CanAddEnemy("CScrew", "indep"));

    for (int i = 0; i < 600 && spawner()->getQuEnemiesByTypeOnScreen("CScrew") < 2; ++i) game->step();
    std::vector<CEnemyPtr> released;
    for (const auto& e : spawner()->objects())
        if (e->nameOfClass == "CScrew") released.push_back(e);
    ASSERT_EQ(released.size(), 2u);
    for (const auto& w : released) {
        // Right side facing right, or left side facing left.
        EXPECT_FLOAT_EQ(float(w->posY), 150);
        if (w->posX > 240) {
            EXPECT_FLOAT_EQ(float(w->posX), 255);
            EXPECT_EQ(w->spriteDir, 1);
        } else {
            EXPECT_FLOAT_EQ(float(w->posX), 225);
            EXPECT_EQ(w->spriteDir, -1);
        }
    }
    EXPECT_EQ(apple->child.lock(), released.back());
    // The worm quota is spent: a fruit made now never lets worms out, even once it frees.
    auto late = std::dynamic_pointer_cast<CFruit>(addApple(100, 200));
    EXPECT_TRUE(late->enemiesTypesAvalabled.empty());
    // Squashing the fruit tells its last worm to stop crawling out.
    for (const auto& w : released) w->setPos(-500, -500);  // out from over the fruit
    game->tap(240, 160);
    EXPECT_EQ(apple->state, CEnemy::kDying);
    EXPECT_TRUE(released.back()->stopspawnAnimation);
    EXPECT_FALSE(released.front()->stopspawnAnimation);
}

// The live counts are kept as objects come, turn and go; they must always equal a count over
// the list. Level 21 has it all: fruits that release worms, worms that split and turn into
// flies and biters, kills by taps and by strikes, survival waves.
TEST_F(LevelFixture, LiveCountsAlwaysMatchTheObjectsInPlay) {
    setEasy(false);
    entry(21).set("OnStartScripts", Value());
    enterAndStart(21);
    CEnemyFactory* f = spawner();
    auto recount = [&](const std::string& key) {
        int n = 0;
        for (const auto& e : f->objects())
            if (!e->isDisposed() && e->state != CEnemy::kDying &&
                (key == e->kindKey() || key == e->lookKey() || key == e->enemyClassToSpawn))
                ++n;
        return n;
    };
    int checked = 0, changing = 0;
    for (int frame = 0; frame < 60 * 60 && level(); ++frame) {
        if (frame % 20 == 0 && !f->objects().empty()) {
            const auto& newest = f->objects().back();
            if (!newest->isDisposed() && newest->sprite) game->tap(float(newest->posX), float(newest->posY));
        }
        game->step();
        if (!level() || level()->wf.get() != f) break;
        std::set<std::string> keys;
        for (const auto& [key, s] : f->enemiesSettings) keys.insert(key);
        for (const auto& e : f->objects()) {
            keys.insert(e->kindKey());
            keys.insert(e->lookKey());
            if (!e->enemyClassToSpawn.empty()) {
                keys.insert(e->enemyClassToSpawn);
                ++changing;
            }
        }
        for (const auto& key : keys) {
            ASSERT_EQ(f->getQuEnemiesByTypeOnScreen(key), recount(key)) << key << " at frame " << frame;
            ++checked;
        }
    }
    EXPECT_GT(checked, 1000);
    EXPECT_GT(changing, 0);  // worms did turn while we looked
}
