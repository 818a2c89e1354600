#include "src/Game.h"

#include "frame/CGS_Loading.h"
#include "frame/Startup.h"
#include "gameplay/LevelData.h"
#include "src/RegisterScreens.h"

void bootGame(eng::Engine& engine, const eng::Options& options) {
    RegisterScreens();
    CGS_Loading::levelSource = getLevelData;
    StartGame(engine, options);
}
