#include "src/Game.h"

#include "anim/CAnimFactory.h"
#include "frame/Log.h"
#include "frame/Startup.h"
#include "gameplay/LevelData.h"
#include "online/OnlineStartup.h"
#include "online/admanager.h"
#include "src/RegisterScreens.h"
#include "tools/tools.h"

bool PrepareGame(const eng::Options& options, std::string& error) {
    return LevelsLoaded() || LoadLevels(options.dataDir + "/levels", error);
}

void bootGame(eng::Engine& engine, const eng::Options& options) {
    if (std::string error; !PrepareGame(options, error)) print(error, PrintTypes::error);
    RegisterScreens();
    CAnimFactory::InstallAtStartup();
    InstallOnlineServices();
    // The advert manager loads the toolkit's utility module, which starts the connectivity probe.
    g_loadToolkitUtilities = [] { tools::load(); };
    StartGame(engine, options);
}
