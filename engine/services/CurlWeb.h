#pragma once
// Web requests over libcurl's multi interface, driven from pump() on the frame loop:
// nothing here blocks and no thread of ours touches game state. Name resolution runs in
// curl's own resolver threads.
#include <memory>
#include <vector>

#include "engine/Web.h"

namespace eng {

class Files;

class CurlWeb : public Web {
public:
    explicit CurlWeb(const Files& files);
    ~CurlWeb() override;
    CurlWeb(const CurlWeb&) = delete;
    CurlWeb& operator=(const CurlWeb&) = delete;

    void get(const std::string& url, std::function<void(const WebReply&)> onReply, WebOptions opts = {}) override;
    void download(const std::string& url, const std::string& documentsName,
                  std::function<void(const WebReply&)> onDone, WebOptions opts = {}) override;
    void pump() override;
    size_t inFlight() const override;

    struct Transfer;  // one request under way; defined in the .cpp

private:
    using Callback = std::function<void(const WebReply&)>;
    Transfer* start(const std::string& url, Callback cb, const WebOptions& opts);
    void fail(Callback cb, std::string why);
    WebReply finish(Transfer& t, int curlCode);

    const Files& files_;
    void* multi_ = nullptr;  // CURLM*, kept out of the header
    std::vector<std::unique_ptr<Transfer>> active_;
    std::vector<std::pair<Callback, WebReply>> ready_;  // failed before they started
};

}  // namespace eng
