// The more-games catalogue against a loopback catalogue server: the answer's lines, the merge
// into the stored list, the pictures downloaded into the documents folder, hostile names.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/CGameStateManager.h"
#include "frame/Globals.h"
#include "frame/MainConfig.h"
#include "frame/Serializer.h"
#include "online/MoreGamesUploader.h"
#include "tests/online/OnlineTestSupport.h"

using online_test::Answer;
using online_test::Asked;

namespace {

// Runs an uploader through whole catalogue rounds and checks what is left in memory, on disk, in
// the log and in the server's record of requests. A test sets the served text, then refresh()
// sends the request, waits for the list answer and lets the picture downloads finish before
// anything is checked. Parsing, name checks and merging while the list shows are also called
// directly, without a request. State carries over between rounds of one test, so request counts
// are totals since the game was booted.
const std::string kPicture = std::string("\x89PNG\r\n\x1a\n", 8) + "picture bytes";

class MoreGamesTest : public online_test::OnlineTest {
protected:
    // The base goes first because it starts the server and boots the game; the handler set here
    // then replaces the empty default answer. It runs with m_ held, as the base takes the lock
    // before calling it.
    void SetUp() override {
        OnlineTest::SetUp();
        respond([this](const Asked& a) {
            if (a.path == "/catalogue/") return Answer{catalogueStatus_, catalogue_, ""};
            if (a.path.rfind("/pics/", 0) == 0) {
                if (failPictures_) return Answer{404, "", ""};
                // The path is added to the bytes so that each picture differs: a.png must end up
                // holding kPicture followed by "/pics/a.png", which shows that the right download
                // went into the right file.
                return Answer{200, kPicture + a.path, ""};
            }
            return Answer{404, "", ""};
        });
    }

    // Builds one complete record, line break included, so results can be joined with + into a
    // longer catalogue. The store address depends on the name alone, which lets a test tell a kept
    // url from a newly served one.
    std::string line(const std::string& name, const std::string& version) {
        return "filename=" + name + ",version=" + version + ",url=http://store.example/" + name +
               ",pictureUrl=" + server_.url("/pics/" + name) + "\n";
    }
    void serve(const std::string& body) {
        // The handler reads catalogue_ on the server's side under this same mutex, so the text may
        // not be swapped without it.
        std::lock_guard<std::mutex> lock(m_);
        catalogue_ = body;
    }
    // One catalogue request through to its list answer and the downloads it started.
    void refresh() {
        // Only the list answers start afresh. pictures_ keeps growing over the rounds of a test,
        // so an index seen there may come from an earlier refresh.
        listAnswers_.clear();
        mgu_.UploadData([this](bool notEmpty) { listAnswers_.push_back(notEmpty); },
                        [this](int index) { pictures_.push_back(index); });
        // The list answer has to come first, since the downloads start from it; settle() then
        // waits for those. A failed ASSERT here leaves refresh() only, and the test that called it
        // goes on.
        ASSERT_TRUE(stepUntil([&] { return !listAnswers_.empty(); }));
        ASSERT_TRUE(settle());
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        // The stored list counts from 1, as do the indexes given to the picture callback.
        for (size_t i = 1; i <= mgu_.MoreGamesSettings.length(); ++i)
            out.push_back(mgu_.MoreGamesSettings[int(i)]["filename"].toString());
        return out;
    }
    Value record(int i) const { return mgu_.MoreGamesSettings[i]; }
    std::vector<Value> records(const std::string& body) const { return MoreGamesUploader::ParseAnswer(body); }

    // Separate from the game's own MGU, which only the start-up test looks at. TearDown drops the
    // game while this object still exists, so callbacks that capture the fixture do not outlive
    // it.
    MoreGamesUploader mgu_;
    std::string catalogue_;
    int catalogueStatus_ = 200;
    bool failPictures_ = false;
    std::vector<bool> listAnswers_;
    std::vector<int> pictures_;
};

using Names = std::vector<std::string>;

TEST_F(MoreGamesTest, AnswerLinesCountOnlyWithAFileName) {
    struct Case {
        const char* what;
        std::string body;
        Names names;
    };
    // The last line of the fifth case stops after its third pair, with no line break to close it,
    // so b.png is not counted and a.png stands alone.
    const Case cases[] = {
        {"one line", "filename=a.png,version=1,url=u,pictureUrl=p\n", {"a.png"}},
        {"keys in any order", "url=u,pictureUrl=p,version=2,filename=b.png\n", {"b.png"}},
        {"line without filename", "name=a.png,version=1,url=u,pictureUrl=p\nfilename=c.png,version=1,url=u,pictureUrl=p\n",
         {"c.png"}},
        {"windows line ends", "filename=a.png,version=1,url=u,pictureUrl=p\r\nfilename=b.png,version=1,url=u,pictureUrl=p\r\n",
         {"a.png", "b.png"}},
        {"last line without its line break", "filename=a.png,version=1,url=u,pictureUrl=p\nfilename=b.png,version=1,url=u",
         {"a.png"}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Names got;
        for (const Value& r : records(c.body)) got.push_back(r["filename"].asString());
        EXPECT_EQ(got, c.names);
    }

    // A record holds exactly the four pairs of its line.
    auto one = records("filename=a.png,version=1.0,url=http://x/a,pictureUrl=http://x/a.png\n");
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].size(), 4u);
    // Parsing keeps the version as the text "1.0"; it becomes a number only after a trip through
    // the saved file.
    EXPECT_EQ(one[0]["version"].asString(), "1.0");
    EXPECT_EQ(one[0]["pictureUrl"].asString(), "http://x/a.png");

