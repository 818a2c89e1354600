// The high-score screen: the sums over the stored records, the figures it shows, the reset
// of progress and where its buttons lead.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "frame/CGameStateManager.h"
#include "engine/Web.h"
#include "frame/Globals.h"
#include "frame/MainConfig.h"
#include "frame/Serializer.h"
#include "screens/CGS_TotalScore.h"
#include "screens/SumLevels.h"
#include "tests/screens/ScreenTestSupport.h"
#include "tests/support/game/GameHarness.h"

using screentest::TextsIn;
using screentest::WonRecord;

namespace {

// The main menu puts up an interstitial on every visit, which takes every touch; these
// tests are about the screens under it.
struct NoAdverts {
    NoAdverts() { MutableMainConfigForTests().noAds = true; }
    ~NoAdverts() { ResetMainConfig(); }
};

Value item(double count, double scores) { return Value::table({{"count", count}, {"scores", scores}}); }

// A record with only the items the first versions of the game stored.
Value oldRecord(double fruits, double worms, double hp) {
    return Value::table({{"Fruits", item(4, fruits)}, {"Worms", item(2, worms)}, {"Flies", item(1, 30)},
                         {"Bullets", item(3, 20)},    {"HP", item(1, hp)},       {"Passed", true}});
}

TEST(SumLevels, AddsEveryItemOfTheRecordsThatHoldWorms) {
    // Level 1: every item; level 2: no Time, MissedTouch or BGObj; level 3: passed but
    // without Worms (counts as a completed level and nothing else); level 4: not passed.
    Value notPassed = WonRecord(700, 0, 0, 0, 0, 0, 3, 1);
    notPassed.set("Passed", false);
    Value noWorms = Value::table({{"Fruits", item(9, 999)}, {"Time", item(9, 999)}, {"Passed", true}});
    const Value records = Value::table({{1, WonRecord(1050, 1500, 412, 100, 320, 50, 5, 3)},
                                        {2, oldRecord(400, 200, 60)},
                                        {3, noWorms},
                                        {4, notPassed},
                                        {"junk", 12}});
    const Value s = SumLevels(records);
    struct Row {
        const char* item;
        double count, scores;
    };
    const Row rows[] = {
        {"levels", 3, 0},      {"Fruits", 5 + 4 + 3, 1050 + 400 + 700}, {"Worms", 3 + 2 + 1, 1500 + 200},
        {"Flies", 1, 30},      {"Bullets", 3, 20},                      {"HP", 1 + 1, 100 + 60},
        {"Time", 4120, 412},   {"MissedTouch", 2, 320},                 {"BGObj", 1, 50},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(s[r.item]["count"].asNumber(-1), r.count) << r.item;
        EXPECT_EQ(s[r.item]["scores"].asNumber(-1), r.scores) << r.item;
    }
    // Nothing stored: nine zero items.
    const Value empty = SumLevels(Value::table());
    EXPECT_EQ(empty.size(), 9u);
    EXPECT_EQ(empty["Fruits"]["count"].asNumber(-1), 0);
    EXPECT_EQ(SumLevels(Value())["levels"]["count"].asNumber(-1), 0);
}

// Centres of the buttons, and of the reset question's answers (its panel's corner at (30, 50)).
constexpr float kBackX = 450, kBackY = 40;
constexpr float kResetX = 213, kFacebookX = 338, kTwitterX = 370, kBottomY = 287;
constexpr float kYesX = 30 + 140 + 17, kYesY = 50 + 170 + 14;
constexpr float kNoX = 30 + 240 + 12, kNoY = 50 + 170 + 11;

// A score server on a free loopback port that answers every request with one body and keeps
// the request targets (path and query as sent).
class ScoreServerStub {
public:
    explicit ScoreServerStub(std::string body) : body_(std::move(body)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || ::listen(fd_, 4) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0)
            ADD_FAILURE() << "no loopback socket";
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~ScoreServerStub() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    std::vector<std::string> targets() {
        std::lock_guard<std::mutex> lock(m_);
        return targets_;
    }

private:
    void serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 10) <= 0) continue;
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            std::string request;
            char buf[2048];
            while (request.find("\r\n\r\n") == std::string::npos) {
                pollfd q{c, POLLIN, 0};
                if (::poll(&q, 1, 1000) <= 0) break;
                const ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                request.append(buf, size_t(n));
            }
            const size_t from = request.find(' ') + 1, to = request.find(' ', from);
            if (from != 0 && to != std::string::npos) {
                std::lock_guard<std::mutex> lock(m_);
                targets_.push_back(request.substr(from, to - from));
            }
            const std::string reply = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                                      std::to_string(body_.size()) + "\r\nConnection: close\r\n\r\n" + body_;
            (void)::send(c, reply.data(), reply.size(), MSG_NOSIGNAL);
            ::close(c);
        }
    }

    std::string body_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex m_;
    std::vector<std::string> targets_;
};

class TotalScoreTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(g.stepUntilState("MainMenu")); }

    CGS_TotalScore& screen() { return *static_cast<CGS_TotalScore*>(gsMgr->GetStateByName("TotalScore")); }
    void enter(const Value& records) {
        levelsDetailed = records;
        gsMgr->SetState("TotalScore");
        g.step();
        ASSERT_EQ(g.state(), "TotalScore");
    }
    void tapAt(float x, float y) {
        g.touchDown(x, y);
        g.step();
        g.touchUp(x, y);
        g.step();
    }
    NoAdverts noAdverts_;  // before the game boots
    // Frames until `done` holds; the real-time limit only keeps a broken case from hanging.
    bool stepUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            g.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    GameHarness g;
};

TEST_F(TotalScoreTest, FiguresOverTheStoredRecords) {
    struct Case {
        const char* what;
        Value records;
        double score;
        // Levels, total, fruits, time, creatures, missed taps.
        std::vector<std::string> texts;
    };
    // Level 1: 1050 + 1500 + 412 - 100 - 320 + 50 = 2592; level 2: 400 + 200 + 30 + 20 - 60 = 590.
    const Case cases[] = {
        {"nothing stored", Value::table(), 0, {"0", "0", "x 0", "0 pts", "x 0", "x 0"}},
        {"two levels, one of the first versions",
         Value::table({{1, WonRecord(1050, 1500, 412, 100, 320, 50, 5, 3)}, {2, oldRecord(400, 200, 60)}}),
         2592 + 590,
         {"2", "3182", "x 9", "412 pts", "x 6", "x 2"}},
        {"a total below zero", Value::table({{1, WonRecord(0, 0, 0, 0, 480)}}), -480,
         {"1", "-480", "x 5", "0 pts", "x 0", "x 3"}},
    };
    for (const Case& c : cases) {
        enter(c.records);
        EXPECT_EQ(screen().score, c.score) << c.what;
        EXPECT_EQ(TextsIn(*sg_background), c.texts) << c.what;
        gsMgr->SetState("MainMenu");
        ASSERT_TRUE(g.stepUntilState("MainMenu"));
        // Nothing of the screen is left behind.
        EXPECT_EQ(g.findImage("GS_TotalScore2/High-score.png"), nullptr) << c.what;
        EXPECT_TRUE(TextsIn(*sg_background).empty()) << c.what;
    }
}

TEST_F(TotalScoreTest, LongFiguresKeepInsideTheirColumns) {
    // Many levels' worth of fruits.
    enter(Value::table({{1, WonRecord(99000, 0, 450, 0, 0, 0, 1234, 0)}}));
    std::vector<const eng::Text*> texts;
    for (const auto& child : sg_background->children())
        if (child->kind() == eng::DisplayObject::Kind::Text)
            texts.push_back(static_cast<const eng::Text*>(child.get()));
    ASSERT_EQ(texts.size(), 6u);
    const eng::Text& fruits = *texts[2];
    const eng::Text& time = *texts[3];
    ASSERT_EQ(fruits.text(), "x 1234");
    ASSERT_EQ(time.text(), "450 pts");
    // The fruit count stops short of the clock icon at x 245 and still starts at its place.
    const eng::Bounds b = fruits.contentBounds();
    EXPECT_LE(b.xMax, 245);
    EXPECT_NEAR(b.xMin, 165, 0.5);
    // Shrunk on the middle of its line: level with the time beside it, which fits as it is.
    const eng::Bounds t = time.contentBounds();
    EXPECT_LT(b.height(), t.height());
    EXPECT_NEAR((b.yMin + b.yMax) / 2, (t.yMin + t.yMax) / 2, 0.5);
}

