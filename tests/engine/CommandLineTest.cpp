// The program's options and the scripted-input format.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/Options.h"
#include "engine/ScriptedInput.h"

using namespace eng;

namespace {
// Checks option parsing, the choice of default folders and script parsing by direct calls, with no
// engine started. parse() puts a program name before the arguments, as a real argv has one, and
// returns the options, or nothing with the reason in err. For bad input the tests look for the
// part of the message that names the option or the script line. Two tests set HOME and
// XDG_DATA_HOME, which belong to the whole process.
std::optional<Options> parse(std::vector<std::string> args, std::string& err) {
    args.insert(args.begin(), "pomvale");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return parseOptions(static_cast<int>(argv.size()), argv.data(), err);
}
}  // namespace

TEST(Options, ParsesEveryOption) {
    std::string err;
    auto o = parse({"--headless", "--frames", "60", "--input", "in.txt", "--screenshot", "s.png", "--documents", "d",
                    "--data", "r", "--scale", "2", "--seed", "7", "--platform", "ios", "--model", "iPad",
                    "--window", "1024x768", "--level", "3", "--fullscreen"},
                   err);
    ASSERT_TRUE(o) << err;
    EXPECT_TRUE(o->headless);
    EXPECT_EQ(o->frames, 60);
    EXPECT_EQ(o->inputFile, "in.txt");
    EXPECT_EQ(o->screenshotFile, "s.png");
    EXPECT_EQ(o->documentsDir, "d");
    EXPECT_EQ(o->dataDir, "r");
    EXPECT_EQ(o->scale, 2);
    EXPECT_EQ(o->seed, 7u);
    EXPECT_EQ(o->platform, "ios");
    EXPECT_EQ(o->model, "iPad");
    EXPECT_TRUE(o->fullscreen);
    EXPECT_EQ(o->windowW, 1024);
    EXPECT_EQ(o->windowH, 768);
    EXPECT_EQ(o->level, 3);
}

TEST(Options, BadOptionsSayWhatIsWrong) {
    const struct {
        std::vector<std::string> args;
        // The message has to contain this text; the rest of its wording is free. "12x" shows that
        // a number must take up its whole word, and "0x0" that a well-formed size can still be
        // refused.
        const char* mentions;
    } cases[] = {
        {{"--frobnicate"}, "--frobnicate"},   {{"--frames"}, "needs a value"},
        {{"--frames", "-3"}, "--frames"},     {{"--frames", "12x"}, "--frames"},
        {{"--scale", "3"}, "--scale"},        {{"--platform", "web"}, "--platform"},
        {{"--window", "960"}, "--window"},    {{"--window", "0x0"}, "--window"},
        {{"--seed", "-1"}, "--seed"},         {{"--level", "0"}, "--level"},
        // An empty path would quietly mean the default (the home folder, for the documents).
        {{"--documents", ""}, "--documents needs a folder"}, {{"--data", ""}, "--data needs a folder"},
        {{"--input", ""}, "--input needs a file"},           {{"--screenshot", ""}, "--screenshot needs a file"},
    };
    for (const auto& c : cases) {
        std::string err;
        EXPECT_FALSE(parse(c.args, err)) << c.args[0];
        EXPECT_NE(err.find(c.mentions), std::string::npos) << err;
    }
}

TEST(Options, DefaultFoldersFollowXdg) {
    std::string err;
    Options o;
    o.dataDir = "given";  // --data is taken as it is, with no look for the program's own
    ::setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    // XDG_DATA_HOME is already a data folder, so only the program's name is added to it; the
    // fallback from HOME below adds .local/share as well.
    EXPECT_TRUE(resolveDefaultFolders(o, "pomvale", err)) << err;
    EXPECT_EQ(o.documentsDir, "/tmp/xdg-test/pomvale");
    EXPECT_EQ(o.dataDir, "given");
    Options p;
    p.dataDir = "given";
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_TRUE(resolveDefaultFolders(p, "pomvale", err)) << err;
    EXPECT_EQ(p.documentsDir, "/home/someone/.local/share/pomvale");
    EXPECT_NE(helpText().find("--documents"), std::string::npos);
}

