#include "frame/CGS_Loading.h"

#include "frame/CGameStateManager.h"
#include "frame/Globals.h"
#include "frame/Log.h"

namespace {
Value levelTable() {
    if (!CGS_Loading::levelSource) return Value::table();
    Value t = CGS_Loading::levelSource();
    return t.isTable() ? t : Value::table();
}
}  // namespace

void CGS_Loading::init() {
    levels = levelTable();
    currentLevel = 1;
}

void CGS_Loading::Enter(const Value& p) {
    levels = levelTable();
    if (p.isNil()) {
        currentLevel = 1;
    } else if (p["lvl"].isNumber()) {
        currentLevel = p["lvl"].asInt();
    } else {
        std::string action = p["action"].asString();
        if (action == "NextLvl") {
            if (currentLevel < int(levels.length())) ++currentLevel;
            else gsMgr->SetState("MainMenu", 1);
        } else if (action == "continueLast") {
            currentLevel = int(levelsDetailed.length());
        }
    }
    params = p;
    lvlData = levels[currentLevel];
    gsMgr->SetState("Gameplay", p);
    StartTimer("Loading");
    EndTimer("Loading");
}
