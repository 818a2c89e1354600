/*
 * Runs the level's weapons from a settings table: makeButtons turns its entries into a column,
 * ActivateWeapon arms a weapon or starts the shield, and onTouch spends the armed one on the next
 * tap that no button takes. Each use goes through DecreaseCount, which updates the button and
 * saves the table. Update draws the shield's remaining time and drives the bombs. refreshButtons
 * reads the file again and rebuilds the column.
 */
#include "gameplay/CWeaponManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "frame/AdTable.h"
#include "frame/BaseLib.h"
#include "frame/Globals.h"
#include "frame/Log.h"
#include "frame/MainConfig.h"
#include "frame/Pictures.h"
#include "frame/Serializer.h"
#include "gameplay/CBomb.h"
#include "gameplay/CCountBadge.h"
#include "gameplay/CGameLevel.h"
#include "gameplay/IBulletMng.h"

namespace {

// Top to bottom. The shield comes first so that its time bar, which lies across the bottom
// of the first button, sits on the shield's own button.
constexpr const char* kOrder[] = {"Shield", "BigThumb", "Bomb"};

// The shield entry and its picture mark a usable file. Without them LoadSettings replaces the
// whole table, stored charges included.
bool isOutdated(const Value& t) { return !t.isTable() || !t["Shield"].isTable() || t["Shield"]["img"].isNil(); }

}  // namespace

Value CWeaponManager::LoadSettings() {
    Value t = Load(kFile);
    if (isOutdated(t)) {
        t = DefaultWeaponSettings();
        // A failed write is only logged; the defaults are still returned and serve for this run.
        if (!Save(kFile, t)) LogMessage(std::string("Weapons: could not write ") + kFile, PrintTypes::warning);
    }
    return t;
}

CWeaponManager::CWeaponManager(CGameLevel& level) : GameLevel(&level) {
    // The file is loaded, and created if need be, even with weapons switched off; the empty table
    // then yields no buttons.
    const Value loaded = LoadSettings();
    weaponsDesc = MainConfig.WeaponsEnabled ? loaded : Value::table();
    gui = eng::display::newGroup(sg_gui.get());
    gui->x = kGuiX;
    gui->y = kGuiY;
    makeShieldBar();
    makeButtons();
}

CWeaponManager::~CWeaponManager() { dispose(); }

void CWeaponManager::makeShieldBar() {
    pb = eng::display::newGroup(gui.get());
    pbHole = centreSprite(pb.get(), "Special/scale_hole.png", 34, 9, kBarX, kBarY);
    pbFill = centreSprite(pb.get(), "Special/scale_green.png", 12, 6, kBarX, kBarY);
    if (pbFill) pbFill->setSize(kBarWidth, 6);
    // Both ends use the same picture, so the left one is mirrored.
    pbLeft = centreSprite(pb.get(), "Special/scale_green2.png", 2, 6, kBarX - kBarWidth / 2, kBarY);
    if (pbLeft) pbLeft->xScale = -pbLeft->xScale;
    pbRight = centreSprite(pb.get(), "Special/scale_green2.png", 2, 6, kBarX + kBarWidth / 2, kBarY);
    pb->isVisible = false;
}

int CWeaponManager::charges(const std::string& name) const {
    const Value n = weaponsDesc[name]["count"];
    // Written as a negated comparison so that NaN counts as 0 too. Fractions round down: 2.7 gives
    // 2 charges and 0.5 gives none.
    if (!n.isNumber() || !(n.asNumber() > 0)) return 0;
    return int(std::floor(n.asNumber()));
}

std::string CWeaponManager::picture(const std::string& name, const char* suffix) const {
    // An entry without a usable picture stem keeps the stem of the shipped table.
    Value img = weaponsDesc[name]["img"];
    if (!img.isString() || img.asString().empty()) img = DefaultWeaponSettings()[name]["img"];
    return spritesPath + "Special/" + img.asString() + suffix;
}

void CWeaponManager::makeButtons() {
    float y = 0;
    for (const char* key : kOrder) {
        const std::string name = key;
        // A missing entry leaves no gap, because y moves on only after a button is made. All three
        // stand at 0, 50 and 100; without the shield the other two stand at 0 and 50.
        if (!weaponsDesc[name].isTable()) continue;
        CButton::Params p;
        p.img1w = p.img1h = p.img2w = p.img2h = kButtonSize;
        p.x = 0;
        p.y = y;
        p.displayGroup = gui.get();
        p.handle = life_.weak();
        if (charges(name) > 0) {
            p.imgFileName1 = picture(name, "_icon.png");
            p.imgFileName2 = picture(name, "_icon_active.png");
            // The guard ties the callback to life_, which dispose resets before it removes the
            // buttons.
            p.callback = life_.guard([this, name](CButton&, const Value&) { ActivateWeapon(name); });
        } else {
            p.imgFileName1 = picture(name, "_icon_zero.png");
            // A button without charges never arms its weapon; it only brings up the popup.
            p.callback = life_.guard([this](CButton&, const Value&) { GameLevel->showNoChargesPopup(); });
        }
        buttons[name] = CButton::create(p);
        // Made after the button, so that it draws on it, where the zero badge of the button's
        // picture without charges sits.
        if (const int n = charges(name); n > 0) {
            auto badge = std::make_unique<CCountBadge>(gui.get(), 0, y, n);
            labels[name] = badge->figures();
            badges_[name] = std::move(badge);
        }
        y += kButtonSize;
    }
    // The bar lies across a button: keep it in sight above the pictures.
    if (pb) pb->toFront();
}

