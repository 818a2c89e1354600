#pragma once
// The level's screen effects: the cracks that creatures' strikes leave on the glass (with
// the damage of the strike's key, unless the shield runs), the splash of a thumb strike or
// of a tapped thrown object, and the thrown objects themselves.
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.h"
#include "gameplay/IBulletMng.h"
#include "gameplay/Kill.h"

class CAnimFactory;
class CBullet;
class CGameLevel;
class CLightning;

class CBulletMng : public IBulletMng {
public:
    static constexpr float kMargin = 23;      // of a target from the edges and from a crack
    static constexpr double kRotTime = 700;   // a thrown object's flight
    static constexpr int kMaxRejects = 2000;  // targets drawn before one is taken anyway
    static constexpr float kCrackSize = 80;   // half the crack pictures' natural 160

    CBulletMng(CAnimFactory* animFactory, CGameLevel& level);
    ~CBulletMng() override;
    CBulletMng(const CBulletMng&) = delete;
    CBulletMng& operator=(const CBulletMng&) = delete;

    void addCrack(float x, float y, const std::string& key) override;
    void addLightning(float x, float y) override;
    void update(double dt) override;
    void onTouch(TapEvent& e) override;
    void Pause() override;
    void Resume() override;
    bool canShot() const { return true; }
    // Throws an object from (x, y) at a random free point; `scale` is not used.
    void shot(float x, float y, double scale = 1);
    // No crack lies closer than the margin in both x and y.
    bool isCoordValid(float x, float y) const;
    void dispose() override;

    CAnimFactory* animFactory = nullptr;
    CGameLevel* gl = nullptr;
    KillChannel kills;  // the level's, for the objects it throws
    std::vector<std::shared_ptr<eng::Image>> cracks;
    std::vector<std::shared_ptr<CBullet>> bullets;
    std::vector<std::shared_ptr<CLightning>> lightenings;
    float minX = kMargin, minY = kMargin;
    float maxX = eng::kScreenW - kMargin, maxY = eng::kScreenH - kMargin;
    double rotTime = kRotTime;

private:
    bool disposed_ = false;
};
