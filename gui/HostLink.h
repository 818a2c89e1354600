#pragma once
// What the toolkit's controls ask of the host game around them: its "gui" layer, its sounds,
// its play state, its prize pictures and its picture folders. No host exists in this game;
// a host (or a test) installs one with HostLink::set, and without one every call answers
// "nothing there": roots stay off screen and no sound plays. Texts are translated through
// the toolkit's lookup (tools::lang), whose text tables the host supplies.
#include <memory>
#include <optional>
#include <string>

#include "engine/Display.h"

namespace gui {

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

// A text found by the toolkit's text lookup.
struct Translation {
    std::string value;
    std::optional<float> fontSize;
    std::optional<std::string> fontName;
};

class HostLink {
public:
    virtual ~HostLink() = default;

    // Puts a root control's group on the host's layer of that name.
    virtual void addOnLayer(const std::string& layer, const eng::GroupPtr& group) = 0;
    virtual void playMenuClick() {}
    // The wheel's looping sound: a handle (0 none), its speed and its end.
    virtual int playWheelLoop() { return 0; }
    virtual void setSoundSpeed(int /*handle*/, float /*speed*/) {}
    virtual void stopSound(int /*handle*/) {}
    // Resumes the host's play state; false when it has none.
    virtual bool resumePlay() { return false; }
    // The prize picture of the host's bonus manager, or nothing.
    virtual std::optional<std::string> bonusImage(const std::string& /*prize*/) { return std::nullopt; }
    virtual const GuiPaths& paths() const = 0;

    // The installed host, or none.
    static HostLink* get();
    static void set(std::shared_ptr<HostLink> host);

    // Shorthands that do nothing without a host.
    static void clickSound();
    static const GuiPaths& guiPath();
    // tools::lang's entry for the key; nothing when it is not found.
    static std::optional<Translation> lookup(const std::string& key);
};

}  // namespace gui
