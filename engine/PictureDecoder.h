#pragma once
// Decodes pictures from outside the game on a thread of its own, one at a time, and shrinks
// each to the pixels it is shown at as it goes: a large picture's decode never holds up the
// frame loop, and only one picture is ever held at its full size.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

struct SDL_Surface;

namespace eng {

// The picture in `bytes` (checked as decodePicture does), shrunk by averaging to at most
// maxW by maxH pixels (each side on its own: it is shown stretched to its box), as 32-bit
// ARGB; nullptr, with `why` set, when it is refused or does not decode. The caller owns it.
SDL_Surface* decodePictureScaled(const std::string& bytes, int maxW, int maxH, std::string& why);

class PictureDecoder {
public:
    struct Job {
        std::string bytes;
        int maxW = 0, maxH = 0;
    };
    struct Result {
        SDL_Surface* surface = nullptr;  // the taker owns it
        std::string why;                 // when surface is nullptr
    };

    PictureDecoder() = default;
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // A job is given or its result not yet taken.
    bool busy() const;
    // Only when not busy.
    void start(Job job);
    // The result of the job given, once it is done; with `wait`, waits for it.
    std::optional<Result> take(bool wait);

private:
    void run();
    mutable std::mutex m_;
    std::condition_variable cv_;
    std::thread thread_;
    std::optional<Job> job_;
    std::optional<Result> result_;
    bool given_ = false;  // a job was started and its result is not yet taken
    bool stop_ = false;
};

}  // namespace eng
