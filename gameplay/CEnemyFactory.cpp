/*
 * Turns the level's entries into spawn settings, makes objects from them and owns those objects
 * until they are removed. Each frame Update runs the timers and then the objects; timers, splits
 * and mutations all create through addEnemy, which picks the look, builds the parameters, runs
 * init and lists the object. Two tallies limit spawning: quCurrent counts creations against quMax,
 * and onScreen_ counts live objects against quOnScreen. Removal disposes of an object at once, but
 * while the list is being walked its slot stays until compact runs.
 */
#include "gameplay/CEnemyFactory.h"

#include <algorithm>

#include "anim/CAnimFactory.h"
#include "frame/BaseLib.h"
#include "frame/CCheatMode.h"
#include "frame/Globals.h"
#include "frame/MainConfig.h"
#include "gameplay/CBackGroundObj.h"
#include "gameplay/CBackGroundObjCart.h"
#include "gameplay/CBackGroundObjSwitcher.h"
#include "gameplay/CBackGroundObjectSet.h"
#include "gameplay/CGameLevel.h"
#include "gameplay/MathRandom.h"
#include "gameplay/creatures/Creatures.h"

namespace {

// The creatures' classes, from their records, and the scenery's.
std::map<std::string, CEnemyFactory::Maker>& registry() {
    // Built on first use, so it does not depend on the start-up order of other statics. emplace
    // keeps the first maker if a class name comes twice.
    static std::map<std::string, CEnemyFactory::Maker> r = [] {
        std::map<std::string, CEnemyFactory::Maker> m;
        for (const CreatureKind* c : creatures::all()) m.emplace(*c->className, *c->make);
        m.emplace("CBackGroundObj", creatures::made<CBackGroundObj>);
        m.emplace("CBackGroundObjectSet", creatures::made<CBackGroundObjectSet>);
        m.emplace("CBackGroundObjCart", creatures::made<CBackGroundObjCart>);
        m.emplace("CBackGroundObjSwitcher", creatures::made<CBackGroundObjSwitcher>);
        return m;
    }();
    return r;
}

bool easyMode() { return MainSettings["EasyMode"].truthy(); }

// A number, or a copy of a table of numbers, divided.
Value divided(const Value& v, double by) {
    if (v.isNumber()) return v.asNumber() / by;
    // Anything that is neither number nor table, such as nil, passes through unchanged.
    if (!v.isTable()) return v;
    // The copy keeps entries that are not numbers, and the source table is left untouched: {a = 4}
    // divided by 2 gives a new {a = 2}.
    Value out = v.copy(false);
    v.tablePtr()->forEach([&](const Key& k, const Value& x) {
        if (x.isNumber()) out.set(k, x.asNumber() / by);
    });
    return out;
}

// Lives in the per-look table or is the number itself.
double pickNumber(const Value& v, const std::string& spriteSet, double def) {
    if (v.isNumber()) return v.asNumber();
    // A look missing from the table falls back to the default as well.
    if (v.isTable()) return v[spriteSet].asNumber(def);
    return def;
}

}  // namespace

void CEnemyFactory::RegisterClass(const std::string& className, Maker make) {
    // An existing class is replaced; an empty maker takes the class out, after which HasClass is
    // false and addEnemy refuses it.
    if (make) registry()[className] = std::move(make);
    else registry().erase(className);
}

CEnemyFactory::Maker CEnemyFactory::FindClass(const std::string& className) {
    auto it = registry().find(className);
    return it == registry().end() ? Maker() : it->second;
}

bool CEnemyFactory::HasClass(const std::string& className) { return registry().count(className) != 0; }

CEnemyFactory::CEnemyFactory(double speed_, const Value& entries, const Value& bounds_, IBulletMng* bulletFactory_,
                             eng::Group* group, CGameLevel* level, const Value& backgroundObjects,
                             double animSpeed_, const Value& additionalData_)
    : speed(speed_),
      bounds(bounds_.isTable() ? bounds_ : Value::table()),
      animSpeed(animSpeed_),
      additionalData(additionalData_),
      gameLevel(level),
      bulletFactory(bulletFactory_),
      helpPopups(entries["helpPopups"]),
      backObj(backgroundObjects) {
    if (level) kills = level->kills;
    (void)group;  // objects go to the enemy layer in any case
    if (additionalData["BGswitcher"].asBool(false)) makeLightOverlays();
    // Settings come before scenery: scenery objects are created and run init inside this
    // constructor, and a factory they ask must already know its keys.
    takeEntries(entries);
    buildScenery();
    if (MainConfig.DebugMode) {
        CCheatMode::addDelegate(this);
        // Remembered apart from DebugMode, so dispose unregisters exactly when this constructor
        // registered, even if the setting has changed since.
        debugDelegate_ = true;
    }
}

