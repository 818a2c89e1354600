#include "src/RegisterScreens.h"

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

// One line per screen: CGameStateManager::RegisterState("Name", [] { return std::make_unique<CGS_Name>(); });
// The manager makes them in the order of its own state table, not in the order here.
void RegisterScreens() {
    CGameStateManager::RegisterState("MainMenu", [] { return std::make_unique<CGS_MainMenu>(); });
    CGameStateManager::RegisterState("SelectLevel", [] { return std::make_unique<CGS_SelectLevel>(); });
    CGameStateManager::RegisterState("Info", [] { return std::make_unique<CGS_Info>(); });
    CGameStateManager::RegisterState("Rate", [] { return std::make_unique<CGS_Rate>(); });
    CGameStateManager::RegisterState("Gameplay", [] { return std::make_unique<CGS_Gameplay>(); });
    CGameStateManager::RegisterState("GameOver", [] { return std::make_unique<CGS_GameOver>(); });
    CGameStateManager::RegisterState("LevelWin", [] { return std::make_unique<CGS_LevelWin>(); });
    CGameStateManager::RegisterState("MoreGames", [] { return std::make_unique<CGS_MoreGames>(); });
    CGameStateManager::RegisterState("ScoreSend", [] { return std::make_unique<CGS_ScoreSend>(); });
    CGameStateManager::RegisterState("Options", [] { return std::make_unique<CGS_Options>(); });
    CGameStateManager::RegisterState("TotalScore", [] { return std::make_unique<CGS_TotalScore>(); });
}
