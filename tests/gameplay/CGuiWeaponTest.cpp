// The weapon selector over a level: the buttons its weapon manager adds, opening and closing
// the list, choosing a weapon, taking buttons out, and the level's own manager, which adds none.
#include "tests/gameplay/LevelFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "gameplay/CGuiWeapon.h"
#include "gameplay/CWeapon.h"
#include "gameplay/IWeaponManager.h"
#include "gameplay/TapEvent.h"

namespace {

// A manager of the older kind: it holds CWeapon objects and fills the selector with them.
struct SelectorWeapons : IWeaponManager, IWeaponGuiSource {
    std::vector<std::unique_ptr<CWeapon>> weapons;
    std::vector<std::string> armed;
    SelectorWeapons() {
        weapons.push_back(std::make_unique<CWeapon>("BigThumb", nullptr, Value::table({{"count", 2}})));
        weapons.push_back(std::make_unique<CWeapon>("Bomb", nullptr, Value::table({{"count", 1}})));
        weapons.push_back(std::make_unique<CWeapon>("Shield", nullptr, Value::table({{"count", 3}})));
    }
    void InitGui(CGuiWeapon& gui) override {
        for (auto& w : weapons) gui.AddBtn(*w);
    }
    void ActivateWeapon(const std::string& name) override { armed.push_back(name); }
    void Update(double) override {}
    bool onTouch(const eng::TouchEvent&, TapEvent&) override { return false; }
    void onEnded(const eng::TouchEvent&) override {}
    void Pause() override {}
    void Resume() override {}
    void dispose() override {}
    void refreshButtons() override {}
};

eng::TouchEvent touch(eng::TouchEvent::Phase phase, float x, float y) {
    eng::TouchEvent e;
    e.phase = phase;
    e.x = x;
    e.y = y;
    return e;
}

// Down and up on the middle of the button whose top left is at (x, y).
void tapButton(CGuiWeapon& gui, float x, float y) {
    const float cx = x + CGuiWeapon::kButtonW / 2, cy = y + CGuiWeapon::kButtonH / 2;
    ObjectWasClicked = false;
    gui.onTouch(touch(eng::TouchEvent::Phase::Began, cx, cy));
    gui.onEnded(touch(eng::TouchEvent::Phase::Ended, cx, cy));
}

bool shown(const CGuiWeapon::Slot& s) { return s.btn && s.btn->img1 && s.btn->img1->isVisible; }

class CGuiWeaponTest : public LevelFixture {
protected:
    static constexpr float kX = 100, kY = 10;
    void useSelectorWeapons() {
        IWeaponManager::make = [this](CGameLevel&) { return weapons = std::make_shared<SelectorWeapons>(); };
    }
    void TearDown() override {
        LevelFixture::TearDown();
        IWeaponManager::make = nullptr;
    }
    std::vector<std::string> ids(const CGuiWeapon& gui) const {
        std::vector<std::string> out;
        for (const auto& s : gui.list) out.push_back(s.id);
        return out;
    }
    std::shared_ptr<SelectorWeapons> weapons;
};

using Ids = std::vector<std::string>;

TEST_F(CGuiWeaponTest, TheManagersWeaponsWaitHiddenInAListBelowTheMenuButton) {
    useSelectorWeapons();
    enterAndStart();
    CGuiWeapon gui(kX, kY, level());
    ASSERT_TRUE(gui.menu.btn && gui.menu.btn->img1);
    EXPECT_EQ(gui.menu.id, "Empty");
    EXPECT_EQ(gui.menu.btn->img1->x, kX);
    EXPECT_EQ(gui.menu.btn->img1->y, kY);
    EXPECT_TRUE(shown(gui.menu));
    EXPECT_FALSE(gui.isOpen);

    ASSERT_EQ(ids(gui), (Ids{"BigThumb", "Bomb", "Shield"}));
    const char* counts[] = {"2", "1", "3"};
    for (size_t i = 0; i < gui.list.size(); ++i) {
        const CGuiWeapon::Slot& s = gui.list[i];
        ASSERT_TRUE(s.btn->img1) << s.id;
        EXPECT_EQ(s.btn->img1->x, kX) << s.id;
        EXPECT_EQ(s.btn->img1->y, CGuiWeapon::ButtonY(kY, int(i) + 1)) << s.id;
        EXPECT_FALSE(shown(s)) << s.id;
        ASSERT_TRUE(s.count) << s.id;
        EXPECT_EQ(s.count->text(), counts[i]);
        EXPECT_EQ(s.count->x, kX + CGuiWeapon::kCountDx);
        EXPECT_FALSE(s.count->isVisible);
        // The weapon keeps its button.
        EXPECT_EQ(weapons->weapons[i]->btn.lock(), s.btn) << s.id;
    }
    EXPECT_EQ(CGuiWeapon::ButtonY(kY, 1), 41);
    EXPECT_EQ(CGuiWeapon::ButtonY(kY, 2), 71);

    // Closed, a tap where a listed button lies reaches nothing.
    tapButton(gui, kX, CGuiWeapon::ButtonY(kY, 2));
    EXPECT_TRUE(weapons->armed.empty());
    EXPECT_FALSE(ObjectWasClicked);
}

TEST_F(CGuiWeaponTest, TheMenuButtonOpensTheListAndAChoiceSwapsItIntoTheMenusPlace) {
    useSelectorWeapons();
    enterAndStart();
    CGuiWeapon gui(kX, kY, level());

    tapButton(gui, kX, kY);
    EXPECT_TRUE(ObjectWasClicked);
    EXPECT_TRUE(gui.isOpen);
    EXPECT_TRUE(level()->GameIsPaused);
    for (const auto& s : gui.list) {
        EXPECT_TRUE(shown(s)) << s.id;
        EXPECT_TRUE(s.count->isVisible) << s.id;
    }

    // The bomb: armed, in the menu's place; the empty menu button takes its slot; closed.
    tapButton(gui, kX, CGuiWeapon::ButtonY(kY, 2));
    EXPECT_TRUE(ObjectWasClicked);
    EXPECT_EQ(weapons->armed, Ids{"Bomb"});
    EXPECT_EQ(gui.menu.id, "Bomb");
    EXPECT_EQ(gui.menu.btn->img1->y, kY);
    EXPECT_TRUE(shown(gui.menu));
    EXPECT_FALSE(gui.menu.count->isVisible);
    EXPECT_EQ(ids(gui), (Ids{"BigThumb", "Empty", "Shield"}));
    EXPECT_EQ(gui.list[1].btn->img1->y, CGuiWeapon::ButtonY(kY, 2));
    EXPECT_FALSE(gui.isOpen);
    EXPECT_FALSE(level()->GameIsPaused);
    for (const auto& s : gui.list) EXPECT_FALSE(shown(s)) << s.id;

    // The chosen weapon's button is the menu button now: it opens and closes the list.
    tapButton(gui, kX, kY);
    EXPECT_TRUE(gui.isOpen);
    EXPECT_EQ(gui.list[0].count->y, CGuiWeapon::ButtonY(kY, 1));
    tapButton(gui, kX, kY);
    EXPECT_FALSE(gui.isOpen);
    EXPECT_FALSE(level()->GameIsPaused);
    EXPECT_EQ(weapons->armed, Ids{"Bomb"});

    // Chosen without a release (by the manager, say), the list keeps its state, and a later
    // release on the menu button only opens it.
    gui.SetActiveWeapon("Shield");
    EXPECT_EQ(gui.menu.id, "Shield");
    EXPECT_EQ(ids(gui), (Ids{"BigThumb", "Empty", "Bomb"}));
    EXPECT_EQ(gui.list[2].count->y, CGuiWeapon::ButtonY(kY, 3));
    gui.SetActiveWeapon("Sword");  // no such button
    EXPECT_EQ(weapons->armed, (Ids{"Bomb", "Shield"}));
    tapButton(gui, kX, kY);
    EXPECT_TRUE(gui.isOpen);
}

TEST_F(CGuiWeaponTest, RemovedButtonsCloseTheGapAndTheLastTakesTheMenuButtonWithIt) {
    useSelectorWeapons();
    enterAndStart();
    CGuiWeapon gui(kX, kY, level());
    const CButtonPtr thumb = gui.list[0].btn;
    const auto thumbCount = gui.list[0].count;

    gui.RemoveBtn(thumb);
    EXPECT_FALSE(thumb->isVisible);
    EXPECT_FALSE(thumb->img1);  // disposed
    EXPECT_EQ(thumbCount->parent(), nullptr);
    ASSERT_EQ(ids(gui), (Ids{"Bomb", "Shield"}));
    for (size_t i = 0; i < gui.list.size(); ++i) {
        EXPECT_EQ(gui.list[i].btn->img1->y, CGuiWeapon::ButtonY(kY, int(i) + 1)) << gui.list[i].id;
        EXPECT_EQ(gui.list[i].count->y, CGuiWeapon::ButtonY(kY, int(i) + 1)) << gui.list[i].id;
    }
    // Neither the menu button nor one already gone is in the list.
    gui.RemoveBtn(gui.menu.btn);
    gui.RemoveBtn(thumb);
    EXPECT_EQ(gui.list.size(), 2u);
    EXPECT_TRUE(shown(gui.menu));

    gui.RemoveBtn(gui.list[1].btn);
    EXPECT_TRUE(shown(gui.menu));
    gui.RemoveBtn(gui.list[0].btn);
    EXPECT_TRUE(gui.list.empty());
    EXPECT_FALSE(shown(gui.menu));
}

TEST_F(CGuiWeaponTest, WithTheLevelsOwnManagerOnlyTheMenuButtonIsThere) {
    enterAndStart();
    ASSERT_EQ(dynamic_cast<IWeaponGuiSource*>(level()->weapons.get()), nullptr);
    CGuiWeapon gui(kX, kY, level());
    EXPECT_TRUE(gui.list.empty());
    EXPECT_TRUE(shown(gui.menu));

    // A button added by hand reaches the level's manager: the shield is spent at once.
    CWeapon shield("Shield", nullptr, Value::table({{"count", 1}}));
    gui.AddBtn(shield);
    tapButton(gui, kX, kY);
    tapButton(gui, kX, CGuiWeapon::ButtonY(kY, 1));
    EXPECT_EQ(gui.menu.id, "Shield");
    EXPECT_DOUBLE_EQ(level()->invulnerable, 5000);
    EXPECT_FALSE(level()->GameIsPaused);
}

TEST_F(CGuiWeaponTest, DisposalTakesEveryButtonAndCount) {
    useSelectorWeapons();
    enterAndStart();
    {
        CGuiWeapon gui(kX, kY, level());
        tapButton(gui, kX, kY);
        ASSERT_NE(game->findImage("Gui/Weapons/Bomb.png"), nullptr);
        gui.dispose();
        EXPECT_EQ(game->findImage("Gui/Weapons/Bomb.png"), nullptr);
        EXPECT_EQ(game->findImage("Gui/Weapons/Empty.png"), nullptr);
        EXPECT_TRUE(gui.list.empty());
        // Gone, it takes no touch.
        EXPECT_FALSE(gui.onTouch(touch(eng::TouchEvent::Phase::Began, kX + 7, kY + 11)));
    }
    for (const auto& w : weapons->weapons) EXPECT_TRUE(w->btn.expired()) << w->name;
}

}  // namespace