// The light switch's overlays: outside every layer, so above everything, hidden at first.
void CEnemyFactory::makeLightOverlays() {
    switcherOnImg = newImageRectx2(spritesPath + "Shadow.png", 480, 320);
    switcherOffImg = newImageRectx2(spritesPath + "Darkness.png", 480, 320);
    for (auto& img : {switcherOnImg, switcherOffImg}) {
        if (!img) continue;
        img->setReferencePoint(eng::RefPoint::TopLeft);
        img->x = 0;
        img->y = 0;
        img->isVisible = false;
    }
}

// One setting per key, in list order (a later entry replaces an earlier one of its key),
// leaving out the entries of the other difficulty.
void CEnemyFactory::takeEntries(const Value& entries) {
    const bool easy = easyMode();
    const size_t n = entries.length();
    // Value lists count from 1, here and in the other loops over level data.
    for (size_t i = 1; i <= n; ++i) {
        const Value entry = entries[int(i)];
        const std::string mode = entry["gameMode"].asString();
        // An entry with neither of these modes is taken in both difficulties.
        if ((mode == "easy" && !easy) || (mode == "hard" && easy)) continue;
        SpawnSetting s = makeSetting(entry);
        preloadLooks(s);
        enemiesSettings[entry["nameOfClass"].asString()] = std::move(s);
    }
}

void CEnemyFactory::preloadLooks(const SpawnSetting& s) const {
    // The sheets are loaded while the level is set up, so the first object of a look does not have
    // to wait for its picture.
    if (!g_af) return;
    if (!s.animName.empty()) g_af->loadSpriteSet(s.animName, animsPath + s.animName + ".png");
    for (const auto& a : s.animNames) g_af->loadSpriteSet(a, animsPath + a + ".png");
}

void CEnemyFactory::buildScenery() {
    const size_t n = backObj.length();
    for (size_t i = 1; i <= n; ++i) {
        const Value entry = backObj[int(i)];
        const std::string set = entry["spriteName"].asString();
        if (g_af) g_af->loadSpriteSet(set, animsPath + set + ".png");
        addBackGroundObject(entry);
    }
}

CEnemyFactory::~CEnemyFactory() { dispose(); }

