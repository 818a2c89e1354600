#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Analytics.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/services/FileAnalytics.h"
#include "tests/support/engine/EngineHarness.h"
#include "tests/support/engine/PipeTrap.h"

namespace {

TEST(Analytics, AppendsOneLinePerEventAndNeverWritesTheKey) {
    EngineHarness h;
    auto& a = h.engine().analytics();
    a.logEvent("BeforeStart");  // the service is not started yet
    EXPECT_FALSE(h.documentExists("analytics.log"));
    a.init("SECRET-KEY-123");
    a.logEvent("Level1");
    a.logEvent("bad\nname\tpart");
    EXPECT_EQ(h.readDocument("analytics.log").value_or(""),
              "2012-06-01 12:00:00\tLevel1\n2012-06-01 12:00:00\tbad name part\n");

    for (auto& e : std::filesystem::recursive_directory_iterator(h.documentsDir())) {
        if (!e.is_regular_file()) continue;
        auto text = h.readDocument(std::filesystem::relative(e.path(), h.documentsDir()).string()).value_or("");
        EXPECT_EQ(text.find("SECRET"), std::string::npos) << e.path();
    }
}

TEST(Analytics, KeepsEarlierEventsAcrossRuns) {
    EngineHarness h;
    h.writeDocument("analytics.log", "earlier\n");
    h.engine().analytics().init("k");
    h.engine().analytics().logEvent("Level2");
    EXPECT_EQ(h.readDocument("analytics.log").value_or(""), "earlier\n2012-06-01 12:00:00\tLevel2\n");
}

// The event log is opened as the saved files are: a pipe (or a folder) in its place is
// refused without waiting, once in the log, and left as it is.
TEST(Analytics, APipeInPlaceOfTheLogNeverHoldsTheGame) {
    EngineHarness h;
    const std::string path = h.documentsDir() + "/" + eng::FileAnalytics::kFile;
    PipeTrap trap;
    ASSERT_TRUE(trap.addForWriters(path));
    std::vector<std::string> lines;
    eng::setLogSink([&](const std::string& l) { lines.push_back(l); });
    auto& a = h.engine().analytics();
    a.init("k");
    a.logEvent("Level1");
    a.logEvent("Level2");
    eng::setLogSink(nullptr);
    EXPECT_FALSE(trap.sprung());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("analytics.log (not a regular file)"), std::string::npos) << lines[0];
    EXPECT_TRUE(std::filesystem::is_fifo(path));
}

// However long a run or however many runs, the log and its older part stay bounded, and the
// newest events are the last lines of the log.
TEST(Analytics, TheLogIsHeldToABoundedSize) {
    EngineHarness h;
    auto& a = h.engine().analytics();
    a.init("k");
    const std::string line = "2012-06-01 12:00:00\tLevel12\n";
    const size_t events = 2 * eng::FileAnalytics::kMaxFileBytes / line.size() + 100;
    for (size_t i = 0; i < events; ++i) a.logEvent("Level12");
    a.logEvent(std::string(100000, 'x'));  // a long name is cut to its start
    a.logEvent("Level13");
    const std::string log = h.readDocument("analytics.log").value_or("");
    const std::string old = h.readDocument("analytics.log.old").value_or("");
    EXPECT_LE(log.size(), eng::FileAnalytics::kMaxFileBytes);
    EXPECT_LE(old.size(), eng::FileAnalytics::kMaxFileBytes);
    EXPECT_GT(old.size(), eng::FileAnalytics::kMaxFileBytes - line.size() - 1);
    const std::string last = "2012-06-01 12:00:00\tLevel13\n";
    ASSERT_GE(log.size(), last.size());
    EXPECT_EQ(log.substr(log.size() - last.size()), last);
    EXPECT_NE(log.find("\t" + std::string(eng::FileAnalytics::kMaxNameBytes, 'x') + "\n"), std::string::npos);
}

}  // namespace
