/*
 * Holds the installed host in a function-local static, made on first use. setInst replaces it, and
 * without a host clickSound does nothing and guiPath returns one shared set of empty paths.
 */
#include "toolkit/tools/Game.h"

namespace tools {

namespace {
std::shared_ptr<Game>& installed() {
    static std::shared_ptr<Game> host;
    return host;
}

const GuiPaths& noPaths() {
    static const GuiPaths none;
    return none;
}
}  // namespace

const GuiPaths& Game::paths() const { return noPaths(); }

Game* Game::inst() { return installed().get(); }

void Game::setInst(std::shared_ptr<Game> host) { installed() = std::move(host); }

void Game::clickSound() {
    if (Game* h = inst()) h->playMenuClick();
}

const GuiPaths& Game::guiPath() {
    const Game* h = inst();
    return h ? h->paths() : noPaths();
}

}  // namespace tools