namespace {

// Easy mode: slower paths and animations, longer times; copies, so the level table stays as
// it is for the next play. Blocks inside a look's own block are not scaled.
void slowForEasyMode(CEnemyFactory::SpawnSetting& s) {
    // Speeds are divided and times multiplied: with a multiplier of 2, speed 100 becomes 50 and a
    // minTime of 3 becomes 6. A per-look table is scaled entry by entry.
    s.speed = divided(s.speed, MainConfig.timeMultiplierEasyMode);
    s.animSpeed = divided(s.animSpeed, MainConfig.timeMultiplierEasyModeAnim);
    const double m = MainConfig.timeMultiplierEasyMode;
    // Params must be a table here, as its table pointer is used unchecked; makeSetting sees to
    // that.
    s.Params.tablePtr()->forEach([&](const Key&, const Value& block) {
        if (!block.isTable()) return;
        if (block["minTime"].isNumber()) block.set("minTime", block["minTime"].asNumber() * m);
        if (block["maxTime"].isNumber()) block.set("maxTime", block["maxTime"].asNumber() * m);
    });
}

// The timer starts at a random point of its span, or stands for good when minTime is 0.
CEnemyFactory::SpawnTimer spawnTimerOf(const Value& block) {
    CEnemyFactory::SpawnTimer t;
    t.minTime = block["minTime"].asNumber(0);
    // Without a maxTime the span has no width: minTime 3 alone gives 3 each time. Without a
    // minTime there is no timer, and such a key is made only on request.
    t.maxTime = block["maxTime"].asNumber(t.minTime);
    t.current = t.minTime == 0 ? 0 : mathRandom(t.minTime, t.maxTime);
    t.onlyFromFruits = block["onlyFromFruits"].asNumber() == 1;
    t.onlyIndep = block["onlyIndep"].asNumber() == 1;
    t.onlyScrew = block["onlyScrew"].asNumber() == 1;
    return t;
}

// The key's kind chooses the class; the entry's animName, or its sprites, or the kind's
// looks, the looks.
void chooseClassAndLooks(CEnemyFactory::SpawnSetting& s, const std::string& key, const Value& entry) {
    const CreatureKind* kind = creatures::ofKey(key);
    // An unknown key leaves className empty, and addEnemy then refuses to create it.
    if (!kind) return;
    s.kind = kind;
    s.className = *kind->className;
    const Value sp = entry["sprites"];
    // A key of this sort has one fixed look: the entry's sprite if it is a string, else the first
    // look of the kind. The entry's animName is not read.
    if (*kind->keys == creatures::Keys::Alone) {
        s.animName = sp.isString() ? sp.asString() : std::string(*kind->looks->front().set);
        return;
    }
    if (entry["animName"].isString()) {
        s.animName = entry["animName"].asString();
        return;
    }
    if (sp.isString()) s.animNames.push_back(sp.asString());
    else if (sp.isTable())
        for (size_t i = 1; i <= sp.length(); ++i) s.animNames.push_back(sp[int(i)].asString());
    // Reached with no look named in the entry: each look of the kind becomes a candidate, and
    // pickLook draws one per object.
    if (s.animNames.empty())
        for (const creatures::Look& l : *kind->looks) s.animNames.emplace_back(*l.set);
}

}  // namespace

CEnemyFactory::SpawnSetting CEnemyFactory::makeSetting(const Value& entry) const {
    SpawnSetting s;
    s.quMax = entry["quMax"].asInt(0);
    s.quOnScreen = entry["quOnScreen"].asInt(0);
    // Missing values take the factory's defaults before the easy-mode step, so defaults are slowed
    // like values given in the entry.
    s.speed = entry["speed"].isNil() ? Value(speed) : entry["speed"];
    s.animSpeed = entry["animSpeed"].isNil() ? Value(animSpeed) : entry["animSpeed"];
    // A deep copy, because easy mode writes into the nested blocks.
    s.Params = entry["Params"].isTable() ? entry["Params"].copy(true) : Value::table();
    if (easyMode()) slowForEasyMode(s);
    // Read after the easy-mode step, so the timer starts from the lengthened times.
    s.SpawnTime = spawnTimerOf(s.Params["Spawn"]);
    chooseClassAndLooks(s, entry["nameOfClass"].asString(), entry);
    return s;
}

CEnemyFactory::SpawnSetting* CEnemyFactory::setting(const std::string& key) {
    // Callers get null for an unknown key and must check for it.
    auto it = enemiesSettings.find(key);
    return it == enemiesSettings.end() ? nullptr : &it->second;
}

Value CEnemyFactory::settingParams(const std::string& key) const {
    auto it = enemiesSettings.find(key);
    return it == enemiesSettings.end() ? Value() : it->second.Params;
}

void CEnemyFactory::Update(double dt) {
    if (disposed_) return;
    // Timers go first, so an object spawned here gets its first update in the same frame. Making
    // one can end the level, hence the second test of disposed_.
    runSpawnTimers(dt);
    if (disposed_) return;
    updateObjects(dt);
}

// A timer counts down only while the key may have more objects, and when it has run out
// waits, not renewed, until the key may have one made by the spawner.
void CEnemyFactory::runSpawnTimers(double dt) {
    for (auto& [key, s] : enemiesSettings) {
        SpawnTimer& t = s.SpawnTime;
        if (t.minTime == 0) continue;
        // With quMax 10 and quOnScreen 2, the countdown stands still while two are alive, and
        // after the tenth creation it stops until one is given back.
        if (s.quCurrent >= s.quMax || getQuEnemiesByTypeOnScreen(key) >= s.quOnScreen) continue;
        t.current -= dt;
        // This adds the source rules to the limits: a key marked onlyFromFruits or onlyScrew runs
        // out here but waits for good.
        if (t.current < 0 && CanAddEnemy(key, "indep")) {
            float x = 0, y = 0;
            getNewFruitPosition(false, x, y);
            addEnemy(key, x, y);
            // The factory may have been disposed of by the new object's popup or set-up, so the
            // walk over the settings ends here.
            if (disposed_) return;
            t.current = mathRandom(t.minTime, t.maxTime);
        }
    }
}

