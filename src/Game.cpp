#include "src/Game.h"

#include "anim/CAnimFactory.h"
#include "frame/CGS_Loading.h"
#include "frame/Startup.h"
#include "gameplay/LevelData.h"
#include "online/OnlineStartup.h"
#include "online/admanager.h"
#include "src/RegisterScreens.h"
#include "toolkit/tools/tools.h"

void bootGame(eng::Engine& engine, const eng::Options& options) {
    RegisterScreens();
    CAnimFactory::InstallAtStartup();
    CGS_Loading::levelSource = getLevelData;
    InstallOnlineServices();
    // The advert manager loads the toolkit's utility module, which starts the connectivity probe.
    g_loadToolkitUtilities = [] { tools::load(); };
    StartGame(engine, options);
}

std::string checkGameOptions(const eng::Options& options) {
    const long levels = long(getLevelData().length());
    if (options.level > levels)
        return "--level wants a level from 1 to " + std::to_string(levels) + ", not " + std::to_string(options.level);
    return "";
}
