#pragma once
// Sprite sheets and frame-sequence sprites.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Display.h"

namespace eng {

// One trimmed frame: the trimmed rectangle on the sheet (x, y, width, height), drawn at
// (sourceX, sourceY) inside an untrimmed box of sourceWidth by sourceHeight. Pixels.
struct SheetFrame {
    int x = 0, y = 0, width = 0, height = 0;
    int sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0;
};

class SpriteSheet {
public:
    SpriteSheet(std::shared_ptr<Texture> tex, std::vector<SheetFrame> frames, int sheetW, int sheetH);
    const std::shared_ptr<Texture>& texture() const { return tex_; }
    const std::vector<SheetFrame>& frames() const { return frames_; }
    int sheetWidth() const { return sheetW_; }
    int sheetHeight() const { return sheetH_; }

private:
    std::shared_ptr<Texture> tex_;
    std::vector<SheetFrame> frames_;
    int sheetW_, sheetH_;
};

struct SpriteSequence {
    std::string name;
    int start = 1;       // first frame of the sheet, counting from 1
    int count = 1;
    double time = 1000;  // ms of one pass
    int loop = 0;        // passes; 0 repeats without end
};

struct SpriteEvent {
    enum class Phase { Next, Loop, End };
    Phase phase;
    class Sprite* sprite;
    int frame;           // current frame within the sequence, from 1
    const char* phaseName() const { return phase == Phase::Next ? "next" : phase == Phase::Loop ? "loop" : "end"; }
};

// The box of the current frame, centred on the local origin, is the sprite's local box.
// A sprite advances by the engine's frame step (after tweens, before drawing) and sends its
// events from there: "next" for every frame crossed, even several in one tick, then "loop"
// when a pass ends and another begins (the sprite is then back on frame 1; no "next" is
// sent for that frame), or "end" when the last pass ends and it stops on its last frame.
// play() after the end starts the sequence again from its first frame.
class Sprite : public DisplayObject {
public:
    using Listener = std::function<void(const SpriteEvent&)>;

    Sprite(std::shared_ptr<SpriteSheet> sheet, std::vector<SpriteSequence> sequences);
    ~Sprite() override;
    Bounds localBounds() const override;

    // Selects a sequence by name and rewinds to its first frame; it does not start playing.
    // An unknown name keeps the current sequence and answers false.
    bool setSequence(const std::string& name);
    void play();
    void pause();
    bool isPlaying() const { return playing_; }
    float timeScale = 1;  // 0: stands still

    const std::string& sequence() const;
    int frame() const { return frame_; }       // within the sequence, from 1
    int numFrames() const;                     // of the current sequence
    void setFrame(int frameInSequence);
    int sheetFrame() const;                    // frame of the sheet being shown, from 1
    const std::vector<SpriteSequence>& sequences() const { return sequences_; }
    const std::shared_ptr<SpriteSheet>& sheet() const { return sheet_; }

    // A listener may add or remove listeners and remove the sprite; removing a listener
    // during dispatch takes effect at once (it is not called again).
    int addListener(Listener fn);
    void removeListener(int id);
    void removeAllListeners();

    // Called by the engine once per frame with the elapsed milliseconds.
    void advance(double ms);

private:
    friend class Engine;
    void emit(SpriteEvent::Phase phase);
    struct Slot { int id; Listener fn; bool live; };
    std::shared_ptr<SpriteSheet> sheet_;
    std::vector<SpriteSequence> sequences_;
    size_t seq_ = 0;
    int frame_ = 1;
    int pass_ = 0;
    double elapsed_ = 0;
    bool playing_ = false;
    bool ended_ = false;
    std::vector<std::unique_ptr<Slot>> listeners_;
    int nextId_ = 1;
    int dispatchDepth_ = 0;
    size_t engineSlot_ = 0;  // where the engine keeps it, for removal without a search
};

using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace eng