// Objects made during the walk wait for the next frame; one removed during it is skipped.
void CEnemyFactory::updateObjects(double dt) {
    // A counter and not a flag, since a walk can start inside another one; only the outermost lets
    // compact erase.
    ++walking_;
    const size_t n = enemies.size();
    for (size_t i = 0; i < n && !disposed_; ++i) {
        // A pointer of its own, not a reference: update may add objects and so move the vector's
        // storage, or drop the list's pointer to this object.
        CEnemyPtr e = enemies[i];
        if (e->isDisposed() || e->state == CEnemy::kDying) continue;
        e->update(dt);
    }
    --walking_;
    compact();
}

void CEnemyFactory::onTouch(TapEvent& e) {
    if (disposed_) return;
    ++walking_;
    // Newest first; copies made by this tap are behind the snapshot's end.
    const size_t n = enemies.size();
    for (size_t i = n; i-- > 0 && !disposed_;) {
        // This walk does not clear ObjectWasClicked, so the caller must do so before a new tap;
        // left set, it stops an ordinary tap before the first object.
        if (ObjectWasClicked && !e.PierceShot) break;
        CEnemyPtr obj = enemies[i];
        if (obj->isDisposed() || obj->state == CEnemy::kDying) continue;
        obj->onTouch(e);
    }
    --walking_;
    compact();
}

void CEnemyFactory::Pause() {
    for (const auto& e : enemies)
        if (!e->isDisposed()) e->Pause();
}

void CEnemyFactory::Resume() {
    for (const auto& e : enemies)
        if (!e->isDisposed()) e->Resume();
}

void CEnemyFactory::dispose() {
    if (disposed_) return;
    // Set before the teardown, so that Update, onTouch and addEnemy refuse calls made by objects
    // while they are being disposed of.
    disposed_ = true;
    if (debugDelegate_) CCheatMode::removeDelegate(this);
    for (auto* img : {&switcherOnImg, &switcherOffImg}) {
        if (*img) {
            (*img)->removeSelf();
            img->reset();
        }
    }
    // Walk a copy: an object's dispose must not change the list under us.
    auto all = std::move(enemies);
    enemies.clear();
    for (auto& e : all) e->dispose();
}

bool CEnemyFactory::DoesEnemiesCanAttack(float x, float y) const {
    // Nothing may strike while the level is still loading, whatever stands at that point.
    if (gameLevel && gameLevel->isLoading) return false;
    for (const auto& e : enemies)
        if (!e->isDisposed() && e->blocksAttackAt(x, y)) return false;
    return true;
}

void CEnemyFactory::ReInitEnemySettings(const Value& entries) {
    // Keys absent from the new entries keep their settings but get no place on screen, so
    // CanAddEnemy refuses them while their live objects play on. Listed keys are replaced below,
    // which also draws a new timer.
    for (auto& [key, s] : enemiesSettings) s.quOnScreen = 0;
    const size_t n = entries.length();
    for (size_t i = 1; i <= n; ++i) {
        const Value entry = entries[int(i)];
        enemiesSettings[entry["nameOfClass"].asString()] = makeSetting(entry);
    }
}

bool CEnemyFactory::CanAddEnemy(const std::string& key, const std::string& source) const {
    auto it = enemiesSettings.find(key);
    if (it == enemiesSettings.end()) return false;
    const SpawnSetting& s = it->second;
    // Each flag shuts out the two other sources, so two flags set together refuse "indep", "fruit"
    // and "screw" alike.
    if (s.SpawnTime.onlyFromFruits && (source == "indep" || source == "screw")) return false;
    if (s.SpawnTime.onlyIndep && (source == "fruit" || source == "screw")) return false;
    if (s.SpawnTime.onlyScrew && (source == "indep" || source == "fruit")) return false;
    return s.quMax > s.quCurrent && s.quOnScreen > getQuEnemiesByTypeOnScreen(key);
}

