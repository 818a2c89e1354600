#pragma once
// Named pipes put where the game expects files. A plain open of a pipe waits for the other
// end, so a reader or a writer that forgets to open without blocking would hang the test for
// good: after a grace time the trap keeps opening each pipe's other end, which releases such
// an open, and remembers that it had to (for a writer: that anything was written into it).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class PipeTrap {
public:
    explicit PipeTrap(std::chrono::milliseconds grace = std::chrono::seconds(10)) : grace_(grace) {}
    ~PipeTrap() {
        {
            std::lock_guard<std::mutex> lock(m_);
            done_ = true;
        }
        cv_.notify_all();
        if (watch_.joinable()) watch_.join();
        for (const Pipe& p : pipes_)
            if (p.readEnd >= 0) ::close(p.readEnd);
    }

    // Makes a pipe at `path` for readers (or writers) to be caught on; false when it could
    // not be made.
    bool add(const std::string& path) { return make(path, false); }
    bool addForWriters(const std::string& path) { return make(path, true); }
    // A reader was caught waiting on a pipe and had to be released, or a writer wrote into one.
    bool sprung() {
        std::lock_guard<std::mutex> lock(m_);
        drain();
        return sprung_;
    }

private:
    struct Pipe {
        std::string path;
        bool writers = false;
        int readEnd = -1;  // held open once opened, so that a released writer never meets a closed pipe
    };

    bool make(const std::string& path, bool writers) {
        if (::mkfifo(path.c_str(), 0600) != 0) return false;
        std::lock_guard<std::mutex> lock(m_);
        pipes_.push_back({path, writers});
        if (!watch_.joinable()) watch_ = std::thread([this] { watch(); });
        return true;
    }

    // What writers have put into the pipes whose read end is open.
    void drain() {
        char buf[4096];
        for (const Pipe& p : pipes_)
            while (p.readEnd >= 0 && ::read(p.readEnd, buf, sizeof buf) > 0) sprung_ = true;
    }

    void watch() {
        std::unique_lock<std::mutex> lock(m_);
        auto wait = grace_;
        while (!cv_.wait_for(lock, wait, [this] { return done_; })) {
            for (Pipe& p : pipes_) {
                if (p.writers) {
                    // Releases a writer waiting in its open; what it then writes shows in drain.
                    if (p.readEnd < 0) p.readEnd = ::open(p.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
                    continue;
                }
                // Succeeds only while a reader waits in its open.
                const int fd = ::open(p.path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    sprung_ = true;
                    ::close(fd);
                }
            }
            drain();
            wait = std::chrono::milliseconds(50);
        }
    }

    std::chrono::milliseconds grace_;
    std::vector<Pipe> pipes_;
    std::thread watch_;
    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false;
    std::atomic<bool> sprung_{false};
};
