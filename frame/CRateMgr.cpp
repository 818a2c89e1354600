/*
 * Keeps the run's counters and flags in one saved table and decides from them whether to ask for a
 * rating. init loads the table and has to come first; CorrectExit marks the run as properly ended,
 * and LevelWin and NeedRequestCheck update and save in between.
 */
#include "frame/CRateMgr.h"

#include "engine/Engine.h"
#include "frame/BuildSettings.h"
#include "frame/Serializer.h"

const std::string rateFname = "rate.txt";
CRateMgr* g_rateMgr = nullptr;

namespace {
const char* const kCounters[] = {"runCounts", "completeLevels", "crashes", "timesWeCheck"};
const char* const kFlags[] = {"alrRated", "crashTest"};
}  // namespace

Value CRateMgr::DefaultData() {
    return Value::table({
        {"runCounts", 0},
        {"completeLevels", 0},
        {"crashes", 0},
        {"alrRated", false},
        {"crashTest", false},
        {"timesWeCheck", kChecksThreshold},
    });
}

void CRateMgr::init() {
    needRequest = false;
    Value loaded = Load(rateFname);
    if (!loaded.isTable()) {
        data = DefaultData();
    } else {
        // A counter missing (or of the wrong type) in a file that exists counts as 0, a flag as false.
        data = loaded;
        for (const char* k : kCounters) data.set(k, data[k].asNumber(0));
        for (const char* k : kFlags) data.set(k, data[k].asBool(false));
    }
    // A flag still set in the file means the run that saved it never reached CorrectExit, so it
    // counts as a crash. init itself does not save; the flag raised below reaches the file with
    // the next SaveData.
    if (data["crashTest"].asBool()) data.set("crashes", data["crashes"].asNumber() + 1);
    data.set("crashTest", true);
    data.set("runCounts", data["runCounts"].asNumber() + 1);
}

void CRateMgr::SaveData() const { Save(rateFname, data); }

void CRateMgr::LevelWin() {
    data.set("completeLevels", data["completeLevels"].asNumber() + 1);
    SaveData();
}

void CRateMgr::CorrectExit() {
    data.set("crashTest", false);
    SaveData();
}

void CRateMgr::NeedRequestCheck() {
    // One counted crash is enough to rule the request out, whatever the other counters say.
    bool qualifies = !data["alrRated"].asBool() && data["crashes"].asNumber() == 0 &&
                     (data["completeLevels"].asNumber() >= kLevelsThreshold ||
                      data["runCounts"].asNumber() >= kRunsThreshold);
    if (qualifies) {
        double checks = data["timesWeCheck"].asNumber(0);
        // Fresh data starts at the threshold itself, so the first qualifying check only raises the
        // counter and the second one sets needRequest.
        if (checks > kChecksThreshold) {
            needRequest = true;
        } else {
            needRequest = false;
            data.set("timesWeCheck", checks + 1);
        }
    }
    SaveData();
}

void CRateMgr::SendRequest() {
    data.set("alrRated", true);
    bool android = eng::engine().device().isAndroid();
    eng::engine().openURL(BuildSetting(android ? "rateUrlAndroid" : "rateUrlOther"));
}
