// The connectivity probe against a loopback game server on the fake clock, and the request
// queue that reads its flag.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/Web.h"
#include "frame/BuildSettings.h"
#include "tests/engine/services/LoopbackServer.h"
#include "tests/support/engine/EngineHarness.h"
#include "toolkit/tools/Game.h"
#include "toolkit/tools/tools.h"

namespace {

class ScriptedHost : public tools::Game {
public:
    std::optional<std::string> state;
    std::optional<std::string> currentStateName() const override { return state; }
};

// A loopback port with nobody listening on it.
int closedPort() {
    svc_test::LoopbackServer s;
    s.start();
    const int port = s.port();
    s.stop();
    return port;
}

class ProbeTest : public ::testing::Test {
protected:
    void SetUp() override {
        tools::unload();
        server_.server().Get("/check.php", [this](const httplib::Request&, httplib::Response& res) {
            ++probes_;
            res.status = status_.load();
            res.set_content("whatever", "text/plain");
        });
        server_.server().Get(R"(/q/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
            const int now = ++concurrent_;
            if (now > maxConcurrent_) maxConcurrent_ = now;
            {
                std::lock_guard<std::mutex> lock(m_);
                seen_.push_back(req.matches[1]);
            }
            --concurrent_;
            res.set_content("body of " + std::string(req.matches[1]), "text/plain");
        });
        server_.start();
        LoadBuildSettingsFromText("gameServer=" + server_.url("/"));
    }
    void TearDown() override {
        tools::unload();
        tools::Game::setInst(nullptr);
        LoadBuildSettingsFromText("");
    }

    size_t inFlight() { return h_.engine().web().inFlight(); }
    // Frames at the same clock reading until `done` holds. The headless engine waits for the
    // transfers in flight before each frame, so replies land in the next one.
    bool stepUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 100 && !done(); ++i) h_.engine().stepFrameAt(h_.nowMs());
        return done();
    }
    // Until every reply has come in.
    bool settle() { return stepUntil([this] { return inFlight() == 0; }); }
    std::vector<std::string> seen() {
        std::lock_guard<std::mutex> lock(m_);
        return seen_;
    }

    EngineHarness h_;
    svc_test::LoopbackServer server_;
    std::atomic<int> probes_{0};
    std::atomic<int> status_{200};
    std::atomic<int> concurrent_{0};
    std::atomic<int> maxConcurrent_{0};
    std::mutex m_;
    std::vector<std::string> seen_;
};

TEST_F(ProbeTest, FirstProbeAtLoadThenOneEveryFifteenSeconds) {
    EXPECT_FALSE(tools::onlineFlag().has_value());
    tools::load();
    EXPECT_EQ(inFlight(), 1u);  // sent at once, not waited for
    ASSERT_TRUE(settle());
    EXPECT_EQ(probes_, 1);
    EXPECT_EQ(tools::onlineFlag(), true);

    tools::load();  // loaded already: no second probe, no second timer
    EXPECT_EQ(inFlight(), 0u);

    for (int period = 1; period <= 3; ++period) {
        h_.advanceMs(15000 - 100);
        EXPECT_EQ(inFlight(), 0u) << "early probe in period " << period;
        h_.advanceMs(100);
        EXPECT_EQ(inFlight(), 1u) << "period " << period;
        ASSERT_TRUE(settle());
        EXPECT_EQ(probes_, period + 1);
    }
}

TEST_F(ProbeTest, AnyAnswerMeansOnlineOnlyAFailureMeansOffline) {
    for (int status : {200, 404, 500}) {
        SCOPED_TRACE(status);
        tools::unload();
        status_ = status;
        tools::load();
        ASSERT_TRUE(settle());
        EXPECT_EQ(tools::onlineFlag(), true);
    }
    server_.stop();
    h_.advanceMs(15000);
    ASSERT_TRUE(settle());
    EXPECT_EQ(tools::onlineFlag(), false);
}

TEST_F(ProbeTest, QuietWhileTheHostPlays) {
    auto host = std::make_shared<ScriptedHost>();
    host->state = tools::kHostPlayState;
    tools::Game::setInst(host);
    tools::load();
    EXPECT_EQ(inFlight(), 0u);
    h_.advanceMs(15000);
    EXPECT_EQ(inFlight(), 0u);

    host->state = "states.menu";
    h_.advanceMs(15000);
    EXPECT_EQ(inFlight(), 1u);
    ASSERT_TRUE(settle());

    host->state.reset();  // a host without a current state does not hold probes back
    h_.advanceMs(15000);
    EXPECT_EQ(inFlight(), 1u);
    ASSERT_TRUE(settle());
    EXPECT_EQ(probes_, 2);
}

