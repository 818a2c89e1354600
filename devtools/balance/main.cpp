// The balance program: plays every level over N seeds for every profile on both settings,
// in worker processes, and prints the table (see the README).
//
//   build/devtools/balance/balance [--seeds N] [--first-seed S] [--workers W]
//       [--levels 1-N|3,5,7] [--profiles idle,casual,human,quick] [--settings easy,hard]
//       [--charges N] [--raw FILE] [--shots DIR] [--level-folder DIR]
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "devtools/balance/LevelRun.h"
#include "devtools/balance/Profile.h"
#include "devtools/balance/Reachability.h"
#include "devtools/balance/Table.h"
#include "gameplay/LevelData.h"
#include "tests/support/game/GameHarness.h"

namespace {

using balance::RunResult;
using balance::RunSpec;

// Filled by parse, save levels, which main works out from levelList once the loaded table tells
// how many levels there are. In settings, true stands for easy and false for hard.
struct Options {
    int seeds = 10;
    unsigned firstSeed = 1;
    int workers = 6;  // the machine is shared
    std::string levelList;  // as given to --levels
    std::vector<int> levels;
    std::vector<std::string> profiles;
    std::vector<bool> settings{true, false};
    int charges = 0;
    std::string raw;
    std::string shots;  // a folder for pictures of every run (LevelRun.h)
    std::string levelFolder;  // empty: the build's own levels
};

// Empty parts are dropped, so "3,,5," gives "3" and "5", and a string of separators alone gives an
// empty list.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::stringstream in(s);
    for (std::string part; std::getline(in, part, sep);)
        if (!part.empty()) out.push_back(part);
    return out;
}

// Digits only, so a sign, a space or a trailing letter fails. The cap of six digits keeps the
// value at 999999 or less, which std::stoi can hold without throwing. On failure out keeps its
// value.
bool wholeNumber(const std::string& s, int& out) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos || s.size() > 6) return false;
    out = std::stoi(s);
    return true;
}

// "1-30", "3,5,7" or a mix.
bool parseLevels(const std::string& s, int count, std::vector<int>& out) {
    // Levels are added in the order given and repeats are kept: "1-3,2" gives 1, 2, 3, 2. On a bad
    // part the function returns at once, with the earlier parts already in out.
    for (const std::string& part : split(s, ',')) {
        // The split is at the first dash, so "-3" fails on its empty left side and "3-5-7" on
        // "5-7", which is not a whole number.
        const auto dash = part.find('-');
        int a = 0, b = 0;
        if (dash == std::string::npos) {
            if (!wholeNumber(part, a)) return false;
            b = a;
        } else if (!wholeNumber(part.substr(0, dash), a) || !wholeNumber(part.substr(dash + 1), b)) {
            return false;
        }
        if (a < 1 || b > count || a > b) return false;
        for (int n = a; n <= b; ++n) out.push_back(n);
    }
    return !out.empty();
}

// Returns the exit status for wrong use, so that callers can report and leave in one statement. An
// empty error prints the usage text alone.
int usage(const std::string& error) {
    if (!error.empty()) std::cerr << "balance: " << error << "\n";
    std::cerr << "usage: balance [--seeds N] [--first-seed S] [--workers W] [--levels 1-N|3,5,7]\n"
                 "               [--profiles idle,casual,human,quick] [--settings easy,hard] [--charges N]\n"
                 "               [--raw FILE] [--shots DIR] [--level-folder DIR]\n";
    return 2;
}

// Returns 0 to go on, 1 after --help and 2 on a wrong option; main turns the 1 into an exit status
// of 0.
int parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            usage("");
            return 1;
        }
        if (i + 1 >= argc) return usage(a + " wants a value");
        // Every option but help takes a value, so the index moves on here, once for all the
        // branches below.
        const std::string v = argv[++i];
        int n = 0;
        // The range checks are part of the branch conditions: a value out of range matches no
        // branch and ends in the last else, so "--seeds 0" is reported as "bad option --seeds 0".
        if (a == "--seeds" && wholeNumber(v, n) && n > 0) {
            o.seeds = n;
        } else if (a == "--first-seed" && wholeNumber(v, n)) {
            o.firstSeed = unsigned(n);
        } else if (a == "--workers" && wholeNumber(v, n) && n > 0 && n <= 64) {
            o.workers = n;
        } else if (a == "--charges" && wholeNumber(v, n) && n <= 99) {
            o.charges = n;
        } else if (a == "--levels") {
            o.levelList = v;
        } else if (a == "--profiles") {
            for (const std::string& p : split(v, ',')) {
                if (!balance::FindProfile(p)) return usage("no profile \"" + p + "\"");
                o.profiles.push_back(p);
            }
        } else if (a == "--settings") {
            // The default pair is dropped first, so a repeated --settings replaces the earlier
            // one, whereas a repeated --profiles adds to the list.
            o.settings.clear();
            for (const std::string& s : split(v, ',')) {
                if (s != "easy" && s != "hard") return usage("--settings wants easy and/or hard, not \"" + s + "\"");
                o.settings.push_back(s == "easy");
            }
        } else if (a == "--raw") {
            o.raw = v;
        } else if (a == "--shots") {
            std::error_code e;
            std::filesystem::create_directories(v, e);
            if (e || !std::filesystem::is_directory(v)) return usage("--shots: no folder \"" + v + "\"");
            o.shots = v;
        } else if (a == "--level-folder") {
            o.levelFolder = v;
        } else {
            return usage("bad option " + a + " " + v);
        }
    }
    // The default is set after the loop because --profiles appends: names given by the user must
    // not be added to a full list.
    if (o.profiles.empty())
        for (const balance::Profile& p : balance::Profiles()) o.profiles.push_back(p.name);
    return 0;
}

