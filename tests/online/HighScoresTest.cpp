// The score-server client against a loopback score server: the position request, the
// silent posts, the posting page, and the device identifier in "uid.dat".
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Lifetime.h"
#include "engine/Web.h"
#include "engine/WebPopups.h"
#include "frame/Globals.h"
#include "online/HighScoresManager.h"
#include "tests/online/OnlineTestSupport.h"

namespace HSM = HighScoresManager;
using online_test::Answer;
using online_test::Asked;

namespace {

// A screen that writes down what the client asks of it.
class FakeScoreScreen : public IScoreScreen {
public:
    // The client gets a weak handle, so holding it for a pending answer does not keep the visit
    // alive.
    std::weak_ptr<void> scoreVisit() const override { return visit.weak(); }
    void positionFound(bool found) override { calls.push_back(found ? "positionFound(true)" : "positionFound(false)"); }
    void NextState(bool ok) override { calls.push_back(ok ? "NextState(true)" : "NextState(false)"); }
    void ShowLoadingPage() override { calls.push_back("ShowLoadingPage"); }
    void CreateCloseButton(ScoreNetwork look) override {
        calls.push_back(look == ScoreNetwork::Facebook ? "CreateCloseButton(facebook)" : "CreateCloseButton(twitter)");
    }
    void RemoveCloseButton() override { calls.push_back("RemoveCloseButton"); }

