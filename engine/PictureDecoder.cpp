/*
 * Decodes a picture, shrinks it to its shown size and can do so on a worker thread. The loop hands
 * a job over with start, which launches the thread the first time, and collects the surface with
 * take. Job, result and flags are shared under one mutex, and one condition variable serves both
 * directions: it wakes the worker for a job or a stop, and a waiting take for a result. given_
 * stays set until the result is taken, so keeping to one start per take means no result is
 * overwritten.
 */
#include "engine/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/PictureCheck.h"

namespace eng {

namespace {

// One row of the picture as ARGB: straight from 32-bit formats, through the palette of
// 8-bit ones.
bool readRow(SDL_Surface* s, int y, std::vector<std::uint32_t>& out) {
    const auto* src = static_cast<const std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
    if (s->format->palette && s->format->BitsPerPixel == 8) {
        const SDL_Palette* p = s->format->palette;
        for (int x = 0; x < s->w; ++x) {
            // An index past the palette's end becomes a transparent pixel instead of a read
            // outside the table.
            const SDL_Color c = src[x] < p->ncolors ? p->colors[src[x]] : SDL_Color{0, 0, 0, 0};
            out[static_cast<size_t>(x)] =
                std::uint32_t(c.a) << 24 | std::uint32_t(c.r) << 16 | std::uint32_t(c.g) << 8 | c.b;
        }
        return true;
    }
    return SDL_ConvertPixels(s->w, 1, s->format->format, src, s->pitch, SDL_PIXELFORMAT_ARGB8888, out.data(),
                             s->w * 4) == 0;
}

// The average of the source pixels each target pixel covers, colours weighted by alpha.
SDL_Surface* shrink(SDL_Surface* s, int tw, int th) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, tw, th, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    std::vector<std::uint32_t> row(static_cast<size_t>(s->w));
    std::vector<int> column(static_cast<size_t>(s->w)), across(static_cast<size_t>(tw), 0);
    for (int x = 0; x < s->w; ++x) {
        // Shrinking 5 columns to 2 maps them to 0, 0, 0, 1, 1, so `across` ends as 3 and 2.
        column[static_cast<size_t>(x)] = static_cast<int>(static_cast<long>(x) * tw / s->w);
        ++across[static_cast<size_t>(column[static_cast<size_t>(x)])];
    }
    struct Sum {
        std::uint64_t a = 0, r = 0, g = 0, b = 0;
    };
    std::vector<Sum> sums(static_cast<size_t>(tw));
    int rowsIn = 0;
    for (int y = 0; y < s->h; ++y) {
        if (!readRow(s, y, row)) {
            SDL_FreeSurface(out);
            return nullptr;
        }
        for (int x = 0; x < s->w; ++x) {
            const std::uint32_t p = row[static_cast<size_t>(x)];
            const std::uint64_t a = p >> 24;
            Sum& sum = sums[static_cast<size_t>(column[static_cast<size_t>(x)])];
            sum.a += a;
            sum.r += (p >> 16 & 0xFF) * a;
            sum.g += (p >> 8 & 0xFF) * a;
            sum.b += (p & 0xFF) * a;
        }
        ++rowsIn;
        const int ty = static_cast<int>(static_cast<long>(y) * th / s->h);
        // True on the last source row of target row ty: from 5 rows to 2, rows 2 and 4 each end a
        // target row.
        const bool last = y + 1 == s->h || static_cast<int>(static_cast<long>(y + 1) * th / s->h) != ty;
        if (!last) continue;
        auto* dst = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) +
                                                     static_cast<std::ptrdiff_t>(ty) * out->pitch);
        for (int tx = 0; tx < tw; ++tx) {
            Sum& sum = sums[static_cast<size_t>(tx)];
            const std::uint64_t n = static_cast<std::uint64_t>(across[static_cast<size_t>(tx)]) * rowsIn;
            std::uint32_t px = 0;
            if (sum.a > 0 && n > 0) {
                // Dividing the colour sums by the summed alpha keeps transparent pixels from
                // tinting the result: one opaque red and one clear pixel give alpha (255 + 1) / 2
                // = 128 and red still 255.
                px = std::uint32_t((sum.a + n / 2) / n) << 24 | std::uint32_t(sum.r / sum.a) << 16 |
                     std::uint32_t(sum.g / sum.a) << 8 | std::uint32_t(sum.b / sum.a);
            }
            dst[tx] = px;
            sum = {};
        }
        rowsIn = 0;
    }
    return out;
}

}  // namespace

SDL_Surface* decodePictureScaled(const std::string& bytes, int maxW, int maxH, std::string& why) {
    SDL_Surface* full = decodePicture(bytes, why);
    if (!full) return nullptr;
    // Never enlarges, and a limit of 0 or less becomes 1; shrink relies on this, as each target
    // pixel then covers at least one source pixel.
    const int tw = std::clamp(maxW, 1, full->w), th = std::clamp(maxH, 1, full->h);
    SDL_Surface* out = tw == full->w && th == full->h ? SDL_ConvertSurfaceFormat(full, SDL_PIXELFORMAT_ARGB8888, 0)
                                                      : shrink(full, tw, th);
    SDL_FreeSurface(full);
    if (!out) why = "cannot be shrunk: " + std::string(SDL_GetError());
    return out;
}

// The flag is set under the lock so the worker cannot miss it between testing and sleeping. A
// decode under way is finished before join returns, and a surface nobody took is freed here.
PictureDecoder::~PictureDecoder() {
    {
        std::lock_guard<std::mutex> lock(m_);
        stop_ = true;
    }
    cv_.notify_all();
    if (thread_.joinable()) thread_.join();
    if (result_ && result_->surface) SDL_FreeSurface(result_->surface);
}

bool PictureDecoder::busy() const {
    std::lock_guard<std::mutex> lock(m_);
    return given_;
}

void PictureDecoder::start(Job job) {
    if (!thread_.joinable()) {
        // The decoders are set up here, on the loop, not by the first decode on the thread.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        thread_ = std::thread([this] { run(); });
    }
    {
        std::lock_guard<std::mutex> lock(m_);
        job_ = std::move(job);
        given_ = true;
    }
    cv_.notify_all();
}

std::optional<PictureDecoder::Result> PictureDecoder::take(bool wait) {
    std::unique_lock<std::mutex> lock(m_);
    // With no job given the wait ends at once instead of hanging.
    if (wait) cv_.wait(lock, [this] { return result_.has_value() || !given_; });
    if (!result_) return std::nullopt;
    std::optional<Result> r = std::move(result_);
    // A moved-from optional still holds a value; without the reset the next take would hand out
    // the same surface again.
    result_.reset();
    given_ = false;
    return r;
}

void PictureDecoder::run() {
    std::unique_lock<std::mutex> lock(m_);
    while (true) {
        cv_.wait(lock, [this] { return stop_ || job_.has_value(); });
        if (stop_) return;
        Job job = std::move(*job_);
        job_.reset();
        // Decoding runs unlocked, so busy and take(false) do not stall the loop meanwhile.
        lock.unlock();
        Result r;
        r.surface = decodePictureScaled(job.bytes, job.maxW, job.maxH, r.why);
        job = {};  // the file's bytes go before the next is read
        lock.lock();
        result_ = std::move(r);
        cv_.notify_all();
    }
}

}  // namespace eng
