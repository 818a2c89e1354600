/*
 * Reads the levels, checks the creatures' sprite sets, then fills the screen list and start-up
 * hooks and hands over to StartGame. bootGame runs PrepareGame itself, so a caller may have run it
 * already: levels that are loaded are not read again. All hooks are set before StartGame is
 * called.
 */
#include "src/Game.h"

#include "anim/CAnimFactory.h"
#include "frame/CGS_Loading.h"
#include "frame/Globals.h"
#include "frame/Log.h"
#include "frame/Startup.h"
#include "gameplay/LevelData.h"
#include "gameplay/creatures/Creatures.h"
#include "online/OnlineStartup.h"
#include "online/admanager.h"
#include "src/RegisterScreens.h"
#include "toolkit/tools/tools.h"

bool PrepareGame(const eng::Options& options, std::string& error) {
    if (!LevelsLoaded() && !LoadLevels(options.dataDir + "/levels", error)) return false;
    error = creatures::check(creatures::all(), options.dataDir + "/" + animsPath);
    if (!error.empty()) return false;
    // Comes after loading because the limit is the table's own size: with 30 levels, 30 passes and
    // 31 is refused.
    if (const long levels = LevelCount(); options.level > levels) {
        error = "--level wants a level from 1 to " + std::to_string(levels) + ", not " + std::to_string(options.level);
        return false;
    }
    return true;
}

void bootGame(eng::Engine& engine, const eng::Options& options) {
    if (std::string error; !PrepareGame(options, error)) print(error, PrintTypes::error);
    RegisterScreens();
    CAnimFactory::InstallAtStartup();
    CGS_Loading::levelSource = getLevelData;
    InstallOnlineServices();
    // The advert manager loads the toolkit's utility module, which starts the connectivity probe.
    g_loadToolkitUtilities = [] { tools::load(); };
    StartGame(engine, options);
}
