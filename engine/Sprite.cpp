/*
 * Plays frame sequences over a sprite sheet and tells listeners about each step. The engine's tick
 * enters through advance, which turns elapsed time into frame changes and sends one event for
 * each. Frame, pass count, leftover time and the ended flag together form the playback position,
 * which setSequence and a play after the end rewind as a whole. Listeners may change the sprite
 * while an event is being sent, so state is updated before each event and read afresh after it.
 */
#include "engine/Sprite.h"

#include <algorithm>

#include "engine/Engine.h"

namespace eng {

SpriteSheet::SpriteSheet(std::shared_ptr<Texture> tex, std::vector<SheetFrame> frames, int sheetW, int sheetH)
    : tex_(std::move(tex)), frames_(std::move(frames)), sheetW_(sheetW), sheetH_(sheetH) {
    // An untrimmed record leaves the box empty: the frame is its own box.
    for (auto& f : frames_) {
        if (f.sourceWidth <= 0) f.sourceWidth = f.width;
        if (f.sourceHeight <= 0) f.sourceHeight = f.height;
    }
}

Sprite::Sprite(std::shared_ptr<SpriteSheet> sheet, std::vector<SpriteSequence> sequences)
    : DisplayObject(Kind::Sprite), sheet_(std::move(sheet)), sequences_(std::move(sequences)) {
    // There is always at least one sequence, since the accessors index the list unchecked. The
    // default runs the whole sheet at 30 frames a second without end: 60 frames take 2000 ms.
    if (sequences_.empty()) {
        const int n = sheet_ ? static_cast<int>(sheet_->frames().size()) : 1;
        sequences_.push_back({"default", 1, std::max(1, n), 1000.0 * std::max(1, n) / 30.0, 0});
    }
    // A count of at least 1 keeps the division in advance and the clamp in setFrame valid.
    for (auto& s : sequences_) s.count = std::max(1, s.count);
    if (Engine::exists()) Engine::current().registerSprite(this);
}

Sprite::~Sprite() {
    if (Engine::exists()) Engine::current().unregisterSprite(this);
}

Bounds Sprite::localBounds() const {
    if (!sheet_ || sheet_->frames().empty()) return {};
    // A sequence may reach past the sheet's end, so the index is held to the frames that exist;
    // the -1 turns the count from 1 into an index.
    const int i = std::clamp(sheetFrame(), 1, static_cast<int>(sheet_->frames().size())) - 1;
    const SheetFrame& f = sheet_->frames()[static_cast<size_t>(i)];
    const float w = static_cast<float>(f.sourceWidth), h = static_cast<float>(f.sourceHeight);
    return {-w / 2, -h / 2, w / 2, h / 2};
}

bool Sprite::setSequence(const std::string& name) {
    for (size_t i = 0; i < sequences_.size(); ++i) {
        if (sequences_[i].name != name) continue;
        seq_ = i;
        frame_ = 1;
        pass_ = 0;
        elapsed_ = 0;
        ended_ = false;
        return true;
    }
    return false;
}

void Sprite::play() {
    if (ended_) {
        frame_ = 1;
        pass_ = 0;
        elapsed_ = 0;
        ended_ = false;
    }
    playing_ = true;
}

void Sprite::pause() { playing_ = false; }

const std::string& Sprite::sequence() const { return sequences_[seq_].name; }

int Sprite::numFrames() const { return sequences_[seq_].count; }

// Playing or paused stays as it was, and so does the number of passes done; only the time spent on
// the current frame starts again.
void Sprite::setFrame(int frameInSequence) {
    frame_ = std::clamp(frameInSequence, 1, numFrames());
    elapsed_ = 0;
    ended_ = false;
}

// Both numbers count from 1, hence the -1: frame 3 of a sequence starting at 5 is sheet frame 7.
int Sprite::sheetFrame() const { return sequences_[seq_].start + frame_ - 1; }

int Sprite::addListener(Listener fn) {
    const int id = nextId_++;
    listeners_.push_back(std::make_unique<Slot>(Slot{id, std::move(fn), true}));
    return id;
}

// During a dispatch the slot is only marked dead, because erasing it would destroy the function
// that may be running and shift the indexes emit walks by. The outermost emit sweeps it out
// afterwards.
void Sprite::removeListener(int id) {
    for (auto& s : listeners_)
        if (s->id == id) s->live = false;
    if (dispatchDepth_ == 0)
        std::erase_if(listeners_, [](const auto& s) { return !s->live; });
}

void Sprite::removeAllListeners() {
    for (auto& s : listeners_) s->live = false;
    if (dispatchDepth_ == 0) listeners_.clear();
}

void Sprite::emit(SpriteEvent::Phase phase) {
    const SpriteEvent ev{phase, this, frame_};
    // Listeners added now wait for the next event; the vector may grow meanwhile, so index.
    // A slot stays where it is on the heap until no dispatch runs, so it is called in place.
    const size_t n = listeners_.size();
    // A depth and not a flag, since a listener can cause another event; only the outermost
    // dispatch may erase.
    ++dispatchDepth_;
    for (size_t i = 0; i < n && i < listeners_.size(); ++i) {
        Slot* s = listeners_[i].get();
        if (s->live) s->fn(ev);
    }
    if (--dispatchDepth_ == 0) std::erase_if(listeners_, [](const auto& s) { return !s->live; });
}

void Sprite::advance(double ms) {
    if (!playing_ || timeScale <= 0 || ms <= 0) return;
    auto self = weak_from_this();  // a listener may drop the last reference but one
    elapsed_ += ms * timeScale;
    while (playing_) {
        // Looked up again on each round, because a listener may have switched the sequence.
        const SpriteSequence& s = sequences_[seq_];
        // A frame lasts at least 1 ms, so a sequence with no time still uses up the elapsed time
        // and the loop ends. With 1000 ms over 10 frames, a tick of 250 crosses two frames and
        // leaves 50 for the next tick.
        const double frameMs = std::max(s.time / s.count, 1.0);
        if (elapsed_ < frameMs) break;
        // Taken off before the event goes out, so a listener that rewinds the sprite keeps its
        // zero.
        elapsed_ -= frameMs;
        if (frame_ < s.count) {
            ++frame_;
            emit(SpriteEvent::Phase::Next);
        } else {
            ++pass_;
            // With loop 2, the first pass ends in Loop and the second in End; 0 or less never
            // reaches End.
            if (s.loop <= 0 || pass_ < s.loop) {
                frame_ = 1;
                emit(SpriteEvent::Phase::Loop);
            } else {
                playing_ = false;
                ended_ = true;
                elapsed_ = 0;
                emit(SpriteEvent::Phase::End);
            }
        }
        if (self.expired()) return;
    }
}

}  // namespace eng