    // Resetting this plays the player leaving the screen: handles given out by scoreVisit() expire
    // while the screen object itself still exists and can record wrong calls.
    eng::Lifetime visit;
    std::vector<std::string> calls;
};

using Calls = std::vector<std::string>;

// Collects 6 bits per character and puts out a byte whenever 8 are there. For "TW" the values 19
// and 22 make 19 * 64 + 22 = 1238 in 12 bits; shifted right by 4 that is 77, "M", and 4 bits wait
// for the next character.
std::string base64Decode(const std::string& in) {
    static const std::string abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    int bits = 0, acc = 0;
    for (char c : in) {
        if (c == '=') break;
        size_t v = abc.find(c);
        // A foreign character, such as a leftover percent sign, turns the whole result into a text
        // that no expected message equals, so it cannot be skipped unnoticed.
        if (v == std::string::npos) return "<not base64>";
        acc = (acc << 6) | int(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out += char((acc >> bits) & 0xFF);
        }
    }
    return out;
}

// The keys of a query in the order sent.
std::vector<std::string> queryKeys(const std::string& target) {
    std::vector<std::string> keys;
    size_t q = target.find('?');
    if (q == std::string::npos) return keys;
    size_t at = q + 1;
    // With `<=` an empty last part still counts: "/?r=a&" gives the keys "r" and "", so a stray
    // "&" shows up in the comparison. A part without "=" is kept whole as its own key.
    while (at <= target.size()) {
        size_t amp = target.find('&', at);
        std::string part = target.substr(at, amp == std::string::npos ? std::string::npos : amp - at);
        keys.push_back(part.substr(0, part.find('=')));
        if (amp == std::string::npos) break;
        at = amp + 1;
    }
    return keys;
}

// All eighteen numbers differ, so a count sent in place of a score, or one item in place of
// another, changes a value that the post test can compare.
Value sums() {
    auto item = [](int count, int scores) { return Value::table({{"count", count}, {"scores", scores}}); };
    return Value::table({{"levels", item(3, 0)},
                         {"Fruits", item(10, 100)},
                         {"Worms", item(20, 200)},
                         {"Flies", item(5, 150)},
                         {"Bullets", item(2, 40)},
                         {"MissedTouch", item(4, 640)},
                         {"HP", item(1, 30)},
                         {"Time", item(60, 600)},
                         {"BGObj", item(7, 70)}});
}

class HighScoresTest : public online_test::OnlineTest {
protected:
    // Waits for n calls or more. Tests compare the whole list afterwards, which is where a surplus
    // call fails.
    bool waitForCalls(size_t n) {
        return stepUntil([&] { return screen_.calls.size() >= n; });
    }
    FakeScoreScreen screen_;
};

TEST_F(HighScoresTest, PositionComesFromTheMarkedNumberAlone) {
    struct Case {
        const char* what;
        Answer answer;
        bool found;
        double pos;
    };
    // Apart from blanks at its ends, the answer has to be the marker and a number and nothing
    // else: the same "!position!=17" inside a page is refused though its digits are readable. The
    // status counts as well, since a 500 with a perfect body gives no position.
    const Case cases[] = {
        {"marker and digits", {200, "!position!=17", ""}, true, 17},
        {"with a line break", {200, "!position!=17\n", ""}, true, 17},
        {"blanks around the number", {200, "  !position!= 42 \r\n", ""}, true, 42},
        {"marker inside a page", {200, "<html><body>!position!=17</body></html>", ""}, false, 0},
        {"marker without a number", {200, "!position!=first", ""}, false, 0},
        {"no marker", {200, "17", ""}, false, 0},
        {"server error page", {500, "!position!=17", ""}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen_.calls.clear();
        // Back to nil before each row. Otherwise the 42 of the third row would still be there when
        // the refused rows check that no position was stored.
        screen_.pos = Value();
        respond([a = c.answer](const Asked&) { return a; });
        HSM::getPosition(1200, screen_, false);
        ASSERT_TRUE(waitForCalls(1));
        EXPECT_EQ(screen_.calls, Calls{c.found ? "positionFound(true)" : "positionFound(false)"});
        if (c.found) EXPECT_EQ(screen_.pos.asNumber(-1), c.pos);
        else EXPECT_TRUE(screen_.pos.isNil());
    }
}

TEST_F(HighScoresTest, PositionRequestCarriesTotalIdentifierFlagAndDifficulty) {
    answerWith("!position!=1");
    struct Case {
        double score;
        bool anyWay;
        bool easy;
    };
    // The two rows cross the flags and include a negative total, which has to reach the server
    // with its sign.
    for (const Case& c : {Case{-120, false, true}, Case{5400, true, false}}) {
        SCOPED_TRACE(c.score);
        MainSettings.set("EasyMode", c.easy);
        // The server's list grows over the rows, so the request is counted from here.
        size_t before = asked().size();
        screen_.calls.clear();
        HSM::getPosition(c.score, screen_, c.anyWay);
        ASSERT_TRUE(waitForCalls(1));
        ASSERT_EQ(asked().size(), before + 1);
        const Asked a = asked().back();
        EXPECT_EQ(a.path, "/index.php");
        EXPECT_EQ(a.param("r"), "score/getPlace");
        EXPECT_EQ(a.param("scores"), HSM::PlainNumber(c.score));
        // The first request makes the identifier and writes it to "uid.dat"; the second has to
        // send the same one, read back from there.
        EXPECT_EQ(a.param("id"), game_->readFile("uid.dat"));
        EXPECT_EQ(a.param("difficulty"), c.easy ? "easy" : "normal");
        std::vector<std::string> order = {"r", "scores", "id"};
        // The flag's key is left out altogether when it is not wanted, not sent as 0; when present
        // it stands between "id" and "difficulty".
        if (c.anyWay) order.push_back("getpositionanyway");
        order.push_back("difficulty");
        EXPECT_EQ(queryKeys(a.target), order);
        if (c.anyWay) {
            EXPECT_EQ(a.param("getpositionanyway"), "1");
        }
    }
}

// A server's fault is an error line; no server at the address (a build without one) is an
// information line.
TEST_F(HighScoresTest, FailedPositionRequestIsLoggedAndReportsNoPosition) {
    respond([](const online_test::Asked&) { return online_test::Answer{500, "", ""}; });
    HSM::getPosition(100, screen_, false);
    ASSERT_TRUE(waitForCalls(1));
    EXPECT_EQ(screen_.calls, Calls{"positionFound(false)"});
    EXPECT_TRUE(game_->logged("ERROR: Network error! while getting position HTTP status 500"));

    server_.stop();  // nobody listens on its port any more
    // The log still holds the ERROR line of the first half, so just the lines after this point are
    // looked at.
    const size_t before = game_->log().size();
    HSM::getPosition(100, screen_, false);
    // The calls were not cleared, so the second report brings the list to two.
    ASSERT_TRUE(waitForCalls(2));
    EXPECT_EQ(screen_.calls.back(), "positionFound(false)");
    const std::vector<std::string> lines(game_->log().begin() + long(before), game_->log().end());
    ASSERT_EQ(lines.size(), 1u);
    // The reason at the end of the line is left open, since the test fixes the words up to it and
    // not the network layer's own text.
    EXPECT_NE(lines[0].find("Info: Network error! while getting position "), std::string::npos) << lines[0];
}

TEST_F(HighScoresTest, AnswersForAnEndedVisitAreDropped) {
    // For a live visit this answer would bring positionFound(false) from the first request, and
    // ShowLoadingPage and NextState(true) from the second. An empty list at the end therefore
    // means the reports were dropped, not that there was nothing to report.
    answerWith("!ok!");
    HSM::getPosition(100, screen_, false);
    EXPECT_EQ(HSM::PostScore(100, 3, ScoreNetwork::Twitter, screen_, false), 0);
    screen_.visit.reset();  // the screen left before the answers came
    ASSERT_TRUE(settle());
    // Both requests did reach the server: ending the visit silences the answers, it does not take
    // back what was sent.
    EXPECT_EQ(asked().size(), 2u);
    EXPECT_TRUE(screen_.calls.empty());
}

// The real web service, with the limits of every request written down.
class WatchingWeb : public eng::Web {
public:
    explicit WatchingWeb(std::unique_ptr<eng::Web> real) : real_(std::move(real)) {}
    void get(const std::string& url, std::function<void(const eng::WebReply&)> onReply, eng::WebOptions o) override {
        // The options are noted first and then handed on unchanged, so the real request runs under
        // the very limits that the test reads.
        limits.push_back(o);
        real_->get(url, std::move(onReply), o);
    }
    void download(const std::string& url, const std::string& name, std::function<void(const eng::WebReply&)> onDone,
                  eng::WebOptions o) override {
        limits.push_back(o);
        real_->download(url, name, std::move(onDone), o);
    }
    void pump() override { real_->pump(); }
    void settle() override { real_->settle(); }
    size_t inFlight() const override { return real_->inFlight(); }
    std::vector<eng::WebOptions> limits;

private:
    std::unique_ptr<eng::Web> real_;
};

// A server that does not answer keeps the player on "Connecting" for the request's whole
// time limit: for answers of a few bytes, a limit a player can bear.
TEST_F(HighScoresTest, ScoreServerRequestsGiveUpWithinTenSeconds) {
    answerWith("!position!=4");
    eng::Engine& engine = game_->engine();
    // The first swap takes the real service out of the engine and the wrapper becomes its owner;
    // the second gives the wrapper to the engine. Between the two the engine has no web service,
    // so no request may start there. `watch` stays a plain pointer for reading the limits and is
    // valid while the engine keeps the wrapper.
    auto* watch = new WatchingWeb(engine.swapWeb(nullptr));
    engine.swapWeb(std::unique_ptr<eng::Web>(watch));
    HSM::getPosition(100, screen_, true);
    HSM::PostScore(100, 4, ScoreNetwork::Facebook, screen_, false);
    // The one answer serves both requests with one call each: positionFound(true) for the
    // position, and NextState(false) for the post, because it holds no "!ok!".
    ASSERT_TRUE(waitForCalls(2));
    ASSERT_EQ(watch->limits.size(), 2u);
    for (const auto& o : watch->limits) {
        // A limit of 0 fails too, and the time for connecting has to fit inside the total.
        EXPECT_LE(o.totalTimeoutMs, 10000);
        EXPECT_GT(o.totalTimeoutMs, 0);
        EXPECT_LE(o.connectTimeoutMs, o.totalTimeoutMs);
    }
}

TEST_F(HighScoresTest, SilentPostIsDoneOnlyWhenTheAnswerHoldsOk) {
    struct Case {
        const char* what;
        Answer answer;
        Calls calls;
    };
    // Here the marker may stand anywhere in the body, unlike the position's, but the status still
    // comes first: a 503 that holds "!ok!" is a failure. Only the confirmed post shows the loading
    // page before its NextState.
    const Case cases[] = {
        {"confirmed", {200, "<p>!ok!</p>", ""}, {"ShowLoadingPage", "NextState(true)"}},
        {"refused", {200, "!error!", ""}, {"NextState(false)"}},
        {"server error", {503, "!ok!", ""}, {"NextState(false)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen_.calls.clear();
        respond([a = c.answer](const Asked&) { return a; });
        EXPECT_EQ(HSM::PostScore(900, 12, ScoreNetwork::Facebook, screen_, false), 0);
        ASSERT_TRUE(waitForCalls(c.calls.size()));
        // The wait above ends as soon as the expected number of calls is there. Settling
        // afterwards gives a surplus call the time to appear before the lists are compared.
        ASSERT_TRUE(settle());
        EXPECT_EQ(screen_.calls, c.calls);
    }
    EXPECT_TRUE(game_->logged("ERROR: Network error!  HTTP status 503"));
}

TEST_F(HighScoresTest, SilentPostSendsMessageTotalsAndDeviceInOrder) {
    answerWith("!ok!");
    MainSettings.set("EasyMode", false);
    // The totals are not an argument of PostScore: it takes them from the screen, so they have to
    // be in place before the call.
    screen_.sumLevels = sums();
    HSM::PostScore(-250, 7, ScoreNetwork::Twitter, screen_, false);
    ASSERT_TRUE(waitForCalls(2));
    const Asked a = asked().back();
    EXPECT_EQ(a.path, "/");
    EXPECT_EQ(queryKeys(a.target),
              (std::vector<std::string>{"r",      "id",     "message", "scores",  "levels",   "slevels", "fruits",
                                        "sfruits", "worms", "sworms",  "flies",   "sflies",   "weapons", "sweapons",
                                        "missed", "smissed", "HP",     "sHP",     "time",     "stime",   "bgobj",
                                        "sbgobj", "difficulty", "device"}));
    // The silent post has a route of its own; the posting page opens "score/twitter" instead.
    EXPECT_EQ(a.param("r"), "score/checkTwitter");
    EXPECT_EQ(a.param("scores"), "-250");
    EXPECT_EQ(a.param("levels"), "3");
    EXPECT_EQ(a.param("slevels"), "0");
    // The names differ between table and query: "weapons" carries the count of "Bullets", "missed"
    // that of "MissedTouch". The same key with an "s" in front carries the scores.
    EXPECT_EQ(a.param("weapons"), "2");
    EXPECT_EQ(a.param("sweapons"), "40");
    EXPECT_EQ(a.param("smissed"), "640");
    EXPECT_EQ(a.param("sHP"), "30");
    EXPECT_EQ(a.param("sbgobj"), "70");
    EXPECT_EQ(a.param("difficulty"), "normal");
    EXPECT_EQ(a.param("device"), "Android");
    EXPECT_EQ(base64Decode(a.param("message")),
              "I just scored -250 playing Pomvale " + BuildSetting("shareLinkTwitter") +
                  " Can you beat that? I\xE2\x80\x99m number 7 in the world!!!");
}

TEST_F(HighScoresTest, EveryValueInThePostIsPercentEncoded) {
    // Base64's "+" and "/" and an identifier's "&" or "=" would otherwise change the query.
    const std::string url = HSM::PostUrl(1, 2, ScoreNetwork::Facebook, Value(), "Pad&x=1/2+", false);
    // "&", "=", "/" and "+" become %26, %3D, %2F and %2B. The closing "&" in the searched text
    // shows that the identifier ends there and nothing of it leaked into a further pair.
    EXPECT_NE(url.find("&id=Pad%26x%3D1%2F2%2B&"), std::string::npos) << url;
    // 9 is the length of "&message=", so the text starts at the value, and the next line cuts it
    // at the following "&".
    const std::string message = url.substr(url.find("&message=") + 9);
    EXPECT_EQ(message.substr(0, message.find('&')).find_first_of("+/="), std::string::npos) << url;
}

TEST_F(HighScoresTest, DevicePairNamesTheMobilePlatformOnly) {
    struct Case {
        const char* platform;
        const char* expected;  // nullptr: no device pair
    };
    for (const Case& c : {Case{"Android", "&device=Android"}, Case{"iPhone OS", "&device=iPhone"}, Case{"Desktop", nullptr}}) {
        SCOPED_TRACE(c.platform);
        // PostUrl takes no platform: it reads the engine's device at the time of the call, so
        // changing it between rows is enough.
        game_->engine().mutableDevice().platformName = c.platform;
        const std::string url = HSM::PostUrl(1, 2, ScoreNetwork::Facebook, Value(), "id", false);
        // The pair has to be the last of the address. "iPhone OS" is sent as "iPhone", and on
        // other platforms the key itself is missing, not just its value.
        if (c.expected) EXPECT_EQ(url.substr(url.size() - std::string(c.expected).size()), c.expected);
        else EXPECT_EQ(url.find("&device="), std::string::npos);
    }
}

TEST_F(HighScoresTest, PostWithoutAPositionSendsNothing) {
    // Nil, a text that reads as a number and a table are all refused: the position has to be a
    // number by type, and "3" is not converted.
    for (const Value& position : {Value(), Value("3"), Value::table()}) {
        EXPECT_EQ(HSM::PostScore(100, position, ScoreNetwork::Facebook, screen_, false), -1);
        EXPECT_EQ(HSM::PostScore(100, position, ScoreNetwork::Twitter, screen_, true), -1);
    }
    // Checked straight after the calls, before any step, so a request that started and ended
    // quickly could not hide. The steps below then give a delayed report its chance.
    EXPECT_EQ(game_->engine().web().inFlight(), 0u);
    EXPECT_FALSE(game_->engine().popups().isOpen());
    game_->step(3);
    EXPECT_TRUE(screen_.calls.empty());
}

TEST_F(HighScoresTest, PostingPageReportsThroughItsMarkerAddresses) {
    struct Case {
        const char* what;
        ScoreNetwork network;
        std::string marker;
        bool ok;
    };
    // "ostrel:ok" counts anywhere in the address, even as the beginning of "okay", and it wins
    // when the error marker is there too, whichever comes first.
    const Case cases[] = {
        {"success", ScoreNetwork::Facebook, "/done?ostrel:ok", true},
        {"success inside a longer address", ScoreNetwork::Twitter, "/back/ostrel:okay/more?x=1", true},
        {"both markers", ScoreNetwork::Facebook, "/done?ostrel:error&ostrel:ok", true},
        {"error", ScoreNetwork::Twitter, "/done?ostrel:error", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        screen_.calls.clear();
        // The page's first request, at "/", is redirected to the marker address. Anything fetched
        // after that would get a page of its own and add to the server's list.
        respond([marker = c.marker](const Asked& a) {
            if (a.path == "/") return Answer{302, "", marker};
            return Answer{200, "<html><title>never reached</title></html>", ""};
        });
        size_t before = asked().size();
        EXPECT_EQ(HSM::PostScore(900, 12, c.network, screen_, true), 0);
        EXPECT_TRUE(game_->engine().popups().isOpen());
        const char* header = c.network == ScoreNetwork::Facebook ? "CreateCloseButton(facebook)" : "CreateCloseButton(twitter)";
        // Two calls are the close button, made when the page opens, and the first report after the
        // marker.
        ASSERT_TRUE(waitForCalls(2));
        EXPECT_FALSE(game_->engine().popups().isOpen());
        if (c.ok) {
            EXPECT_EQ(screen_.calls, (Calls{header, "ShowLoadingPage"}));
            // On success NextState comes a moment after the loading page, so it is not yet in the
            // list above but is there within 120 ms. On failure the button is removed and
            // NextState(false) follows without such a delay.
            game_->stepMs(120);
            EXPECT_EQ(screen_.calls, (Calls{header, "ShowLoadingPage", "NextState(true)"}));
        } else {
            EXPECT_EQ(screen_.calls, (Calls{header, "RemoveCloseButton", "NextState(false)"}));
        }
        // The page opened the network's own route; the marker address was never fetched.
        auto got = asked();
        ASSERT_EQ(got.size(), before + 1);
        EXPECT_EQ(got.back().param("r"), c.network == ScoreNetwork::Facebook ? "score/facebook" : "score/twitter");
    }
}

TEST_F(HighScoresTest, PostingPageOfAnEndedVisitClosesWithoutReporting) {
    respond([](const Asked&) { return Answer{302, "", "/done?ostrel:ok"}; });
    HSM::PostScore(900, 12, ScoreNetwork::Facebook, screen_, true);
    // The page is open by now and its close button already asked for, so that one call is expected
    // to remain.
    screen_.visit.reset();
    ASSERT_TRUE(stepUntil([&] { return !game_->engine().popups().isOpen(); }));
    // Longer than the 120 ms within which a successful post reports, so a delayed NextState(true)
    // would have arrived.
    game_->stepMs(200);
    EXPECT_EQ(screen_.calls, Calls{"CreateCloseButton(facebook)"});
}

TEST(HighScoresText, TemplateWordsAndNumbers) {
    const std::map<std::string, std::string> words = {{"parScore", "1500"}, {"parPos", "3"}};
    struct Case {
        const char* text;
        const char* filled;
    };
    // A name runs as far as it can: "$parScore2" is an unknown word, not "1500" followed by a 2.
    // Two words may touch, "1500" and "3" giving "15003", and a "$" without a known name stays as
    // written.
    const Case cases[] = {
        {"scored $parScore, number $parPos!", "scored 1500, number 3!"},
        {"$parScore$parPos", "15003"},
        {"$other and $parScore2 stay", "$other and $parScore2 stay"},
        {"costs $ 5 or $", "costs $ 5 or $"},
    };
    for (const Case& c : cases) EXPECT_EQ(HSM::FillTemplate(c.text, words), c.filled) << c.text;

    EXPECT_EQ(HSM::PlainNumber(-120), "-120");
    // The default stream format would turn this into 1.23457e+08; the server has to get plain
    // digits.
    EXPECT_EQ(HSM::PlainNumber(123456789), "123456789");
    EXPECT_EQ(HSM::PlainNumber(2.5), "2.5");
}

TEST(HighScoresText, DeviceIdentifierDropsPunctuationThenAddsNumberAndTime) {
    const eng::LocalTime made{2026, 3, 7, 9, 5, 0, 0};
    struct Case {
        const char* model;
        const char* id;
    };
    // The tail is the number 42 followed by 2026, 3, 7, 9, 5 and 0 without padding: "42" and
    // "202637950". From "GT-I9000 v2.3" the hyphen, the blank and the point go, which leaves
    // "GTI9000v23" in front of it.
    const Case cases[] = {
        {"iPhone", "iPhone42202637950"},
        {"GT-I9000 v2.3", "GTI9000v2342202637950"},
        {" :\\/;,.-+*", "42202637950"},  // nothing of the model left: digits only
    };
    for (const Case& c : cases) EXPECT_EQ(HSM::MakeDeviceId(c.model, 42, made), c.id) << c.model;

    // A model's name of any length: the identifier fits the file, cut between characters.
    const std::string tail = "42202637950";
    std::string accents;
    for (int i = 0; i < 200; ++i) accents += "\xC3\xA9";  // two bytes each
    // The models take 240, 300 and 400 bytes, the last made of 200 characters of two bytes.
    for (const std::string& model : {std::string(240, 'M'), std::string(300, 'M'), accents}) {
        const std::string id = HSM::MakeDeviceId(model, 42, made);
        EXPECT_LE(id.size(), HSM::kMaxDeviceIdLength) << model.size();
        // The number and time survive whole: whatever has to be cut comes off the end of the
        // model's name, since the tail is what tells two devices of one model apart.
        EXPECT_EQ(id.substr(id.size() - tail.size()), tail);
        const std::string kept = id.substr(0, id.size() - tail.size());
        EXPECT_EQ(kept, model.substr(0, kept.size()));
        if (model == accents) {
            // An odd length would mean that the cut went through the middle of a two-byte
            // character.
            EXPECT_EQ(kept.size() % 2, 0u);  // whole characters
        }
    }
}

// With a model's name as long as --model allows, one identifier still serves every request.
TEST_F(HighScoresTest, ALongModelNameStillGivesOneIdentifier) {
    game_->engine().mutableDevice().model = std::string(240, 'M');
    const std::string first = HSM::DeviceId();
    // The second call has to find the first identifier in "uid.dat" and accept it; a file refused
    // for its length would bring a newly made one.
    EXPECT_EQ(HSM::DeviceId(), first);
    EXPECT_EQ(game_->readFile("uid.dat"), first);
}

TEST_F(HighScoresTest, DeviceIdentifierIsMadeOnceAndReused) {
    game_->engine().mutableDevice().model = "Nexus One";
    ASSERT_FALSE(game_->fileExists("uid.dat"));
    const std::string first = HSM::DeviceId();
    EXPECT_EQ(first.rfind("NexusOne", 0), 0u) << first;
    // 8 is the length of "NexusOne", the model without its blank; after it come digits alone.
    EXPECT_EQ(first.find_first_not_of("0123456789", 8), std::string::npos) << first;
    EXPECT_EQ(game_->readFile("uid.dat"), first);

    // A changed model shows where the answer comes from: a newly made identifier would start with
    // "Other".
    game_->engine().mutableDevice().model = "Other";
    EXPECT_EQ(HSM::DeviceId(), first);
    game_->restart();
    EXPECT_EQ(HSM::DeviceId(), first);

    // A file the game did not make stays as it is, unless it holds nothing at all.
    game_->writeFile("uid.dat", "hand-made id");
    EXPECT_EQ(HSM::DeviceId(), "hand-made id");
    game_->writeFile("uid.dat", "");
    // The model is set again after the restart, so that the new identifier can be told by its
    // beginning.
    game_->engine().mutableDevice().model = "Other";
    const std::string fresh = HSM::DeviceId();
    EXPECT_EQ(fresh.rfind("Other", 0), 0u) << fresh;
    EXPECT_EQ(game_->readFile("uid.dat"), fresh);
}

TEST_F(HighScoresTest, UnwritableDeviceIdentifierStillServesTheRequest) {
    // From here the very first write fails, so the identifier exists for this request but cannot
    // be kept.
    game_->engine().files().failWritesAfter(0);
    answerWith("!position!=9");
    HSM::getPosition(10, screen_, false);
    ASSERT_TRUE(waitForCalls(1));
    EXPECT_EQ(screen_.calls, Calls{"positionFound(true)"});
    EXPECT_FALSE(game_->fileExists("uid.dat"));
    // The test sets no model, so the identifier starts with the harness's own, "Desktop". The
    // request carries it even though no file holds it.
    EXPECT_EQ(asked().back().param("id").rfind("Desktop", 0), 0u);
    EXPECT_TRUE(game_->logged("uid.dat could not be written"));
}

}  // namespace
