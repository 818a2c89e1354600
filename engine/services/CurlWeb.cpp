/*
 * Runs HTTP requests on one libcurl multi handle, driven from pump or settle without threads of
 * its own. A request becomes a Transfer in active_; advance lets libcurl work, turns each ended
 * transfer into a WebReply through finish and queues it with its callback. Requests that fail
 * before starting wait in ready_. Callbacks run only from pump, which in Lockstep mode delivers
 * just what settle has gathered.
 */
#include "engine/services/CurlWeb.h"

#include <curl/curl.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <mutex>

#include "engine/Files.h"

namespace eng {

// Everything one request owns. It stays at a fixed heap address, because libcurl keeps raw
// pointers to it and to its error buffer.
struct CurlWeb::Transfer {
    CURL* easy = nullptr;
    Callback cb;
    std::string url;
    std::string body;
    size_t maxBytes = 0;
    size_t received = 0;
    bool tooLarge = false;
    bool writeFailed = false;
    // Downloads only.
    std::FILE* file = nullptr;
    std::string tempPath, finalPath;
    char errbuf[CURL_ERROR_SIZE] = {};

    // Cleans up whatever is left, whether the transfer ended or was abandoned. finish clears
    // tempPath after the rename, so a stored download is not touched here.
    ~Transfer() {
        if (!tempPath.empty()) std::remove(tempPath.c_str());
        if (file) std::fclose(file);
        if (easy) curl_easy_cleanup(easy);
    }
};

namespace {

size_t onBody(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<CurlWeb::Transfer*>(user);
    size_t bytes = size * n;
    // Checked before the bytes are kept, so neither the body nor the file grows past maxBytes.
    // With a limit of 100 and 90 received, a block of 20 is dropped whole.
    if (t->received + bytes > t->maxBytes) {
        t->tooLarge = true;
        return 0;  // aborts the transfer
    }
    t->received += bytes;
    if (t->file) {
        if (std::fwrite(data, 1, bytes, t->file) != bytes) {
            t->writeFailed = true;
            return 0;
        }
    } else {
        t->body.append(data, bytes);
    }
    return bytes;
}

}  // namespace

CurlWeb::CurlWeb(const Files& files, Delivery delivery) : files_(files), delivery_(delivery) {
    static std::once_flag once;
    // The global setup is for the whole process, so further CurlWeb objects must not repeat it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
}

CurlWeb::~CurlWeb() {
    auto* multi = static_cast<CURLM*>(multi_);
    // Handles leave the multi handle before the transfers clean them up, and the multi handle
    // itself goes last.
    for (auto& t : active_) curl_multi_remove_handle(multi, t->easy);
    active_.clear();  // closes and removes temporary files
    curl_multi_cleanup(multi);
}

// Returns null when the request could not start; the callback is then already queued with an
// error, so the caller must not report again. Otherwise the pointer is borrowed from active_.
CurlWeb::Transfer* CurlWeb::start(const std::string& url, Callback cb, const WebOptions& opts) {
    auto t = std::make_unique<Transfer>();
    t->easy = curl_easy_init();
    if (!t->easy) {
        fail(std::move(cb), "cannot start a request");
        return nullptr;
    }
    t->cb = std::move(cb);
    t->url = url;
    t->maxBytes = opts.maxBytes;
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, opts.followRedirects ? 1L : 0L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, opts.connectTimeoutMs);
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, opts.totalTimeoutMs);
    // Stops early when the server announces its length; onBody enforces the same limit when it
    // does not.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(opts.maxBytes));
    // Keeps libcurl from using signals for timeouts, which would affect the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Pomvale/1.0");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errbuf);
    // Lets advance get from a finished easy handle back to its Transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
        fail(std::move(t->cb), "cannot start a request");
        return nullptr;
    }
    active_.push_back(std::move(t));
    return active_.back().get();
}

// Queues the error instead of calling back at once, so a callback never runs inside get or
// download.
void CurlWeb::fail(Callback cb, std::string why) {
    WebReply r;
    r.isError = true;
    r.error = std::move(why);
    ready_.emplace_back(std::move(cb), std::move(r));
}

void CurlWeb::get(const std::string& url, Callback onReply, WebOptions opts) {
    start(url, std::move(onReply), opts);
}

