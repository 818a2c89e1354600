// animgen: draws every sprite set of the game and writes it into <res>/data/anims/.
//
//   animgen <res> [stamp]
//
// Each set is drawn once in logical units and rendered at the normal (1x) and the double
// (2x, "-x2") resolution. Every frame is rendered into its untrimmed box, trimmed to its
// visible pixels and packed onto a sheet of the set's fixed size, beside a data file:
//
//   <res>/data/anims/<set>.png, <set>.txt        normal resolution
//   <res>/data/anims/<set>-x2.png, <set>-x2.txt  double resolution
//
// Data file, one record a line; '#' lines and blank lines are ignored:
//
//   reverse true       frame fields in the packer's order (the loader swaps them once);
//                      "false" would mean sheet order; a missing line counts as true
//   sheet W H          size of the sheet picture in pixels
//   frame x y w h sx sy bw bh
//                      one per frame, in order, numbered from 1. With reverse true:
//                      (x, y) = offset of the trimmed image inside its untrimmed box,
//                      (w, h) = trimmed size, (sx, sy) = its position on the sheet,
//                      (bw, bh) = size of the untrimmed box
//   index KEY N        frame N shows the picture KEY = "<Sequence>/<file>.png"; keys have
//                      no spaces; in file order, a later duplicate key wins
//
// Frames are numbered in the packer's order: sequence after sequence in the order the
// catalogue lists them, and within a sequence by file name compared as texts (so
// "aoLightening_10.png" comes before "aoLightening_2.png").
// The sets run in parallel; the stamp file is written when all of them succeeded.
// ANIMGEN_FIT=1 prints how much a set is stretched to meet its pinned frame records (near
// 1 means the drawing already matches them).

#include "SetBuilder.h"
#include "SetDef.h"

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: animgen <res> [stamp]\n");
        return 2;
    }
    const std::filesystem::path dir = std::filesystem::path(argv[1]) / "data" / "anims";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        std::fprintf(stderr, "animgen: cannot make %s: %s\n", dir.c_str(), ec.message().c_str());
        return 1;
    }

    const std::vector<animgen::SetDef> sets = animgen::catalogue();
    struct Job {
        const animgen::SetDef* set;
        int scale;
    };
    std::vector<Job> jobs;
    for (const auto& s : sets)
        for (int scale : {2, 1}) jobs.push_back({&s, scale});

    std::atomic<std::size_t> next{0};
    std::mutex errMutex;
    std::vector<std::string> errors;
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            std::string err = animgen::buildSet(*jobs[i].set, jobs[i].scale, dir.string());
            if (!err.empty()) {
                std::lock_guard lock(errMutex);
                errors.push_back(err);
            }
        }
    };
    const unsigned n = std::max(1u, std::min(std::thread::hardware_concurrency(), unsigned(jobs.size())));
    std::vector<std::thread> pool;
    for (unsigned i = 0; i < n; ++i) pool.emplace_back(work);
    for (auto& t : pool) t.join();

    for (const auto& e : errors) std::fprintf(stderr, "animgen: %s\n", e.c_str());
    if (!errors.empty()) return 1;
    if (argc > 2) std::ofstream(argv[2]) << sets.size() << " sprite sets\n";
    return 0;
}
