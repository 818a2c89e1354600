#pragma once
// The host game the toolkit's utility modules expect around them (`Game.inst`): the name of
// its current state, its low-resolution setting and its sprite-sheet loader. This game has
// no host, so none is installed and every question answers "nothing there": the
// connectivity probe then always runs, and the sheet loader takes full-size sheets at
// their natural scale. (The controls' own needs of a host are gui/HostLink.h.)
#include <memory>
#include <optional>
#include <string>

namespace tools {

class SpriteSheetLoader;

class Game {
public:
    virtual ~Game() = default;

    // `state.current.state_name`; nothing when the host has no current state.
    virtual std::optional<std::string> currentStateName() const { return std::nullopt; }
    // `mainSettings.LowRes`; nothing when the host's settings do not have it.
    virtual std::optional<bool> lowRes() const { return std::nullopt; }
    // `sprite_sheet_loader`; nullptr when the host has none.
    virtual SpriteSheetLoader* spriteSheetLoader() { return nullptr; }

    // The installed host (`Game.inst`), or nullptr.
    static Game* inst();
    static void setInst(std::shared_ptr<Game> host);
};

}  // namespace tools
