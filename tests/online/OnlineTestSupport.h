#pragma once
// The booted game with a loopback HTTP server standing in for the score server and the
// catalogue server. The server answers every GET through `respond`, set by the test, and
// records what it was asked.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/Web.h"
#include "frame/BuildSettings.h"
#include "frame/Globals.h"
#include "tests/engine/services/LoopbackServer.h"
#include "tests/support/game/GameHarness.h"

namespace online_test {

struct Asked {
    std::string path;
    std::string target;  // path and query as sent, still percent-encoded
    std::multimap<std::string, std::string> params;
    std::string param(const std::string& key) const {
        auto it = params.find(key);
        return it == params.end() ? std::string() : it->second;
    }
    bool has(const std::string& key) const { return params.count(key) > 0; }
};

struct Answer {
    int status = 200;
    std::string body;
    std::string redirect;  // a path or address; sent as a 302
};

class OnlineTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.server().Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            Answer a;
            {
                std::lock_guard<std::mutex> lock(m_);
                asked_.push_back({req.path, req.target, {req.params.begin(), req.params.end()}});
                if (respond_) a = respond_(asked_.back());
            }
            if (!a.redirect.empty()) {
                res.set_redirect(a.redirect);
                return;
            }
            res.status = a.status;
            res.set_content(a.body, "text/plain");
        });
        server_.start();
        boot({});
    }
    void TearDown() override {
        game_.reset();  // first: the engine's open transfers would keep the server waiting
        server_.stop();
    }

    // A fresh game on the device given (Android by default), pointed at the loopback server.
    void boot(eng::DeviceInfo device) {
        game_.reset();
        GameHarness::Config cfg;
        cfg.device = std::move(device);
        game_ = std::make_unique<GameHarness>(cfg);
        pointAtServer();
    }
    void pointAtServer() {
        serverLink = server_.url("/");
        LoadBuildSettingsFromText("moreGamesServer=" + server_.url("/catalogue/"));
    }

    void respond(std::function<Answer(const Asked&)> fn) {
        std::lock_guard<std::mutex> lock(m_);
        respond_ = std::move(fn);
    }
    void answerWith(const std::string& body) {
        respond([body](const Asked&) { return Answer{200, body, ""}; });
    }
    std::vector<Asked> asked() {
        std::lock_guard<std::mutex> lock(m_);
        return asked_;
    }
    std::vector<Asked> askedFor(const std::string& path) {
        std::vector<Asked> out;
        for (auto& a : asked())
            if (a.path == path) out.push_back(a);
        return out;
    }

    // Steps frames until `done` holds (a reply lands in the frame after its request).
    bool stepUntil(const std::function<bool()>& done) { return game_->stepUntil(done); }
    // Steps until no transfer is left and every reply has been delivered.
    bool settle() {
        return stepUntil([this] { return game_->engine().web().inFlight() == 0; });
    }

    svc_test::LoopbackServer server_;
    std::unique_ptr<GameHarness> game_;
    std::mutex m_;
    std::vector<Asked> asked_;
    std::function<Answer(const Asked&)> respond_;
};

}  // namespace online_test
