/*
 * Runs the screens as a state machine with one pending request. SetState only records the request;
 * the next Update performs it in a fixed order: Leave on the old screen, the change of name, the
 * history entry, Enter, and then Update of the new screen in the same call. init makes the screens
 * from the registry, so registration has to come before it. Going back in the history also ends in
 * SetState and so takes the same path.
 */
#include "frame/CGameStateManager.h"

#include "engine/Engine.h"
#include "frame/CAudioManager.h"
#include "frame/CCheatMode.h"
#include "frame/CRateMgr.h"
#include "frame/Log.h"
#include "frame/SoundData.h"

CGameStateManager* gsMgr = nullptr;

namespace {

using Registry = std::vector<std::pair<std::string, CGameStateManager::Factory>>;

Registry& registry() {
    // Built on first use, so a registration made while other globals are still being constructed
    // finds a live list.
    static Registry r;
    return r;
}

constexpr const char* kUnreturnable = "unreturnable";

}  // namespace

void CGameStateManager::RegisterState(const std::string& name, Factory make) {
    for (auto& [registered, factory] : registry())
        if (registered == name) {
            factory = std::move(make);
            return;
        }
    registry().emplace_back(name, std::move(make));
}

void CGameStateManager::ClearRegistry() { registry().clear(); }

std::string CGameStateManager::HistoryName(const std::string& stateName) {
    for (const char* n : {"Loading", "Gameplay", "GameOver", "LevelWin", "ScoreSend", "Empty"})
        if (stateName == n) return kUnreturnable;
    return stateName;
}

void CGameStateManager::init() {
    states_.clear();
    for (const auto& [name, make] : registry()) {
        auto state = make ? make() : nullptr;
        if (!state) {
            print("The screen " + name + " could not be made", PrintTypes::error);
            continue;
        }
        // Taken before the move empties `state`. The screen is listed before its init runs, so
        // that init can already find itself and the screens made earlier by name, but not the
        // later ones.
        CGameState* s = state.get();
        states_.push_back({name, std::move(state)});
        s->init();
    }
    currentState_.clear();
    nextState_.clear();
    currentStateParams_ = Value();
    prevStates_.clear();
    eng::engine().timers().performWithDelay(5000, life_.guard([] {
        if (g_AudioManager) g_AudioManager->preLoadSounds(SoundData);
    }));
}

void CGameStateManager::Update(double dt) {
    if (!nextState_.empty()) {
        // The name is still the old one here, so a Leave that asks for the current state gets the
        // screen being left.
        if (CGameState* cur = GetCurrentState()) cur->Leave();
        // Leave may have asked for another switch; the newest request is the one performed.
        currentState_ = nextState_;
        nextState_.clear();
        if (currentState_ == "MainMenu") prevStates_.clear();
        std::string hname = HistoryName(currentState_);
        // Equal neighbours are stored once: MainMenu, Loading, Gameplay leaves two entries,
        // "MainMenu" and one "unreturnable". The entry that stays keeps the params of the first of
        // them.
        if (prevStates_.empty() || prevStates_.back().name != hname) prevStates_.push_back({hname, currentStateParams_});
        // Enter gets its own handle: a request made inside Enter replaces
        // currentStateParams_, and the entered state may still pass its parameters on.
        const Value params = currentStateParams_;
        // Not null, because SetState accepts only names that have a screen.
        GetCurrentState()->Enter(params);
    }
    if (CGameState* cur = GetCurrentState()) cur->Update(dt);
}

void CGameStateManager::Quit() {
    CGameState* cur = GetCurrentState();
    // Cleared before Leave, so the leaving screen is no longer current; `cur` stays valid because
    // states_ owns it.
    currentState_.clear();
    if (cur) cur->Leave();
    // Cleared after Leave, so that a switch requested there is dropped too.
    nextState_.clear();
}

void CGameStateManager::onTouch(const eng::TouchEvent& e) {
    // The cheat menu is asked first because it has to see the taps of its opening sequence. The
    // tap that opens it is withheld from the screen, as are those that follow while it shows.
    if (CCheatMode::onTouch(e) || CCheatMode::isVisible()) return;
    if (CGameState* cur = GetCurrentState()) cur->onTouch(e);
}

void CGameStateManager::onMove(const eng::TouchEvent& e) {
    if (CGameState* cur = GetCurrentState()) cur->onMove(e);
}

void CGameStateManager::onEnded(const eng::TouchEvent& e) {
    if (CGameState* cur = GetCurrentState()) cur->onEnded(e);
}

void CGameStateManager::SetState(const std::string& name, Value params) {
    std::string target = name;
    if (target == "MainMenu" && g_rateMgr) {
        // The check has a side effect, as it may raise a saved counter, so it runs once for each
        // request for the main menu, including one from the back key. When it answers yes, "Rate"
        // receives the params meant for the menu.
        g_rateMgr->NeedRequestCheck();
        if (g_rateMgr->needRequest) target = "Rate";
    }
    // A mistyped name must not tear the current screen down on its way to nowhere.
    if (!GetStateByName(target)) {
        print("No state named " + target + "; the request is refused", PrintTypes::error);
        return;
    }
    nextState_ = target;
    currentStateParams_ = std::move(params);
}

std::string CGameStateManager::GetCurrentStateName() const { return currentState_; }

CGameState* CGameStateManager::GetCurrentState() const { return GetStateByName(currentState_); }

CGameState* CGameStateManager::GetStateByName(const std::string& name) const {
    for (const auto& s : states_)
        if (s.name == name) return s.state.get();
    return nullptr;
}

std::vector<std::string> CGameStateManager::StateNames() const {
    std::vector<std::string> names;
    for (const auto& s : states_) names.push_back(s.name);
    return names;
}

void CGameStateManager::ReturnToPrevState() {
    if (prevStates_.size() <= 1) return;
    // Drops the current screen's entry, then the shared ones below it: from {MainMenu,
    // unreturnable, X} both X and "unreturnable" go and MainMenu is requested. Its entry stays on
    // the list, and Update does not add it a second time.
    prevStates_.pop_back();
    while (!prevStates_.empty() && prevStates_.back().name == kUnreturnable) prevStates_.pop_back();
    if (prevStates_.empty()) return;
    HistoryEntry back = prevStates_.back();
    SetState(back.name, back.params);
}

bool CGameStateManager::onKey(const eng::KeyEvent& e) {
    if (e.keyName == "back") {
        // Null before the first switch as well; ReturnToPrevState then finds an empty history and
        // does nothing.
        auto* own = dynamic_cast<BackKeyScreen*>(GetCurrentState());
        if (e.phase == "down") {
            if (own) own->onBackDown();
            else ReturnToPrevState();
        } else if (e.phase == "up" && own) {
            own->onBackUp();
        }
        return true;
    }
    if (e.keyName == "menu") {
        if (e.phase == "up") SetState("MainMenu");
        return true;
    }
    return false;
}
