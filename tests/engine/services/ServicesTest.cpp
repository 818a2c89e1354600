// The services as the engine makes them.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <thread>

#include "engine/Audio.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Web.h"
#include "engine/services/Services.h"
#include "tests/engine/services/LoopbackServer.h"
#include "tests/engine/services/TestFolders.h"
#include "tests/support/engine/EngineHarness.h"

namespace {

// Runs on the harness's fake clock, so the 500 ms sound ends by advancing time, without any real
// waiting.
TEST(Services, HeadlessAudioRecordsAndItsCallbacksRunInTheFrame) {
    svc_test::TestFolders folders;
    folders.writeResource("sounds/win.wav", svc_test::wavBytes(500));
    EngineHarness::Config cfg;
    cfg.resourceDir = folders.res().string();
    EngineHarness h(cfg);
    // The engine hands out the general audio interface; the cast proves that a headless engine has
    // the recording kind and gives access to finish().
    auto* rec = dynamic_cast<eng::RecordingAudio*>(&h.engine().audio());
    ASSERT_NE(rec, nullptr);
    EXPECT_FALSE(rec->loadSound("sounds/missing.wav"));

    auto win = rec->loadSound("sounds/win.wav");
    std::vector<bool> ends;
    int ch = rec->play(win, {0, 0, [&](bool c) { ends.push_back(c); }});
    h.advanceMs(400);
    // At 400 ms the sound is still playing; the next advance brings the total to 520 ms, past its
    // end.
    EXPECT_TRUE(ends.empty());
    h.advanceMs(120);  // the sound's own length, on the fake clock
    EXPECT_EQ(ends, std::vector<bool>{true});

    // With -1 the sound repeats, so finish() is what ends it here.
    ch = rec->play(win, {0, -1, [&](bool c) { ends.push_back(c); }});
    rec->finish(ch);
    // finish() does not call back on the spot: the count stays at one until the next frame
    // delivers the second end.
    EXPECT_EQ(ends.size(), 1u);
    h.step();
    EXPECT_EQ(ends, (std::vector<bool>{true, true}));
}

TEST(Services, AWindowWithoutAnAudioDeviceRunsSilentlyAndSaysSoOnce) {
    svc_test::TestFolders folders;
    folders.writeResource("sounds/win.wav", svc_test::wavBytes(50));
    eng::Files files(folders.docs().string(), folders.res().string());
    std::vector<std::string> lines;
    // The sink holds a reference to `lines`, so it has to be taken out again before this test
    // returns.
    eng::setLogSink([&](const std::string& l) { lines.push_back(l); });
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied because the pointer from getenv may no longer hold the old value after setenv.
    // `before` still tells an unset variable from an empty one, and that decides between restoring
    // and unsetting below.
    std::string saved = before ? before : "";
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    auto first = eng::makeAudio(false, files);
    // The second service is made under the same conditions, so that a message given per service
    // would be counted twice.
    auto second = eng::makeAudio(false, files);
    if (before) ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1); else ::unsetenv("SDL_AUDIODRIVER");
    eng::setLogSink(nullptr);

    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->hasDevice());
    // Without a device play() returns 0, not a channel, though the sound itself loads. A missing
    // file is still reported as such.
    EXPECT_EQ(first->play(first->loadSound("sounds/win.wav"), {}), 0);
    EXPECT_FALSE(first->loadSound("sounds/none.wav"));
    size_t told = 0;
    // Each comparison adds 0 or 1, so `told` is the number of log lines with the message.
    for (const auto& l : lines) told += l.find("no audio device") != std::string::npos;
    EXPECT_EQ(told, 1u);
}

// The driver is set without overwriting, so one already chosen in the environment is kept.
TEST(Services, AWindowWithAnAudioDeviceUsesTheMixer) {
    svc_test::TestFolders folders;
    eng::Files files(folders.docs().string(), folders.res().string());
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    auto audio = eng::makeAudio(false, files);
    ASSERT_TRUE(audio);
    EXPECT_TRUE(audio->hasDevice());
    EXPECT_EQ(dynamic_cast<eng::RecordingAudio*>(audio.get()), nullptr);
}

}  // namespace

namespace {

TEST(Services, WebRepliesAndDownloadsArriveInTheEnginesFrames) {
    // Declared before the harness so that it is destroyed after it: the engine goes first, while
    // the server still stands.
    svc_test::LoopbackServer server;
    server.server().Get("/catalogue", [](const httplib::Request&, httplib::Response& r) {
        r.set_content("filename=a.png,version=1,url=u,pictureUrl=p\n", "text/plain");
    });
    // The route has to be in place before the server starts.
    server.start();
    EngineHarness h;
    std::optional<eng::WebReply> reply, file;
    h.engine().web().get(server.url("/catalogue"), [&](const eng::WebReply& r) { reply = r; });
    h.engine().web().download(server.url("/catalogue"), "a.png", [&](const eng::WebReply& r) { file = r; });
    // One frame has to deliver both replies; the ASSERT below then guards the dereferences.
    h.step();
    ASSERT_TRUE(reply && file);
    EXPECT_EQ(reply->status, 200);
    EXPECT_FALSE(file->isError);
    // Both requests went to the same route, so the saved document must equal the body that get()
    // received.
    EXPECT_EQ(h.readDocument("a.png").value_or(""), reply->body);
}

}  // namespace

namespace {

// On the fake clock a reply lands in the frame after its request however long the server
// takes, so that a run repeats exactly on a loaded machine.
TEST(Services, HeadlessRepliesLandInTheNextFrameWhateverTheServersDelay) {
    svc_test::LoopbackServer server;
    // The delay is part of the address: /after/40 makes the handler sleep 40 ms before it answers.
    server.server().Get(R"(/after/(\d+))", [](const httplib::Request& req, httplib::Response& r) {
        std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(req.matches[1])));
        r.set_content("late", "text/plain");
    });
    server.start();
    EngineHarness h;
    for (int delayMs : {0, 40, 150}) {
        SCOPED_TRACE(delayMs);
        // Taken before the requests, so the single step() below makes the frame number seen in the
        // callbacks sentIn + 1. The -1 start values show a callback that never ran.
        const long sentIn = h.engine().frameCount();
        long gotIn = -1, fileIn = -1;
        const std::string url = server.url("/after/" + std::to_string(delayMs));
        h.engine().web().get(url, [&](const eng::WebReply&) { gotIn = h.engine().frameCount(); });
        h.engine().web().download(url, "late.txt", [&](const eng::WebReply&) { fileIn = h.engine().frameCount(); });
        h.step();
        EXPECT_EQ(gotIn, sentIn + 1);
        EXPECT_EQ(fileIn, sentIn + 1);
        // Nothing may be left over, or a late reply could land in the next round of the loop.
        EXPECT_EQ(h.engine().web().inFlight(), 0u);
    }
    // A refused request fails in the next frame as well, never during the call.
    bool failed = false;
    // The target name climbs out of the documents folder, so the download is refused even though
    // the server would answer it.
    h.engine().web().download(server.url("/after/0"), "../out.txt", [&](const eng::WebReply& r) { failed = r.isError; });
    EXPECT_FALSE(failed);
    h.step();
    EXPECT_TRUE(failed);
}

}  // namespace
