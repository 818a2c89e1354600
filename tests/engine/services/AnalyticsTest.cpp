#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Analytics.h"
#include "engine/Engine.h"
#include "tests/support/engine/EngineHarness.h"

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

}  // namespace
