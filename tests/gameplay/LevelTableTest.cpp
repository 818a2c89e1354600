// Every level of the table against what the level, the spawner, the level list and the
// resource folder need of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "frame/SoundData.h"
#include "gameplay/LevelData.h"
#include "tests/support/game/GameHarness.h"

namespace fs = std::filesystem;

namespace {

const fs::path kRes = POMVALE_TEST_RES_DIR;

// The picture paths the installed manifest lists.
std::set<std::string> manifestPictures() {
    std::set<std::string> out;
    std::ifstream in(kRes / "data" / "sprites" / "manifest.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::string path = line.substr(0, line.find('|'));
        while (!path.empty() && path.back() == ' ') path.pop_back();
        out.insert(path);
    }
    return out;
}

bool spriteSetShipped(const std::string& name) {
    const fs::path dir = kRes / "data" / "anims";
    return fs::exists(dir / (name + ".txt")) && fs::exists(dir / (name + ".png")) &&
           fs::exists(dir / (name + "-x2.txt")) && fs::exists(dir / (name + "-x2.png"));
}

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

std::vector<Value> items(const Value& list) {
    std::vector<Value> out;
    for (size_t i = 1; i <= list.length(); ++i) out.push_back(list[int(i)]);
    return out;
}

// Every spawn entry of a level: its own list and its survival waves.
std::vector<Value> spawnEntries(const Value& level) {
    std::vector<Value> out = items(level["enemies"]);
    for (const Value& wave : items(level["survivalEnemies"]))
        for (const Value& e : items(wave)) out.push_back(e);
    return out;
}

// The sprite sets an entry may draw with, as the spawner picks them.
std::vector<std::string> spriteSetsOf(const Value& e) {
    std::vector<std::string> out;
    if (e["animName"].isString()) out.push_back(e["animName"].asString());
    const Value sp = e["sprites"];
    if (sp.isString()) out.push_back(sp.asString());
    for (const Value& s : items(sp)) out.push_back(s.asString());
    return out;
}

class LevelTable : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        GameHarness::LoadShippedLevels();
        MakeSoundData();
        pictures = manifestPictures();
    }
    static inline std::set<std::string> pictures;
    Value levels = getLevelData();
};

TEST_F(LevelTable, ManifestIsInstalled) { ASSERT_FALSE(pictures.empty()) << "run the assets target"; }

TEST_F(LevelTable, EveryLevelHasItsPicturesMusicAndNumbers) {
    // One level for each file of the installed level folder.
    size_t files = 0;
    for (const auto& f : fs::directory_iterator(kRes / "levels")) files += f.path().extension() == ".toml";
    ASSERT_GT(files, 0u);
    ASSERT_EQ(levels.length(), files);
    for (size_t n = 1; n <= levels.length(); ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        const Value l = levels[int(n)];
        const std::string bg = l["bg"].asString();
        EXPECT_TRUE(pictures.count("LvlBackgrounds/" + bg + ".png")) << bg;
        EXPECT_TRUE(pictures.count("LvlBackgrounds/Icons/" + bg + "_Active.png")) << bg;
        EXPECT_TRUE(pictures.count("LvlBackgrounds/Icons/" + bg + "_NotActive.png")) << bg;

        EXPECT_GT(l["endScores"].asNumber(0), 0);
        EXPECT_GT(l["health"].asNumber(0), 0);
        EXPECT_GE(l["endFruits"].asNumber(-1), 0);
        EXPECT_GE(l["endEnemies"].asNumber(-1), 0);
        EXPECT_TRUE(l["speed"].isNumber());
        EXPECT_TRUE(l["animSpeed"].isNumber());
        EXPECT_TRUE(l["scores"].isTable());
        EXPECT_TRUE(l["damages"].isTable());
        EXPECT_GT(l["enemies"].length(), 0u);

        // Each level plays its own music, the sound table's entry of its number.
        EXPECT_TRUE(l["music"].deepEquals(SoundData["Level" + std::to_string(n)]));

        const int mode = l["gameMode"].asInt(0);
        EXPECT_TRUE(mode >= 0 && mode <= 2);
        if (mode != 0) {
            EXPECT_GT(l["survivalEnemies"].length(), 0u);
        }

        // Spawn bands the spawner can draw from.
        const Value b = l["bounds"];
        EXPECT_LT(b["right"].asNumber() + 35, 480 - b["left"].asNumber() - 35);
        EXPECT_LT(b["top"].asNumber() + 35, 360 - b["bottom"].asNumber() - 70);

        for (const Value& h : items(l["OnStartScripts"])) EXPECT_TRUE(l["helpPopups"][h["name"].asString()].isTable());
        if (l["helpPopups"].isTable()) {
            l["helpPopups"].tablePtr()->forEach([&](const Key&, const Value& h) {
                EXPECT_TRUE(pictures.count("HelpPopups/" + h["spriteName"].asString())) << h["spriteName"].asString();
            });
        }
    }
}

