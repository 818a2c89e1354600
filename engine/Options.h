#pragma once
// Command-line options of the program.
#include <filesystem>
#include <optional>
#include <string>

namespace eng {

struct Options {
    bool headless = false;
    long frames = -1;                  // stop after this many frames; negative: run until closed
    std::string inputFile;             // scripted input
    std::string screenshotFile;        // last frame as PNG at exit
    std::string documentsDir;          // empty: $XDG_DATA_HOME/pomvale or ~/.local/share/pomvale
    std::string dataDir;               // empty: the build's or the install's resource folder
    int scale = 0;                     // 0: the game chooses; 1 or 2 overrides
    std::optional<unsigned> seed;      // random seed; unset: the clock
    std::string platform = "android";  // android | ios | desktop
    std::string model;                 // empty: a desktop model name
    int windowW = 960, windowH = 640;
    bool fullscreen = false;           // start in fullscreen (else as the last run left it)
    int level = 0;                     // start straight in this level (tests); 0: off
    bool help = false;
    bool version = false;
};

// Parses argv. On a bad option returns nothing and sets `error`.
std::optional<Options> parseOptions(int argc, char** argv, std::string& error);
std::string helpText();
// "pomvale <version>": the one version of the build.
std::string versionText();
// The resource folder beside the program: "res" in the build folder, else the installed
// "../share/pomvale". Empty when neither is a folder; `looked` then names both.
std::string findResourceFolder(const std::filesystem::path& programDir, std::string& looked);
// Resolves the default documents and data folders where the options leave them empty.
// False, with `error` set, when no resource folder is found.
bool resolveDefaultFolders(Options& opts, const char* argv0, std::string& error);

}  // namespace eng