    // A line of fewer than four pairs runs on into the next one.
    auto runOn = records("filename=a.png,version=1\nfilename=b.png,version=2,url=u,pictureUrl=p\n");
    // The expected values fit this reading as four pairs: filename is a.png, version is "1", a
    // line break and "filename=b.png", version is 2, and url is all the rest up to the line break.
    // The second version replaces the first, and b.png never becomes a record.
    ASSERT_EQ(runOn.size(), 1u);
    EXPECT_EQ(runOn[0]["filename"].asString(), "a.png");
    EXPECT_EQ(runOn[0]["version"].asString(), "2");
    EXPECT_EQ(runOn[0]["url"].asString(), "u,pictureUrl=p");
}

TEST_F(MoreGamesTest, FileNamesFromTheServerMustBePlainPictureNames) {
    // Besides paths, this covers plain names that are no pictures and would land on the game's own
    // files, names starting with a dot or dash, and "x.png" with a line break after it, which
    // passes if a check stops at the end of the line instead of the end of the text.
    for (const char* bad : {"../MainSettings.cfg", "../../x.png", "/tmp/x.png", "sub/x.png", "sub\\x.png",
                            "MainSettings.cfg", "uid.dat", "levelsDetailed.cfg", ".png", ".hidden.png", "x..png",
                            "a b.png", "x.png;rm", "x.png\n", "", "-x.png"}) {
        EXPECT_FALSE(MoreGamesUploader::IsSafePictureName(bad)) << bad;
    }
    for (const char* good : {"game1.png", "Game_2-big.PNG", "cover.jpg", "cover.jpeg"})
        EXPECT_TRUE(MoreGamesUploader::IsSafePictureName(good)) << good;
}

TEST_F(MoreGamesTest, HostileEntryIsRefusedAndNothingLeavesTheFolder) {
    const std::string outside = std::filesystem::path(game_->documentsDir()).parent_path() / "escaped.png";
    serve("filename=../escaped.png,version=1,url=u,pictureUrl=" + server_.url("/pics/x.png") + "\n" +
          "filename=MainSettings.cfg,version=1,url=u,pictureUrl=" + server_.url("/pics/x.png") + "\n" + line("ok.png", "1"));
    refresh();
    // Refusal is per entry: the good line in the same answer is still stored.
    EXPECT_EQ(names(), Names{"ok.png"});
    EXPECT_FALSE(std::filesystem::exists(outside));
    EXPECT_TRUE(game_->logged("refused the entry named \"../escaped.png\""));
    // Both refused entries point at x.png, so a single request for it would show that a download
    // began before the name was checked.
    EXPECT_EQ(askedFor("/pics/x.png").size(), 0u);
    EXPECT_TRUE(game_->load("MainSettings.cfg").isTable());  // still the settings, not a picture
}

// Pairs the saved list cannot hold would change the shape of the file when it is read back
// (a table that ends early, an entry that turns into text): such a record is refused.
TEST_F(MoreGamesTest, EntryTheSavedListCannotHoldIsRefused) {
    serve("filename=a.png,=1,url=u,pictureUrl=p\n"
          "filename=b.png,%endtable%=1,url=u,pictureUrl=p\n"
          "filename=c.png,version=%table%,url=u,pictureUrl=p\n" +
          line("ok.png", "1"));
    refresh();
    EXPECT_EQ(names(), Names{"ok.png"});
    EXPECT_TRUE(game_->logged("refused an entry with a pair the saved list cannot hold"));
    // A second uploader reads the file back, so the check covers what was written and not just the
    // list in memory.
    MoreGamesUploader next;
    next.Load();
    ASSERT_EQ(next.MoreGamesSettings.length(), 1u);
    EXPECT_EQ(next.MoreGamesSettings[1]["filename"].asString(), "ok.png");
}

