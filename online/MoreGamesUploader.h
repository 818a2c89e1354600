#pragma once
// The list of the maker's other games: downloaded from the catalogue server, merged into
// the stored list "MoreGamesSettings.cfg", each entry's picture downloaded into the
// documents folder under the entry's `filename`. The main menu and the more-games screen
// reach it through the global `MGU`.
#include <functional>
#include <string>
#include <vector>

#include "engine/Lifetime.h"
#include "frame/Value.h"

class MoreGamesUploader {
public:
    static constexpr const char* kFileName = "MoreGamesSettings.cfg";
    // More records than any catalogue holds; the rest of a longer answer is passed over.
    static constexpr size_t kMaxRecords = 200;

    // The list callback gets true when the list is not empty after the answer, false when it
    // is empty or the request failed. The picture callback gets the 1-based index the entry
    // had when its download started. Callers that may go first guard them (eng::Lifetime).
    using ListCallback = std::function<void(bool notEmpty)>;
    using PictureCallback = std::function<void(int index)>;

    // Start-up: reads the stored list; when it is missing (or unreadable) starts empty and saves.
    void Load();

    // Starts a catalogue request and returns. An answer that holds text but no usable record
    // counts as a failed request, as an error page does. Dropped while one is under way (the new
    // callbacks are not kept) and when the build switch MoreGamesChecking is off. Otherwise
    // the callbacks replace the kept ones, so downloads still running report to the latest caller.
    void UploadData(ListCallback onList, PictureCallback onPicture);
    // Downloads every picture still pending.
    void UploadPictures();

    // The list holds entries and none of their pictures is pending: the more-games button may show.
    bool IsComplete() const;
    bool RequestUnderWay() const { return underWay_; }

    // The stored list in display order (keys 1..n), each record a table with `filename`,
    // `version`, `url`, `pictureUrl` and the flags `needToBeDownloaded`, `needToBeDeleted`.
    Value MoreGamesSettings;

    // The steps of an answer, open for tests.

    // Records of an answer: four key=value pairs joined by ",", ended by a line break, each
    // matched as short as possible from where the last one ended (a short line runs on into
    // the next). Keys and values lose the blanks around them. Only records with a
    // "filename" key count; those whose file name is not a safe picture name are refused, and
    // so are those with an empty key, a key "%endtable%" or a value "%table%", which the saved
    // list could not hold.
    static std::vector<Value> ParseAnswer(const std::string& body);
    // A plain picture file name of the documents folder: letters, digits, ".", "_" and "-",
    // ending in ".png", ".jpg" or ".jpeg", so it cannot leave the folder or replace a saved file.
    static bool IsSafePictureName(const std::string& name);
    // Merges answer records into the list; `keepVanished` (the more-games screen is showing)
    // only marks entries the answer no longer lists. Answers whether the list changed.
    bool Merge(const std::vector<Value>& records, bool keepVanished);

private:
    void onAnswer(const std::string* body);
    void saveList() const;
    void saveListSoon();

    bool underWay_ = false;
    bool saveDue_ = false;
    bool toldNoServer_ = false;
    ListCallback onList_;
    PictureCallback onPicture_;
    eng::Lifetime life_;
};

extern MoreGamesUploader* MGU;
