#include "devtools/balance/LevelRun.h"

#include <algorithm>
#include <sstream>

#include "devtools/balance/Bot.h"
#include "devtools/balance/Glass.h"
#include "devtools/balance/Profile.h"
#include "devtools/balance/Sight.h"
#include "engine/Ads.h"
#include "engine/Engine.h"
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

// Pictures of a run: the screen, and the screen with a box round every thing on the
// playfield, green when the bot has noticed it, yellow while it is noticing it, red where it
// cannot make it out.
class Camera {
public:
    Camera(std::string dir, const RunSpec& s)
        : dir_(std::move(dir)),
          stem_("level" + std::to_string(s.level) + "-" + (s.easy ? "easy" : "hard") + "-" + s.profile + "-seed" +
                std::to_string(s.seed)) {}

    bool on() const { return !dir_.empty(); }

    // The busiest moment so far (more creatures about than ever before in the run), the first
    // moment of the lamp's darkness, and a tap that may win the level: the level and its
    // screen are gone in the frame that takes it.
    void watch(GameHarness& g, const Sight& sight, const Bot& bot, double now, bool tapping) {
        if (tapping && sight.fruitCounter && sight.creatureCounter && *sight.fruitCounter + *sight.creatureCounter <= 1)
            shoot(g, sight, bot, now, "end");
        if (sight.dark && !darkShot_) {
            darkShot_ = true;
            shoot(g, sight, bot, now, "dark");
        }
        const int n = int(std::count_if(sight.things.begin(), sight.things.end(), [](const Thing& t) {
            return t.tappable && t.kind != Kind::Fruit && t.kind != Kind::Scenery;
        }));
        if (n <= busiest_) return;
        busiest_ = n;
        shoot(g, sight, bot, now, "busiest");
    }

    void shoot(GameHarness& g, const Sight& sight, const Bot& bot, double now, const std::string& moment) {
        const std::string path = dir_ + "/" + stem_ + "-" + moment;
        g.screenshot(path + ".png");
        auto marks = eng::display::newGroup(nullptr);
        for (const Thing& t : sight.things) {
            if (!t.tappable) continue;
            const Bot::Seeing seen = bot.seeing(t, sight, now);
            auto box = eng::display::newRect(marks.get(), t.box.xMin, t.box.yMin, t.box.width(), t.box.height());
            box->setFillColor({0, 0, 0, 0});
            box->setStrokeColor(seen == Bot::Seeing::Noticed    ? eng::Color{0.1f, 0.9f, 0.2f, 1}
                                : seen == Bot::Seeing::Noticing ? eng::Color{1, 0.85f, 0.1f, 1}
                                                                : eng::Color{1, 0.15f, 0.1f, 1});
            box->strokeWidth = 1.5f;
        }
        g.screenshot(path + "-seen.png");
        marks->removeSelf();
    }

private:
    std::string dir_, stem_;
    int busiest_ = 0;
    bool darkShot_ = false;
};

}  // namespace

RunResult PlayLevel(const RunSpec& spec, const std::string& shotsDir) {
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
    Glass glass;
    Camera camera(shotsDir, spec);
    Watch watch;
    double limitMs = 0, playFrom = -1;
    for (;;) {
        CGameLevel* l = levelInPlay();
        if (!l || l->isDisposed()) break;
        if (l->isFinished()) {
            // Its last frame still shows.
            const Sight last = See(g.engine().stage(), glass);
            r.crackShare = last.crackShare;
            if (camera.on()) camera.shoot(g, last, bot, g.engine().runMs(), "end");
            break;
        }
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
        const Sight sight = See(g.engine().stage(), glass);
        r.crackShare = sight.crackShare;
        const std::vector<Bot::Tap> taps = bot.frame(sight, g.engine().runMs());
        for (const Bot::Tap& t : taps) {
            g.touchDown(t.x, t.y);
            g.touchUp(t.x, t.y);
        }
        if (camera.on() && playFrom >= 0) camera.watch(g, sight, bot, g.engine().runMs(), !taps.empty());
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
      << r.playedS << ' ' << r.crackShare;
    return o.str();
}

bool FromLine(const std::string& line, RunResult& r) {
    std::istringstream in(line);
    in >> r.spec.level >> r.spec.profile >> r.spec.easy >> r.spec.seed >> r.spec.charges >> r.mode >> r.finished >>
        r.result >> r.timeFullS >> r.timeLeftS >> r.healthFull >> r.healthLeft >> r.damage >> r.score >> r.stars >>
        r.fruitsLeft >> r.creaturesLeft >> r.taps >> r.missed >> r.weapons >> r.playedS >> r.crackShare;
    return bool(in);
}

}  // namespace balance