TEST_F(LevelTable, SpawnKeysMatchTheirClassesSpriteSetsAndDamageKeys) {
    for (size_t n = 1; n <= levels.length(); ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        const Value l = levels[int(n)];
        for (const Value& e : spawnEntries(l)) {
            const std::string key = e["nameOfClass"].asString();
            SCOPED_TRACE(key);
            const bool fly = key == "CFly", worm = key == "CScrew";
            const bool fruit = contains(key, "CFruit"), biter = contains(key, "CMeenScrew");
            EXPECT_TRUE(fly || worm || fruit || biter) << "no class for the key";
            EXPECT_GT(e["quMax"].asInt(0), 0);
            EXPECT_GT(e["quOnScreen"].asInt(0), 0);
            EXPECT_TRUE(e["Params"]["Spawn"].isTable());
            for (const std::string& set : spriteSetsOf(e)) EXPECT_TRUE(spriteSetShipped(set)) << set;
            // A biter's key names its look: that is the name worms turn into and its damage key.
            if (biter || fruit) {
                ASSERT_TRUE(e["animName"].isString());
                EXPECT_EQ(key, (biter ? "CMeenScrew" : "CFruit") + e["animName"].asString());
            }
            if (fly || biter) {
                EXPECT_TRUE(l["damages"][key].isTable()) << "strikes would do no damage";
            }
            // A creature that only worms make needs worms in the same level.
            if (e["Params"]["Spawn"]["onlyScrew"].asNumber() == 1) {
                bool worms = false;
                for (const Value& o : spawnEntries(l)) worms |= o["nameOfClass"].asString() == "CScrew";
                EXPECT_TRUE(worms);
            }
        }
        const Value sets = l["Spritesets"];
        if (sets.isTable()) {
            sets.tablePtr()->forEach([&](const Key& k, const Value&) {
                EXPECT_TRUE(spriteSetShipped(k.text())) << k.text();
            });
        }
    }
}

// A normal level can be cleared in either difficulty: enough fruits, and worms (each worm is
// one kill, itself or what it turns into) or creatures of their own to reach the enemy target.
TEST_F(LevelTable, NormalLevelsCanBeClearedInBothDifficulties) {
    for (const char* difficulty : {"easy", "hard"}) {
        for (size_t n = 1; n <= levels.length(); ++n) {
            const Value l = levels[int(n)];
            if (l["gameMode"].asInt(0) != 0) continue;
            SCOPED_TRACE("level " + std::to_string(n) + " " + difficulty);
            int fruits = 0, creatures = 0;
            for (const Value& e : items(l["enemies"])) {
                const std::string mode = e["gameMode"].asString();
                if (!mode.empty() && mode != difficulty) continue;
                const std::string key = e["nameOfClass"].asString();
                const int qu = e["quMax"].asInt(0);
                if (contains(key, "CFruit")) fruits += qu;
                else if (key == "CScrew") creatures += qu;
                else if (e["Params"]["Spawn"]["minTime"].asNumber(0) > 0) creatures += qu;
            }
            EXPECT_GE(fruits, l["endFruits"].asInt());
            EXPECT_GE(creatures, l["endEnemies"].asInt());
        }
    }
}

