/*
 * Registers hooks that create the more-games list and the advert manager, and delete both at
 * shut-down, setting the pointers to null. Each creating hook deletes the previous object first,
 * so a repeated boot leaks neither.
 */
#include "online/OnlineStartup.h"

#include "frame/AdTable.h"
#include "frame/Startup.h"
#include "online/MoreGamesUploader.h"
#include "online/admanager.h"

void InstallOnlineServices() {
    SetStartupHook(StartupHook::LoadModules, "MoreGamesUploader", [] {
        delete MGU;
        MGU = new MoreGamesUploader();
        MGU->Load();
    });
    SetStartupHook(StartupHook::Shutdown, "online", [] {
        delete MGU;
        MGU = nullptr;
        delete adManager;
        adManager = nullptr;
    });
    g_adManagerInit = [](const AdTable& table) {
        delete adManager;
        adManager = new admanager();
        if (g_loadToolkitUtilities) g_loadToolkitUtilities();
        adManager->init(table);
    };
}
