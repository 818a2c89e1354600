// The Debian packages, made by `cpack -G DEB` of this build into a temporary folder: what
// each holds, its control fields and what lintian says of it; and the manual page and the
// software-centre metadata that they carry, checked against the program.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/engine/Program.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBuild = POMVALE_TEST_BUILD_DIR;

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A program's exit status and its output and errors; a status of -1 or 127 says it is not
// installed.
struct Outcome {
    int status = -1;
    std::string output;
    bool missing() const { return status == -1 || status == 127; }
};

Outcome run(const std::vector<std::string>& args, const fs::path& log) {
    Outcome r;
    r.status = runProgram(args, "", log.string());
    r.output = readWholeFile(log);
    return r;
}

// One entry of `dpkg-deb -c`: a path in the package ("usr/games/pomvale") and, for a link,
// where it points.
struct Entry {
    char type = '-';
    std::string target;
};

class Packages : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("pomvale-packages-" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        made_ = run({POMVALE_TEST_CPACK, "-G", "DEB", "-B", root_.string(), "--config",
                     (kBuild / "CPackConfig.cmake").string()},
                    root_ / "cpack.log");
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }

    void SetUp() override { ASSERT_EQ(made_.status, 0) << made_.output; }

    // The package file of `name`, whatever its architecture.
    static fs::path deb(const std::string& name) {
        const std::string stem = name + "_" POMVALE_TEST_VERSION "_";
        for (const auto& e : fs::directory_iterator(root_))
            if (e.path().filename().string().rfind(stem, 0) == 0 && e.path().extension() == ".deb") return e.path();
        return root_ / (stem + "missing.deb");
    }

    static std::string field(const std::string& name, const char* key) {
        return run({"dpkg-deb", "-f", deb(name).string(), key}, root_ / "field.log").output;
    }

    static std::map<std::string, Entry> contents(const std::string& name) {
        std::map<std::string, Entry> files;
        // "lrwxrwxrwx root/root 0 2027-01-05 04:43 ./usr/share/x -> ../y"
        const std::regex line(R"(^(.)\S+\s+\S+\s+\d+\s+\S+\s+\S+\s+\./(.*?)(?: -> (.*))?$)");
        for (const auto& l : linesOf(run({"dpkg-deb", "-c", deb(name).string()}, root_ / "contents.log").output)) {
            std::smatch m;
            if (std::regex_match(l, m, line) && !m[2].str().empty()) files[m[2]] = {m[1].str()[0], m[3]};
        }
        return files;
    }

    static inline fs::path root_;
    static inline Outcome made_;
};

TEST_F(Packages, ControlFieldsFollowTheGamesPolicy) {
    EXPECT_EQ(field("pomvale", "Section"), "games\n");
    EXPECT_EQ(field("pomvale-data", "Section"), "games\n");
    EXPECT_EQ(field("pomvale-data", "Architecture"), "all\n");
    EXPECT_NE(field("pomvale", "Architecture"), "all\n");
    const std::string depends = field("pomvale", "Depends");
    EXPECT_EQ(depends.rfind("pomvale-data (= " POMVALE_TEST_VERSION ")", 0), 0u) << depends;
    EXPECT_NE(depends.find("libsdl2-2.0-0"), std::string::npos) << depends;
    EXPECT_EQ(field("pomvale", "Recommends"), "xdg-utils\n");
    EXPECT_EQ(field("pomvale-data", "Depends"), "fonts-comfortaa, fonts-dejavu-core\n");
    for (const char* name : {"pomvale", "pomvale-data"}) {
        const auto description = linesOf(field(name, "Description"));
        EXPECT_GE(description.size(), 2u) << name;
        for (const auto& l : description) EXPECT_LE(l.size(), 80u) << name << ": " << l;
    }
}

// The program in /usr/games with its menu entry, icons, metadata, manual page and documents;
// the resources alone in pomvale-data; no absolute link, and the font links land on the
// fonts' own packages.
TEST_F(Packages, EachHoldsItsShareAndLinksStayRelative) {
    const auto game = contents("pomvale"), data = contents("pomvale-data");
    for (const char* path : {"usr/games/pomvale", "usr/share/applications/pomvale.desktop",
                             "usr/share/metainfo/org.example.pomvale.metainfo.xml", "usr/share/man/man6/pomvale.6.gz",
                             "usr/share/doc/pomvale/copyright", "usr/share/doc/pomvale/changelog.gz",
                             "usr/share/icons/hicolor/scalable/apps/pomvale.svg",
                             "usr/share/icons/hicolor/16x16/apps/pomvale.png",
                             "usr/share/icons/hicolor/256x256/apps/pomvale.png"})
        EXPECT_TRUE(game.count(path)) << path;
    for (const char* path : {"usr/share/doc/pomvale-data/copyright", "usr/share/doc/pomvale-data/changelog.gz",
                             "usr/share/pomvale/build.cfg", "usr/share/pomvale/data/sprites/GS_MainMenu2/play _press.png"})
        EXPECT_TRUE(data.count(path)) << path;
    for (const auto& [path, entry] : game) EXPECT_EQ(path.rfind("usr/share/pomvale", 0), std::string::npos) << path;
    for (const auto& [path, entry] : data)
        EXPECT_TRUE(path.rfind("usr/share/pomvale", 0) == 0 || path.rfind("usr/share/doc", 0) == 0 || path == "usr/" ||
                    path == "usr/share/")
            << path;
    const std::map<std::string, std::string> fonts = {
        {"usr/share/pomvale/fonts/rolina.ttf", POMVALE_TEST_GAME_FONT},
        {"usr/share/pomvale/fonts/DejaVuSans.ttf", POMVALE_TEST_DEFAULT_FONT}};
    for (const auto& [link, font] : fonts) {
        ASSERT_TRUE(data.count(link)) << link;
        const Entry& e = data.at(link);
        EXPECT_EQ(e.type, 'l') << link;
        EXPECT_EQ(("/" / fs::path(link).parent_path() / e.target).lexically_normal(), fs::path(font)) << e.target;
    }
    for (const auto* files : {&game, &data}) {
        for (const auto& [path, entry] : *files) {
            if (entry.type == 'l') {
                EXPECT_NE(entry.target.front(), '/') << path << " -> " << entry.target;
            }
        }
    }
}

