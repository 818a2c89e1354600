#pragma once
// Base of every object the spawner owns (fruits, creatures, scenery): a numbered state, an
// optional path, the depth scale, shadow and life bar, hit tests, the reaction to a tap,
// death with its kill report, the split of a second-mode object and the silent escape.
//
// Objects are made through CEnemyFactory (shared pointers); the maker runs init() right
// after construction, where the sequences start and the handlers attach.
#include <memory>
#include <string>

#include "anim/CAnimObject.h"
#include "engine/Display.h"
#include "frame/Value.h"
#include "gameplay/CCurve.h"
#include "gameplay/TapEvent.h"
#include "gameplay/creatures/CreatureKind.h"

class CEnemyFactory;
class CGameLevel;
class IBulletMng;

// The construction arguments every class of the family reads.
struct EnemyArgs {
    std::string animName;
    CAnimFactory* animFactory = nullptr;
    double x = 0, y = 0;
    double animSpeed = 1;
    Value flip;                    // true: faces left
    std::string name;              // unique within the level
    CEnemyFactory* worm_fact = nullptr;
    IBulletMng* bullet_fact = nullptr;
    CGameLevel* gameLevel = nullptr;
    double speed = 0;              // path speed; 0: no path
    std::string defaultAnimation = "Move";
    Value params;                  // the object's own copy of its spawn parameters
    Value entry;                   // scenery only: its entry of the level table
    const CreatureKind* kind = nullptr;  // a creature's record (creatures/); none for scenery
};

class CEnemy : public CAnimObject, public CCurve::Owner {
public:
    // State numbers shared by the family.
    enum : int {
        kNormal = 1, kTurning = 2, kAppearFruit = 3, kAppear = 4, kAttack = 5,
        kFidget = 6, kHiding = 7, kHidden = 8, kDying = 50,
    };
    static constexpr double minScale = 0.4;  // at the top edge
    static constexpr double maxScale = 1.2;  // added per 320 points of height
    static constexpr float kShadowDrop = 70;  // points from the object down to its shadow at scale 1

    explicit CEnemy(const EnemyArgs& a);
    ~CEnemy() override;
    const char* className() const override { return "CEnemy"; }

    virtual void init();
    virtual void update(double dt);
    virtual void onTouch(TapEvent& e);
    virtual bool isTouched(const TapEvent& e) const;
    // True when the object keeps creatures from striking at that point (the cart).
    virtual bool blocksAttackAt(float x, float y) const { (void)x; (void)y; return false; }
    virtual void removeEventListeners();
    void dispose() override;

    void updateScale();
    // The depth scale as it shows on screen: curScale is divided by the picture scale,
    // since sprites carry double-size art at picture scale 2; pictures made at a logical
    // size (shadows, the life bar) and distances need it multiplied back.
    double depthScale() const;
    void initLifeBar();
    void redrawLifeBar();
    void removeLifeBar();
    void setPos(float x, float y) override;
    void setDefObjType();
    bool decrLife(double damage = 1);
    void onSDeath();
    void SelfDeath() override;
    void onSTurn();
    void SetSpriteDir(int dir) override;

    // CCurve::Owner
    eng::Point curvePosition() const override;
    eng::Point curveSize() const override;
    eng::Point curveScale() const override;

    bool isDisposed() const { return disposed_; }
    // The kind alone ("CFruit") and with its look ("CFruitaoApple"), as the live counts
    // compare them: its record's key, or its class name without one; set by init.
    const std::string& kindKey() const { return kindKey_; }
    const std::string& lookKey() const { return lookKey_; }

    int state = kNormal;
    double life = 1;
    bool death_add_anim = false;
    int objType = 0;
    int alphaDir = 1;
    std::unique_ptr<CCurve> moveCtrl;
    bool canMove = true;
    bool hasToTurn = false;
    Value soundSpawn = "";
    Value soundDeath = "";
    // The key a worm turns into while it changes; it counts for that key meanwhile. Set it
    // through setEnemyClassToSpawn, so that the spawner's live counts follow.
    std::string enemyClassToSpawn;
    void setEnemyClassToSpawn(const std::string& key);
    // Whether the spawner counts it among the live objects (see CEnemyFactory).
    bool countedOnScreen = false;
    std::shared_ptr<eng::Image> shadow;
    std::string nameOfClass;  // the settings key it was made from; also its damage key
    // Set on a worm by the fruit that released it, when that fruit dies.
    bool stopspawnAnimation = false;
    std::weak_ptr<CEnemy> child;  // the last object this one released

    std::string name;
    CEnemyFactory* worm_fact;
    IBulletMng* bullet_fact;
    const CreatureKind* kind;
    CGameLevel* gameLevel;
    CGameLevel* lvl;
    double speed;
    std::string defaultAnimation;
    Value params;

    eng::GroupPtr lifeBar;
    std::shared_ptr<eng::Rect> lb_bar;
    TransitionPtr lb_trans;
    double lbCellWidth = 0;
    double width = 0, height = 0;

protected:
    // Attaches a handler for the end of a pass of the sprite's sequence.
    template <class T>
    void onPassEndOf(void (T::*handler)()) {
        std::weak_ptr<CAnimObject> w = weak_from_this();
        addSpriteListener([w, handler](const eng::SpriteEvent& ev) {
            if (ev.phase == eng::SpriteEvent::Phase::Next) return;
            auto self = std::static_pointer_cast<T>(w.lock());
            if (self && !self->isDisposed()) ((*self).*handler)();
        });
    }
    void onEDeath();
    void onETurn();
    // Back to the facing it was made with: building its path may already have turned it.
    void faceAsMade() { spriteDir = madeFacing_; }

    bool disposed_ = false;
    std::string kindKey_;
    std::string lookKey_;
    int madeFacing_ = 1;  // spriteDir as the facing flag of its construction gave it
};

using CEnemyPtr = std::shared_ptr<CEnemy>;
