#pragma once
// The host game the toolkit expects around it (`Game.inst`): the "gui" layer its roots go
// on, its sounds, its play state, its prize pictures, its picture folders (`GUI_PATH`), the
// name of its current state, its low-resolution setting and its sprite-sheet loader. This
// game has no host, so none is installed and every question answers "nothing there": roots
// stay off screen, no sound plays, the connectivity probe always runs, and the sheet loader
// takes full-size sheets at their natural scale. A host (or a test) installs one with setInst.
#include <memory>
#include <optional>
#include <string>

#include "engine/Display.h"

namespace tools {

class SpriteSheetLoader;

// The host's picture folders and placeholder pictures (prefixes of resource paths).
struct GuiPaths {
    std::string NO_IMAGE;         // shown for a missing file
    std::string INVISIBLE_IMAGE;  // an image described without a file
    std::string NEW_BUTTONS;      // with "bg/" and "icons/" inside
    std::string MASKS;
    std::string PICS;
    std::string PROGRESSBAR;
    std::string RULETKA_NEW;
    std::string ICO;
};

class Game {
public:
    virtual ~Game() = default;

    // Puts a root control's group on the host's layer of that name.
    virtual void addOnLayer(const std::string& /*layer*/, const eng::GroupPtr& /*group*/) {}
    virtual void playMenuClick() {}
    // The wheel's looping sound: a handle (0 none), its speed and its end.
    virtual int playWheelLoop() { return 0; }
    virtual void setSoundSpeed(int /*handle*/, float /*speed*/) {}
    virtual void stopSound(int /*handle*/) {}
    // Resumes the host's play state; false when it has none.
    virtual bool resumePlay() { return false; }
    // The prize picture of the host's bonus manager, or nothing.
    virtual std::optional<std::string> bonusImage(const std::string& /*prize*/) { return std::nullopt; }
    // `GUI_PATH`; every entry empty when the host has none.
    virtual const GuiPaths& paths() const;
    // `state.current.state_name`; nothing when the host has no current state.
    virtual std::optional<std::string> currentStateName() const { return std::nullopt; }
    // `mainSettings.LowRes`; nothing when the host's settings do not have it.
    virtual std::optional<bool> lowRes() const { return std::nullopt; }
    // `sprite_sheet_loader`; nullptr when the host has none.
    virtual SpriteSheetLoader* spriteSheetLoader() { return nullptr; }

    // The installed host (`Game.inst`), or nullptr.
    static Game* inst();
    static void setInst(std::shared_ptr<Game> host);

    // Shorthands that do nothing without a host.
    static void clickSound();
    static const GuiPaths& guiPath();
};

}  // namespace tools
