#include "online/MoreGamesUploader.h"

#include <cctype>
#include <optional>

#include "engine/Engine.h"
#include "engine/Limits.h"
#include "engine/Web.h"
#include "frame/BuildSettings.h"
#include "frame/CGameStateManager.h"
#include "frame/Globals.h"
#include "frame/Log.h"
#include "frame/SavedText.h"
#include "frame/MainConfig.h"
#include "frame/Serializer.h"
#include "frame/Settings.h"

MoreGamesUploader* MGU = nullptr;

namespace {

constexpr size_t kMaxNameLength = 100;

std::string trim(const std::string& s) {
    const char* blanks = " \t\r\n";
    size_t b = s.find_first_not_of(blanks);
    if (b == std::string::npos) return "";
    size_t e = s.find_last_not_of(blanks);
    return s.substr(b, e - b + 1);
}

// A version as the saved file reads it back.
std::optional<double> asNumber(const Value& v) {
    if (v.isNumber()) return v.asNumber();
    if (!v.isString()) return std::nullopt;
    return readNumber(v.asString());
}

// Versions compare as text; a version the saved file reads back as a number ("1.0" as 1)
// still equals the text it came from, or its picture would download again after every request.
bool sameVersion(const Value& stored, const Value& fresh) {
    if (stored.toString() == fresh.toString()) return true;
    auto a = asNumber(stored), b = asNumber(fresh);
    return a && b && *a == *b;
}

std::string fileNameOf(const Value& record) { return record["filename"].isNil() ? "" : record["filename"].toString(); }

bool isStoredRecord(const Value& record) {
    return record.isTable() && MoreGamesUploader::IsSafePictureName(fileNameOf(record));
}

}  // namespace

bool MoreGamesUploader::IsSafePictureName(const std::string& name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.' || name.front() == '-') return false;
    for (unsigned char c : name)
        if (!std::isalnum(c) && c != '.' && c != '_' && c != '-') return false;
    if (name.find("..") != std::string::npos) return false;
    std::string lower;
    for (unsigned char c : name) lower += static_cast<char>(std::tolower(c));
    auto endsWith = [&](const std::string& ext) {
        return lower.size() > ext.size() && lower.compare(lower.size() - ext.size(), ext.size(), ext) == 0;
    };
    return endsWith(".png") || endsWith(".jpg") || endsWith(".jpeg");
}

std::vector<Value> MoreGamesUploader::ParseAnswer(const std::string& body) {
    // Each record is the shortest run "k=v,k=v,k=v,k=v\n" from where the last one ended: the
    // first of each separator in turn. When one is missing no later record can match either.
    static constexpr char kSeparators[] = {'=', ',', '=', ',', '=', ',', '=', '\n'};
    std::vector<Value> records;
    size_t pos = 0;
    while (pos < body.size() && records.size() < kMaxRecords) {
        std::string parts[8];
        size_t at = pos;
        bool whole = true;
        for (int k = 0; k < 8; ++k) {
            size_t found = body.find(kSeparators[k], at);
            if (found == std::string::npos) {
                whole = false;
                break;
            }
            parts[k] = trim(body.substr(at, found - at));
            at = found + 1;
        }
        if (!whole) break;
        pos = at;
        Value record = Value::table();
        bool hasName = false, storable = true;
        for (int k = 0; k < 8; k += 2) {
            record.set(Key(parts[k]), Value(parts[k + 1]));
            hasName = hasName || parts[k] == "filename";
            // The saved list could not hold it: an empty name or a table marker would change
            // the shape of the whole file when it is read back.
            storable = storable && !parts[k].empty() && parts[k] != "%endtable%" && parts[k + 1] != "%table%";
        }
        if (!hasName) continue;
        if (!storable) {
            print("more games: refused an entry with a pair the saved list cannot hold", PrintTypes::warning);
            continue;
        }
        if (!IsSafePictureName(record["filename"].asString())) {
            print("more games: refused the entry named \"" + record["filename"].asString() +
                      "\": not a plain picture file name",
                  PrintTypes::warning);
            continue;
        }
        records.push_back(record);
    }
    return records;
}

void MoreGamesUploader::saveList() const { Save(kFileName, MoreGamesSettings); }

void MoreGamesUploader::saveListSoon() {
    // Downloads end in bursts: one save at the end of the frame takes them all, where a save
    // each (a write to the disk and a wait for it) would hold the frame up.
    if (saveDue_) return;
    saveDue_ = true;
    eng::engine().post(life_.guard([this] {
        saveDue_ = false;
        saveList();
    }));
}

void MoreGamesUploader::Load() {
    Value stored = eng::engine().files().exists(eng::Base::Documents, kFileName) ? ::Load(kFileName) : Value();
    MoreGamesSettings = Value::table();
    if (!stored.isTable()) {
        saveList();
        return;
    }
    // Entries in order; one that is not a record with a safe picture name is passed over.
    int kept = 0;
    for (size_t i = 1; i <= stored.length(); ++i) {
        Value record = stored[static_cast<int>(i)];
        if (isStoredRecord(record)) MoreGamesSettings.set(++kept, record);
        else print("more games: stored entry " + std::to_string(i) + " is not a usable record; left out", PrintTypes::warning);
    }
}

bool MoreGamesUploader::IsComplete() const {
    const size_t n = MoreGamesSettings.length();
    if (n == 0) return false;
    for (size_t i = 1; i <= n; ++i)
        if (MoreGamesSettings[static_cast<int>(i)]["needToBeDownloaded"].asBool(false)) return false;
    return true;
}

