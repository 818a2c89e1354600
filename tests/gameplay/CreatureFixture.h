#pragma once
// Level 1 with a creature list of the test's own, the spawner's timer quiet, and the level's
// crack manager wrapped so that every strike is seen with the attacker's sprite at that moment.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/CBulletMng.h"
#include "gameplay/IBulletMng.h"
#include "tests/gameplay/LevelFixture.h"

struct SeenCrack {
    float x, y;
    std::string key;
};

// Passes everything on to the level's own crack manager.
class CrackRecorder : public IBulletMng {
public:
    explicit CrackRecorder(CGameLevel& level) : real_(std::make_shared<CBulletMng>(g_af.get(), level)) {}
    void update(double dt) override { real_->update(dt); }
    void onTouch(TapEvent& e) override { real_->onTouch(e); }
    void Pause() override { real_->Pause(); }
    void Resume() override { real_->Resume(); }
    void dispose() override { real_->dispose(); }
    void addLightning(float x, float y) override { real_->addLightning(x, y); }
    void addCrack(float x, float y, const std::string& key) override {
        cracks.push_back({x, y, key});
        if (onCrack) onCrack(cracks.back());
        real_->addCrack(x, y, key);
    }
    std::vector<SeenCrack> cracks;
    std::function<void(const SeenCrack&)> onCrack;

private:
    std::shared_ptr<CBulletMng> real_;
};

class CreatureFixture : public LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        IBulletMng::make = [this](CGameLevel& l) {
            auto r = std::make_shared<CrackRecorder>(l);
            recorder = r.get();
            return r;
        };
    }
    void TearDown() override {
        LevelFixture::TearDown();
        IBulletMng::make = nullptr;
    }

    static Value spawnNever(const char* flag = nullptr) {
        Value s = Value::table({{"minTime", 0}, {"maxTime", 0}});
        if (flag) s.set(flag, 1);
        return s;
    }
    static Value span(double a, double b) { return Value::table({{"minTime", a}, {"maxTime", b}}); }
    // A creature entry the spawner never makes on its own timer.
    static Value creature(const std::string& key, int quOnScreen, double speed, Value params,
                          const char* animName = nullptr) {
        params.set("Spawn", spawnNever());
        Value e = Value::table({{"nameOfClass", key}, {"quMax", 50}, {"quOnScreen", quOnScreen}, {"speed", speed},
                                {"Params", params}});
        if (animName) e.set("animName", animName);
        return e;
    }

    // Level 1 with only these spawn entries (fruits included when the test wants them),
    // started and past its countdown.
    void startWith(const Value& entries) {
        entry(1).set("enemies", entries);
        enterAndStart(1);
    }
    CEnemyPtr add(const std::string& key, float x, float y, const Value& facing = Value()) {
        auto e = spawner()->addEnemy(key, x, y, facing);
        EXPECT_NE(e, nullptr) << key;
        return e;
    }
    // Steps frame by frame until done() holds; false after maxMs of game time.
    bool stepUntil(const std::function<bool()>& done, double maxMs = 10000) {
        for (double t = 0; t < maxMs; t += 1000.0 / 60) {
            if (done()) return true;
            game->step();
        }
        return done();
    }
    static std::string sequenceOf(const CEnemyPtr& e) { return e->sprite ? e->sprite->sequence() : ""; }
    CEnemyPtr findKind(const char* kind) const {
        for (const auto& e : spawner()->objects())
            if (!e->isDisposed() && e->isKindOf(kind)) return e;
        return nullptr;
    }

    CrackRecorder* recorder = nullptr;
};
