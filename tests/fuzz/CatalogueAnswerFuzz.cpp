// The catalogue server's answer: read into records, merged into a stored list, saved and
// loaded again. Whatever the body, only plain picture names reach the list, the list stays
// within its bound, and it survives the saved file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "frame/Serializer.h"
#include "online/MoreGamesUploader.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

void checkList(const Value& list) {
    fuzz::check(list.length() <= MoreGamesUploader::kMaxRecords, "the list grew past its bound");
    for (size_t i = 1; i <= list.length(); ++i)
        fuzz::check(MoreGamesUploader::IsSafePictureName(list[int(i)]["filename"].toString()),
                    "an entry of the list without a plain picture name");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::documents();
    const std::string body(reinterpret_cast<const char*>(data), size);
    const auto records = MoreGamesUploader::ParseAnswer(body);
    fuzz::check(records.size() <= MoreGamesUploader::kMaxRecords, "more records than the bound");
    for (const Value& r : records) {
        fuzz::check(r.isTable() && r.size() <= 4, "a record of more than its four pairs");
        fuzz::check(MoreGamesUploader::IsSafePictureName(r["filename"].toString()), "a record with an unsafe name");
    }

    // Merged into a list that holds one entry, off the more-games screen and on it.
    MoreGamesUploader mgu;
    mgu.MoreGamesSettings = Value::list({Value::table({{"filename", "kept.png"},
                                                        {"version", "1"},
                                                        {"url", "http://store.example/kept"},
                                                        {"pictureUrl", "http://pictures.example/kept.png"}})});
    mgu.Merge(records, true);
    checkList(mgu.MoreGamesSettings);
    mgu.Merge(records, false);
    checkList(mgu.MoreGamesSettings);

    // And through the saved file, as the next start reads it.
    fuzz::check(Save(MoreGamesUploader::kFileName, mgu.MoreGamesSettings), "the list could not be saved");
    MoreGamesUploader next;
    next.Load();
    checkList(next.MoreGamesSettings);
    fuzz::check(next.MoreGamesSettings.length() == mgu.MoreGamesSettings.length(), "the saved list lost entries");
    return 0;
}
