#include "engine/App.h"

#include <SDL.h>
#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/Engine.h"
#include "engine/GameWindow.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/ScriptPlayer.h"

namespace eng {

namespace {

DeviceInfo deviceFor(const Options& o) {
    DeviceInfo d;
    d.platformName = o.platform == "ios" ? "iPhone OS" : o.platform == "desktop" ? "Desktop" : "Android";
    d.model = o.model.empty() ? "Desktop PC" : o.model;
    utsname u{};
    if (::uname(&u) == 0) {
        d.platformVersion = u.release;
        d.architecture = u.machine;
    }
    d.environment = "device";
    return d;
}

const char* keyName(SDL_Keycode k) {
    switch (k) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: return "back";
        case SDLK_F1:
        case SDLK_MENU:
        case SDLK_APPLICATION: return "menu";
        default: return nullptr;
    }
}

// The window's events, turned into the engine's. False when the window was closed.
bool pumpWindowEvents(Engine& engine, GameWindow& window) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        if (window.handle(ev)) continue;
        switch (ev.type) {
            case SDL_QUIT: return false;
            case SDL_MOUSEBUTTONDOWN:
                // A press on a bar beside the picture touches nothing; one that started on
                // the picture follows the finger out of it.
                if (ev.button.button == SDL_BUTTON_LEFT && window.onPicture(ev.button.x, ev.button.y)) {
                    const Point p = window.toLogical(ev.button.x, ev.button.y);
                    engine.queueTouchAt(TouchEvent::Phase::Began, p.x, p.y);
                }
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.state & SDL_BUTTON_LMASK) {
                    const Point p = window.toLogical(ev.motion.x, ev.motion.y);
                    engine.queueTouchAt(TouchEvent::Phase::Moved, p.x, p.y);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.button == SDL_BUTTON_LEFT) {
                    const Point p = window.toLogical(ev.button.x, ev.button.y);
                    engine.queueTouchAt(TouchEvent::Phase::Ended, p.x, p.y);
                }
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (ev.key.repeat) break;
                if (const char* name = keyName(ev.key.keysym.sym))
                    engine.queueKey(KeyEvent{name, ev.type == SDL_KEYDOWN ? "down" : "up"});
                break;
            case SDL_WINDOWEVENT:
                if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED) engine.queueSystem({"applicationSuspend"});
                if (ev.window.event == SDL_WINDOWEVENT_RESTORED) engine.queueSystem({"applicationResume"});
                break;
            default: break;
        }
    }
    return true;
}

// Scripts are a few lines a second of play; far more than any is something else.
constexpr size_t kMaxScriptBytes = 8u << 20;

// Why a folder named by an option cannot be used (none there, a link loop, a name longer than
// the system allows, no access, not a folder); empty when it can.
std::string folderProblem(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::strerror(errno);
    return S_ISDIR(st.st_mode) ? "" : "not a folder";
}

// The whole input script. A folder, or something that never ends (a device), is an error.
std::optional<std::string> readScript(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read the input script " + path + ": " + std::strerror(errno);
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        error = "the input script " + path + " is a folder";
        return std::nullopt;
    }
    std::string text;
    char buf[65536];
    while (true) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const bool failed = n < 0;
            ::close(fd);
            if (!failed) return text;
            error = "cannot read the input script " + path + ": " + std::strerror(errno);
            return std::nullopt;
        }
        if (text.size() + static_cast<size_t>(n) > kMaxScriptBytes) {
            ::close(fd);
            error = "the input script " + path + " is larger than " + std::to_string(kMaxScriptBytes) + " bytes";
            return std::nullopt;
        }
        text.append(buf, static_cast<size_t>(n));
    }
}

// A termination signal ends the run as a closed window does, so the game hears that it
// exits; a second one ends the program at once.
volatile std::sig_atomic_t g_stopSignal = 0;

void onStopSignal(int) { g_stopSignal = 1; }

void catchStopSignals() {
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sa.sa_flags = SA_RESETHAND;
    sigemptyset(&sa.sa_mask);
    // Before SDL starts, which then leaves them to us.
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGINT, &sa, nullptr);
}

struct SdlVideo {
    std::unique_ptr<GameWindow> window;
    ~SdlVideo() {
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
};

}  // namespace