// With no home folder to go by, the saved files have no place unless --documents gives one.
TEST(Options, NoHomeAndNoXdgWantsTheDocumentsFolderGiven) {
    const char* was = std::getenv("HOME");
    // Copied because the pointer from getenv may not outlive the changes to HOME below; after
    // them, was only tells whether there was a value to put back.
    const std::string home = was ? was : "";
    ::unsetenv("XDG_DATA_HOME");
    for (bool unset : {true, false}) {
        // An empty HOME must count as none, or the folder would come out as /.local/share/pomvale
        // at the root.
        if (unset) ::unsetenv("HOME");
        else ::setenv("HOME", "", 1);
        Options o;
        o.dataDir = "given";
        std::string err;
        EXPECT_FALSE(resolveDefaultFolders(o, "pomvale", err)) << o.documentsDir;
        EXPECT_NE(err.find("--documents"), std::string::npos) << err;
        EXPECT_EQ(err.find('\n'), std::string::npos) << err;
        // A documents folder given by hand needs no HOME, so the same environment now passes.
        Options given;
        given.dataDir = "given";
        given.documentsDir = "/tmp/given";
        EXPECT_TRUE(resolveDefaultFolders(given, "pomvale", err)) << err;
    }
    if (was) ::setenv("HOME", home.c_str(), 1);
}

// The build's "res" beside the program wins over an installed tree; with neither, the answer
// is empty and names both places.
TEST(Options, ResourceFolderBesideTheProgram) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("pomvale-resfind-" + std::to_string(::getpid()));
    const struct {
        std::vector<const char*> folders;
        const char* found;  // under root; empty: none
    } cases[] = {
        {{"bin/res", "share/pomvale"}, "bin/res"},
        {{"share/pomvale"}, "share/pomvale"},
        {{"bin", "share"}, ""},
    };
    for (const auto& c : cases) {
        // Cleared for each case, since a folder left from the one before could be found instead.
        fs::remove_all(root);
        for (const char* f : c.folders) fs::create_directories(root / f);
        std::string looked;
        // root / "bin" stands for the program's folder: its own res comes first, then
        // share/pomvale next to bin. In the second case bin itself is not made, and the installed
        // tree must still be found.
        const std::string dir = findResourceFolder(root / "bin", looked);
        // An empty found means that no folder should turn up; looked must then name both places,
        // the one beside the program first.
        if (*c.found) {
            EXPECT_EQ(dir, (root / c.found).string());
        } else {
            EXPECT_EQ(dir, "");
            EXPECT_EQ(looked, (root / "bin/res").string() + " and " + (root / "share/pomvale").string());
        }
    }
    fs::remove_all(root);
}

TEST(Script, ParsesEveryCommandAndSkipsCommentsAndBlankLines) {
    std::string err;
    auto cmds = parseScript("# a test\n\nat 100 tap 240 160 # the play button\nat 116.5 down 1 2\r\n  at 200 move 3.5 4\n"
                            "at 300 up 5 6 #no blank after the mark\nat 400 key back down\nat 500 key menu up\n"
                            "at 600 shot out#1.png\n",
                            "t.txt", err);
    ASSERT_TRUE(cmds) << err;
    ASSERT_EQ(cmds->size(), 7u);
    EXPECT_EQ((*cmds)[0].kind, ScriptCommand::Kind::Tap);
    EXPECT_EQ((*cmds)[0].line, 3);
    // This command's line ends in a carriage return as well, which must not make it malformed.
    EXPECT_DOUBLE_EQ((*cmds)[1].at, 116.5);
    EXPECT_FLOAT_EQ((*cmds)[2].x, 3.5f);
    EXPECT_EQ((*cmds)[4].key, "back");
    EXPECT_EQ((*cmds)[5].phase, "up");
    EXPECT_EQ((*cmds)[6].file, "out#1.png");  // a mark inside a word is no comment
}

TEST(Script, MalformedLineNamesFileAndLine) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"at 100 tap 240\n", "s.txt:1:"},
        {"\n# c\nwhen 100 tap 1 2\n", "s.txt:3:"},
        {"at soon tap 1 2\n", "s.txt:1:"},
        {"at -5 tap 1 2\n", "s.txt:1:"},
        {"at 1 tap 1 2\nat 2 key home down\n", "s.txt:2:"},
        {"at 1 key back sideways\n", "s.txt:1:"},
        {"at 1 shot\n", "s.txt:1:"},
        {"at 1 jump 1 2\n", "s.txt:1:"},
        {"at 1 tap x 2\n", "s.txt:1:"},
        {"at 1 tap 1 2 3\n", "s.txt:1:"},
        {"at 1\n", "s.txt:1:"},
    };
    for (const auto& c : cases) {
        std::string err;
        // One bad line refuses the whole script, even after a good one, as in the "key home" case.
        EXPECT_FALSE(parseScript(c.text, "s.txt", err)) << c.text;
        EXPECT_EQ(err.rfind(c.error, 0), 0u) << err;
    }
}
