/*
 * Holds the shared state of the frame: display layers, resource folders, settings and results, and
 * picks the results file from the settings. The layers start out null, so code that may run before
 * they are made has to check them.
 */
#include "frame/Globals.h"

#include "frame/Settings.h"

eng::GroupPtr sg_root;
eng::GroupPtr sg_def;
eng::GroupPtr sg_popup;
eng::GroupPtr sg_debug;
eng::GroupPtr sg_background;
eng::GroupPtr sg_shadows;
eng::GroupPtr sg_enemy;
eng::GroupPtr sg_bullet;
eng::GroupPtr sg_cracks;
eng::GroupPtr sg_gui;
eng::GroupPtr sg_debugMenu;
eng::GroupPtr sg_debugIndicators;

// The folder paths end in a slash because callers append file names directly.
const std::string dataPath = "data/";
const std::string spritesPath = "data/sprites/";
const std::string animsPath = "data/anims/";
std::string version = "standart";
std::string serverLink;
std::string flurryKey;

Value MainSettings;
Value levelsDetailed;
int g_scale = 1;
std::string g_font = "rolina";
std::string curDialogOnTop;
double g_avFps = 0;
bool GameIsPaused = false;

// Reads the setting at each call, so the name follows a change of difficulty; levelsDetailed
// itself is not reloaded here.
std::string CurrentResultsFileName() {
    // Only an explicit true is the easy difficulty; an absent key is the normal one.
    return MainSettings["EasyMode"].asBool(false) ? kLevelsDetailedEasyFile : kLevelsDetailedFile;
}
