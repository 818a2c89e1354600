#include "src/RegisterScreens.h"

#include "frame/CGS_Empty.h"
#include "frame/CGS_Loading.h"
#include "frame/CGameStateManager.h"
#include "gameplay/CGS_Gameplay.h"
#include "screens/CGS_GameOver.h"
#include "screens/CGS_Info.h"
#include "screens/CGS_LevelWin.h"
#include "screens/CGS_MainMenu.h"
#include "screens/CGS_MoreGames.h"
#include "screens/CGS_Options.h"
#include "screens/CGS_Rate.h"
#include "screens/CGS_ScoreSend.h"
#include "screens/CGS_SelectLevel.h"
#include "screens/CGS_TotalScore.h"

// The one list of screens, one line each. The manager makes them in this order: it is the
// order their init runs in, and so the stacking of the groups they put into the shared layers.
void RegisterScreens() {
    CGameStateManager::RegisterState<CGS_MainMenu>("MainMenu");
    CGameStateManager::RegisterState<CGS_SelectLevel>("SelectLevel");
    CGameStateManager::RegisterState<CGS_Info>("Info");
    CGameStateManager::RegisterState<CGS_Options>("Options");
    CGameStateManager::RegisterState<CGS_Rate>("Rate");
    CGameStateManager::RegisterState<CGS_Loading>("Loading");
    CGameStateManager::RegisterState<CGS_MoreGames>("MoreGames");
    CGameStateManager::RegisterState<CGS_Gameplay>("Gameplay");
    CGameStateManager::RegisterState<CGS_GameOver>("GameOver");
    CGameStateManager::RegisterState<CGS_LevelWin>("LevelWin");
    CGameStateManager::RegisterState<CGS_TotalScore>("TotalScore");
    CGameStateManager::RegisterState<CGS_ScoreSend>("ScoreSend");
    CGameStateManager::RegisterState<CGS_Empty>("Empty");
}
