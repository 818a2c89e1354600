// The desktop window under SDL's dummy video driver: its smallest size, the fullscreen keys
// and the choice kept for the next run.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/Files.h"
#include "engine/GameWindow.h"

using namespace eng;

namespace {

class GameWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        // SDL picks its video driver when the subsystem starts, so the variable has to be set
        // before this.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
        std::string tmpl = (std::filesystem::temp_directory_path() / "pomvale-window-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's, so it needs the string's own writable
        // buffer.
        docs = ::mkdtemp(tmpl.data());
    }
    void TearDown() override {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        std::filesystem::remove_all(docs);
    }
    // A failed expectation in a helper does not stop the test that called it, so callers still
    // assert the pointer before using it.
    std::unique_ptr<GameWindow> open(int w, int h, bool fullscreen = false) {
        std::string error;
        auto win = GameWindow::open(w, h, fullscreen, Files(docs, POMVALE_TEST_RES_DIR), error);
        EXPECT_TRUE(win) << error;
        return win;
    }
    // The event goes straight to handle() and not through SDL's queue. Zeroing it first keeps
    // unset fields from holding stray values.
    static SDL_Event key(SDL_Keycode sym, Uint16 mod) {
        SDL_Event ev{};
        ev.type = SDL_KEYDOWN;
        ev.key.keysym.sym = sym;
        ev.key.keysym.mod = mod;
        return ev;
    }
    std::string docs;
};

}  // namespace

TEST_F(GameWindowTest, NeverSmallerThanTheScreenAtOnePixelAPoint) {
    auto win = open(200, 100);
    ASSERT_TRUE(win);
    int w = 0, h = 0;
    SDL_GetWindowSize(win->sdl(), &w, &h);
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 320);
    // Makes the real size differ from the one reported below, so the result shows that the event's
    // numbers are used.
    SDL_SetWindowSize(win->sdl(), 960, 640);
    // A window manager that let it shrink below: the window grows back.
    SDL_Event ev{};
    ev.type = SDL_WINDOWEVENT;
    ev.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    ev.window.data1 = 300;
    ev.window.data2 = 500;
    // Each side is raised on its own: 300 becomes 480, while 500 is above 320 and stays. The
    // result is false even though the window was resized, unlike for a fullscreen key.
    EXPECT_FALSE(win->handle(ev));
    SDL_GetWindowSize(win->sdl(), &w, &h);
    EXPECT_EQ(w, 480);
    EXPECT_EQ(h, 500);
}

TEST_F(GameWindowTest, FullscreenKeysSwitchAndTheChoiceIsKeptForTheNextRun) {
    EXPECT_TRUE(GameWindow::isFullscreenKey(SDLK_F11, KMOD_NONE));
    // Either Alt key counts, with the main or the keypad Enter. Enter alone must stay free for
    // other uses.
    EXPECT_TRUE(GameWindow::isFullscreenKey(SDLK_RETURN, KMOD_LALT));
    EXPECT_TRUE(GameWindow::isFullscreenKey(SDLK_KP_ENTER, KMOD_RALT));
    EXPECT_FALSE(GameWindow::isFullscreenKey(SDLK_RETURN, KMOD_NONE));
    EXPECT_FALSE(GameWindow::isFullscreenKey(SDLK_ESCAPE, KMOD_LALT));
    {
        auto win = open(960, 640);
        ASSERT_TRUE(win);
        EXPECT_FALSE(win->fullscreen());
        EXPECT_FALSE(std::filesystem::exists(docs + "/window.txt"));  // nothing chosen yet
        EXPECT_TRUE(win->handle(key(SDLK_F11, KMOD_NONE)));
        EXPECT_TRUE(win->fullscreen());
    }
    // Kept at once: a run that ends here, however it ends, has written it.
    Files files(docs, POMVALE_TEST_RES_DIR);
    EXPECT_TRUE(GameWindow::rememberedFullscreen(files));
    {
        auto win = open(960, 640);
        ASSERT_TRUE(win);
        // Opened without asking for fullscreen, so the mode can only come from the kept choice.
        EXPECT_TRUE(win->fullscreen());
        EXPECT_TRUE(win->handle(key(SDLK_RETURN, KMOD_LALT)));
        EXPECT_FALSE(win->fullscreen());
    }
    EXPECT_FALSE(GameWindow::rememberedFullscreen(files));
    // --fullscreen starts in it without changing what is kept.
    {
        auto win = open(960, 640, true);
        ASSERT_TRUE(win);
        EXPECT_TRUE(win->fullscreen());
    }
    // The kept choice was off before this window opened, and starting in fullscreen by argument
    // must not turn it on.
    EXPECT_FALSE(GameWindow::rememberedFullscreen(files));
}

TEST_F(GameWindowTest, AnUnreadableChoiceStartsInAWindow) {
    Files files(docs, POMVALE_TEST_RES_DIR);
    for (const char* text : {"", "fullscreen=yes\n", "garbage", "fullscreen=0\n"}) {
        SCOPED_TRACE(text);
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before it is read.
        std::ofstream(docs + "/window.txt") << text;
        EXPECT_FALSE(GameWindow::rememberedFullscreen(files));
    }
    std::filesystem::remove(docs + "/window.txt");
    // A folder under that name makes the read itself fail, where the cases above fail on the
    // content or say no.
    std::filesystem::create_directory(docs + "/window.txt");  // not a file
    EXPECT_FALSE(GameWindow::rememberedFullscreen(files));
}