void CurlWeb::download(const std::string& url, const std::string& documentsName, Callback onDone,
                       WebOptions opts) {
    auto finalPath = files_.pathFor(Base::Documents, documentsName);
    if (!finalPath) {
        fail(std::move(onDone), "refused file name: " + documentsName);
        return;
    }
    // A temporary file of its own beside the final one, so the final rename is atomic and a
    // crash leaves a file that the next start removes.
    auto temp = files_.makeTemporary(documentsName);
    // On success the stream owns the descriptor, and fclose closes both.
    std::FILE* f = temp ? ::fdopen(temp->fd, "wb") : nullptr;
    if (!f) {
        if (temp) {
            ::unlink(temp->path.c_str());
            ::close(temp->fd);
        }
        fail(std::move(onDone), "cannot write " + documentsName);
        return;
    }
    // No bytes can arrive before the file is set below, because data moves only when advance calls
    // curl_multi_perform.
    Transfer* t = start(url, std::move(onDone), opts);
    if (!t) {
        // The transfer never got the file, so it is removed and closed here.
        std::remove(temp->path.c_str());
        std::fclose(f);
        return;
    }
    t->file = f;
    t->tempPath = temp->path;
    t->finalPath = *finalPath;
}

WebReply CurlWeb::finish(Transfer& t, int code) {
    WebReply r;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    if (code == CURLE_OK) {
        char* loc = nullptr;
        if (curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &loc) == CURLE_OK && loc) r.location = loc;
    }
    // The flags are tested before the code: when onBody aborts, libcurl reports only a general
    // write error, which would hide the real reason.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        r.isError = true;
        r.error = "answer larger than " + std::to_string(t.maxBytes) + " bytes";
    } else if (t.writeFailed) {
        r.isError = true;
        r.error = "cannot write the downloaded file";
    } else if (code != CURLE_OK) {
        r.isError = true;
        r.error = t.errbuf[0] ? t.errbuf : curl_easy_strerror(static_cast<CURLcode>(code));
        r.unreachable = code == CURLE_COULDNT_CONNECT || code == CURLE_COULDNT_RESOLVE_HOST ||
                        code == CURLE_COULDNT_RESOLVE_PROXY;
    }
    if (t.file) {
        // Only a 2xx answer is stored. For a plain get, a 404 is not an error: it comes back with
        // its status and body.
        bool ok = !r.isError && r.status >= 200 && r.status < 300;
        if (!r.isError && !ok) {
            r.isError = true;
            r.error = "HTTP status " + std::to_string(r.status);
        }
        // Pushes out buffered bytes before the rename, so a full disk shows up as a failure rather
        // than as a cut file under the final name.
        ok = ok && std::fflush(t.file) == 0;
        if (ok) {
            // Renamed while still open, so its lock covers it until it has its final name.
            std::error_code ec;
            std::filesystem::rename(t.tempPath, t.finalPath, ec);
            if (ec) {
                r.isError = true;
                r.error = "cannot store the downloaded file: " + ec.message();
            } else {
                t.tempPath.clear();  // nothing left to remove
            }
        } else if (!r.isError) {
            r.isError = true;
            r.error = "cannot write the downloaded file";
        }
        // Still set only when the file was not stored, so an older file under the final name stays
        // as it was.
        if (!t.tempPath.empty()) std::remove(t.tempPath.c_str());
        t.tempPath.clear();
        std::fclose(t.file);
        t.file = nullptr;
    } else if (!r.isError) {
        r.body = std::move(t.body);  // a part of an answer is no answer
    }
    return r;
}

void CurlWeb::advance(std::vector<std::pair<Callback, WebReply>>& done) {
    if (active_.empty()) return;
    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    // Does what can be done now and returns without waiting.
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        // The transfer and the result are read first, because the message is no longer valid once
        // its handle is removed.
        int code = msg->data.result;
        curl_multi_remove_handle(multi, msg->easy_handle);
        for (auto it = active_.begin(); it != active_.end(); ++it) {
            if (it->get() != t) continue;
            WebReply r = finish(*t, code);
            // The callback is moved out before the erase destroys the transfer that holds it.
            done.emplace_back(std::move(t->cb), std::move(r));
            active_.erase(it);
            break;
        }
    }
}

void CurlWeb::pump() {
    std::vector<std::pair<Callback, WebReply>> done;
    if (delivery_ == Delivery::Lockstep) {
        // Taken into a local list, so requests made by the callbacks cannot change the list being
        // walked.
        done = std::move(settled_);
        settled_.clear();
    } else {
        done = std::move(ready_);
        ready_.clear();
        advance(done);
    }
    // Callbacks last: they may start new requests.
    for (auto& [cb, reply] : done)
        if (cb) cb(reply);
}

void CurlWeb::settle() {
    // Requests that failed to start are moved first, so their replies come ahead of those
    // finishing below.
    for (auto& r : ready_) settled_.push_back(std::move(r));
    ready_.clear();
    // Every transfer has a total time limit, so this ends.
    while (true) {
        advance(settled_);
        if (active_.empty()) break;
        // Sleeps until a socket is active or 100 ms have passed, instead of spinning.
        curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, 100, nullptr);
    }
}

// Includes replies that are finished but not yet delivered, so zero means no callback is still
// waiting in a queue.
size_t CurlWeb::inFlight() const { return active_.size() + ready_.size() + settled_.size(); }

}  // namespace eng