TEST_F(TotalScoreTest, APositiveTotalIsReportedToTheScoreServer) {
    ScoreServerStub server("!position!=17");
    serverLink = server.url();
    const Value records = Value::table({{1, WonRecord(1050, 1500, 412, 100, 320, 50, 5, 3)}});
    enter(records);
    const std::vector<std::string> shown = TextsIn(*sg_background);
    ASSERT_TRUE(stepUntil([&] { return screen().pos.isNumber(); }));
    EXPECT_EQ(screen().pos.asNumber(), 17);
    const auto targets = server.targets();
    ASSERT_EQ(targets.size(), 1u);
    const std::string& t = targets[0];
    EXPECT_EQ(t.rfind("/index.php?r=score/getPlace&scores=2592&id=", 0), 0u) << t;
    EXPECT_NE(t.find("&getpositionanyway=1&difficulty=easy"), std::string::npos) << t;
    // The answer changes nothing on the screen.
    EXPECT_EQ(TextsIn(*sg_background), shown);
    EXPECT_EQ(g.state(), "TotalScore");

    // A total of zero or below is not reported.
    for (const Value& none : {Value::table(), Value::table({{1, WonRecord(0, 0, 0, 0, 480)}})}) {
        gsMgr->SetState("MainMenu");
        ASSERT_TRUE(g.stepUntilState("MainMenu"));
        enter(none);
        EXPECT_EQ(g.engine().web().inFlight(), 0u);
    }
    g.step(30);
    EXPECT_EQ(server.targets().size(), 1u);
}

TEST_F(TotalScoreTest, TheResetButton) {
    // Level 1 not won: straight to the level list, no question.
    Value lost = WonRecord(100);
    lost.set("Passed", false);
    enter(Value::table({{1, lost}, {2, WonRecord(900)}}));
    tapAt(kResetX, kBottomY);
    EXPECT_EQ(screen().popup, nullptr);
    g.step();
    EXPECT_EQ(g.state(), "SelectLevel");

    // Won: the question; no keeps every record and the screen.
    const Value records = Value::table({{1, WonRecord(2100)}, {2, WonRecord(900)}});
    Save("levelsDetailedEasy.cfg", records);
    Save("levelsDetailed.cfg", Value::table({{1, WonRecord(3000)}}));
    enter(records);
    tapAt(kResetX, kBottomY);
    ASSERT_NE(screen().popup, nullptr);
    EXPECT_NE(g.findImage("ResetLevelsPopup/PopUpReset_Text.png"), nullptr);
    tapAt(kBackX, kBackY);  // only the question gets touches now
    g.step();
    EXPECT_EQ(g.state(), "TotalScore");
    tapAt(kNoX, kNoY);
    g.step();
    EXPECT_EQ(screen().popup, nullptr);
    EXPECT_EQ(g.state(), "TotalScore");
    EXPECT_EQ(levelsDetailed.size(), 2u);
    EXPECT_EQ(g.load("levelsDetailedEasy.cfg").size(), 2u);

    // Yes empties both difficulties' records and goes to the level list.
    tapAt(kResetX, kBottomY);
    tapAt(kYesX, kYesY);
    g.step();
    EXPECT_EQ(g.state(), "SelectLevel");
    EXPECT_EQ(levelsDetailed.size(), 0u);
    EXPECT_EQ(g.load("levelsDetailedEasy.cfg").size(), 0u);
    EXPECT_EQ(g.load("levelsDetailed.cfg").size(), 0u);
}

TEST_F(TotalScoreTest, LeavingClosesAnOpenQuestionWithoutAnswering) {
    enter(Value::table({{1, WonRecord(2100)}}));
    tapAt(kResetX, kBottomY);
    ASSERT_NE(screen().popup, nullptr);
    g.key("back");
    g.step();
    EXPECT_EQ(g.state(), "MainMenu");
    EXPECT_EQ(screen().popup, nullptr);
    EXPECT_EQ(g.findImage("ResetLevelsPopup/PopUpReset_Text.png"), nullptr);
    EXPECT_EQ(levelsDetailed.size(), 1u);
}

TEST_F(TotalScoreTest, WhereTheButtonsLead) {
    enter(Value::table());
    tapAt(kBackX, kBackY);
    g.step();
    EXPECT_EQ(g.state(), "MainMenu");

    // The share buttons open the score sending for one network.
    struct Case {
        float x;
        bool facebook, twitter;
    };
    for (const Case& c : {Case{kFacebookX, true, false}, Case{kTwitterX, false, true}}) {
        enter(Value::table());
        tapAt(c.x, kBottomY);  // the switch follows in the frame of the release
        ASSERT_EQ(g.state(), "ScoreSend");
        const Value params = gsMgr->history().back().params;
        EXPECT_EQ(params["facebook"].asBool(!c.facebook), c.facebook);
        EXPECT_EQ(params["twitter"].asBool(!c.twitter), c.twitter);
        // With no score server to answer, the score sending returns to the menu.
        ASSERT_TRUE(g.stepUntilState("MainMenu"));
        g.step(2);
    }
}

}  // namespace
