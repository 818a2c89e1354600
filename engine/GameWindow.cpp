/*
 * Opens the game's window, switches it between windowed and fullscreen, and maps window points to
 * the logical screen. The choice travels through one small documents file: setFullscreen writes
 * it, and open reads it through rememberedFullscreen. Points are mapped from the window's current
 * size at each call, so a resize leaves nothing to refresh.
 */
#include "engine/GameWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Placement.h"

namespace eng {

namespace {

constexpr const char* kFullscreenLine = "fullscreen=1";

}  // namespace

// The remembered choice is read only when the caller does not ask for fullscreen. A missing or
// unloadable icon does not stop the window from opening.
std::unique_ptr<GameWindow> GameWindow::open(int w, int h, bool fullscreen, const Files& files, std::string& error) {
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (fullscreen || rememberedFullscreen(files)) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("Pomvale", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::max(w, kMinW),
                                          std::max(h, kMinH), flags);
    if (!window) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, kMinW, kMinH);
    if (auto icon = files.pathFor(Base::Resource, "icon.png"))
        if (SDL_Surface* s = IMG_Load(icon->c_str())) {
            SDL_SetWindowIcon(window, s);
            SDL_FreeSurface(s);
        }
    return std::unique_ptr<GameWindow>(new GameWindow(window, files));
}

GameWindow::GameWindow(SDL_Window* window, const Files& files)
    : window_(window), files_(std::make_unique<Files>(files)) {}

GameWindow::~GameWindow() { SDL_DestroyWindow(window_); }

// The desktop fullscreen flag contains the bit of the plain one, so this test covers both modes.
bool GameWindow::fullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

// A failed switch returns before the write, so the file keeps the last choice that took effect.
void GameWindow::setFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        logLine(std::string("cannot switch fullscreen ") + (on ? "on" : "off") + ": " + SDL_GetError());
        return;
    }
    files_->writeAtomic(kChoiceFile, std::string(on ? kFullscreenLine : "fullscreen=0") + "\n");
}

bool GameWindow::handle(const SDL_Event& ev) {
    if (ev.type == SDL_KEYDOWN && isFullscreenKey(ev.key.keysym.sym, ev.key.keysym.mod)) {
        // A held key sends repeats; they are used up without switching, or the window would
        // flicker between the modes.
        if (!ev.key.repeat) setFullscreen(!fullscreen());
        return true;
    }
    if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && !fullscreen()) {
        const int w = ev.window.data1, h = ev.window.data2;
        // Each side is raised on its own: 400 by 600 becomes 480 by 600. The size event that
        // follows is no longer too small, so this does not loop.
        if (w < kMinW || h < kMinH) SDL_SetWindowSize(window_, std::max(w, kMinW), std::max(h, kMinH));
    }
    return false;
}

Point GameWindow::toLogical(int x, int y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    return eng::toLogical(placePicture(w, h), static_cast<float>(x), static_cast<float>(y));
}

bool GameWindow::onPicture(int x, int y) const {
    int w = 1, h = 1;
    SDL_GetWindowSize(window_, &w, &h);
    return insidePicture(placePicture(w, h), static_cast<float>(x), static_cast<float>(y));
}

bool GameWindow::rememberedFullscreen(const Files& files) {
    const auto text = files.read(Base::Documents, kChoiceFile, 256);
    // Tests only the start of the text, so the newline that setFullscreen adds does no harm.
    return text && text->rfind(kFullscreenLine, 0) == 0;
}

bool GameWindow::isFullscreenKey(int keycode, int modifiers) {
    if (keycode == SDLK_F11) return true;
    return (keycode == SDLK_RETURN || keycode == SDLK_KP_ENTER) && (modifiers & KMOD_ALT) != 0;
}

}  // namespace eng
