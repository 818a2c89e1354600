// First cut: every service does nothing yet, so the engine links.
#include <filesystem>
#include <map>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/services/Services.h"

namespace eng {

class AudioClip {
public:
    std::string path;
};

namespace {

class NullRecordingAudio : public RecordingAudio {
public:
    explicit NullRecordingAudio(const Files& files) : files_(files) {}
    AudioHandle loadSound(const std::string& path) override {
        if (!files_.exists(Base::Resource, path)) return nullptr;
        auto c = std::make_shared<AudioClip>();
        c->path = path;
        log_.push_back({"loadSound", path});
        return c;
    }
    AudioHandle loadStream(const std::string& path) override {
        if (!files_.exists(Base::Resource, path)) return nullptr;
        auto c = std::make_shared<AudioClip>();
        c->path = path;
        log_.push_back({"loadStream", path});
        return c;
    }
    int playEvent(const AudioHandle&) override { return 0; }
    int play(const AudioHandle&, const PlayOptions&) override { return 0; }
    int findFreeChannel() override { return 1; }
    void stop(int) override {}
    void setVolume(int, float) override {}
    void setPitch(int, float) override {}
    bool isChannelPlaying(int) const override { return false; }
    bool hasDevice() const override { return false; }
    void dispose(const AudioHandle&) override {}
    const std::vector<AudioLogEntry>& log() const override { return log_; }
    void clearLog() override { log_.clear(); }
    void finish(int) override {}
    size_t liveClips() const override { return 0; }

private:
    const Files& files_;
    std::vector<AudioLogEntry> log_;
};

class NullWeb : public Web {
public:
    void get(const std::string&, std::function<void(const WebReply&)> onReply, WebOptions) override {
        pending_.push_back(std::move(onReply));
    }
    void download(const std::string&, const std::string&, std::function<void(const WebReply&)> onDone,
                  WebOptions) override {
        pending_.push_back(std::move(onDone));
    }
    void pump() override {
        auto p = std::move(pending_);
        pending_.clear();
        WebReply r;
        r.isError = true;
        r.error = "network unavailable";
        for (auto& f : p)
            if (f) f(r);
    }
    size_t inFlight() const override { return pending_.size(); }

private:
    std::vector<std::function<void(const WebReply&)>> pending_;
};

class NullPopups : public WebPopups {
public:
    void show(float, float, float, float, const std::string& url, WebPopupOptions) override {
        open_ = true;
        url_ = url;
    }
    void hide() override { open_ = false; }
    bool isOpen() const override { return open_; }
    std::string currentUrl() const override { return url_; }
    bool takesTouch(float, float) const override { return false; }

private:
    bool open_ = false;
    std::string url_;
};

class NullAds : public Ads {
public:
    void init(const std::string&, const std::string&, std::function<void(const AdEvent&)>) override {}
    void setCurrentProvider(const std::string&) override {}
    void show(const std::string&, float, float) override {}
    void hide() override {}
    bool isShowing() const override { return false; }
    bool backKeyBlocked() const override { return false; }
    void setVideoFails(bool) override {}
    void emit(const AdEvent&) override {}
    const std::vector<std::string>& calls() const override { return calls_; }

private:
    std::vector<std::string> calls_;
};

class NullAnalytics : public Analytics {
public:
    void init(const std::string&) override {}
    void logEvent(const std::string&) override {}
};

}  // namespace

std::unique_ptr<Audio> makeAudio(bool, const Files& files) { return std::make_unique<NullRecordingAudio>(files); }
std::unique_ptr<Web> makeWeb(Engine&) { return std::make_unique<NullWeb>(); }
std::unique_ptr<WebPopups> makeWebPopups(Engine&) { return std::make_unique<NullPopups>(); }
std::unique_ptr<Ads> makeAds(Engine&) { return std::make_unique<NullAds>(); }
std::unique_ptr<Analytics> makeAnalytics(const Files&, Engine&) { return std::make_unique<NullAnalytics>(); }

}  // namespace eng