int runApp(int argc, char** argv, const std::function<void(Engine&, const Options&)>& boot,
           const Prepare& prepare) {
    // Pictures, their decoded pixels and the graphics driver's copies are large blocks that
    // come and go as levels load. Left to itself the allocator raises its mapping threshold
    // past them after the first one is freed and keeps the next ones in the heap, where the
    // memory stays taken after they go; mapped, each is given back when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    std::string error;
    auto parsed = parseOptions(argc, argv, error);
    if (!parsed) {
        std::fprintf(stderr, "pomvale: %s\n", error.c_str());
        return 2;
    }
    Options opts = *parsed;
    if (opts.help) {
        std::fputs(helpText().c_str(), stdout);
        return 0;
    }
    if (opts.version) {
        std::puts(versionText().c_str());
        return 0;
    }
    if (!resolveDefaultFolders(opts, argc > 0 ? argv[0] : nullptr, error)) {
        std::fprintf(stderr, "pomvale: %s\n", error.c_str());
        return 2;
    }
    if (const std::string problem = folderProblem(opts.dataDir); !problem.empty()) {
        std::fprintf(stderr, "pomvale: cannot use the resource folder %s: %s\n", opts.dataDir.c_str(), problem.c_str());
        return 2;
    }
    if (prepare && !prepare(opts, error)) {
        std::fprintf(stderr, "pomvale: %s\n", error.c_str());
        return 2;
    }
    // Made only once the game has taken the options, so that a refused start leaves nothing.
    std::error_code ec;
    std::filesystem::create_directories(opts.documentsDir, ec);
    if (const std::string problem = folderProblem(opts.documentsDir); !problem.empty()) {
        std::fprintf(stderr, "pomvale: cannot use the documents folder %s: %s\n", opts.documentsDir.c_str(),
                     problem.c_str());
        return 2;
    }

    // The script is checked whole before anything starts.
    std::optional<ScriptPlayer> script;
    if (!opts.inputFile.empty()) {
        auto text = readScript(opts.inputFile, error);
        auto cmds = text ? parseScript(*text, opts.inputFile, error) : std::nullopt;
        if (!cmds) {
            std::fprintf(stderr, "pomvale: %s\n", error.c_str());
            return 2;
        }
        script.emplace(std::move(*cmds));
    }

    EngineConfig cfg;
    cfg.headless = opts.headless;
    cfg.documentsDir = opts.documentsDir;
    cfg.resourceDir = opts.dataDir;
    cfg.device = deviceFor(opts);
    cfg.windowW = opts.windowW;
    cfg.windowH = opts.windowH;

    catchStopSignals();
    SdlVideo video;
    if (!opts.headless) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr, "pomvale: no display (%s); use --headless to run without one\n", SDL_GetError());
            return 1;
        }
        video.window = GameWindow::open(opts.windowW, opts.windowH, opts.fullscreen,
                                        Files(opts.documentsDir, opts.dataDir), error);
        if (!video.window) {
            std::fprintf(stderr, "pomvale: cannot open a window: %s\n", error.c_str());
            return 1;
        }
        SDL_DisableScreenSaver();
    }

    int status = 0;
    {
        Engine engine(cfg);
        if (opts.seed) engine.seed(*opts.seed);
        if (video.window) {
            auto r = Renderer::forWindow(video.window->sdl());
            if (!r) return 1;
            engine.setRenderer(std::move(r));
        }
        boot(engine, opts);
        engine.queueSystem({"applicationStart"});

        const Uint64 freq = SDL_GetPerformanceFrequency();
        const Uint64 start = SDL_GetPerformanceCounter();
        auto realMs = [&] { return static_cast<double>(SDL_GetPerformanceCounter() - start) * 1000.0 / static_cast<double>(freq); };
        const double frameMs = 1000.0 / 60.0;
        double last = 0;
        while (opts.frames < 0 || engine.frameCount() < opts.frames) {
            if (engine.quitRequested() || g_stopSignal) break;
            if (video.window && !pumpWindowEvents(engine, *video.window)) break;
            double at;
            if (opts.headless) {
                at = static_cast<double>(engine.frameCount() + 1) * cfg.frameMs;
            } else {
                // Without vsync (software drawing) keep to 60 frames a second ourselves.
                const double wait = last + frameMs - realMs();
                if (wait > 1.0) SDL_Delay(static_cast<Uint32>(wait));
                at = std::max(realMs(), last);
            }
            last = at;
            if (script) script->beforeFrame(engine, at);
            if (opts.headless)
                engine.stepFrame();
            else
                engine.stepFrameAt(at);
            if (script && !script->afterFrame(engine)) status = 1;
        }
        if (!opts.screenshotFile.empty() && !engine.screenshot(opts.screenshotFile)) {
            std::fprintf(stderr, "pomvale: cannot write the screenshot %s\n", opts.screenshotFile.c_str());
            status = 1;
        }
        engine.notifyExit();
    }
    return status;
}

}  // namespace eng