CEnemyPtr CEnemyFactory::addEnemy(const std::string& key, float x, float y, const Value& facing,
                                  const std::string& sequence, const Value& params, CEnemy* parent) {
    // The limits are not checked here: callers that must respect them ask CanAddEnemy first, while
    // splits and mutations come straight in. The result is null for a disposed factory, an unknown
    // key, or a class without a maker.
    if (disposed_) return nullptr;
    if (helpPopups.isTable() && helpPopups[key].isString() && gameLevel)
        gameLevel->ShowHelpPopup(helpPopups[key].asString());
    SpawnSetting* s = setting(key);
    if (!s) return nullptr;
    const std::string look = pickLook(*s);
    if (s->className.empty() || !HasClass(s->className)) return nullptr;

    // The running number makes the name unique: with key CFruit as the twelfth creation it is
    // CFruit12. It is not taken back if the maker returns null.
    ++enemiesAdded;
    EnemyArgs a;
    a.animName = look;
    a.animFactory = g_af.get();
    a.x = x;
    a.y = y;
    a.animSpeed = pickNumber(s->animSpeed, look, animSpeed);
    a.flip = facing;
    a.name = key + std::to_string(enemiesAdded);
    a.worm_fact = this;
    a.bullet_fact = bulletFactory;
    a.gameLevel = gameLevel;
    a.kind = s->kind;
    a.speed = pickNumber(s->speed, look, speed);
    a.defaultAnimation = sequence.empty() ? "Move" : sequence;
    a.params = paramsFor(*s, key, look, params);
    CEnemyPtr obj = registry()[s->className](a);
    if (!obj) return nullptr;
    // Set before init, so that a class's set-up can already look up its settings by this key.
    obj->nameOfClass = key;
    obj->init();
    s = setting(key);  // the object's set-up may have asked the factory for things
    if (s) ++s->quCurrent;
    if (parent) parent->child = obj;
    enemies.push_back(obj);
    // Comes after init, which sets the keys it files under. An object that was disposed of or
    // began dying during init is not counted.
    countOnScreen(*obj);
    // Made while the level stands still (a help picture opened for this very key).
    if (gameLevel && gameLevel->GameIsPaused) obj->Pause();
    return obj;
}

std::string CEnemyFactory::pickLook(const SpawnSetting& s) const {
    if (!s.animName.empty() || s.animNames.empty()) return s.animName;
    // For three looks the draw runs from 1 to 3 and gives index 0 to 2.
    return s.animNames[size_t(mathRandom(1, double(s.animNames.size())) - 1)];
}

Value CEnemyFactory::paramsFor(SpawnSetting& s, const std::string& key, const std::string& look,
                               const Value& given) const {
    Value source = given;
    // Nil or the number 0 means no parameters were given. The block named after the look then wins
    // over the key's whole Params.
    if (source.isNil() || (source.isNumber() && source.asNumber() == 0))
        source = s.Params[look].isTable() ? s.Params[look] : s.Params;
    // Each object gets a deep copy, so changes to its parameters reach neither the settings nor
    // its siblings.
    Value copy = source.isTable() ? source.copy(true) : Value::table();
    // Second mode (it splits when its life runs out), unless the parameters say what it is:
    // sure when no ordinary creation is left, else even odds, while second-mode places last.
    if (copy["objType"].isNil()) {
        const int m = s.Params["secondMode"]["quMax"].asInt(0);
        if (m != 0 && s.quCurrentSecMode < m) {
            // With quMax 10 and m 3, seven places are ordinary. After seven ordinary creations 10
            // - 3 - 7 = 0, so the rest are sure to be second mode; after four it is 3, and the
            // draw decides.
            const bool sure = s.quMax - m - (s.quCurrent - s.quCurrentSecMode) <= 0;
            if (sure || mathRandom(1, 2) == 1) {
                copy.set("objType", 1);
                ++s.quCurrentSecMode;
            }
        }
    }
    // SelfDeath reads the key back from here to return the creation.
    copy.set("nameOfClass", key);
    return copy;
}

