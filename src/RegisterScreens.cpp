#include "src/RegisterScreens.h"

#include "frame/CGameStateManager.h"

// One line per screen: CGameStateManager::RegisterState("Name", [] { return std::make_unique<CGS_Name>(); });
// The manager makes them in the order of its own state table, not in the order here.
void RegisterScreens() {
}