TEST_F(ProbeTest, RepliesOfAnUnloadedModuleAreDropped) {
    tools::load();
    tools::unload();
    ASSERT_TRUE(settle());
    EXPECT_FALSE(tools::onlineFlag().has_value());
    h_.advanceMs(15000);
    EXPECT_EQ(inFlight(), 0u);
}

TEST_F(ProbeTest, FirstConnectionCheckConnectsLaterOnesReadTheFlag) {
    EXPECT_TRUE(tools::checkInetConnection());  // nothing known yet: connects to the game server
    server_.stop();
    EXPECT_TRUE(tools::checkInetConnection());  // the flag, no second connection
    EXPECT_TRUE(tools::checkInetConnectionImmediatelly("127.0.0.1:" + std::to_string(closedPort())));
    EXPECT_FALSE(tools::checkInetConnectionImmediatelly("", true));
    EXPECT_FALSE(tools::checkInetConnection());
}

TEST_F(ProbeTest, OfflineRequestsCompleteAtOnceWithoutError) {
    ASSERT_FALSE(tools::checkInetConnectionImmediatelly("127.0.0.1:" + std::to_string(closedPort()), true));
    std::vector<std::string> done;
    for (const char* url : {"", "http://127.0.0.1:1/q/a"}) {
        bool called = false;
        tools::safeRequest(url, "GET", [&](const eng::WebReply& r) {
            called = true;
            EXPECT_FALSE(r.isError);
            EXPECT_TRUE(r.body.empty());
        });
        EXPECT_TRUE(called) << "callback before safeRequest returns, url \"" << url << "\"";
    }
    EXPECT_TRUE(tools::requests_to_run.empty());
    EXPECT_FALSE(tools::request_is_loading);
    EXPECT_EQ(inFlight(), 0u);
}

TEST_F(ProbeTest, OnlineRequestsRunOneAtATimeInOrder) {
    ASSERT_TRUE(tools::checkInetConnectionImmediatelly("", true));
    std::vector<std::string> bodies;
    for (const char* name : {"a", "b", "c"})
        tools::safeRequest(server_.url("/q/") + name, "GET", [&](const eng::WebReply& r) { bodies.push_back(r.body); });
    EXPECT_EQ(inFlight(), 1u);
    EXPECT_EQ(tools::requests_to_run.size(), 3u);
    EXPECT_TRUE(tools::request_is_loading);
    ASSERT_TRUE(stepUntil([&] { return bodies.size() == 3; }));
    EXPECT_EQ(bodies, (std::vector<std::string>{"body of a", "body of b", "body of c"}));
    EXPECT_EQ(seen(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(maxConcurrent_, 1);
    EXPECT_FALSE(tools::request_is_loading);
}

TEST_F(ProbeTest, GoingOfflineMidQueueFinishesTheRestAtOnceNewestFirst) {
    ASSERT_TRUE(tools::checkInetConnectionImmediatelly("", true));
    std::vector<int> order;
    tools::safeRequest(server_.url("/q/first"), "GET", [&](const eng::WebReply&) { order.push_back(1); });
    tools::safeRequest(server_.url("/q/two"), "GET", [&](const eng::WebReply&) { order.push_back(2); });
    tools::safeRequest(server_.url("/q/three"), "GET", [&](const eng::WebReply&) { order.push_back(3); });
    // Offline while the first is on its way; its reply lands in the next frame.
    ASSERT_FALSE(tools::checkInetConnectionImmediatelly("127.0.0.1:" + std::to_string(closedPort()), true));
    h_.engine().stepFrameAt(h_.nowMs());
    // Each completion starts the next before its own callback runs.
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(seen(), std::vector<std::string>{"first"});
}

TEST_F(ProbeTest, DownloadsAndRefusedMethods) {
    ASSERT_TRUE(tools::checkInetConnectionImmediatelly("", true));
    std::optional<eng::WebReply> got;
    tools::safeRequest(server_.url("/q/file"), "GET", [&](const eng::WebReply& r) { got = r; }, {}, "got.txt");
    ASSERT_TRUE(stepUntil([&] { return got.has_value(); }));
    EXPECT_FALSE(got->isError) << got->error;
    EXPECT_EQ(h_.readDocument("got.txt").value_or("-"), "body of file");

    // The web service sends GET only; another method fails at once instead of going out as GET.
    got.reset();
    tools::safeRequest(server_.url("/q/post"), "POST", [&](const eng::WebReply& r) { got = r; });
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->isError);
    EXPECT_TRUE(tools::requests_to_run.empty());

    // A download name outside the documents folder fails in the web service; the queue moves on.
    got.reset();
    tools::safeRequest(server_.url("/q/file"), "GET", [&](const eng::WebReply& r) { got = r; }, {}, "../out.txt");
    ASSERT_TRUE(stepUntil([&] { return got.has_value(); }));
    EXPECT_TRUE(got->isError);
    EXPECT_FALSE(tools::request_is_loading);
}

}  // namespace
