// The score-sending screen through the booted game, against a loopback score server: the
// position, the silent posts, the questions, the posting page and its header, the back key,
// the posted-scores files, and answers that come after the visit.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/Web.h"
#include "engine/WebPopups.h"
#include "frame/BuildSettings.h"
#include "frame/CGameStateManager.h"
#include "frame/CRateMgr.h"
#include "frame/Globals.h"
#include "frame/MainConfig.h"
#include "frame/Serializer.h"
#include "screens/CGS_ScoreSend.h"
#include "tests/engine/services/LoopbackServer.h"
#include "tests/screens/ScreenTestSupport.h"
#include "tests/support/game/GameHarness.h"

namespace {

using screentest::WonRecord;
using Lines = std::vector<std::string>;

// The yes and no buttons' centres and the page header.
constexpr float kYesX = 165, kYesY = 273, kNoX = 295, kNoY = 271;
constexpr float kHeaderX = 240, kHeaderY = 15;

Lines linesOf(const std::string& key) {
    const auto& q = CGS_ScoreSend::Question(key);
    return Lines(q.begin(), q.end());
}
const Lines kNoLines{"", "", "", ""};

// What the score server answers by route; the posting pages either send the browser to one
// of the markers or show a page that never reports.
struct ServerScript {
    std::string position = "!position!=17";
    std::string facebook = "!ok!";
    std::string twitter = "!ok!";
    enum Page { ToOk, ToError, Quiet } page = ToOk;
    // The route whose answer waits until the test lets it go.
    std::string hold;
};

class ScoreSendTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.server().Get(".*", [this](const httplib::Request& req, httplib::Response& res) { answer(req, res); });
        server_.start();
        ASSERT_TRUE(g.stepUntilState("MainMenu"));
        serverLink = server_.url("/");
        LoadBuildSettingsFromText("moreGamesServer=" + server_.url("/catalogue/"));
        // A first start holds the easy setting; the cases below use the hard one's file.
        MainSettings.set("EasyMode", false);
    }
    void TearDown() override {
        released_ = true;
        server_.stop();
    }

    void answer(const httplib::Request& req, httplib::Response& res) {
        const std::string route = req.has_param("r") ? req.get_param_value("r") : req.path;
        ServerScript s;
        {
            std::lock_guard<std::mutex> lock(m_);
            s = script_;
            // The score server's routes (the menu's catalogue request is not one), with what
            // the posted-scores file held when each came in.
            if (route.rfind("score/", 0) == 0) {
                routes_.push_back(route);
                sentAtRequest_.push_back(g.readFile("ScoresSent.cfg"));
            }
        }
        if (route == s.hold) {
            held_ = true;
            for (int i = 0; i < 20000 && !released_; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        std::string body;
        if (route == "score/getPlace") body = s.position;
        else if (route == "score/checkFacebook") body = s.facebook;
        else if (route == "score/checkTwitter") body = s.twitter;
        else if (route == "score/facebook" || route == "score/twitter") {
            if (s.page == ServerScript::ToOk) return res.set_redirect(server_.url("/ostrel:ok"));
            if (s.page == ServerScript::ToError) return res.set_redirect(server_.url("/ostrel:error"));
            body = "<html><head><title>Sign in</title></head><body>Sign in to post</body></html>";
            return res.set_content(body, "text/html");
        }
        res.set_content(body, "text/plain");
    }

    void script(ServerScript s) {
        std::lock_guard<std::mutex> lock(m_);
        script_ = std::move(s);
    }
    std::vector<std::string> routes() {
        std::lock_guard<std::mutex> lock(m_);
        return routes_;
    }
    std::vector<std::string> posts() {
        std::vector<std::string> out;
        for (const auto& r : routes())
            if (r != "score/getPlace") out.push_back(r);
        return out;
    }

    CGS_ScoreSend& screen() { return *static_cast<CGS_ScoreSend*>(gsMgr->GetStateByName("ScoreSend")); }

    void enter(const Value& records, const Value& params = {}) {
        levelsDetailed = records;
        gsMgr->SetState("ScoreSend", params);
        g.step();
        ASSERT_EQ(g.state(), "ScoreSend");
    }
    // Steps frames until `done` holds; the deadline only keeps a broken case from hanging.
    bool stepUntil(const std::function<bool()>& done) {
        return svc_test::pumpUntil([this] { g.step(); }, done);
    }
    // Until the screen waits for the player (buttons up) or has gone back to the menu.
    bool settle() {
        return stepUntil([this] { return g.state() != "ScoreSend" || screen().buttonsShown(); });
    }
    bool pageOpen() { return g.engine().popups().isOpen(); }
    void tapAt(float x, float y) {
        g.touchDown(x, y);
        g.step();
        g.touchUp(x, y);
        g.step();
    }

    svc_test::LoopbackServer server_;
    GameHarness g;
    std::mutex m_;
    ServerScript script_;
    std::vector<std::string> routes_;
    std::vector<std::string> sentAtRequest_;
    std::atomic<bool> held_{false}, released_{false};
};

Value records2100() { return Value::table({{1, WonRecord(1500, 600)}}); }

TEST_F(ScoreSendTest, ConfirmedSilentPostsAreRecordedOneByOneAndTheScreenLeaves) {
    enter(records2100());
    EXPECT_TRUE(screen().connectingShown());
    ASSERT_TRUE(settle());
    EXPECT_EQ(g.state(), "MainMenu");
    EXPECT_EQ(routes().front(), "score/getPlace");
    EXPECT_EQ(posts(), (std::vector<std::string>{"score/checkFacebook", "score/checkTwitter"}));
    EXPECT_EQ(screen().pos.asNumber(), 17);

    // Facebook was on file before Twitter was tried.
    std::string atTwitter;
    {
        std::lock_guard<std::mutex> lock(m_);
        for (size_t i = 0; i < routes_.size(); ++i)
            if (routes_[i] == "score/checkTwitter") atTwitter = sentAtRequest_[i];
    }
    const Value before = DeserializeFromText(atTwitter);
    EXPECT_EQ(before["facebook"].asNumber(), 2100);
    EXPECT_EQ(before["twitter"].asNumber(), 0);

    const Value sent = g.load("ScoresSent.cfg");
    EXPECT_EQ(sent["facebook"].asNumber(), 2100);
    EXPECT_EQ(sent["twitter"].asNumber(), 2100);
    EXPECT_FALSE(g.fileExists("ScoresSentEasy.cfg") && g.load("ScoresSentEasy.cfg")["facebook"].asNumber() != 0);
    // Everything this visit made is gone.
    EXPECT_EQ(g.findImage("GS_SendScore/world_rank.png"), nullptr);
    EXPECT_EQ(g.findImage("Gui/login.png"), nullptr);
}

TEST_F(ScoreSendTest, LeavingAsksForTheMainMenuTwiceSoTheRatingRuleCountsTwo) {
    // A player the rating rule already counts: each main-menu request is one more check.
    g_rateMgr->data.set("runCounts", CRateMgr::kRunsThreshold);
    g_rateMgr->data.set("crashes", 0);
    g_rateMgr->data.set("timesWeCheck", 0);
    ServerScript s;
    s.position = "";
    script(s);
    enter(records2100());
    ASSERT_TRUE(settle());
    EXPECT_EQ(g.state(), "MainMenu");
    EXPECT_EQ(g_rateMgr->data["timesWeCheck"].asNumber(), 2);
}

TEST_F(ScoreSendTest, NoPositionEndsTheVisitAtOnce) {
    for (const char* body : {"", "<html>!position!=17</html>", "!position!=first"}) {
        SCOPED_TRACE(body);
        ServerScript s;
        s.position = body;
        script(s);
        enter(records2100());
        ASSERT_TRUE(settle());
        EXPECT_EQ(g.state(), "MainMenu");
        EXPECT_TRUE(posts().empty());
        EXPECT_EQ(screen().shownLines(), kNoLines);
    }
    // Reading the file the first time made it, with nothing posted.
    const Value sent = g.load("ScoresSent.cfg");
    EXPECT_EQ(sent["facebook"].asNumber(-1), 0);
    EXPECT_EQ(sent["twitter"].asNumber(-1), 0);
}

TEST_F(ScoreSendTest, NothingToPostStillAsksThePosition) {
    struct Case {
        const char* what;
        Value records, params;
    };
    const Case cases[] = {
        {"neither network chosen", records2100(), Value::table({{"facebook", false}, {"twitter", false}})},
        {"a total of 0 on a new file", Value::table(), Value()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t asked = routes().size();
        enter(c.records, c.params);
        ASSERT_TRUE(settle());
        EXPECT_EQ(g.state(), "MainMenu");
        const auto r = routes();
        ASSERT_EQ(r.size(), asked + 1);
        EXPECT_EQ(r.back(), "score/getPlace");
    }
}

// Which question a refused silent post leads to, and where "no" goes from there.
TEST_F(ScoreSendTest, RefusedPostsAskWithTheLinesOfWhatIsAlreadyPosted) {
    struct Case {
        const char* what;
        std::string facebook, twitter;
        double fbOnFile, twOnFile;
        std::vector<std::string> questions;  // asked in turn, each answered no
        std::vector<std::string> posts;
    };
    const Case cases[] = {
        {"both refused", "no", "no", 0, 0, {"Facebook", "Twitter"}, {"score/checkFacebook", "score/checkTwitter"}},
        {"Twitter done", "no", "!ok!", 0, 0, {"FacebookAlso"}, {"score/checkFacebook", "score/checkTwitter"}},
        {"Facebook done", "!ok!", "no", 0, 0, {"TwitterAlso"}, {"score/checkFacebook", "score/checkTwitter"}},
        {"Facebook on file", "no", "no", 2100, 0, {"TwitterAlso"}, {"score/checkTwitter"}},
        {"Twitter on file, higher", "no", "no", 0, 5000, {"FacebookAlso"}, {"score/checkFacebook"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServerScript s;
        s.facebook = c.facebook;
        s.twitter = c.twitter;
        script(s);
        ASSERT_TRUE(Save("ScoresSent.cfg", Value::table({{"facebook", c.fbOnFile}, {"twitter", c.twOnFile}})));
        const size_t before = posts().size();
        enter(records2100());
        for (const std::string& q : c.questions) {
            ASSERT_TRUE(settle());
            ASSERT_EQ(g.state(), "ScoreSend");
            EXPECT_EQ(screen().shownLines(), linesOf(q));
            EXPECT_FALSE(screen().connectingShown());
            tapAt(kNoX, kNoY);
        }
        ASSERT_TRUE(settle());
        EXPECT_EQ(g.state(), "MainMenu");
        const auto p = posts();
        EXPECT_EQ(std::vector<std::string>(p.begin() + long(before), p.end()), c.posts);
    }
}

TEST_F(ScoreSendTest, PostingPageThatSucceedsRecordsTheNetwork) {
    ServerScript s;
    s.facebook = s.twitter = "no";
    s.page = ServerScript::Quiet;
    script(s);
    MainSettings.set("FaceBookPost", false);
    enter(records2100());
    ASSERT_TRUE(settle());
    tapAt(kYesX, kYesY);
    ASSERT_TRUE(stepUntil([this] { return pageOpen(); }));
    EXPECT_EQ(CGS_ScoreSend::StateName(screen().state), "SendingFacebook");
    EXPECT_TRUE(screen().headerShown());
    EXPECT_EQ(screen().stripCount(), size_t(CGS_ScoreSend::kStrips));
    EXPECT_NE(g.findImage("GS_SendScore/FHeaderDisabled.png"), nullptr);
    EXPECT_NE(g.findImage("GS_SendScore/FHeader.png"), nullptr);
    EXPECT_TRUE(g.load("MainSettings.cfg")["FaceBookPost"].asBool());

    // Yes to the timeout question opens the page again; this time it reports success: the
    // header goes, the network is recorded and the Twitter question has the second lines.
    g.stepMs(CGS_ScoreSend::kPageTimeoutMs + 100);
    ASSERT_TRUE(screen().param);
    s.page = ServerScript::ToOk;
    script(s);
    screen().YesButton();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(pageOpen());
    EXPECT_FALSE(screen().headerShown());
    EXPECT_EQ(screen().stripCount(), 0u);
    EXPECT_EQ(g.findImage("GS_SendScore/FHeader.png"), nullptr);
    EXPECT_EQ(g.load("ScoresSent.cfg")["facebook"].asNumber(), 2100);
    EXPECT_EQ(screen().shownLines(), linesOf("TwitterAlso"));

    // Twitter's page succeeds as well and the screen leaves.
    tapAt(kYesX, kYesY);
    ASSERT_TRUE(settle());
    EXPECT_EQ(g.state(), "MainMenu");
    EXPECT_EQ(g.load("ScoresSent.cfg")["twitter"].asNumber(), 2100);
    EXPECT_FALSE(pageOpen());
    const auto p = posts();
    EXPECT_EQ(std::vector<std::string>(p.end() - 2, p.end()), (std::vector<std::string>{"score/facebook", "score/twitter"}));
}

TEST_F(ScoreSendTest, FailedOrClosedPageAsksToRetry) {
    ServerScript s;
    s.facebook = s.twitter = "no";
    s.page = ServerScript::ToError;
    script(s);
    enter(records2100(), Value::table({{"facebook", true}, {"twitter", false}}));
    ASSERT_TRUE(settle());
    tapAt(kYesX, kYesY);
    // The page's error marker: the retry question.
    ASSERT_TRUE(settle());
    EXPECT_EQ(CGS_ScoreSend::StateName(screen().state), "FacebookRetry");
    EXPECT_EQ(screen().shownLines(), linesOf("FacebookRetry"));
    EXPECT_FALSE(screen().headerShown());

    // Yes opens the page again; this time the player closes it by its header.
    s.page = ServerScript::Quiet;
    script(s);
    tapAt(kYesX, kYesY);
    ASSERT_TRUE(stepUntil([this] { return pageOpen() && screen().headerShown(); }));
    tapAt(kHeaderX, kHeaderY);
    EXPECT_FALSE(pageOpen());
    EXPECT_FALSE(screen().headerShown());
    EXPECT_EQ(CGS_ScoreSend::StateName(screen().state), "FacebookRetry");
    EXPECT_EQ(screen().shownLines(), linesOf("FacebookRetry"));

    // No skips the network; Twitter is not chosen, so the screen leaves.
    tapAt(kNoX, kNoY);
    ASSERT_TRUE(settle());
    EXPECT_EQ(g.state(), "MainMenu");
    EXPECT_EQ(g.load("ScoresSent.cfg")["facebook"].asNumber(), 0);
}

TEST_F(ScoreSendTest, QuietPageGetsTheRetryQuestionAfterTwoSeconds) {
    ServerScript s;
    s.facebook = s.twitter = "no";
    s.page = ServerScript::Quiet;
    script(s);
    for (bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        enter(records2100());
        ASSERT_TRUE(settle());
        tapAt(kYesX, kYesY);
        ASSERT_TRUE(stepUntil([this] { return pageOpen(); }));
        const size_t pages = posts().size();
        g.stepMs(CGS_ScoreSend::kPageTimeoutMs - 100);
        EXPECT_EQ(screen().shownLines(), kNoLines);
        g.stepMs(200);
        EXPECT_EQ(CGS_ScoreSend::StateName(screen().state), "SendingFacebook");
        EXPECT_EQ(screen().shownLines(), linesOf("FacebookRetry"));
        EXPECT_TRUE(screen().param);

        // The question lies under the page, so its answer comes from the screen's own action.
        if (yes) {
            screen().YesButton();
            EXPECT_EQ(CGS_ScoreSend::StateName(screen().state), "SendingFacebook");
            ASSERT_TRUE(stepUntil([&] { return posts().size() == pages + 1; }));
            EXPECT_EQ(posts().back(), "score/facebook");
            EXPECT_TRUE(pageOpen());
            gsMgr->SetState("MainMenu");
        } else {
            screen().NoButton();
            // The page is closed, so it can no longer report into the Twitter question.
            EXPECT_FALSE(pageOpen());
            EXPECT_FALSE(screen().headerShown());
            EXPECT_EQ(CGS_ScoreSend::StateName(screen().state), "DoesNeedTwitter");
            EXPECT_EQ(screen().shownLines(), linesOf("Twitter"));
            gsMgr->SetState("MainMenu");
        }
        ASSERT_TRUE(g.stepUntilState("MainMenu"));
        // Leaving by the menu key closes a page left open.
        EXPECT_FALSE(pageOpen());
    }
}

TEST_F(ScoreSendTest, BackKeyReleasedOnAnOpenPageClosesItAsAFailedPost) {
    ServerScript s;
    s.facebook = s.twitter = "no";
    s.page = ServerScript::Quiet;
    script(s);
    enter(records2100());
    ASSERT_TRUE(settle());

    // On a question the back key does nothing.
    g.key("back");
    g.step(2);
    EXPECT_EQ(g.state(), "ScoreSend");
    EXPECT_EQ(CGS_ScoreSend::StateName(screen().state), "DoesNeedFacebook");
    EXPECT_EQ(screen().shownLines(), linesOf("Facebook"));

    tapAt(kYesX, kYesY);
    ASSERT_TRUE(stepUntil([this] { return pageOpen(); }));
    g.keyPhase("back", "down");
    g.step();
    EXPECT_TRUE(pageOpen());
    EXPECT_EQ(CGS_ScoreSend::StateName(screen().state), "SendingFacebook");
    g.keyPhase("back", "up");
    g.step();
    EXPECT_FALSE(pageOpen());
    EXPECT_FALSE(screen().headerShown());
    EXPECT_EQ(CGS_ScoreSend::StateName(screen().state), "FacebookRetry");
    EXPECT_EQ(screen().shownLines(), linesOf("FacebookRetry"));
    EXPECT_EQ(g.state(), "ScoreSend");
}

TEST_F(ScoreSendTest, AnswersAfterTheVisitAreDropped) {
    for (const char* held : {"score/getPlace", "score/checkFacebook"}) {
        SCOPED_TRACE(held);
        ServerScript s;
        s.hold = held;
        script(s);
        held_ = false;
        released_ = false;
        const size_t before = routes().size();
        enter(records2100());
        ASSERT_TRUE(stepUntil([this] { return held_.load(); }));
        // The menu key ends the visit while the answer is on its way.
        g.key("menu");
        ASSERT_TRUE(g.stepUntilState("MainMenu"));
        const std::string stateAtLeave = CGS_ScoreSend::StateName(screen().state);
        released_ = true;
        ASSERT_TRUE(stepUntil([this] { return g.engine().web().inFlight() == 0; }));
        g.stepMs(500);
        EXPECT_EQ(g.state(), "MainMenu");
        EXPECT_EQ(CGS_ScoreSend::StateName(screen().state), stateAtLeave);
        EXPECT_EQ(routes().back(), held);
        EXPECT_LE(routes().size(), before + 2);
        EXPECT_EQ(g.load("ScoresSent.cfg")["facebook"].asNumber(), 0);
    }
}

TEST_F(ScoreSendTest, EachDifficultyKeepsItsOwnPostedScores) {
    struct Case {
        const char* what;
        bool easy;
        double easyMultiplier;
        const char* written;
        const char* untouched;
    };
    const Case cases[] = {
        {"easy", true, 2, "ScoresSentEasy.cfg", "ScoresSent.cfg"},
        {"hard", false, 2, "ScoresSent.cfg", "ScoresSentEasy.cfg"},
        {"easy in a build without it", true, 0, "ScoresSent.cfg", "ScoresSentEasy.cfg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* f : {"ScoresSent.cfg", "ScoresSentEasy.cfg"})
            ASSERT_TRUE(Save(f, Value::table({{"facebook", 0}, {"twitter", 0}})));
        MutableMainConfigForTests().timeMultiplierEasyMode = c.easyMultiplier;
        MainSettings.set("EasyMode", c.easy);
        enter(records2100());
        ASSERT_TRUE(settle());
        EXPECT_EQ(g.state(), "MainMenu");
        EXPECT_EQ(g.load(c.written)["twitter"].asNumber(), 2100);
        EXPECT_EQ(g.load(c.untouched)["twitter"].asNumber(), 0);
    }
}

TEST_F(ScoreSendTest, WithoutInternetTheVisitEndsAfterThePosition) {
    MutableMainConfigForTests().UsingOfInternet = false;
    enter(records2100());
    ASSERT_TRUE(settle());
    EXPECT_EQ(g.state(), "MainMenu");
    EXPECT_EQ(routes(), (std::vector<std::string>{"score/getPlace"}));
}

}  // namespace
