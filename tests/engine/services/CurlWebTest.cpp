#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/Files.h"
#include "engine/services/CurlWeb.h"
#include "tests/engine/services/LoopbackServer.h"

namespace fs = std::filesystem;
using svc_test::LoopbackServer;

namespace {

class CurlWebTest : public ::testing::Test {
protected:
    void SetUp() override {
        docs_ = fs::temp_directory_path() / ("pomvale-web-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(docs_);
        fs::create_directories(docs_);
        files_.emplace(docs_.string(), docs_.string());
        web_.emplace(*files_);

        auto& s = server_.server();
        s.Get("/hello", [](const httplib::Request&, httplib::Response& r) { r.set_content("hello there", "text/plain"); });
        s.Get("/missing", [](const httplib::Request&, httplib::Response& r) {
            r.status = 404;
            r.set_content("no such page", "text/plain");
        });
        s.Get("/moved", [](const httplib::Request&, httplib::Response& r) { r.set_redirect("/hello"); });
        s.Get("/hang", [this](const httplib::Request&, httplib::Response& r) {
            server_.hang();
            r.set_content("late", "text/plain");
        });
        s.Get("/big", [](const httplib::Request&, httplib::Response& r) {
            r.set_content(std::string(5000, 'x'), "application/octet-stream");
        });
        // Streams without a length, so the size limit must catch it while it arrives.
        s.Get("/stream", [](const httplib::Request&, httplib::Response& r) {
            r.set_chunked_content_provider("application/octet-stream", [](size_t, httplib::DataSink& sink) {
                std::string part(1000, 'y');
                for (int i = 0; i < 5; ++i) sink.write(part.data(), part.size());
                sink.done();
                return true;
            });
        });
        // Promises 10000 bytes, sends half, then drops the connection.
        s.Get("/half", [](const httplib::Request&, httplib::Response& r) {
            r.set_content_provider(10000, "application/octet-stream",
                                   [](size_t offset, size_t, httplib::DataSink& sink) {
                                       if (offset >= 5000) return false;
                                       std::string part(5000, 'z');
                                       sink.write(part.data(), part.size());
                                       return true;
                                   });
        });
        server_.start();
    }
    void TearDown() override {
        web_.reset();  // first: its open connections would keep the server's workers waiting
        server_.stop();
        fs::remove_all(docs_);
    }

    // Runs one request to its reply.
    std::optional<eng::WebReply> fetch(const std::string& path, eng::WebOptions opts = {}) {
        std::optional<eng::WebReply> got;
        web_->get(server_.url(path), [&](const eng::WebReply& r) { got = r; }, opts);
        svc_test::pumpUntil([&] { web_->pump(); }, [&] { return got.has_value(); });
        return got;
    }
    std::optional<eng::WebReply> fetchFile(const std::string& path, const std::string& name, eng::WebOptions opts = {}) {
        std::optional<eng::WebReply> got;
        web_->download(server_.url(path), name, [&](const eng::WebReply& r) { got = r; }, opts);
        svc_test::pumpUntil([&] { web_->pump(); }, [&] { return got.has_value(); });
        return got;
    }
    std::vector<std::string> documents() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(docs_)) names.push_back(e.path().filename().string());
        return names;
    }

    fs::path docs_;
    std::optional<eng::Files> files_;
    std::optional<eng::CurlWeb> web_;
    LoopbackServer server_;
};

TEST_F(CurlWebTest, RepliesArriveOnlyFromPump) {
    bool called = false;
    web_->get(server_.url("/hello"), [&](const eng::WebReply&) { called = true; });
    EXPECT_FALSE(called);
    EXPECT_EQ(web_->inFlight(), 1u);
    ASSERT_TRUE(svc_test::pumpUntil([&] { web_->pump(); }, [&] { return called; }));
    EXPECT_EQ(web_->inFlight(), 0u);
}

TEST_F(CurlWebTest, GetReportsStatusAndBody) {
    auto ok = fetch("/hello");
    ASSERT_TRUE(ok);
    EXPECT_FALSE(ok->isError);
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(ok->body, "hello there");

    // A non-2xx answer is an answer: the caller decides.
    auto missing = fetch("/missing");
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->isError);
    EXPECT_EQ(missing->status, 404);
    EXPECT_EQ(missing->body, "no such page");
}

TEST_F(CurlWebTest, RedirectsAreFollowedUnlessTheCallerWantsToSeeThem) {
    auto followed = fetch("/moved");
    ASSERT_TRUE(followed);
    EXPECT_EQ(followed->status, 200);
    EXPECT_EQ(followed->body, "hello there");

    eng::WebOptions opts;
    opts.followRedirects = false;
    auto seen = fetch("/moved", opts);
    ASSERT_TRUE(seen);
    EXPECT_FALSE(seen->isError);
    EXPECT_EQ(seen->status, 302);
    EXPECT_EQ(seen->location, server_.url("/hello"));
}