void CWeaponManager::removeButtons() {
    // The map is emptied first, so code reached while a button is being disposed finds no old
    // buttons in it.
    auto old = std::move(buttons);
    buttons.clear();
    for (auto& [name, b] : old)
        if (b) b->dispose();
    labels.clear();
    badges_.clear();
}

void CWeaponManager::showArmedLook() {
    for (auto& [name, b] : buttons) {
        if (!b) continue;
        // A button without a second picture keeps showing its first, even if its weapon is the
        // armed one.
        const bool armed = name == activeWeapon && b->img2;
        if (b->img1) b->img1->isVisible = !armed;
        if (b->img2) b->img2->isVisible = armed;
    }
}

void CWeaponManager::ActivateWeapon(const std::string& name) {
    if (disposed_) return;
    if (name == "Shield") {
        // Shields add up: with 2000 ms left another one gives 7000 ms. The shield is spent here at
        // once and leaves an armed thumb or bomb armed.
        GameLevel->invulnerable = GameLevel->invulnerable > 0 ? GameLevel->invulnerable + kShieldMs : kShieldMs;
        DecreaseCount(name);
    } else {
        // Arming costs nothing. The charge goes when onTouch uses the weapon, so changing from
        // thumb to bomb loses none.
        activeWeapon = name;
    }
    showArmedLook();
}

void CWeaponManager::DecreaseCount(const std::string& name) {
    const Value entry = weaponsDesc[name];
    if (!entry.isTable()) return;
    const int n = std::max(charges(name) - 1, 0);
    entry.set("count", n);
    if (auto it = badges_.find(name); it != badges_.end()) {
        // At zero the button's picture brings its own badge.
        if (n > 0) it->second->setCount(n);
        else it->second->setVisible(false);
        if (pb) pb->toFront();
    }
    // The last charge turns the button into what makeButtons would build for an empty weapon, with
    // the zero picture and the popup.
    if (n == 0) {
        // The count check keeps operator[] from adding a null button for a name that has none.
        if (auto b = buttons.count(name) ? buttons[name] : nullptr) {
            b->SetImage(picture(name, "_icon_zero.png"), false);
            b->SetImage("", true);
            if (b->img1) b->img1->isVisible = true;
            b->callback = life_.guard([this](CButton&, const Value&) { GameLevel->showNoChargesPopup(); });
            if (pb) pb->toFront();
        }
    }
    if (!Save(kFile, weaponsDesc)) LogMessage(std::string("Weapons: could not write ") + kFile, PrintTypes::warning);
}

bool CWeaponManager::onTouch(const eng::TouchEvent& touch, TapEvent& e) {
    if (disposed_) return false;
    bool took = false;
    // The buttons come first, and each gets the touch. A touch that one of them takes never fires
    // the armed weapon, which stays armed.
    for (auto& [name, b] : buttons)
        if (b && b->onTouch(touch)) took = true;
    if (took || activeWeapon.empty()) return took;

    const std::string used = std::move(activeWeapon);
    // A moved-from string has no guaranteed content, so it is cleared to make sure nothing is
    // armed before the look is redrawn.
    activeWeapon.clear();
    showArmedLook();
    if (used == "Bomb") {
        auto bomb = CBomb::create(e.x, e.y, this);
        if (bomb->sprite && sg_bullet) sg_bullet->insert(bomb->sprite);
        bombs.push_back(std::move(bomb));
        // The bomb uses up the tap. The thumb instead leaves the result false and hands the caller
        // the changed tap, now piercing and with a radius of 100.
        took = true;
    } else if (used == "BigThumb") {
        e.radius = kThumbRadius;
        e.PierceShot = true;
        if (GameLevel->bm) GameLevel->bm->addLightning(e.x, e.y);
    }
    DecreaseCount(used);
    return took;
}

void CWeaponManager::onEnded(const eng::TouchEvent& touch) {
    if (disposed_) return;
    // A release may rebuild or dispose the buttons: walk a copy.
    std::vector<CButtonPtr> list;
    for (auto& [name, b] : buttons) list.push_back(b);
    for (auto& b : list)
        if (b) b->onEnded(touch);
}

void CWeaponManager::Update(double dt) {
    if (disposed_) return;
    const double s = GameLevel->invulnerable;
    if (pb) pb->isVisible = s > 0;
    if (s > 0) {
        // The bar shrinks towards its middle. At 2500 ms the width is 14, with the ends at 17 and
        // 31; above 5000 ms, after added shields, it stays at the full 28.
        const float w = float(std::min(s, kShieldMs) / kShieldMs * kBarWidth);
        if (pbFill) pbFill->setSize(w, 6);
        if (pbLeft) pbLeft->x = kBarX - w / 2;
        if (pbRight) pbRight->x = kBarX + w / 2;
    }
    // A blast may make the spawner call back into the level: walk a copy.
    auto list = bombs;
    for (auto& b : list) b->Update(dt);
}

void CWeaponManager::refreshButtons() {
    if (disposed_) return;
    // The file replaces the table in memory, so charges stored there since the last load show up
    // on the new buttons.
    const Value loaded = LoadSettings();
    weaponsDesc = MainConfig.WeaponsEnabled ? loaded : Value::table();
    removeButtons();
    makeButtons();
}

void CWeaponManager::dispose() {
    if (disposed_) return;
    disposed_ = true;
    // Cuts off the guarded callbacks before anything they use is taken down.
    life_.reset();
    removeButtons();
    pbHole.reset();
    pbFill.reset();
    pbLeft.reset();
    pbRight.reset();
    // The bar goes before gui, the group that contains it.
    removeDisplay(pb);
    removeDisplay(gui);
    auto list = std::move(bombs);
    bombs.clear();
    for (auto& b : list) b->dispose();
}
