#include "devtools/balance/LevelRun.h"

#include <algorithm>
#include <sstream>

#include "devtools/balance/Bot.h"
#include "devtools/balance/Profile.h"
#include "devtools/balance/Sight.h"
#include "engine/Ads.h"
#include "frame/AdTable.h"
#include "frame/CGameStateManager.h"
#include "frame/Globals.h"
#include "frame/Serializer.h"
#include "gameplay/CGS_Gameplay.h"
#include "gameplay/CGameLevel.h"
#include "gameplay/CWeaponManager.h"
#include "screens/LevelScore.h"
#include "tests/support/game/GameHarness.h"

namespace balance {

namespace {

// Longest a run may take past its clock; a level on health has no clock.
constexpr double kSpareMs = 30000;
constexpr double kHealthLevelMs = 15 * 60000;

CGameLevel* levelInPlay() {
    auto* gp = gsMgr ? dynamic_cast<CGS_Gameplay*>(gsMgr->GetStateByName("Gameplay")) : nullptr;
    return gp ? gp->level.get() : nullptr;
}

unsigned botSeed(const RunSpec& s) {
    unsigned h = s.seed * 2654435761u;
    for (char c : s.profile) h = h * 31 + unsigned(char(c));
    return h;
}

// The level is gone by the time its end screen shows; its record (a shared table) and the
// figures of its last frame tell how it went.
struct Watch {
    Value record, data;
    double timeLeft = 0;
};

void readOutcome(const Watch& w, const std::string& endState, RunResult& r) {
    if (endState != "LevelWin" && endState != "GameOver") return;
    r.finished = true;
    const Value& rec = w.record;
    r.damage = rec["HP"]["scores"].asNumber(0);
    r.missed = rec["MissedTouch"]["count"].asInt(0);
    r.score = rec["Total"].asNumber(0);
    // Damage lowers health point for point, except in survival on time (and under the
    // shield, where none is booked).
    r.healthLeft = r.mode == 1 ? r.healthFull : std::max(0.0, r.healthFull - r.damage);
    const bool won = endState == "LevelWin";
    r.result = won ? 0 : r.healthLeft <= 0 ? 2 : 1;
    r.timeLeftS = won ? rec["Time"]["count"].asNumber(0) / 1000 : r.result == 2 ? std::max(0.0, w.timeLeft) / 1000 : 0;
    r.stars = won ? LevelStars(w.data["endScores"].asNumber(0), rec) : 0;
    if (r.mode == 0) {
        r.fruitsLeft = std::max(0, w.data["endFruits"].asInt(0) - rec["Fruits"]["count"].asInt(0));
        r.creaturesLeft = std::max(0, w.data["endEnemies"].asInt(0) - rec["Worms"]["count"].asInt(0));
    }
}

}  // namespace

RunResult PlayLevel(const RunSpec& spec) {
    RunResult r;
    r.spec = spec;
    const Profile* profile = FindProfile(spec.profile);
    if (!profile) return r;
    GameHarness::Config cfg;
    cfg.seed = spec.seed;
    cfg.scale = 1;
    GameHarness g(cfg);
    if (!g.stepUntilState("MainMenu")) return r;
    if (g.engine().ads().isShowing()) g.tap(240, 160);
    MainSettings.set("EasyMode", spec.easy);
    Value weapons = DefaultWeaponSettings();
    for (const char* w : {"BigThumb", "Bomb", "Shield"}) weapons[w].set("count", spec.charges);
    Save(CWeaponManager::kFile, weapons);
    gsMgr->SetState("Gameplay", Value::table({{"lvl", spec.level}}));
    g.step();

    Bot bot(*profile, botSeed(spec));
    Watch watch;
    double limitMs = 0, playFrom = -1;
    for (;;) {
        CGameLevel* l = levelInPlay();
        if (!l || l->isDisposed() || l->isFinished()) break;
        watch.record = l->recordsTable;
        watch.data = l->lvlData;
        watch.timeLeft = l->timeLeft;
        if (limitMs == 0 && l->wf) {
            r.mode = l->gameMode;
            r.timeFullS = l->timeLeft / 1000;
            r.healthFull = l->health;
            limitMs = g.engine().runMs() + (r.mode == 2 ? kHealthLevelMs : l->timeLeft + kSpareMs);
        }
        if (playFrom < 0 && l->wf && !l->isLoading) playFrom = g.engine().runMs();
        if (limitMs > 0 && g.engine().runMs() > limitMs) break;
        for (const Bot::Tap& t : bot.frame(See(g.engine().stage()), g.engine().runMs())) {
            g.touchDown(t.x, t.y);
            g.touchUp(t.x, t.y);
        }
        g.step();
    }
    // A level that ended switches to its end screen in the next frame.
    if (levelInPlay() && levelInPlay()->isFinished()) g.step();
    readOutcome(watch, g.state(), r);
    if (playFrom >= 0) r.playedS = (g.engine().runMs() - playFrom) / 1000;
    r.taps = bot.taps();
    r.weapons = bot.weaponsUsed();
    return r;
}

std::string ToLine(const RunResult& r) {
    std::ostringstream o;
    o << r.spec.level << ' ' << r.spec.profile << ' ' << r.spec.easy << ' ' << r.spec.seed << ' ' << r.spec.charges
      << ' ' << r.mode << ' ' << r.finished << ' ' << r.result << ' ' << r.timeFullS << ' ' << r.timeLeftS << ' '
      << r.healthFull << ' ' << r.healthLeft << ' ' << r.damage << ' ' << r.score << ' ' << r.stars << ' '
      << r.fruitsLeft << ' ' << r.creaturesLeft << ' ' << r.taps << ' ' << r.missed << ' ' << r.weapons << ' '
      << r.playedS;
    return o.str();
}

bool FromLine(const std::string& line, RunResult& r) {
    std::istringstream in(line);
    in >> r.spec.level >> r.spec.profile >> r.spec.easy >> r.spec.seed >> r.spec.charges >> r.mode >> r.finished >>
        r.result >> r.timeFullS >> r.timeLeftS >> r.healthFull >> r.healthLeft >> r.damage >> r.score >> r.stars >>
        r.fruitsLeft >> r.creaturesLeft >> r.taps >> r.missed >> r.weapons >> r.playedS;
    return bool(in);
}

}  // namespace balance