TEST_F(MoreGamesTest, NewEntryIsAppendedDownloadedAndMarksTheNews) {
    // Set beforehand so that the change to false further down can only come from the new entry.
    MainSettings.set("MoreGamesWasSeen", true);
    serve(line("a.png", "1"));
    refresh();
    EXPECT_EQ(listAnswers_, std::vector<bool>{true});
    ASSERT_EQ(names(), Names{"a.png"});
    EXPECT_EQ(record(1)["url"].asString(), "http://store.example/a.png");
    EXPECT_FALSE(record(1)["needToBeDownloaded"].asBool(true));
    EXPECT_EQ(pictures_, std::vector<int>{1});
    EXPECT_EQ(game_->readFile("a.png"), kPicture + "/pics/a.png");
    EXPECT_TRUE(mgu_.IsComplete());
    EXPECT_FALSE(game_->load("MainSettings.cfg")["MoreGamesWasSeen"].asBool(true));
    EXPECT_TRUE(game_->load(MoreGamesUploader::kFileName)[1]["filename"].isString());

    // The same answer again changes nothing and downloads nothing.
    MainSettings.set("MoreGamesWasSeen", true);
    // The check below reads the file, which still holds false from the first round; without this
    // save it would fail even though the second answer changed nothing.
    Save("MainSettings.cfg", MainSettings);
    refresh();
    EXPECT_EQ(names(), Names{"a.png"});
    EXPECT_TRUE(game_->load("MainSettings.cfg")["MoreGamesWasSeen"].asBool(false));
    // Counts both rounds: one download in the first and none in the second.
    EXPECT_EQ(askedFor("/pics/a.png").size(), 1u);
    // The request names the platform.
    EXPECT_EQ(askedFor("/catalogue/").back().param("r"), "api/pictures");
    EXPECT_EQ(askedFor("/catalogue/").back().param("device"), "android");
}

TEST_F(MoreGamesTest, ChangedVersionDownloadsAgainButAVersionReadBackAsANumberDoesNot) {
    serve(line("a.png", "1.0"));
    refresh();
    // As after a restart: "1.0" comes back from the saved file as the number 1.
    mgu_.Load();
    // Guards the point of the test: were the version still text here, the next refresh would not
    // compare the served "1.0" with a stored 1.
    ASSERT_TRUE(record(1)["version"].isNumber());
    refresh();
    EXPECT_EQ(askedFor("/pics/a.png").size(), 1u);

    serve("filename=a.png,version=1.1,url=http://other/,pictureUrl=" + server_.url("/pics/a.png") + "\n");
    MainSettings.set("MoreGamesWasSeen", true);
    refresh();
    // One download for 1.0 and one for 1.1; the round in between added none.
    EXPECT_EQ(askedFor("/pics/a.png").size(), 2u);
    EXPECT_EQ(record(1)["version"].toString(), "1.1");
    EXPECT_EQ(record(1)["url"].asString(), "http://store.example/a.png");  // stays as stored
    EXPECT_FALSE(MainSettings["MoreGamesWasSeen"].asBool(true));
}

TEST_F(MoreGamesTest, VanishedEntriesGoUnlessTheListIsShowing) {
    serve(line("a.png", "1") + line("b.png", "1") + line("c.png", "1"));
    refresh();
    ASSERT_EQ(names(), (Names{"a.png", "b.png", "c.png"}));

    // While the more-games screen shows, vanished entries are only marked.
    const std::vector<Value> onlyC = records(line("c.png", "1"));
    // The second argument says that the list is showing. Merge returns true here, where it marks
    // entries, and false below, where it only takes the marks back.
    EXPECT_TRUE(mgu_.Merge(onlyC, true));
    EXPECT_EQ(names(), (Names{"a.png", "b.png", "c.png"}));
    EXPECT_TRUE(record(1)["needToBeDeleted"].asBool(false));
    EXPECT_TRUE(record(2)["needToBeDeleted"].asBool(false));

    // Listed again, entries keep their place instead of going at the next merge.
    EXPECT_FALSE(mgu_.Merge(records(line("a.png", "1") + line("b.png", "1") + line("c.png", "1")), true));
    EXPECT_FALSE(record(1)["needToBeDeleted"].asBool(false));
    EXPECT_FALSE(record(2)["needToBeDeleted"].asBool(false));
    // Marks a.png and b.png once more, so the coming refresh meets entries that already carry the
    // mark.
    EXPECT_TRUE(mgu_.Merge(onlyC, true));

    // Elsewhere both adjacent vanished entries go.
    serve(line("c.png", "1"));
    refresh();
    // Two neighbours are needed for this check: when the first is removed the second moves into
    // its place, and a loop that simply steps on would leave b.png behind.
    EXPECT_EQ(names(), Names{"c.png"});
    EXPECT_EQ(game_->load(MoreGamesUploader::kFileName).length(), 1u);
}

