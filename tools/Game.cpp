/*
 * Keeps one shared host; setInst() drops the previous one, so a pointer from inst() should not be
 * stored.
 */
#include "tools/Game.h"

namespace tools {

namespace {
std::shared_ptr<Game>& installed() {
    static std::shared_ptr<Game> host;
    return host;
}
}  // namespace

Game* Game::inst() { return installed().get(); }

void Game::setInst(std::shared_ptr<Game> host) { installed() = std::move(host); }

}  // namespace tools
