#include "src/Game.h"

#include "anim/CAnimFactory.h"
#include "frame/CGS_Loading.h"
#include "frame/Startup.h"
#include "gameplay/LevelData.h"
#include "online/OnlineStartup.h"
#include "src/RegisterScreens.h"

void bootGame(eng::Engine& engine, const eng::Options& options) {
    RegisterScreens();
    CAnimFactory::InstallAtStartup();
    CGS_Loading::levelSource = getLevelData;
    InstallOnlineServices();
    StartGame(engine, options);
}
