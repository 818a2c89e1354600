#pragma once
// Web requests over libcurl's multi interface, driven from pump() on the frame loop:
// nothing here blocks (but settle) and no thread of ours touches game state. Name
// resolution runs in curl's own resolver threads.
#include <memory>
#include <vector>

#include "engine/Web.h"

namespace eng {

class Files;

class CurlWeb : public Web {
public:
    // Live: each pump delivers whatever has finished meanwhile (a window's real clock).
    // Lockstep: transfers move on only in settle, and pump delivers what it finished.
    enum class Delivery { Live, Lockstep };
    explicit CurlWeb(const Files& files, Delivery delivery = Delivery::Live);
    ~CurlWeb() override;
    CurlWeb(const CurlWeb&) = delete;
    CurlWeb& operator=(const CurlWeb&) = delete;

    void get(const std::string& url, std::function<void(const WebReply&)> onReply, WebOptions opts = {}) override;
    void download(const std::string& url, const std::string& documentsName,
                  std::function<void(const WebReply&)> onDone, WebOptions opts = {}) override;
    void pump() override;
    void settle() override;
    size_t inFlight() const override;

    struct Transfer;  // one request under way; defined in the .cpp

private:
    using Callback = std::function<void(const WebReply&)>;
    Transfer* start(const std::string& url, Callback cb, const WebOptions& opts);
    void fail(Callback cb, std::string why);
    WebReply finish(Transfer& t, int curlCode);
    // Runs the transfers once without waiting and moves the ended ones to `done`.
    void advance(std::vector<std::pair<Callback, WebReply>>& done);

    const Files& files_;
    void* multi_ = nullptr;  // CURLM*, kept out of the header
    std::vector<std::unique_ptr<Transfer>> active_;
    std::vector<std::pair<Callback, WebReply>> ready_;  // failed before they started
    std::vector<std::pair<Callback, WebReply>> settled_;  // ended in settle, for the next pump
    Delivery delivery_;
};

}  // namespace eng