TEST_F(MoreGamesTest, EmptyAnswerEmptiesTheListOnlyOffTheMoreGamesScreen) {
    serve(line("a.png", "1") + line("b.png", "1"));
    refresh();
    EXPECT_TRUE(mgu_.Merge({}, true));
    EXPECT_EQ(names().size(), 2u);

    serve("");
    refresh();
    EXPECT_TRUE(names().empty());
    EXPECT_EQ(listAnswers_, std::vector<bool>{false});
    // An empty list does not count as complete, although no picture is pending.
    EXPECT_FALSE(mgu_.IsComplete());
}

TEST_F(MoreGamesTest, FailedRequestKeepsTheListAndTheNextOneGoesOut) {
    serve(line("a.png", "1"));
    refresh();
    // The callback gets false for a failed request as well as for an empty catalogue, so the kept
    // names and the saved file are what tell the two apart. The request must also be over, or the
    // next call would be dropped.
    auto expectKept = [&] {
        EXPECT_EQ(listAnswers_, std::vector<bool>{false});
        EXPECT_EQ(names(), Names{"a.png"});
        EXPECT_EQ(game_->load(MoreGamesUploader::kFileName).length(), 1u);
        EXPECT_FALSE(mgu_.RequestUnderWay());
    };
    // An error page is a failure, not an empty catalogue.
    serve("");
    // The body is empty as well, so the status alone separates this from a catalogue that has
    // become empty.
    catalogueStatus_ = 500;
    refresh();
    expectKept();

    catalogueStatus_ = 200;
    serve(line("a.png", "1") + line("b.png", "1"));
    refresh();
    EXPECT_EQ(listAnswers_, std::vector<bool>{true});
    EXPECT_EQ(names(), (Names{"a.png", "b.png"}));

    // This shorter list must never arrive: if it did, b.png would be gone from the names checked
    // below.
    serve(line("a.png", "1"));
    server_.stop();
    refresh();
    EXPECT_EQ(listAnswers_, std::vector<bool>{false});
    EXPECT_EQ(names(), (Names{"a.png", "b.png"}));
}

// The server's faults warn; no server at the address (a build without one: every run with the
// default address) is one information line for the run.
TEST_F(MoreGamesTest, NoServerAtTheAddressIsNoWarningAndSaidOnce) {
    catalogueStatus_ = 500;
    refresh();
    EXPECT_TRUE(game_->logged("WARNING: more games: the catalogue request failed: HTTP status 500"));

    server_.stop();
    // Remembers the length of the log so that the warning from the 500 answer above is left out of
    // the count.
    const size_t before = game_->log().size();
    refresh();
    refresh();
    EXPECT_EQ(listAnswers_, std::vector<bool>{false});
    std::vector<std::string> lines;
    for (auto l = game_->log().begin() + long(before); l != game_->log().end(); ++l)
        if (l->find("catalogue") != std::string::npos) lines.push_back(*l);
    // Two refreshes found no server, yet one line is expected.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Info: more games: no catalogue server answers"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[0].find("WARNING"), std::string::npos) << lines[0];
}

