/*
 * Turns the command line into an Options value, then fills in the folders it left empty.
 * parseOptions walks the arguments once, checks values as it reads them and gives up at the first
 * bad one with a message in `error`. resolveDefaultFolders works on the parsed result: it takes
 * the documents folder from the environment and the data folder from the program's own place
 * through findResourceFolder. An empty string in either field is the mark that none was given, so
 * parsing must come first.
 */
#include "engine/Options.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace eng {

namespace {

// Accepts a number only when strtol consumes the whole text and the value lies in lo..hi: "12x"
// stops at the x and is refused. The empty text needs its own test, since strtol would yield 0
// with `end` on the terminator. On failure `out` keeps its old value.
bool parseLong(const std::string& s, long lo, long hi, long& out) {
    if (s.empty()) return false;
    // strtol reports overflow through errno but never clears it, so an old error would otherwise
    // refuse a good number.
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

}  // namespace

// The defaults and ranges in this text are written out by hand (960x640, android), so a change to
// Options or parseOptions needs a matching one here.
std::string helpText() {
    return "Usage: pomvale [options]\n"
           "\n"
           "  --headless              no window and no audio device; a fake clock of 1000/60 ms a frame\n"
           "                          (each frame waits for the web replies on their way)\n"
           "  --frames N              stop after N frames\n"
           "  --input FILE            scripted input, one command a line (times in ms of the game clock,\n"
           "                          points of the 480x320 screen, # starts a comment):\n"
           "                            at MS tap X Y | at MS down X Y | at MS move X Y | at MS up X Y\n"
           "                            at MS key back|menu down|up | at MS shot FILE\n"
           "  --screenshot FILE       write the last frame as PNG at exit\n"
           "  --documents DIR         the writable per-user folder\n"
           "                          (default $XDG_DATA_HOME/pomvale, else ~/.local/share/pomvale)\n"
           "  --data DIR              the resource folder (default: res beside the program,\n"
           "                          else ../share/pomvale from the program's folder)\n"
           "  --scale 1|2             picture scale override\n"
           "  --seed N                seed the game's random generator instead of the clock\n"
           "  --platform android|ios|desktop\n"
           "                          the platform the game believes it runs on (default android)\n"
           "  --model NAME            the device model the game sees\n"
           "  --window WxH            window size in pixels (default 960x640; resizable)\n"
           "  --fullscreen            start in fullscreen (F11 or Alt+Enter switches; the choice is kept)\n"
           "  --level N               start straight in level N (for tests)\n"
           "  -v, --version           the program's name and version\n"
           "  -h, --help              this text\n"
           "\n"
           "The mouse is the finger; Escape or Backspace is the back key, F1 or Menu the menu key.\n";
}

std::string versionText() { return std::string("pomvale ") + POMVALE_VERSION; }

std::optional<Options> parseOptions(int argc, char** argv, std::string& error) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument and moves `i` onto it, so the loop does not read the value as an
        // option. Whatever comes next is taken, even text beginning with a dash.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= argc) {
                error = a + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        // A path option with an empty value would silently fall back to the default.
        auto path = [&](std::string& out, const char* what) -> bool {
            if (!value(out)) return false;
            if (out.empty()) {
                error = a + " needs " + what + ", not an empty name";
                return false;
            }
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--fullscreen") {
            o.fullscreen = true;
        } else if (a == "--help" || a == "-h") {
            // Parsing goes on after this flag, so a bad option later on the line still ends in an
            // error.
            o.help = true;
        } else if (a == "--version" || a == "-v") {
            o.version = true;
        } else if (a == "--frames") {
            long n = 0;
            if (!value(v)) return std::nullopt;
            // Negative counts are refused, which keeps the default -1 free to mean no limit.
            if (!parseLong(v, 0, LONG_MAX, n)) {
                error = "--frames wants a whole number of frames, not \"" + v + "\"";
                return std::nullopt;
            }
            o.frames = n;
        } else if (a == "--input") {
            if (!path(o.inputFile, "a file")) return std::nullopt;
        } else if (a == "--screenshot") {
            if (!path(o.screenshotFile, "a file")) return std::nullopt;
        } else if (a == "--documents") {
            if (!path(o.documentsDir, "a folder")) return std::nullopt;
        } else if (a == "--data") {
            if (!path(o.dataDir, "a folder")) return std::nullopt;
        } else if (a == "--scale") {
            if (!value(v)) return std::nullopt;
            if (v != "1" && v != "2") {
                error = "--scale is 1 or 2, not \"" + v + "\"";
                return std::nullopt;
            }
            o.scale = v == "1" ? 1 : 2;
        } else if (a == "--seed") {
            long n = 0;
            if (!value(v)) return std::nullopt;
            if (!parseLong(v, 0, UINT_MAX, n)) {
                error = "--seed wants a whole number from 0 to " + std::to_string(UINT_MAX) + ", not \"" + v + "\"";
                return std::nullopt;
            }
            o.seed = static_cast<unsigned>(n);
        } else if (a == "--platform") {
            if (!value(v)) return std::nullopt;
            if (v != "android" && v != "ios" && v != "desktop") {
                error = "--platform is android, ios or desktop, not \"" + v + "\"";
                return std::nullopt;
            }
            o.platform = v;
        } else if (a == "--model") {
            if (!value(o.model)) return std::nullopt;
        } else if (a == "--window") {
            if (!value(v)) return std::nullopt;
            // "960x640" splits at index 3 into "960" and "640". Anything after a second x stays in
            // the right part, so parseLong refuses "960x640x2", and "960x" fails on its empty
            // half.
            const size_t x = v.find('x');
            long w = 0, h = 0;
            if (x == std::string::npos || !parseLong(v.substr(0, x), 64, 16384, w) ||
                !parseLong(v.substr(x + 1), 64, 16384, h)) {
                error = "--window wants WIDTHxHEIGHT in pixels (64 to 16384 each), not \"" + v + "\"";
                return std::nullopt;
            }
            o.windowW = static_cast<int>(w);
            o.windowH = static_cast<int>(h);
        } else if (a == "--level") {
            long n = 0;
            if (!value(v)) return std::nullopt;
            // Starts at 1 because 0 in Options means no level was asked for.
            if (!parseLong(v, 1, 100000, n)) {
                error = "--level wants a level number from 1, not \"" + v + "\"";
                return std::nullopt;
            }
            o.level = static_cast<int>(n);
        } else {
            error = "unknown option \"" + a + "\" (see --help)";
            return std::nullopt;
        }
    }
    return o;
}