// A worker: reads a job a line, plays it, answers with the result line.
[[noreturn]] void work(int in, int out, const std::string& shots) {
    // Jobs are text lines in the order level, profile, easy, seed, charges: "3 human 1 5 0" is
    // level 3 on easy with seed 5 and no charges. The order must match the line built in runAll.
    // The loop ends when the parent closes its end of the pipe.
    FILE* jobs = fdopen(in, "r");
    char line[256];
    while (jobs && std::fgets(line, sizeof line, jobs)) {
        RunSpec s;
        int easy = 0;
        char profile[32] = {};
        if (std::sscanf(line, "%d %31s %d %u %d", &s.level, profile, &easy, &s.seed, &s.charges) != 5) break;
        s.profile = profile;
        s.easy = easy != 0;
        const std::string answer = balance::ToLine(balance::PlayLevel(s, shots)) + "\n";
        // Written straight to the pipe, without a stdio buffer, so the parent, which waits for
        // this answer before it hands out the next job, sees it at once.
        if (write(out, answer.data(), answer.size()) != ssize_t(answer.size())) break;
    }
    // _exit rather than exit: the child holds copies of the parent's output buffers and exit
    // handlers, which must not be flushed or run a second time.
    _exit(0);
}

// The parent's view of one child. A busy worker has exactly one job out; jobs is -1 once its pipe
// is closed; pending keeps the start of an answer whose newline has not arrived yet.
struct Worker {
    pid_t pid = -1;
    int jobs = -1, results = -1;
    std::string pending;
    bool busy = false;
};

