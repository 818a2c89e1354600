// The more-games list and the main menu's more-games button and badge, through the booted
// game with a loopback catalogue server.
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Ads.h"
#include "engine/Engine.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "engine/Web.h"
#include "frame/BuildSettings.h"
#include "frame/CGameStateManager.h"
#include "frame/Globals.h"
#include "frame/Serializer.h"
#include "online/MoreGamesUploader.h"
#include "screens/CGS_MainMenu.h"
#include "screens/CGS_MoreGames.h"
#include "tests/engine/services/LoopbackServer.h"
#include "tests/support/engine/PictureBytes.h"
#include "tests/support/game/GameHarness.h"

namespace {

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Any picture of the game will do as a catalogue picture.
const std::string& somePicture() {
    static const std::string bytes = readBytes(std::string(POMVALE_TEST_RES_DIR) + "/data/sprites/GS_MainMenu2/paper.png");
    return bytes;
}

constexpr float kMoreButtonX = 34, kMoreButtonY = 34;

class MoreGamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(somePicture().empty());
        server_.server().Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::lock_guard<std::mutex> lock(m_);
            if (req.path.rfind("/pic/", 0) == 0) {
                ++pictureRequests_;
                return res.set_content(somePicture(), "image/png");
            }
            res.set_content(catalogue_, "text/plain");
        });
        server_.start();
        ASSERT_TRUE(g.stepUntilState("MainMenu"));
        LoadBuildSettingsFromText("moreGamesServer=" + server_.url("/catalogue/"));
    }
    void TearDown() override { server_.stop(); }

    void answer(const std::string& body) {
        std::lock_guard<std::mutex> lock(m_);
        catalogue_ = body;
    }
    // One answer line.
    std::string line(const std::string& file, const std::string& version = "1") {
        return "filename=" + file + ",version=" + version + ",url=https://games.example/" + file +
               ",pictureUrl=" + server_.url("/pic/" + file) + "\n";
    }
    // A stored record whose picture is already downloaded, or still pending.
    Value record(const std::string& file, bool pending = false) {
        return Value::table({{"filename", file},
                             {"version", "1"},
                             {"url", "https://games.example/" + file},
                             {"pictureUrl", server_.url("/pic/" + file)},
                             {"needToBeDownloaded", pending}});
    }
    void store(std::initializer_list<Value> records, const std::vector<std::string>& downloaded) {
        Value list = Value::table();
        int i = 0;
        for (const Value& r : records) list.set(++i, r);
        MGU->MoreGamesSettings = list;
        for (const auto& f : downloaded) g.writeFile(f, somePicture());
    }

    CGS_MoreGames& screen() { return *static_cast<CGS_MoreGames*>(gsMgr->GetStateByName("MoreGames")); }
    CGS_MainMenu& menu() { return *static_cast<CGS_MainMenu*>(gsMgr->GetStateByName("MainMenu")); }
    void go(const char* state) {
        gsMgr->SetState(state);
        g.step();
        ASSERT_EQ(g.state(), state);
    }
    std::string shown(int i) {
        auto it = screen().entries().find(i);
        return it == screen().entries().end() || !it->second.Pic ? "" : it->second.Pic->path();
    }
    // Until the catalogue has answered and every download has ended and been delivered.
    bool settle() {
        return g.stepUntil([this] { return !MGU->RequestUnderWay() && g.engine().web().inFlight() == 0; });
    }
    void tapAt(float x, float y) {
        g.touchDown(x, y);
        g.step();
        g.touchUp(x, y);
        g.step();
    }

    svc_test::LoopbackServer server_;
    GameHarness g;
    std::mutex m_;
    std::string catalogue_;
    int pictureRequests_ = 0;
};

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

TEST_F(MoreGamesTest, EachRecordShowsItsPictureOrThePlaceholder) {
    store({record("a.png"), record("b.png", true), record("c.png")}, {"a.png", "c.png"});
    MainSettings.set("MoreGamesWasSeen", false);
    go("MoreGames");

    EXPECT_TRUE(endsWith(shown(1), "a.png"));
    EXPECT_TRUE(endsWith(shown(2), "GS_MoreGames/loading.png"));
    EXPECT_TRUE(endsWith(shown(3), "c.png"));
    // Centred at list y 105 i, 262 by 100 from x 100; the list starts at its upper limit.
    const auto& pic = *screen().entries().at(3).Pic;
    EXPECT_FLOAT_EQ(pic.contentBounds().xMin, 100);
    EXPECT_FLOAT_EQ(pic.contentBounds().yMin, 40 + 315 - 50);
    EXPECT_FLOAT_EQ(pic.contentBounds().xMax, 362);
    EXPECT_FLOAT_EQ(screen().listOffset(), 40);
    EXPECT_FLOAT_EQ(screen().dragList().scrollUpLimit(), 40);
    EXPECT_FLOAT_EQ(screen().dragList().scrollDownLimit(), -105);

    EXPECT_TRUE(g.load("MainSettings.cfg")["MoreGamesWasSeen"].asBool());
    EXPECT_NE(g.findImage("GS_MoreGames/more-games.png"), nullptr);

    // Leaving takes every picture; the back button returns to the menu.
    tapAt(450, 40);
    g.step();
    EXPECT_EQ(g.state(), "MainMenu");
    EXPECT_EQ(g.findImage("GS_MoreGames/loading.png"), nullptr);
    EXPECT_EQ(g.findImage("a.png"), nullptr);
    EXPECT_TRUE(screen().entries().empty());
}

