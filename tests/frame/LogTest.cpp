/*
 * Checks the lines that print() and the profiler timers produce, mostly through a sink that
 * appends them to a vector. The fixture pins the clock so that whole lines can be compared.
 * Changes to the build switches are followed by SetupLogger(), which applies them to the logger.
 */
#include <gtest/gtest.h>

#include "frame/Log.h"
#include "frame/MainConfig.h"
#include "tests/frame/FrameEnv.h"

namespace {

// Month, day, hour, minute and second have one digit each, so padding would show up: 9:7:3, not
// 09:07:03.
eng::LocalTime fifthOfMarch() { return {2011, 3, 5, 9, 7, 3, 0}; }

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetLogger();
        SetLogClock(fifthOfMarch);
        SetLogSink([this](const std::string& l) { lines.push_back(l); });
    }
    // Logger and switches are global and would otherwise leak into the next test.
    void TearDown() override {
        ResetLogger();
        ResetMainConfig();
    }
    std::vector<std::string> lines;
};

TEST_F(LogTest, LineCarriesUnpaddedDateTimeAndTypePrefix) {
    struct Case {
        // Only types 1, 2 and 3 add a prefix; 4, 0, a text or nil add none. Each @ in a message
        // comes out doubled.
        Value message, type;
        const char* line;
    } cases[] = {
        {"Can't find file rate.txt to serialize", 2, "2011/3/5 9:7:3 | WARNING: Can't find file rate.txt to serialize"},
        {"boom", 1, "2011/3/5 9:7:3 | ERROR: boom"},
        {"note", 3, "2011/3/5 9:7:3 | Info: note"},
        {"plain", 4, "2011/3/5 9:7:3 | plain"},
        {"text type", "x", "2011/3/5 9:7:3 | text type"},
        {"zero type", 0, "2011/3/5 9:7:3 | zero type"},
        {Value(), Value(), "2011/3/5 9:7:3 | nil"},
        {5, Value(), "2011/3/5 9:7:3 | 5"},
        {Value::table(), Value(), "2011/3/5 9:7:3 | table"},
        {"a@@b", Value(), "2011/3/5 9:7:3 | a@@@@b"},
    };
    for (const auto& c : cases) print(c.message, c.type);
    // Fatal on a mismatch, as the loop below uses the line's index for cases too.
    ASSERT_EQ(lines.size(), std::size(cases));
    for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], cases[i].line);
}

TEST_F(LogTest, TwoDigitFieldsStayAsTheyAre) {
    SetLogClock([] { return eng::LocalTime{2026, 12, 26, 23, 59, 10, 0}; });
    print("x");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "2026/12/26 23:59:10 | x");
}

TEST_F(LogTest, FiltersLetOnlyListedMessagesPass) {
    SetLogFilters({PrintFilters::audio}, {});
    print("kept", 3, PrintFilters::audio);
    print("dropped", 3, PrintFilters::enemy);
    print("default filter is 10, dropped", 3);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("kept"), std::string::npos);
}

TEST_F(LogTest, SwitchedOffLoggingPrintsNothing) {
    MutableMainConfigForTests().UsingLog = false;
    SetupLogger();
    print("Can't find file x to serialize", 2);
    EXPECT_TRUE(lines.empty());
}

TEST_F(LogTest, ProfilerMarksOnlyWhenSwitchedOn) {
    FrameEnv env;  // the profiler reads the run clock
    // FrameEnv's constructor has pointed the sink at its own log, so it is taken back here.
    SetLogSink([this](const std::string& l) { lines.push_back(l); });
    StartTimer("work");
    EndTimer("work");
    EXPECT_TRUE(lines.empty());

    MutableMainConfigForTests().UsingProfiler = true;
    MutableMainConfigForTests().UsingLog = false;  // profiler lines do not depend on it
    SetupLogger();
    StartTimer("work");
    StartTimer("work");
    env.step(6);
    EndTimer("work");
    EndTimer("never started");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "PROFILER: work ALREADY EXIST");
    EXPECT_EQ(lines[1].rfind("PROFILER: work : ", 0), 0u) << lines[1];
    // The prefix "PROFILER: work : " is 17 characters long, and the number after it is in
    // milliseconds: 6 frames at 60 a second make 100. The unknown timer adds no line.
    EXPECT_NEAR(std::stod(lines[1].substr(17)), 100, 0.01);
}

TEST_F(LogTest, FileSwitchAppendsEveryLineToLogTxt) {
    FrameEnv env;
    SetLogSink([this](const std::string& l) { lines.push_back(l); });
    MutableMainConfigForTests().LogToFile = true;
    SetupLogger();
    print("one");
    print("two", 2);
    // The file is compared whole, so it must start empty, which env's new documents folder
    // ensures.
    EXPECT_EQ(env.readDoc("log.txt"), "2011/3/5 9:7:3 | one\n2011/3/5 9:7:3 | WARNING: two\n");
}

}  // namespace
