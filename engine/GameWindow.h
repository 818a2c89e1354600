#pragma once
// The desktop window. It is never smaller than the logical screen at one pixel a point; F11
// and Alt+Enter switch it to fullscreen at the desktop's size and back, and that choice is
// written to the documents folder the moment it is made, so the next run starts the same
// way. Points of the window reach the game through the picture's placement (Placement.h).
#include <memory>
#include <string>

#include "engine/Types.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

class Files;

class GameWindow {
public:
    static constexpr int kMinW = 480, kMinH = 320;
    static constexpr const char* kChoiceFile = "window.txt";

    // At w by h (raised to the smallest size), fullscreen when `fullscreen` or when the last
    // run left it so. Nothing, with `error` set, when no window opens.
    static std::unique_ptr<GameWindow> open(int w, int h, bool fullscreen, const Files& files, std::string& error);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    SDL_Window* sdl() const { return window_; }
    bool fullscreen() const;
    // Switches and remembers the choice.
    void setFullscreen(bool on);
    // The window's own events: the fullscreen keys, and a size below the smallest (a window
    // manager that ignores the hint, or none). True when the event is used up.
    bool handle(const SDL_Event& ev);
    // A point of the window on the logical screen, and whether it lies on the picture.
    Point toLogical(int x, int y) const;
    bool onPicture(int x, int y) const;

    // What the last run left; false when it left nothing readable.
    static bool rememberedFullscreen(const Files& files);
    static bool isFullscreenKey(int keycode, int modifiers);

private:
    GameWindow(SDL_Window* window, const Files& files);
    SDL_Window* window_;
    std::unique_ptr<Files> files_;
};

}  // namespace eng