void CEnemyFactory::getNewFruitPosition(bool avoid, float& x, float& y) const {
    const double top = bounds["top"].asNumber(), bottom = bounds["bottom"].asNumber();
    const double left = bounds["left"].asNumber(), right = bounds["right"].asNumber();
    auto draw = [&] {
        // The low x limit comes from the right margin and the high one from the left.
        x = float(mathRandom(right + 35, screenX - left - 35));
        // With zero margins the point keeps 35 from the top and 70 from the bottom.
        y = float(mathRandom(top + 35, screenY - bottom - 70));
    };
    if (!avoid) {
        draw();
        return;
    }
    // After twenty crowded draws the search gives up and returns (-1, -1), so a caller that passes
    // avoid must test for that before using the point.
    for (int attempt = 0; attempt < 20; ++attempt) {
        draw();
        bool free = true;
        for (const auto& e : enemies) {
            if (e->isDisposed() || e->state == CEnemy::kDying || !e->isKindOf("CFruit") || !e->sprite) continue;
            const float w = e->sprite->width(), h = e->sprite->height();
            // The distance kept is a full width and height from the other's position: a fruit 40
            // wide at x 100 blocks x between 60 and 140, if y is too close as well.
            if (x > e->posX - w && x < e->posX + w && y > e->posY - h && y < e->posY + h) {
                free = false;
                break;
            }
        }
        if (free) return;
    }
    x = -1;
    y = -1;
}

int CEnemyFactory::getQuEnemiesByTypeOnScreen(const std::string& key) const {
    // The key may be a kind, a kind with its look, or the key an object is turning into; no walk
    // over the list is needed.
    auto it = onScreen_.find(key);
    return it == onScreen_.end() ? 0 : it->second;
}

void CEnemyFactory::addToCounts(const CEnemy& e, int delta) {
    // Each distinct key once, as the count compares the key with each of them.
    const std::string* keys[] = {&e.kindKey(), &e.lookKey(), &e.enemyClassToSpawn};
    for (int i = 0; i < 3; ++i) {
        if (keys[i]->empty() || (i > 0 && *keys[i] == *keys[0]) || (i > 1 && *keys[i] == *keys[1])) continue;
        onScreen_[*keys[i]] += delta;
    }
}

void CEnemyFactory::countOnScreen(CEnemy& e) {
    // The flag makes a repeated call harmless, and dying or disposed objects do not come back into
    // the counts.
    if (e.countedOnScreen || e.isDisposed() || e.state == CEnemy::kDying) return;
    e.countedOnScreen = true;
    addToCounts(e, 1);
}

void CEnemyFactory::uncountOnScreen(CEnemy& e) {
    // Both death and dispose call this, and the second call must not take the count down again.
    // The keys must be the same as when the object was counted.
    if (!e.countedOnScreen) return;
    e.countedOnScreen = false;
    addToCounts(e, -1);
}

CEnemyPtr CEnemyFactory::findByName(const std::string& name) const {
    for (const auto& e : enemies)
        if (!e->isDisposed() && e->name == name) return e;
    return nullptr;
}

void CEnemyFactory::mutateEnemy(const std::string& name, const std::string& key) {
    float x = 0, y = 0;
    if (CEnemyPtr e = findByName(name)) {
        // The position is taken before the removal, so the new object stands where the old one
        // was. The old one goes without a kill report, and the new one uses up a creation of its
        // own key.
        x = float(e->posX);
        y = float(e->posY);
        remove(e);
    }
    addEnemy(key, x, y);
}

void CEnemyFactory::removeEnemy(const std::string& name) {
    if (CEnemyPtr e = findByName(name)) remove(e);
}

void CEnemyFactory::remove(const CEnemyPtr& e) {
    e->dispose();
    // Erasing during a walk would shift the objects behind it and break the index in use, so the
    // disposed object keeps its slot for now.
    if (walking_ > 0) {
        needCompact_ = true;
        return;
    }
    // Callers get e from findByName and hold it themselves, so it is in the list and outlives the
    // erase.
    enemies.erase(std::find(enemies.begin(), enemies.end(), e));
}