// A catalogue picture is whatever the server sent: one that declares a huge size is never
// decoded, and its entry keeps the placeholder.
TEST_F(MoreGamesTest, PictureDeclaringAHugeSizeShowsThePlaceholder) {
    store({record("bomb.png"), record("a.png")}, {"a.png"});
    g.writeFile("bomb.png", picture_test::pngDeclaring(16384, 16384));
    go("MoreGames");
    EXPECT_TRUE(endsWith(shown(1), "GS_MoreGames/loading.png"));
    EXPECT_TRUE(endsWith(shown(2), "a.png"));
    EXPECT_TRUE(g.logged("bomb.png: declares 16384x16384"));
}

// A catalogue may list 200 records, each with a picture of any size: pictures are decoded at
// the size they are shown, and only for the records near the view; moving the list lets the
// others go back to the placeholder.
TEST_F(MoreGamesTest, ALongListHoldsOnlyThePicturesNearTheViewAtTheSizeShown) {
    const std::string big = picture_test::encoded(1024, 512);
    Value list = Value::table();
    for (int i = 1; i <= 200; ++i) {
        const std::string file = "game" + std::to_string(i) + ".png";
        list.set(i, record(file));
        g.writeFile(file, big);
    }
    MGU->MoreGamesSettings = list;
    go("MoreGames");
    EXPECT_EQ(screen().entries().size(), 200u);
    auto showing = [&] {
        std::vector<int> out;
        for (const auto& [i, e] : screen().entries()) {
            if (!e.shown) continue;
            out.push_back(i);
            EXPECT_EQ(e.Pic->texture()->width(), 524);  // 262 by 100 points at two pixels a point
            EXPECT_EQ(e.Pic->texture()->height(), 200);
        }
        return out;
    };
    // Within a screen of the list area, the list at its upper limit: 1 to 5.
    EXPECT_EQ(showing(), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(endsWith(shown(6), "GS_MoreGames/loading.png"));
    EXPECT_EQ(g.engine().textures().outsideBytes(), 5u * 524 * 200 * 4);

    screen().dragList().setOffset(-(200 - 2) * CGS_MoreGames::kPitch);
    g.step();
    EXPECT_EQ(showing(), (std::vector<int>{195, 196, 197, 198, 199, 200}));
    EXPECT_TRUE(endsWith(shown(1), "GS_MoreGames/loading.png"));
    EXPECT_EQ(g.engine().textures().outsideBytes(), 6u * 524 * 200 * 4);
}

TEST_F(MoreGamesTest, ReleaseOpensTheAddressOfThePictureUnderItOnly) {
    Value local = record("c.png");
    local.set("url", "file:///etc/passwd");
    store({record("a.png"), record("b.png", true), local}, {"a.png", "c.png"});
    go("MoreGames");
    struct Case {
        const char* what;
        float x, y;
        const char* opens;  // "" for nothing
    };
    // Screen centres at the upper limit: 145 and 250 (the list area ends at 256).
    const Case cases[] = {
        {"first picture", 231, 145, "https://games.example/a.png"},
        {"first picture's lower edge", 100, 195, "https://games.example/a.png"},
        {"the gap between two", 231, 197.5f, ""},
        {"a placeholder", 362, 205, "https://games.example/b.png"},
        {"right of the pictures", 370, 145, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = g.engine().openedURLs().size();
        tapAt(c.x, c.y);
        const auto& opened = g.engine().openedURLs();
        if (*c.opens) {
            ASSERT_EQ(opened.size(), before + 1);
            EXPECT_EQ(opened.back(), c.opens);
        } else {
            EXPECT_EQ(opened.size(), before);
        }
    }

    // A drag far up opens nothing and settles at the lower limit, with the last picture
    // centred at 210; its local-file address is never handed to the opener.
    const size_t before = g.engine().openedURLs().size();
    g.touchDown(231, 250);
    g.step();
    for (float y = 230; y >= 60; y -= 20) {
        g.touchMove(231, y);
        g.step();
    }
    g.touchUp(231, 60);
    g.step();
    EXPECT_EQ(g.engine().openedURLs().size(), before);
    g.stepMs(1100);  // the glide and the spring-back
    EXPECT_FLOAT_EQ(screen().listOffset(), -105);
    EXPECT_FLOAT_EQ(screen().entries().at(3).Pic->contentBounds().yMin, 210 - 50);
    tapAt(231, 210);
    EXPECT_EQ(g.engine().openedURLs().size(), before);
    EXPECT_TRUE(g.logged("file:///etc/passwd"));
}

TEST_F(MoreGamesTest, RefreshWhileShownAppendsBelowAndFillsPictures) {
    store({record("a.png"), record("b.png", true)}, {"a.png"});
    // The answer keeps both stored records, drops none, and adds one.
    answer(line("a.png") + line("b.png") + line("e.png"));
    go("MoreGames");
    EXPECT_TRUE(endsWith(shown(2), "loading.png"));
    ASSERT_TRUE(settle());
    EXPECT_EQ(MGU->MoreGamesSettings.length(), 3u);
    EXPECT_TRUE(endsWith(shown(2), "b.png"));
    EXPECT_TRUE(endsWith(shown(3), "e.png"));
    // The lower limit stays the one of two records, so the new one is out of reach for now.
    EXPECT_FLOAT_EQ(screen().dragList().scrollDownLimit(), 0);
    // The new record is news again for the main menu.
    EXPECT_FALSE(MainSettings["MoreGamesWasSeen"].asBool(true));

    // After the visit the catalogue's reports change nothing here.
    go("MainMenu");
    screen().NewDataLoaded(true);
    screen().NewPictureLoaded(1);
    EXPECT_TRUE(screen().entries().empty());
}

TEST_F(MoreGamesTest, MenuButtonShowsForACompleteCatalogueWithTheBadgeForNews) {
    struct Case {
        const char* what;
        bool pendingPicture;
        bool empty;
        Value seen;
        bool button, badge;
    };
    const Case cases[] = {
        {"empty catalogue", false, true, false, false, false},
        {"a picture pending", true, false, false, false, false},
        {"news", false, false, false, true, true},
        {"seen", false, false, true, true, false},
        {"never marked", false, false, Value(), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The server lists what is stored, so the refresh of the more-games screen brings no news.
        if (c.empty) {
            store({}, {});
            answer("");
        } else {
            store({record("a.png"), record("b.png", c.pendingPicture)}, {"a.png", "b.png"});
            answer(line("a.png") + line("b.png"));
        }
        MainSettings.set("MoreGamesWasSeen", c.seen);
        go("MainMenu");
        ASSERT_NE(menu().btnMoreGames, nullptr);
        EXPECT_EQ(menu().btnMoreGames->isVisible, c.button);
        EXPECT_EQ(menu().btnMoreGames2 && menu().btnMoreGames2->isVisible, c.badge);
        // A hidden button takes no touch.
        tapAt(kMoreButtonX, kMoreButtonY);
        g.step();
        EXPECT_EQ(g.state(), c.button ? "MoreGames" : "MainMenu");
        if (c.button) {
            EXPECT_TRUE(MainSettings["MoreGamesWasSeen"].asBool(false));
            go("MainMenu");
            EXPECT_FALSE(menu().btnMoreGames2->isVisible);
        }
    }
}

TEST_F(MoreGamesTest, DelayedRefreshShowsTheButtonWhenTheLastPictureArrives) {
    store({}, {});
    answer(line("a.png"));
    go("MainMenu");
    g.stepMs(CGS_MainMenu::kCatalogueRefreshMs - 200);
    EXPECT_FALSE(MGU->RequestUnderWay());
    g.stepMs(400);
    ASSERT_TRUE(settle());
    EXPECT_EQ(pictureRequests_, 1);
    EXPECT_TRUE(menu().btnMoreGames->isVisible);
    EXPECT_TRUE(menu().btnMoreGames2->isVisible);  // the new record is news
}

TEST(MainMenuAdverts, InterstitialAtEveryEntry) {
    GameHarness::Config cfg;
    cfg.adverts = true;
    GameHarness g(cfg);
    ASSERT_TRUE(g.stepUntilState("MainMenu"));
    auto shows = [&] {
        int n = 0;
        for (const auto& c : g.engine().ads().calls()) n += c == "show interstitial 0 0";
        return n;
    };
    EXPECT_EQ(shows(), 1);
    EXPECT_TRUE(g.engine().ads().isShowing());
    g.stepMs(2100);
    g.tap(240, 160);  // taps the advert away
    for (const char* other : {"SelectLevel", "MoreGames"}) {
        gsMgr->SetState(other);
        g.step();
        gsMgr->SetState("MainMenu");
        g.step();
    }
    EXPECT_EQ(shows(), 3);
}

}  // namespace