std::string findResourceFolder(const std::filesystem::path& programDir, std::string& looked) {
    // The first folder that exists wins. For a program in /opt/game/bin the candidates are
    // /opt/game/bin/res and, once the ".." is folded away as text, /opt/game/share/pomvale.
    const std::filesystem::path candidates[] = {programDir / "res", programDir / ".." / "share" / "pomvale"};
    looked.clear();
    for (const auto& c : candidates) {
        const std::string dir = c.lexically_normal().string();
        std::error_code ec;
        if (std::filesystem::is_directory(dir, ec)) return dir;
        looked += (looked.empty() ? "" : " and ") + dir;
    }
    return "";
}

// Fills only the fields still empty, so folders given on the command line win. False also covers
// the case where no documents folder can be named, and a failure over the data folder leaves the
// documents folder already set. The paths are only put together here; no folder is created.
bool resolveDefaultFolders(Options& o, const char* argv0, std::string& error) {
    if (o.documentsDir.empty()) {
        const char* xdg = std::getenv("XDG_DATA_HOME");
        const char* home = std::getenv("HOME");
        // A relative XDG_DATA_HOME is passed over, as it would depend on the working folder; HOME
        // is tried next.
        if (xdg && *xdg == '/') {
            o.documentsDir = std::string(xdg) + "/pomvale";
        } else if (home && *home) {
            o.documentsDir = std::string(home) + "/.local/share/pomvale";
        } else {
            // Not the working folder: saved files must not land wherever the game was started.
            error = "no documents folder: neither HOME nor XDG_DATA_HOME is set; give one with --documents DIR";
            return false;
        }
    }
    if (o.dataDir.empty()) {
        // The program's own place, not the working folder: a menu entry starts it anywhere.
        std::error_code ec;
        // On Linux this link names the running binary, however it was started. If it cannot be
        // read, argv0 is made absolute against the working folder instead.
        auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (ec && argv0) exe = std::filesystem::absolute(argv0, ec);
        std::string looked;
        o.dataDir = findResourceFolder(exe.parent_path(), looked);
        if (o.dataDir.empty()) {
            error = "no resource folder: looked in " + looked + "; give one with --data DIR";
            return false;
        }
    }
    return true;
}

}  // namespace eng