TEST_F(CurlWebTest, TransportFailuresAreErrorsWithAReason) {
    eng::WebOptions quick;
    quick.connectTimeoutMs = 200;
    quick.totalTimeoutMs = 300;
    eng::WebOptions small;
    small.maxBytes = 1000;
    struct Case { std::string name, url; eng::WebOptions opts; } cases[] = {
        {"refused", "http://127.0.0.1:1/", {}},
        {"hangs past the timeout", server_.url("/hang"), quick},
        {"answer over the limit", server_.url("/big"), small},
        {"streamed answer over the limit", server_.url("/stream"), small},
        {"cut off half way", server_.url("/half"), {}},
        {"not a web address", "file:///etc/passwd", {}},
        {"malformed address", "http://[::1", {}},
    };
    for (const auto& c : cases) {
        std::optional<eng::WebReply> got;
        web_->get(c.url, [&](const eng::WebReply& r) { got = r; }, c.opts);
        ASSERT_TRUE(svc_test::pumpUntil([&] { web_->pump(); }, [&] { return got.has_value(); })) << c.name;
        EXPECT_TRUE(got->isError) << c.name;
        EXPECT_FALSE(got->error.empty()) << c.name;
        EXPECT_TRUE(got->body.empty()) << c.name;
    }
    server_.release();
}

TEST_F(CurlWebTest, TheDefaultLimitIsOneMebibyte) {
    server_.server().Get("/exact", [](const httplib::Request& q, httplib::Response& r) {
        size_t n = (1u << 20) + (q.has_param("over") ? 1 : 0);
        r.set_content(std::string(n, 'a'), "application/octet-stream");
    });
    auto exact = fetch("/exact");
    ASSERT_TRUE(exact);
    EXPECT_FALSE(exact->isError);
    EXPECT_EQ(exact->body.size(), 1u << 20);
    auto over = fetch("/exact?over=1");
    ASSERT_TRUE(over);
    EXPECT_TRUE(over->isError);
}

TEST_F(CurlWebTest, DownloadStoresTheFileOnlyOnSuccess) {
    auto ok = fetchFile("/hello", "pic.png");
    ASSERT_TRUE(ok);
    EXPECT_FALSE(ok->isError);
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(files_->read(eng::Base::Documents, "pic.png").value_or(""), "hello there");

    struct Case { const char* name; const char* path; } failures[] = {
        {"non-2xx status", "/missing"}, {"cut off half way", "/half"}, {"refused", ""},
    };
    for (const auto& c : failures) {
        std::optional<eng::WebReply> got;
        std::string url = *c.path ? server_.url(c.path) : "http://127.0.0.1:1/x";
        web_->download(url, "other.png", [&](const eng::WebReply& r) { got = r; });
        ASSERT_TRUE(svc_test::pumpUntil([&] { web_->pump(); }, [&] { return got.has_value(); })) << c.name;
        EXPECT_TRUE(got->isError) << c.name;
        // Neither the file nor a temporary part of it is left.
        EXPECT_EQ(documents(), std::vector<std::string>{"pic.png"}) << c.name;
    }

    // A failed download keeps an older copy of the file as it was.
    auto failed = fetchFile("/half", "pic.png");
    ASSERT_TRUE(failed);
    EXPECT_TRUE(failed->isError);
    EXPECT_EQ(files_->read(eng::Base::Documents, "pic.png").value_or(""), "hello there");
}

TEST_F(CurlWebTest, DownloadRefusesNamesOutsideTheDocumentsFolder) {
    for (const char* name : {"../escape.png", "/tmp/abs.png", ""}) {
        auto got = fetchFile("/hello", name);
        ASSERT_TRUE(got) << name;
        EXPECT_TRUE(got->isError) << name;
    }
    EXPECT_TRUE(documents().empty());
    EXPECT_FALSE(fs::exists(docs_.parent_path() / "escape.png"));
}

TEST_F(CurlWebTest, ACallbackMayStartTheNextRequest) {
    std::vector<std::string> bodies;
    web_->get(server_.url("/hello"), [&](const eng::WebReply& r) {
        bodies.push_back(r.body);
        web_->get(server_.url("/missing"), [&](const eng::WebReply& r2) { bodies.push_back(r2.body); });
    });
    ASSERT_TRUE(svc_test::pumpUntil([&] { web_->pump(); }, [&] { return bodies.size() == 2; }));
    EXPECT_EQ(bodies, (std::vector<std::string>{"hello there", "no such page"}));
}

TEST_F(CurlWebTest, DestroyingTheClientDropsPendingRepliesAndTheirFiles) {
    bool called = false;
    web_->get(server_.url("/hang"), [&](const eng::WebReply&) { called = true; });
    web_->download(server_.url("/hang"), "late.png", [&](const eng::WebReply&) { called = true; });
    for (int i = 0; i < 20; ++i) web_->pump();
    web_.reset();
    server_.release();
    EXPECT_FALSE(called);
    EXPECT_TRUE(documents().empty());
}

}  // namespace