// Only an answer with nothing in it says the catalogue is empty; one with text but no usable
// record is garbage, and garbage must not empty the list (the menu would show the button
// with a news badge that leads to an empty list).
TEST_F(MoreGamesTest, AnswerWithoutAUsableRecordKeepsTheList) {
    MainSettings.set("MoreGamesWasSeen", true);
    serve(line("a.png", "1") + line("b.png", "1") + line("c.png", "1"));
    refresh();
    const std::string stored = game_->readFile(MoreGamesUploader::kFileName);
    // The fourth body is a well-formed record whose name is refused, so it counts as unusable too.
    // The last holds zero bytes and needs its length given: 8 bytes of signature, 4 of length and
    // 4 of "IHDR" make 16, while a plain literal would end after 8.
    for (const std::string& body : {std::string("garbage"), std::string("<html><body>It works!</body></html>\n"),
                                   std::string("name=a.png,version=1,url=u,pictureUrl=p\n"),
                                   std::string("filename=../a.png,version=1,url=u,pictureUrl=p\n"),
                                   std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)}) {
        SCOPED_TRACE(body);
        MainSettings.set("MoreGamesWasSeen", true);
        serve(body);
        refresh();
        EXPECT_EQ(listAnswers_, std::vector<bool>{false});
        EXPECT_EQ(names(), (Names{"a.png", "b.png", "c.png"}));
        EXPECT_TRUE(mgu_.IsComplete());
        EXPECT_TRUE(MainSettings["MoreGamesWasSeen"].asBool(false));
        // Compares the whole file, so a change to any field of the saved entries would show, not
        // only a lost name.
        EXPECT_EQ(game_->readFile(MoreGamesUploader::kFileName), stored);
    }
    EXPECT_TRUE(game_->logged("holds no usable record; the stored list is kept"));
    // Blanks alone are an empty answer.
    serve(" \r\n\n");
    refresh();
    // Same starting list as in the loop, opposite outcome: blanks empty it, text without a record
    // does not.
    EXPECT_TRUE(names().empty());
}

TEST_F(MoreGamesTest, CallWhileARequestRunsIsDropped) {
    serve(line("a.png", "1"));
    std::vector<bool> second;
    mgu_.UploadData([this](bool ok) { listAnswers_.push_back(ok); }, nullptr);
    // No frame is stepped between the two calls, so the first request is still under way. The
    // second is dropped rather than queued: its callback stays silent even after everything has
    // settled.
    mgu_.UploadData([&](bool ok) { second.push_back(ok); }, nullptr);
    ASSERT_TRUE(stepUntil([&] { return !listAnswers_.empty(); }));
    ASSERT_TRUE(settle());
    EXPECT_TRUE(second.empty());
    EXPECT_EQ(askedFor("/catalogue/").size(), 1u);
}

TEST_F(MoreGamesTest, FailedPictureStaysPendingUntilTheNextAnsweredRequest) {
    serve(line("a.png", "1"));
    failPictures_ = true;
    refresh();
    // The entry is stored although its picture failed; this mark is what makes the next round
    // fetch it, even though the version has not changed.
    EXPECT_TRUE(record(1)["needToBeDownloaded"].asBool(false));
    EXPECT_FALSE(mgu_.IsComplete());
    EXPECT_TRUE(pictures_.empty());
    EXPECT_FALSE(game_->fileExists("a.png"));

    failPictures_ = false;
    refresh();
    EXPECT_FALSE(record(1)["needToBeDownloaded"].asBool(true));
    // Holds the results of both rounds, so a single 1 also shows that the failed download reported
    // nothing.
    EXPECT_EQ(pictures_, std::vector<int>{1});
    EXPECT_TRUE(game_->fileExists("a.png"));
}

TEST_F(MoreGamesTest, SwitchedOffCatalogueAsksNothing) {
    MutableMainConfigForTests().MoreGamesChecking = false;
    serve(line("a.png", "1"));
    bool answered = false;
    mgu_.UploadData([&](bool) { answered = true; }, nullptr);
    // No callback is expected, so there is nothing to wait for; a few frames give a request the
    // chance to go out if one were made.
    game_->step(5);
    EXPECT_FALSE(answered);
    EXPECT_FALSE(mgu_.RequestUnderWay());
    EXPECT_TRUE(askedFor("/catalogue/").empty());
}

TEST_F(MoreGamesTest, StartUpReadsTheStoredListOrWritesAnEmptyOne) {
    ASSERT_NE(MGU, nullptr);
    EXPECT_TRUE(game_->fileExists(MoreGamesUploader::kFileName));
    EXPECT_EQ(MGU->MoreGamesSettings.length(), 0u);

    Value list = Value::table();
    // With no download pending, this record alone lets IsComplete() hold after the restart.
    list.set(1, Value::table({{"filename", "kept.png"}, {"version", "2"}, {"needToBeDownloaded", false}}));
    // Names read from disk go through a check as well, so a bad one in the saved file is dropped
    // at start-up, as is the entry below that is no table.
    list.set(2, Value::table({{"filename", "../../bad.png"}, {"version", "1"}}));
    list.set(3, "not a record");
    Save(MoreGamesUploader::kFileName, list);
    game_->restart();
    // Looked up again, since the restart builds the game's uploader anew from the saved file.
    ASSERT_NE(MGU, nullptr);
    ASSERT_EQ(MGU->MoreGamesSettings.length(), 1u);
    EXPECT_EQ(MGU->MoreGamesSettings[1]["filename"].asString(), "kept.png");
    EXPECT_TRUE(MGU->IsComplete());
}

}  // namespace
