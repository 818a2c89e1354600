// Runs a fuzz target without libFuzzer: every file of the corpus folders given, then inputs
// made from them by small random changes, as libFuzzer's command line asks:
//   fuzz_x [-runs=N] [-max_total_time=S] [-seed=N] [-max_len=N] FOLDER|FILE...
// Other options are accepted and ignored. An input that makes the target stop (a sanitizer
// report, a failed check) is written to crash-<number> in the working folder first.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The input being run, kept where a signal handler can write it out.
std::string g_current;
char g_crashName[64] = "crash-input";

void onFatalSignal(int sig) {
    const int fd = ::open(g_crashName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd >= 0) {
        const char* p = g_current.data();
        size_t left = g_current.size();
        while (left > 0) {
            const ssize_t n = ::write(fd, p, left);
            if (n <= 0) break;
            p += n;
            left -= static_cast<size_t>(n);
        }
        ::close(fd);
    }
    const char msg[] = "fuzz: the input that stopped the target is in the file named crash-input\n";
    (void)!::write(2, msg, sizeof msg - 1);
    ::signal(sig, SIG_DFL);
    ::raise(sig);
}

void run(const std::string& input) {
    g_current = input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// One small change of the kinds that find parser faults: flipped bits, bytes set to edge
// values, bytes and runs inserted, removed or repeated, pieces of other inputs spliced in.
std::string mutate(std::string s, const std::vector<std::string>& corpus, std::mt19937& rng, size_t maxLen) {
    auto pick = [&](size_t n) { return n == 0 ? size_t(0) : std::uniform_int_distribution<size_t>(0, n - 1)(rng); };
    static const char* const edges[] = {"\n", "\r", "\0", "\xFF", "%table%\n", "%endtable%\n", "1e999",
                                        "0x", "-", ".", "e", "=", ",", "!position!=", "filename="};
    const int changes = 1 + int(pick(4));
    for (int c = 0; c < changes; ++c) {
        switch (pick(7)) {
            case 0:
                if (!s.empty()) s[pick(s.size())] ^= char(1u << pick(8));
                break;
            case 1:
                if (!s.empty()) s[pick(s.size())] = "\0\x01\x7F\x80\xFF"[pick(5)];
                break;
            case 2: {
                const std::string e = edges[pick(sizeof edges / sizeof *edges)];
                s.insert(pick(s.size() + 1), e.empty() ? std::string(1, '\0') : e);
                break;
            }
            case 3:
                if (!s.empty()) {
                    const size_t at = pick(s.size());
                    s.erase(at, 1 + pick(std::min<size_t>(16, s.size() - at)));
                }
                break;
            case 4:
                if (!s.empty()) {
                    const size_t at = pick(s.size()), len = 1 + pick(std::min<size_t>(64, s.size() - at));
                    const std::string piece = s.substr(at, len);
                    for (size_t k = 0, times = 1 + pick(8); k < times; ++k) s.insert(at, piece);
                }
                break;
            case 5:
                if (!corpus.empty()) {
                    const std::string& other = corpus[pick(corpus.size())];
                    if (!other.empty()) {
                        const size_t at = pick(other.size());
                        s.insert(pick(s.size() + 1), other.substr(at, 1 + pick(other.size() - at)));
                    }
                }
                break;
            default:
                s.insert(pick(s.size() + 1), 1, char(pick(256)));
                break;
        }
    }
    if (s.size() > maxLen) s.resize(maxLen);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    long runs = -1;
    double maxSeconds = 0;
    unsigned seed = 1;
    size_t maxLen = 4096;
    std::vector<std::string> corpus;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](const char* name) -> const char* {
            const std::string prefix = std::string("-") + name + "=";
            return a.rfind(prefix, 0) == 0 ? argv[i] + prefix.size() : nullptr;
        };
        if (const char* v = value("runs")) runs = std::atol(v);
        else if (const char* v = value("max_total_time")) maxSeconds = std::atof(v);
        else if (const char* v = value("seed")) seed = unsigned(std::strtoul(v, nullptr, 10));
        else if (const char* v = value("max_len")) maxLen = size_t(std::atol(v));
        else if (a.rfind("-", 0) == 0) continue;  // a libFuzzer option this driver does without
        else if (std::filesystem::is_directory(a)) {
            for (const auto& e : std::filesystem::directory_iterator(a))
                if (e.is_regular_file()) corpus.push_back(readFile(e.path()));
        } else {
            corpus.push_back(readFile(a));
        }
    }
    for (int sig : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) ::signal(sig, onFatalSignal);

    for (const auto& input : corpus) run(input);
    std::mt19937 rng(seed);
    const auto start = std::chrono::steady_clock::now();
    auto timeLeft = [&] {
        return maxSeconds <= 0 ||
               std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < maxSeconds;
    };
    if (runs < 0 && maxSeconds <= 0) runs = 0;  // the corpus alone
    long done = 0;
    std::vector<std::string> pool = corpus.empty() ? std::vector<std::string>{std::string()} : corpus;
    for (; (runs < 0 || done < runs) && timeLeft(); ++done) {
        std::string input = mutate(pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(rng)], pool, rng, maxLen);
        run(input);
        // Keep some of what was made, so changes build on each other.
        if (std::uniform_int_distribution<int>(0, 15)(rng) == 0) {
            if (pool.size() < 4096) pool.push_back(std::move(input));
            else pool[std::uniform_int_distribution<size_t>(0, pool.size() - 1)(rng)] = std::move(input);
        }
    }
    std::printf("fuzz: %zu corpus inputs and %ld made ones ran without a fault (seed %u, %.1f s)\n", corpus.size(),
                done, seed, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    return 0;
}