void MoreGamesUploader::UploadData(ListCallback onList, PictureCallback onPicture) {
    if (!MainConfig.MoreGamesChecking) return;
    if (underWay_) return;
    underWay_ = true;
    onList_ = std::move(onList);
    onPicture_ = std::move(onPicture);
    eng::Engine& engine = eng::engine();
    const std::string url = BuildSetting("moreGamesServer") + "?r=api/pictures" +
                            (engine.device().isIOS() ? "&device=iphone" : "&device=android");
    eng::WebOptions opts;
    opts.maxBytes = 256 * 1024;
    engine.web().get(
        url,
        life_.guard([this](const eng::WebReply& reply) {
            // An error page is no catalogue: read as one it would empty the list.
            const bool failed = reply.isError || reply.status < 200 || reply.status >= 300;
            // No server at the address is how a build without one runs: said once a run, and
            // no warning; anything else is a fault of the server's.
            if (failed && reply.unreachable && !toldNoServer_) {
                toldNoServer_ = true;
                print("more games: no catalogue server answers (" + reply.error + "); the stored list is shown",
                      PrintTypes::info);
            } else if (failed && !reply.unreachable) {
                print("more games: the catalogue request failed: " +
                          (reply.isError ? reply.error : "HTTP status " + std::to_string(reply.status)),
                      PrintTypes::warning);
            }
            onAnswer(failed ? nullptr : &reply.body);
        }),
        opts);
}

bool MoreGamesUploader::Merge(const std::vector<Value>& records, bool keepVanished) {
    bool changed = false;
    std::vector<bool> existing(records.size(), false);
    const size_t n = MoreGamesSettings.length();
    for (size_t i = 1; i <= n; ++i) {
        Value stored = MoreGamesSettings[static_cast<int>(i)];
        const std::string name = fileNameOf(stored);
        bool listed = false;
        for (size_t j = 0; j < records.size(); ++j) {
            if (fileNameOf(records[j]) != name) continue;
            existing[j] = true;
            listed = true;
            if (!sameVersion(stored["version"], records[j]["version"])) {
                stored.set("needToBeDownloaded", true);
                stored.set("version", records[j]["version"]);
                changed = true;
            }
        }
        if (!listed) {
            stored.set("needToBeDeleted", true);
            changed = true;
        } else {
            // Listed again after it vanished while the list was showing: it stays.
            stored.set("needToBeDeleted", Value());
        }
    }
    if (!keepVanished) {
        Value kept = Value::table();
        int k = 0;
        for (size_t i = 1; i <= n; ++i) {
            Value stored = MoreGamesSettings[static_cast<int>(i)];
            if (!stored["needToBeDeleted"].asBool(false)) kept.set(++k, stored);
        }
        MoreGamesSettings = kept;
    }
    for (size_t j = 0; j < records.size(); ++j) {
        if (existing[j]) continue;
        if (MoreGamesSettings.length() >= kMaxRecords) break;
        Value added = records[j].copy(false);
        added.set("needToBeDownloaded", true);
        MoreGamesSettings.set(static_cast<int>(MoreGamesSettings.length() + 1), added);
        changed = true;
    }
    return changed;
}

void MoreGamesUploader::onAnswer(const std::string* body) {
    std::vector<Value> records;
    if (body) {
        records = ParseAnswer(*body);
        // Text without a single usable record is no catalogue (garbage, a page of the wrong
        // server): read as an empty one it would empty the stored list.
        if (records.empty() && body->find_first_not_of(" \t\r\n") != std::string::npos) {
            print("more games: the catalogue answer holds no usable record; the stored list is kept",
                  PrintTypes::warning);
            body = nullptr;
        }
    }
    if (!body) {
        saveList();
        underWay_ = false;
        if (auto onList = onList_) onList(false);
        return;
    }
    const bool onScreen = gsMgr && gsMgr->GetCurrentStateName() == "MoreGames";
    if (Merge(records, onScreen)) {
        MainSettings.set("MoreGamesWasSeen", false);
        Save(kMainSettingsFile, MainSettings);
    }
    saveList();
    // Cleared first, so a callback may ask again at once.
    underWay_ = false;
    const bool notEmpty = MoreGamesSettings.length() > 0;
    if (notEmpty) UploadPictures();
    if (auto onList = onList_) onList(notEmpty);
}

void MoreGamesUploader::UploadPictures() {
    if (!MainConfig.MoreGamesChecking) return;
    eng::Web& web = eng::engine().web();
    const size_t n = MoreGamesSettings.length();
    for (size_t i = 1; i <= n; ++i) {
        Value record = MoreGamesSettings[static_cast<int>(i)];
        if (!record["needToBeDownloaded"].asBool(false)) continue;
        const std::string name = fileNameOf(record);
        if (!IsSafePictureName(name)) continue;  // never stored so; kept out all the same
        record.set("needToBeDownloaded", false);
        const int index = static_cast<int>(i);
        const Value from = record["pictureUrl"];
        eng::WebOptions opts;
        opts.maxBytes = eng::kMaxDownloadedPictureBytes;
        web.download(from.isNil() ? std::string() : from.toString(), name,
                     life_.guard([this, record, index](const eng::WebReply& reply) {
                         if (reply.isError) {
                             record.set("needToBeDownloaded", true);
                             return;
                         }
                         record.set("needToBeDownloaded", false);
                         saveListSoon();
                         if (auto onPicture = onPicture_) onPicture(index);
                     }),
                     opts);
    }
}
