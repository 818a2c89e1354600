#pragma once
// The level's spawner and the owner of every fruit, creature and scenery object in play.
// Keeps one spawn setting per settings key (quotas and a spawn timer), makes objects on its
// own timer and on request (worm releases, transformations, splits), updates them each
// frame and hands them taps from the newest to the oldest.
//
// Objects are removed from inside their own updates and sprite events; while the list is
// being walked a removal only marks the object, and the list is compacted after the walk.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Display.h"
#include "frame/CCheatMode.h"
#include "frame/Value.h"
#include "gameplay/CEnemy.h"
#include "gameplay/Kill.h"
#include "gameplay/TapEvent.h"

class CGameLevel;
class IBulletMng;

class CEnemyFactory : public CCheatDelegate {
public:
    using Maker = std::function<CEnemyPtr(const EnemyArgs&)>;

    // A key's own spawn timer, from the "Spawn" block of its parameters, and the sources
    // allowed to make its objects.
    struct SpawnTimer {
        double minTime = 0, maxTime = 0;  // minTime 0: the timer never spawns the key
        double current = 0;               // ms until the next spawn
        bool onlyFromFruits = false, onlyIndep = false, onlyScrew = false;
    };

    struct SpawnSetting {
        int quMax = 0;
        int quCurrent = 0;
        int quCurrentSecMode = 0;
        int quOnScreen = 0;
        Value speed;       // a number, or a table from sprite set to number
        Value animSpeed;
        Value Params;      // the factory's own deep copy of the entry's
        SpawnTimer SpawnTime;
        const CreatureKind* kind = nullptr;  // the key's kind (creatures/); none: quotas only
        std::string className;  // the class made for the key (its kind's); empty: quotas only
        std::string animName;   // its one look, or
        std::vector<std::string> animNames;  // the looks one is picked from at each creation
    };

    // The classes known by name, made by the spawner's keys and the scenery entries: the
    // creature kinds' (from their records) and the scenery's. A registered maker replaces
    // the class of that name (tests put stand-ins in); an empty maker takes it out.
    static void RegisterClass(const std::string& className, Maker make);
    static bool HasClass(const std::string& className);
    static Maker FindClass(const std::string& className);

    CEnemyFactory(double speed, const Value& enemies, const Value& bounds, IBulletMng* bulletFactory,
                  eng::Group* group, CGameLevel* level, const Value& backgroundObjects, double animSpeed,
                  const Value& additionalData);
    ~CEnemyFactory() override;
    CEnemyFactory(const CEnemyFactory&) = delete;
    CEnemyFactory& operator=(const CEnemyFactory&) = delete;

    void Update(double dt);
    void onTouch(TapEvent& e);
    void Pause();
    void Resume();
    void dispose();

    bool DoesEnemiesCanAttack(float x, float y) const;
    void ReInitEnemySettings(const Value& entries);
    bool CanAddEnemy(const std::string& key, const std::string& source) const;
    // params nil or 0: the key's own; sequence empty: "Move"; facing nil: faces right.
    CEnemyPtr addEnemy(const std::string& key, float x, float y, const Value& facing = Value(),
                       const std::string& sequence = "", const Value& params = Value(), CEnemy* parent = nullptr);
    void getNewFruitPosition(bool avoid, float& x, float& y) const;
    // Live objects counted for a key: not dying, and the key is their kind, their kind and
    // look, or what they turn into. Kept as objects come, change and go.
    int getQuEnemiesByTypeOnScreen(const std::string& key) const;
    // From the objects: one starts or stops counting (idempotent each way).
    void countOnScreen(CEnemy& e);
    void uncountOnScreen(CEnemy& e);
    void mutateEnemy(const std::string& name, const std::string& key);
    void removeEnemy(const std::string& name);
    // An object's kill report, published on the level's kill channel.
    void preRemoveEnemy(const KillKind& kind, const std::string& spriteSet);
    CEnemyPtr addBackGroundObject(const Value& entry, const std::string& className = "");
    void finishedBGObjAnimation(const std::string& message);
    void ChangeMaxQuEnemies(const std::string& key, int delta) override;

    // For the objects: the key's own parameter table (nil without a setting), and one
    // creation given back by an escaping copy.
    Value settingParams(const std::string& key) const;
    bool hasSetting(const std::string& key) const { return enemiesSettings.count(key) != 0; }
    void giveBackCreation(const std::string& key);
    SpawnSetting* setting(const std::string& key);

    // Live objects, oldest first (removed ones are gone once a walk ends).
    const std::vector<CEnemyPtr>& objects() const { return enemies; }
    CEnemyPtr findByName(const std::string& name) const;

    double speed;
    Value bounds;
    double animSpeed;
    Value additionalData;
    CGameLevel* gameLevel;
    IBulletMng* bulletFactory;
    Value helpPopups;
    KillChannel kills;  // the level's
    Value backObj;
    std::map<std::string, SpawnSetting> enemiesSettings;
    int screenX = 480, screenY = 360;
    int enemiesAdded = 0;
    std::shared_ptr<eng::Image> switcherOnImg, switcherOffImg;

private:
    SpawnSetting makeSetting(const Value& entry) const;
    void makeLightOverlays();
    void takeEntries(const Value& entries);
    void preloadLooks(const SpawnSetting& s) const;
    void buildScenery();
    void addComposite(const Value& entry);
    void runSpawnTimers(double dt);
    void updateObjects(double dt);
    // The look of a new object of the setting, and the parameters it gets: the given ones,
    // or the setting's (its look's own block when it has one), with the second-mode roll.
    std::string pickLook(const SpawnSetting& s) const;
    Value paramsFor(SpawnSetting& s, const std::string& key, const std::string& look, const Value& given) const;
    void compact();
    void remove(const CEnemyPtr& e);

    void addToCounts(const CEnemy& e, int delta);

    std::vector<CEnemyPtr> enemies;
    std::unordered_map<std::string, int> onScreen_;
    int walking_ = 0;      // > 0 while the list is being walked
    bool needCompact_ = false;
    bool disposed_ = false;
    bool debugDelegate_ = false;
};
