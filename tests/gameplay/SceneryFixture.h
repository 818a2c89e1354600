#pragma once
// Level 1 shaped with scenery entries of a test's own and no spawns, running, with helpers to
// follow a scenery object's cycle frame by frame.
#include <functional>
#include <memory>
#include <string>

#include "gameplay/CBackGroundObj.h"
#include "tests/gameplay/LevelFixture.h"

class SceneryFixture : public LevelFixture {
protected:
    static constexpr double kBGObjPoints = 4123;  // the shared score table's scenery entry

    // Plays level 1 with these scenery entries (and additionalData), past its countdown.
    void play(const Value& backgroundObjects, const Value& additionalData = Value()) {
        setEasy(false);
        quiet();
        entry().set("endFruits", 1000);  // no win on the way
        entry().set("timeLimit", 1000);  // nor a loss
        entry().set("backgroundObjects", backgroundObjects);
        entry().set("additionalData", additionalData);
        enterAndStart();
    }

    template <class T = CBackGroundObj>
    std::shared_ptr<T> object(const std::string& name) const {
        auto obj = std::dynamic_pointer_cast<T>(spawner()->findByName(name));
        EXPECT_TRUE(obj) << name;
        return obj;
    }

    // The sequence a scenery object's sprite shows, without the object's own name.
    static std::string seq(const CEnemy& obj) {
        const std::string& s = obj.sprite->sequence();
        return s.rfind(obj.name, 0) == 0 ? s.substr(obj.name.size()) : "?" + s;
    }

    // Steps until `done` holds; the ms it took, or -1 after `maxMs`.
    double stepUntil(const std::function<bool()>& done, double maxMs = 20000) {
        const double start = game->engine().runMs();
        while (game->engine().runMs() - start < maxMs) {
            if (done()) return game->engine().runMs() - start;
            game->step();
        }
        return done() ? game->engine().runMs() - start : -1;
    }
    double untilState(const CEnemy& obj, int state, double maxMs = 20000) {
        return stepUntil([&] { return obj.state == state; }, maxMs);
    }

    // Timed objects have been counting since the level loaded: from idle, afresh.
    void restart(CBackGroundObj& obj) {
        ASSERT_GE(untilState(obj, CBackGroundObj::kIdle), 0);
        obj.idleTimer = 0;
    }

    double bgObjCount() const { return level()->recordsTable["BGObj"]["count"].asNumber(); }
    double bgObjScores() const { return level()->recordsTable["BGObj"]["scores"].asNumber(); }

    // The night garden's street lamp: Start (lit), Flicker, Fix, Finish; 50 by 110 points.
    static Value lamp(const char* cls, int type, const Value& actions, double idleTime = 0) {
        Value e = Value::table({{"spriteName", "aoLightSwitch"}, {"name", "aoLSLamp"}, {"x", 240}, {"y", 160},
                                {"idleTime", idleTime}, {"backObjType", type}, {"startAnimation", "Flicker"},
                                {"finishAnimation", actions}});
        if (cls) e.set("BGObjclass", cls);
        return e;
    }
};