void CEnemyFactory::compact() {
    // Called at the end of each walk; an inner walk leaves the work, and needCompact_, to the
    // outer one.
    if (walking_ > 0 || !needCompact_) return;
    needCompact_ = false;
    std::erase_if(enemies, [](const CEnemyPtr& e) { return e->isDisposed(); });
}

void CEnemyFactory::preRemoveEnemy(const KillKind& kind, const std::string& spriteSet) {
    reportKill(kills, {kind, spriteSet});
}

void CEnemyFactory::giveBackCreation(const std::string& key) {
    if (SpawnSetting* s = setting(key)) {
        // An escaped object no longer counts against quMax, so the spawner may make another in its
        // place. The result is held at zero.
        s->quCurrent = std::max(0, s->quCurrent - 1);
        s->quCurrentSecMode = std::max(0, s->quCurrentSecMode - 1);
    }
}

CEnemyPtr CEnemyFactory::addBackGroundObject(const Value& entry, const std::string& className) {
    if (entry["complicated"].asBool(false)) {
        // A composite makes several objects, so there is no single one to return; callers must not
        // take this null for a failure.
        addComposite(entry);
        return nullptr;
    }
    std::string cls = className;
    // The class named by the caller comes first, then the entry's own, then plain scenery.
    if (cls.empty()) cls = entry["BGObjclass"].isString() ? entry["BGObjclass"].asString() : "CBackGroundObj";
    if (!HasClass(cls)) return nullptr;
    EnemyArgs a;
    a.animName = entry["spriteName"].asString();
    a.animFactory = g_af.get();
    a.x = entry["x"].asNumber();
    a.y = entry["y"].asNumber();
    a.animSpeed = speed;
    a.flip = true;
    a.name = entry["name"].asString();
    a.worm_fact = this;
    a.bullet_fact = bulletFactory;
    a.gameLevel = gameLevel;
    // Speed 0 means init builds no path, so scenery stays where the entry puts it.
    a.speed = 0;
    a.defaultAnimation = "Start";
    // For scenery params is the idle time and not a table, so the base class reads no life bar,
    // death or objType settings from it.
    a.params = entry["idleTime"].isNil() ? Value(0) : entry["idleTime"];
    a.entry = entry;
    CEnemyPtr obj = registry()[cls](a);
    if (!obj) return nullptr;
    obj->init();
    // Scenery shares the list with creatures, and so gets their updates, taps, pauses and
    // disposal, but it uses up no creation of any spawn setting.
    enemies.push_back(obj);
    countOnScreen(*obj);
    return obj;
}

// The parts first, then the main object (the part with a class of its own; of several, the
// last) with the parts handed to it.
void CEnemyFactory::addComposite(const Value& entry) {
    Value parts = Value::table();
    Value main;
    const Value objects = entry["objects"];
    for (size_t i = 1; i <= objects.length(); ++i) {
        const Value sub = objects[int(i)];
        if (sub["BGObjclass"].isString()) {
            // A copy: the level's table outlives the level and is read again by the next one.
            main = sub.copy(false);
            continue;
        }
        // Scenery parts are kept alive by the list; the main object only names them.
        if (CEnemyPtr part = addBackGroundObject(sub)) parts.set(int(parts.length() + 1), part->name);
    }
    // Without a part that has its own class, the parts stand alone and no main object is made.
    if (main.isTable()) {
        main.set("objects", parts);
        addBackGroundObject(main, main["BGObjclass"].asString());
    }
}

void CEnemyFactory::finishedBGObjAnimation(const std::string& message) {
    if (!switcherOnImg && !switcherOffImg) return;
    const bool dark = message == "switcherOff";
    // Other messages leave the overlays as they are. Of the two known ones, each shows one overlay
    // and hides the other.
    if (message != "switcherOff" && message != "switcherOn") return;
    if (switcherOffImg) switcherOffImg->isVisible = dark;
    if (switcherOnImg) switcherOnImg->isVisible = !dark;
}

void CEnemyFactory::ChangeMaxQuEnemies(const std::string& key, int delta) {
    // Changes how many may be alive at once, not the total quMax. A limit of 1 with delta -3
    // becomes 0, and an unknown key is ignored.
    if (SpawnSetting* s = setting(key)) s->quOnScreen = std::max(0, s->quOnScreen + delta);
}
