// Paints every picture of the manifest at 1x ("name.png") and 2x ("name-x2.png") into the
// resource folder, on all cores, then installs a copy of the manifest for the tests and
// the contact sheet.
//   pictures_gen <manifest.txt> <resource folder> <stamp file>
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>

#include "Paint.h"
#include "Picture.h"

namespace fs = std::filesystem;
using pic::Picture;

namespace {

// At 1x the manifest's path is used as it is; at 2x "name.png" becomes "name-x2.png". The leading
// slash is removed because joining an absolute path would discard res.
fs::path outputPath(const fs::path& res, const Picture& p, int scale) {
    std::string rel = p.path;
    if (scale > 1) rel = rel.substr(0, rel.size() - 4) + "-x" + std::to_string(scale) + ".png";
    if (!rel.empty() && rel[0] == '/') return res / rel.substr(1);
    return res / "data" / "sprites" / rel;
}

// The drawer gets the same Picture at both scales; only the pixel size and the scale handed to
// writePng differ. An empty error means success.
bool paint(const Picture& p, pic::Drawer draw, int scale, const fs::path& out, std::string& error) {
    error = pic::writePng(out.string(), p.width * scale, p.height * scale, scale, [&](cairo_t* cr) { draw(cr, p); });
    return error.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <manifest.txt> <resource folder> <stamp file>\n", argv[0]);
        return 2;
    }
    const fs::path manifest = argv[1], res = argv[2], stamp = argv[3];
    std::string error;
    auto pictures = pic::readManifest(manifest.string(), error);
    if (!error.empty()) {
        std::fprintf(stderr, "pictures: %s\n", error.c_str());
        return 1;
    }
    pic::Registry drawers;
    pic::addSceneDrawers(drawers);
    pic::addMenuButtonDrawers(drawers);
    pic::addMenuLetteringDrawers(drawers);
    pic::addMenuBoardDrawers(drawers);
    pic::addLevelDrawers(drawers);
    pic::addHelpCardDrawers(drawers);
    pic::addEffectDrawers(drawers);
    pic::addPageDrawers(drawers);
    pic::addLevelListDrawers(drawers);

    std::set<std::string> seen;
    // Checks the whole list before anything is painted, so a bad entry stops the run early. A path
    // listed twice would let two threads write the same file.
    for (const auto& p : pictures) {
        if (!drawers.count(p.kind)) {
            std::fprintf(stderr, "pictures: %s:%d: no drawer for kind '%s'\n", manifest.c_str(), p.line, p.kind.c_str());
            return 1;
        }
        if (!seen.insert(p.path).second) {
            std::fprintf(stderr, "pictures: %s:%d: '%s' is listed twice\n", manifest.c_str(), p.line, p.path.c_str());
            return 1;
        }
        // Folders are made here, on one thread, so the workers find them in place.
        for (int scale : {1, 2}) fs::create_directories(outputPath(res, p, scale).parent_path());
    }

    // Points into `pictures`, which must not change until the workers have been joined.
    struct Job {
        const Picture* pic;
        int scale;
    };
    std::vector<Job> jobs;
    for (const auto& p : pictures)
        for (int scale : {1, 2}) jobs.push_back({&p, scale});
    // Largest first, so the big backgrounds do not end up last on one core.
    std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
        // Compares pixel counts: 480x320 is 153600 at 1x and 614400 at 2x. Equal jobs keep the
        // manifest's order.
        return a.pic->width * a.pic->height * a.scale * a.scale > b.pic->width * b.pic->height * b.scale * b.scale;
    });

    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::mutex errMutex;
    auto worker = [&] {
        // The atomic increment hands each index to one thread only. After a failure the others
        // finish their current job and take no more, so several errors may be printed.
        for (size_t i; (i = next++) < jobs.size() && !failed;) {
            const Job& j = jobs[i];
            std::string err;
            // at() cannot miss here, since every kind was checked above; the threads only read the
            // registry.
            if (!paint(*j.pic, drawers.at(j.pic->kind), j.scale, outputPath(res, *j.pic, j.scale), err)) {
                std::lock_guard lock(errMutex);
                std::fprintf(stderr, "pictures: %s\n", err.c_str());
                failed = true;
            }
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; one worker is then started.
    unsigned n = std::max(1u, std::min(std::thread::hardware_concurrency(), 16u));
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < n; ++t) threads.emplace_back(worker);
    for (auto& t : threads) t.join();
    if (failed) return 1;

    std::error_code ec;
    // Needed even after the loop above, which makes this folder only if some picture goes there.
    fs::create_directories(res / "data" / "sprites");
    // Runs only once every picture is written, so a failed run leaves the previously installed
    // manifest in place.
    fs::copy_file(manifest, res / "data" / "sprites" / "manifest.txt", fs::copy_options::overwrite_existing, ec);
    if (ec) {
        std::fprintf(stderr, "pictures: cannot install the manifest: %s\n", ec.message().c_str());
        return 1;
    }
    // Comes last, so a run that failed earlier does not touch the stamp.
    if (FILE* f = std::fopen(stamp.c_str(), "w")) {
        std::fprintf(f, "%zu pictures\n", pictures.size());
        std::fclose(f);
    }
    std::printf("pictures: %zu pictures painted at 1x and 2x\n", pictures.size());
    return 0;
}
