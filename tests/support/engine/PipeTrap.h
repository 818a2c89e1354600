#pragma once
// Named pipes put where the game expects files. A plain open of a pipe waits for a writer,
// so a reader that forgets to open without blocking would hang the test for good: after a
// grace time the trap keeps opening each pipe for writing, which releases such a reader, and
// remembers that it had to.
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
    }

    // Makes a pipe at `path`; false when it could not be made.
    bool add(const std::string& path) {
        if (::mkfifo(path.c_str(), 0600) != 0) return false;
        std::lock_guard<std::mutex> lock(m_);
        paths_.push_back(path);
        if (!watch_.joinable()) watch_ = std::thread([this] { watch(); });
        return true;
    }
    // A reader was caught waiting on a pipe and had to be released.
    bool sprung() const { return sprung_; }

private:
    void watch() {
        std::unique_lock<std::mutex> lock(m_);
        auto wait = grace_;
        while (!cv_.wait_for(lock, wait, [this] { return done_; })) {
            for (const auto& p : paths_) {
                // Succeeds only while a reader waits in its open.
                const int fd = ::open(p.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0) {
                    sprung_ = true;
                    ::close(fd);
                }
            }
            wait = std::chrono::milliseconds(50);
        }
    }

    std::chrono::milliseconds grace_;
    std::vector<std::string> paths_;
    std::thread watch_;
    std::mutex m_;
    std::condition_variable cv_;
    bool done_ = false;
    std::atomic<bool> sprung_{false};
};
