/*
 * Its Enter queues "Gameplay" with the same params for the manager's next Update.
 */
#include "frame/CGS_Loading.h"

#include "frame/CGameStateManager.h"
#include "frame/Log.h"

void CGS_Loading::Enter(const Value& p) {
    params = p;
    gsMgr->SetState("Gameplay", p);
    StartTimer("Loading");
    EndTimer("Loading");
}
