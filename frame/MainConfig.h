#pragma once
// The build switches: fixed for the run. Read through `MainConfig`; only tests change them,
// through MutableMainConfigForTests(), before the game boots.

struct MainConfigData {
    bool DebugMode = true;
    bool DebugIndicators = false;
    bool DebugOpenLevels = false;
    bool DebugGodMode = false;
    bool AdPopup = true;
    bool UsingOfInternet = true;
    bool UsingLog = true;
    bool UsingProfiler = false;
    int FrameLimit = 10;
    double timeMultiplierEasyMode = 2;
    double timeMultiplierEasyModeAnim = 1.5;
    bool MoreGamesChecking = true;
    bool WeaponsEnabled = true;
    bool noVungle = false;
    bool noAds = false;
    bool noAdsBanner = true;
    bool noLunar = false;
    // Not a switch of its own: "log.txt" in the documents folder gets every log line too.
    bool LogToFile = false;
};

extern const MainConfigData& MainConfig;

// Restores the build's values (tests call it between cases).
void ResetMainConfig();
MainConfigData& MutableMainConfigForTests();