// lintian, when it is there: no error and no warning on either package.
TEST_F(Packages, LintianFindsNothingToSay) {
    const Outcome lint = run({"lintian", deb("pomvale").string(), deb("pomvale-data").string()}, root_ / "lintian.log");
    if (lint.missing()) GTEST_SKIP() << "lintian is not installed (scripts/setup installs it)";
    for (const auto& l : linesOf(lint.output))
        EXPECT_TRUE(l.rfind("E: ", 0) != 0 && l.rfind("W: ", 0) != 0) << l;
    EXPECT_EQ(lint.status, 0) << lint.output;
}

// The options of a text: each "-x" or "--name" that starts an entry. In --help an entry
// starts two blanks in; in the manual page it is the tag line after ".TP" in OPTIONS.
std::set<std::string> optionsOf(const std::vector<std::string>& tags) {
    std::set<std::string> options;
    const std::regex option(R"((?:^|[\s"])(--?[a-z][a-z0-9-]*))");
    for (const auto& tag : tags)
        for (std::sregex_iterator it(tag.begin(), tag.end(), option), end; it != end; ++it) options.insert((*it)[1]);
    return options;
}

TEST(ManualPage, ListsTheOptionsOfHelp) {
    const fs::path log = fs::temp_directory_path() / ("pomvale-help-" + std::to_string(::getpid()));
    const Outcome help = run({POMVALE_TEST_BINARY, "--help"}, log);
    fs::remove(log);
    ASSERT_EQ(help.status, 0) << help.output;
    std::vector<std::string> helpTags;
    for (const auto& l : linesOf(help.output))
        if (l.rfind("  -", 0) == 0) helpTags.push_back(l.substr(0, l.find("  ", 2)));

    const std::string page = readWholeFile(kBuild / "packaging/pomvale.6");
    ASSERT_FALSE(page.empty());
    std::vector<std::string> pageTags;
    bool inOptions = false, tagNext = false;
    for (std::string l : linesOf(page)) {
        if (l.rfind(".SH", 0) == 0) inOptions = l == ".SH OPTIONS";
        if (!inOptions) continue;
        if (tagNext) pageTags.push_back(std::regex_replace(l, std::regex(R"(\\-)"), "-"));
        tagNext = l == ".TP";
    }
    EXPECT_GT(optionsOf(helpTags).size(), 10u);
    EXPECT_EQ(optionsOf(pageTags), optionsOf(helpTags));
}

// man renders the page without a complaint, when it is there.
TEST(ManualPage, ReadsWithoutWarnings) {
    const fs::path log = fs::temp_directory_path() / ("pomvale-man-" + std::to_string(::getpid()));
    const Outcome man = run({"man", "--warnings", "-l", (kBuild / "packaging/pomvale.6").string()}, log);
    fs::remove(log);
    if (man.missing()) GTEST_SKIP() << "man is not installed";
    EXPECT_EQ(man.status, 0) << man.output;
    EXPECT_EQ(man.output.find("warning"), std::string::npos) << man.output;
    EXPECT_NE(man.output.find("--version"), std::string::npos);
}

TEST(Metainfo, ValidatesAndShowsTheReleaseAndScreenshots) {
    const fs::path file = kBuild / "packaging/org.example.pomvale.metainfo.xml";
    const std::string xml = readWholeFile(file);
    EXPECT_NE(xml.find("<release version=\"" POMVALE_TEST_VERSION "\""), std::string::npos) << xml;
    // Every screenshot it names is one of docs/screenshots.
    const std::regex image(R"(<image[^>]*>[^<]*/([^/<]+)</image>)");
    int images = 0;
    for (std::sregex_iterator it(xml.begin(), xml.end(), image), end; it != end; ++it, ++images)
        EXPECT_TRUE(fs::is_regular_file(fs::path(POMVALE_TEST_SOURCE_DIR) / "docs/screenshots" / (*it)[1].str()))
            << (*it)[1];
    EXPECT_GE(images, 3);

    const fs::path log = fs::temp_directory_path() / ("pomvale-appstream-" + std::to_string(::getpid()));
    const Outcome check = run({"appstreamcli", "validate", "--no-net", file.string()}, log);
    fs::remove(log);
    if (check.missing()) GTEST_SKIP() << "appstreamcli is not installed (scripts/setup installs it)";
    EXPECT_EQ(check.status, 0) << check.output;
}

}  // namespace
