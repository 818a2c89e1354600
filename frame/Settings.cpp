/*
 * Fills the globals for the settings, the build variant and the level results from saved files and
 * build settings. When a file yields no table, a fresh one takes its place and is saved at once,
 * so the code after it can look up keys.
 */
#include "frame/Settings.h"

#include "frame/BuildSettings.h"
#include "frame/Globals.h"
#include "frame/Serializer.h"

Value DefaultMainSettings() {
    return Value::table({
        {"Sound", true},
        {"Music", true},
        {"Vibration", true},
        {"Twitter", true},
        {"FaceBook", true},
        {"FaceBookPost", true},
        {"FrameLimit", 20},
        {"LowResAsk", false},
        {"changed", false},
        {"EasyMode", true},
        {"adds", false},
    });
}

void LoadMainSettingsAtStartup() {
    MainSettings = Load(kMainSettingsFile);
    // A file that holds no settings (empty, an empty line, a lone value) is as good as missing.
    if (!MainSettings.isTable() || MainSettings.size() == 0) {
        MainSettings = DefaultMainSettings();
        Save(kMainSettingsFile, MainSettings);
    }
    // A counter of the wrong type restarts from 0 rather than stopping the start.
    double runs = MainSettings["runs_count"].asNumber(0);
    // The defaults hold no runs_count, so a fresh file reads as 0 and is saved as 1.
    MainSettings.set("runs_count", runs + 1);
    Save(kMainSettingsFile, MainSettings);
    // Comes after the save, so the file gains these two only when MainSettings is saved again. A
    // stored false is not nil and stays.
    if (MainSettings["LowResAsk"].isNil()) MainSettings.set("LowResAsk", false);
    if (MainSettings["FrameLimit"].isNil()) MainSettings.set("FrameLimit", 20);
}

void SelectBuildVariant(const std::string& variant, const std::string& deviceModel) {
    bool apple = deviceModel == "iPhone" || deviceModel == "iPad";
    // Without this, an unknown variant would keep the values of an earlier call.
    serverLink.clear();
    flurryKey.clear();
    if (variant == "standart" || variant == "test") {
        serverLink = BuildSetting(variant == "test" ? "serverLinkTest" : "serverLinkProduction");
        flurryKey = BuildSetting(apple ? "flurryKeyIOS" : "flurryKeyOther");
    } else if (variant == "halloween") {
        serverLink = BuildSetting("serverLinkProduction");
        flurryKey = BuildSetting(apple ? "flurryKeyHalloweenIOS" : "flurryKeyHalloweenOther");
    }
}

void LoadLevelsDetailed() {
    std::string file = CurrentResultsFileName();
    levelsDetailed = Load(file);
    if (!levelsDetailed.isTable()) {
        levelsDetailed = Value::table();
        Save(file, levelsDetailed);
    }
}

void ResetAllLevels() {
    levelsDetailed = Value::table();
    // Both files are emptied, whichever difficulty is current, because each difficulty keeps its
    // own results.
    Save(kLevelsDetailedFile, levelsDetailed);
    Save(kLevelsDetailedEasyFile, levelsDetailed);
}