// Returns the results in the order they arrive, which changes from run to run; main sorts them.
// The list is shorter than specs when a worker stops or an answer cannot be read.
std::vector<RunResult> runAll(const std::vector<RunSpec>& specs, int workers, const std::string& shots) {
    std::vector<RunResult> results;
    // No more workers than jobs: 3 specs with 6 workers start 3 processes, and no specs start
    // none.
    std::vector<Worker> pool(std::min<size_t>(workers, specs.size()));
    for (Worker& w : pool) {
        int toChild[2], toParent[2];
        if (pipe(toChild) != 0 || pipe(toParent) != 0) {
            std::perror("balance: pipe");
            std::exit(1);
        }
        // Text still buffered at the fork would exist in both processes. The levels must be loaded
        // by now too, as the child plays from its copy of the parent's memory.
        std::cout.flush();
        w.pid = fork();
        if (w.pid == 0) {
            close(toChild[1]);
            close(toParent[0]);
            work(toChild[0], toParent[1], shots);
        }
        // The parent must let go of the child's ends. With the write end of the results pipe
        // closed before the next fork, the worker is its only holder, so its death shows up as end
        // of file in read below.
        close(toChild[0]);
        close(toParent[1]);
        w.jobs = toChild[1];
        w.results = toParent[0];
    }
    size_t next = 0;
    // Gives the worker the next job, or closes its job pipe when none is left, which ends the loop
    // in work. Jobs are handed out one at a time, so a worker with short runs simply takes more of
    // them.
    auto hand = [&](Worker& w) {
        if (next >= specs.size()) {
            if (w.jobs >= 0) close(w.jobs);
            w.jobs = -1;
            w.busy = false;
            return;
        }
        const RunSpec& s = specs[next++];
        const std::string job = std::to_string(s.level) + " " + s.profile + " " + std::to_string(s.easy) + " " +
                                std::to_string(s.seed) + " " + std::to_string(s.charges) + "\n";
        w.busy = write(w.jobs, job.data(), job.size()) == ssize_t(job.size());
    };
    for (Worker& w : pool) hand(w);
    while (std::any_of(pool.begin(), pool.end(), [](const Worker& w) { return w.busy; })) {
        std::vector<pollfd> fds;
        // poll skips negative descriptors, so an idle worker keeps its place and fds[i] still
        // belongs to pool[i].
        for (const Worker& w : pool) fds.push_back({w.busy ? w.results : -1, POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0) break;
        for (size_t i = 0; i < pool.size(); ++i) {
            Worker& w = pool[i];
            // A hang-up is read like data: answers still in the pipe come out first, and only then
            // does read return 0.
            if (!w.busy || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
            char buf[512];
            const ssize_t n = read(w.results, buf, sizeof buf);
            if (n <= 0) {
                w.busy = false;  // the worker died; its job is lost and reported as missing
                std::cerr << "balance: a worker stopped\n";
                continue;
            }
            w.pending.append(buf, size_t(n));
            // A read may end in the middle of a line, so only whole lines are taken and the rest
            // waits in pending for the next read.
            for (auto nl = w.pending.find('\n'); nl != std::string::npos; nl = w.pending.find('\n')) {
                RunResult r;
                // An answer that does not parse is dropped, yet the worker still gets its next
                // job; the missing run shows in the final count.
                if (balance::FromLine(w.pending.substr(0, nl), r)) results.push_back(r);
                w.pending.erase(0, nl + 1);
                // Progress goes to standard error, rewriting one line, so that standard output
                // holds just the report.
                std::cerr << "\rbalance: " << results.size() << "/" << specs.size() << " runs" << std::flush;
                hand(w);
            }
        }
    }
    std::cerr << "\n";
    for (Worker& w : pool) {
        if (w.jobs >= 0) close(w.jobs);
        close(w.results);
        waitpid(w.pid, nullptr, 0);
    }
    return results;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    if (int rc = parse(argc, argv, o)) return rc == 1 ? 0 : rc;
    // The workers play the levels read here: a level folder of one's own is tried without a rebuild.
    std::string error;
    if (!LoadLevels(o.levelFolder.empty() ? GameHarness::ShippedLevelFolder() : o.levelFolder, error)) {
        std::cerr << "balance: " << error << "\n";
        return 2;
    }
    const std::vector<balance::LevelInfo> levels = balance::ShippedLevels();
    const int count = int(levels.size());
    if (o.levelList.empty())
        for (int n = 1; n <= count; ++n) o.levels.push_back(n);
    else if (!parseLevels(o.levelList, count, o.levels))
        return usage("--levels wants numbers from 1 to " + std::to_string(count) + ", not \"" + o.levelList + "\"");

    // The longest runs first (the easy setting doubles the clock), so the pool ends together.
    std::vector<RunSpec> specs;
    // Each combination gets the same seeds, counted up from firstSeed: with --levels 1-3
    // --profiles human and the defaults, 2 settings x 3 levels x 1 profile x 10 seeds make 60
    // specs with seeds 1 to 10.
    for (bool easy : o.settings)
        for (int level : o.levels)
            for (const std::string& p : o.profiles)
                for (int k = 0; k < o.seeds; ++k)
                    specs.push_back({level, p, easy, o.firstSeed + unsigned(k), o.charges});

    const auto start = std::chrono::steady_clock::now();
    std::vector<RunResult> runs = runAll(specs, o.workers, o.shots);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // In one order whichever worker finished first: sums and the raw file then do not depend
    // on the number of workers.
    auto order = [](const RunResult& r) {
        // easy is negated because false sorts before true: this puts a level's easy runs ahead of
        // its hard ones.
        return std::make_tuple(r.spec.level, !r.spec.easy, r.spec.profile, r.spec.seed);
    };
    std::sort(runs.begin(), runs.end(), [&](const RunResult& a, const RunResult& b) { return order(a) < order(b); });

    if (!o.raw.empty()) {
        std::ofstream raw(o.raw);
        for (const RunResult& r : runs) raw << balance::ToLine(r) << "\n";
    }
    // Picked by walking the table, so the levels stand in table order and once each, however
    // --levels listed them.
    std::vector<balance::LevelInfo> shown;
    for (const balance::LevelInfo& l : levels)
        if (std::find(o.levels.begin(), o.levels.end(), l.number) != o.levels.end()) shown.push_back(l);

    std::cout << "## Runs\n\n" << balance::FormatRuns(shown, runs) << "\n## Win rates\n\n"
              << balance::FormatSummary(shown, runs) << "\n## Challenge along the table\n\n"
              << "Challenge: health lost plus time used, in percent of the level's health and clock (0 to 200),\n"
                 "averaged over the human runs of the background's normal-mode levels, on each setting.\n\n"
              << balance::FormatCurve(shown, runs) << "\n## Aims\n\n";
    bool allMet = true;
    // CheckTable is given the whole table, so shortfalls of levels that were not asked for are
    // left out here and do not affect the exit status.
    for (const balance::Shortfall& s : balance::CheckTable(getLevelData()))
        if (std::find(o.levels.begin(), o.levels.end(), s.level) != o.levels.end()) {
            std::cout << "- out of reach: " << balance::Describe(s) << "\n";
            allMet = false;
        }
    for (const balance::Check& c : balance::Checks(shown, runs)) {
        std::cout << "- " << (c.met ? "met" : "MISSED") << ": " << c.what << (c.detail.empty() ? "" : ":")
                  << c.detail << "\n";
        allMet = allMet && c.met;
    }
    std::printf("\n%zu runs (%d seeds from %u, %d workers) in %.0f s\n", runs.size(), o.seeds, o.firstSeed,
                o.workers, seconds);
    // 0 needs every run back and every aim met; a lost run gives 1 even when the aims hold on the
    // runs that remain.
    return runs.size() == specs.size() && allMet ? 0 : 1;
}