// The help cards a level shows as play starts: the first one its start scripts name, then
// each card's next (a card already seen ends the chain).
std::vector<std::string> startCards(const Value& level) {
    std::vector<std::string> out;
    std::string name;
    for (const Value& s : items(level["OnStartScripts"]))
        if (s["type"].asString() == "HelpPopup") {
            name = s["name"].asString();
            break;
        }
    while (!name.empty() && std::find(out.begin(), out.end(), name) == out.end()) {
        out.push_back(name);
        name = level["helpPopups"][name]["nextPopup"].asString();
    }
    return out;
}

// A creature, a survival mode or a scenery rule is explained exactly where it first turns up.
TEST_F(LevelTable, EachNewThingHasItsHelpCardOnTheLevelThatFirstBringsIt) {
    auto brings = [](const char* key, bool prefix) {
        return [=](const Value& l) {
            for (const Value& e : spawnEntries(l)) {
                const std::string k = e["nameOfClass"].asString();
                if (prefix ? k.rfind(key, 0) == 0 : k == key) return true;
            }
            return false;
        };
    };
    auto mode = [](int m) { return [=](const Value& l) { return l["gameMode"].asInt(0) == m; }; };
    // An entry that splits (a fruit, or a creature) or has more than one life.
    auto entries = [](std::function<bool(const Value&)> what) {
        return [=](const Value& l) {
            for (const Value& e : spawnEntries(l))
                if (what(e)) return true;
            return false;
        };
    };
    auto splits = [](bool fruit) {
        return [=](const Value& e) {
            return e["Params"]["secondMode"].isTable() && contains(e["nameOfClass"].asString(), "CFruit") == fruit;
        };
    };
    auto tough = [](const Value& e) { return e["Params"]["lifebar"]["life"].asNumber(1) > 1; };
    // A scenery object by what it does: a cart, a light switch, one that pays a bonus.
    auto scenery = [](std::function<bool(const Value&)> what) {
        return [=](const Value& l) {
            std::function<bool(const Value&)> any = [&](const Value& list) {
                for (const Value& o : items(list))
                    if (what(o) || any(o["objects"])) return true;
                return false;
            };
            return any(l["backgroundObjects"]);
        };
    };
    auto objClass = [](const char* c) { return [=](const Value& o) { return o["BGObjclass"].asString() == c; }; };
    auto bonus = [](const Value& o) { return o["backObjType"].asInt(0) >= 2 && o["BGObjclass"].isNil(); };
    const struct {
        const char* card;
        std::function<bool(const Value&)> has;
    } cases[] = {
        {"worm", brings("CScrew", false)},
        {"fly", brings("CFly", false)},
        {"biter", brings("CMeenScrew", true)},
        {"wasp", brings("CMeenScrewao_Wasp", false)},
        {"scorpion", brings("CMeenScrewao_Scorp", false)},
        {"dragon", brings("CMeenScrewao_Draco", false)},
        {"split", entries(splits(true))},
        {"split2", entries(splits(false))},
        {"tough", entries(tough)},
        {"survival", mode(TimeLimit)},
        {"survival2", mode(HealthLimit)},
        {"bird", scenery(bonus)},
        {"cart", scenery(objClass("CBackGroundObjCart"))},
        {"lamp", scenery(objClass("CBackGroundObjSwitcher"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.card);
        size_t first = 0;
        for (size_t n = 1; n <= levels.length() && !first; ++n)
            if (c.has(levels[int(n)])) first = n;
        ASSERT_NE(first, 0u) << "no level brings it";
        for (size_t n = 1; n <= levels.length(); ++n) {
            const std::vector<std::string> cards = startCards(levels[int(n)]);
            const bool shown = std::find(cards.begin(), cards.end(), c.card) != cards.end();
            EXPECT_EQ(shown, n == first) << "level " << n;
        }
    }
}

}  // namespace
