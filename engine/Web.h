#pragma once
// HTTP requests that never block the frame loop; replies arrive on it.
#include <functional>
#include <string>

namespace eng {

struct WebReply {
    bool isError = false;
    long status = 0;
    std::string body;
    std::string error;   // why it failed, when isError
    // No server answered at the address (nobody listens, no such host): how a build without
    // a server runs, not a server's fault.
    bool unreachable = false;
    std::string location;  // the Location header of a redirect that was not followed
};

struct WebOptions {
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    size_t maxBytes = 1 << 20;   // larger answers are a failure
    // Off: a redirect comes back as its 3xx reply with `location` set (the web popup
    // follows redirects itself, so its address hook sees each one).
    bool followRedirects = true;
};

class Web {
public:
    virtual ~Web() = default;
    // Returns at once; the reply callback runs on the frame loop.
    virtual void get(const std::string& url, std::function<void(const WebReply&)> onReply,
                     WebOptions opts = {}) = 0;
    // Downloads into a file of the documents folder through a temporary file renamed only on success.
    virtual void download(const std::string& url, const std::string& documentsName,
                          std::function<void(const WebReply&)> onDone, WebOptions opts = {}) = 0;
    // Moves finished transfers' callbacks onto the loop. Called by the engine every frame.
    virtual void pump() = 0;
    // For the fake clock, where a frame takes no real time: blocks until every transfer in
    // flight has ended (each within its own limits), so that a reply lands in the same frame
    // in every run. A service made for the fake clock then delivers at its next pump only
    // what its last settle finished. Called by the headless engine before each frame.
    virtual void settle() = 0;
    virtual size_t inFlight() const = 0;
};

// Percent-encodes one query value (RFC 3986 unreserved characters stay).
std::string urlEncode(const std::string& value);
std::string base64Encode(const std::string& bytes);
// A blocking TCP connect with a bounded timeout: true when the host answered.
bool tcpConnect(const std::string& host, int port, int timeoutMs);

}  // namespace eng
