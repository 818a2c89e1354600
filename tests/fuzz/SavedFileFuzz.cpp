// The saved-file readers through their public load path: the bytes are put in the documents
// folder as a file and loaded the way the game loads its settings and records (and the way
// the toolkit loads its own files). Nothing may crash or run away, and once saved, what a
// file reads as must survive being saved and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "frame/Serializer.h"
#include "tests/fuzz/FuzzSupport.h"
#include "toolkit/tools/Serializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Documents& docs = fuzz::documents();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(docs.dir() + "/fuzz.cfg", std::ios::binary | std::ios::trunc) << bytes;

    Value value = Load("fuzz.cfg");
    if (!value.isNil()) {
        // Saving normalises: one line per text, 14 digits per number, so that two number
        // keys of a table that differ only further down become one when read back. After
        // one such round a file reads back as itself.
        std::string previous;
        for (int generation = 0; generation < 3; ++generation) {
            fuzz::check(Save("again.cfg", value), "a loaded value could not be saved");
            const std::string text = docs.engine().files().read(eng::Base::Documents, "again.cfg").value_or("");
            if (generation > 0) fuzz::check(text.size() <= previous.size(), "a saved file grew when saved again");
            if (generation == 2) fuzz::checkSame(previous, text, "a saved file did not read back as what was saved");
            previous = text;
            value = Load("again.cfg");
        }
    }

    // The toolkit's form drops what it cannot carry, and a block without entries reads as
    // nothing, which can leave its parent without entries for the next read: a table may
    // shrink by a level at each save and read, but never grows, and comes to rest.
    Value kit = tools::Serializer::Load("fuzz.cfg");
    std::string last;
    bool resting = kit.isNil();
    for (int generation = 0; generation < tools::Serializer::kMaxDepth + 3 && !resting; ++generation) {
        const std::string text = tools::Serializer::toText(kit);
        fuzz::check(generation == 0 || text.size() <= last.size(), "a toolkit file grew when saved again");
        resting = text == last || text.empty() || !tools::Serializer::Save("kit.cfg", kit);
        last = text;
        kit = tools::Serializer::Load("kit.cfg");
    }
    fuzz::check(resting, "a toolkit file kept changing when saved again and again");
    return 0;
}
