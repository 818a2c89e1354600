// urlEncode, base64Encode and tcpConnect (declared in engine/Web.h).
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

#include "engine/Web.h"

namespace eng {

// Percent-encodes each byte outside the unreserved set, so a multi-byte UTF-8 character goes out
// byte by byte: "a é" becomes "a%20%C3%A9". Slashes and ampersands are encoded too, so it takes
// one value at a time, not a whole URL.
std::string urlEncode(const std::string& value) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() * 3);
    // The unsigned type matters: as a signed char, byte 0xC3 would be negative and c >> 4 would
    // index before the start of kHex.
    for (unsigned char c : value) {
        bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                          c == '-' || c == '_' || c == '.' || c == '~';
        if (unreserved) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Packs three bytes into 24 bits and emits four 6-bit digits, highest first; a shorter tail is
// padded with '='. "Hi" gives n = 0x486900, digits 18, 6 and 36, so "SGk=". Empty input gives an
// empty string.
std::string base64Encode(const std::string& bytes) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs shorter than two
    // bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        unsigned n = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8 | (unsigned char)bytes[i + 2];
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += kAlphabet[n >> 6 & 63];
        out += kAlphabet[n & 63];
    }
    size_t rest = bytes.size() - i;
    if (rest == 1) {
        unsigned n = (unsigned char)bytes[i] << 16;
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += "==";
    } else if (rest == 2) {
        unsigned n = (unsigned char)bytes[i] << 16 | (unsigned char)bytes[i + 1] << 8;
        out += kAlphabet[n >> 18 & 63];
        out += kAlphabet[n >> 12 & 63];
        out += kAlphabet[n >> 6 & 63];
        out += '=';
    }
    return out;
}

namespace {

// One non-blocking connect, waited for until the deadline.
bool connectOne(const addrinfo& ai, std::chrono::steady_clock::time_point deadline) {
    // Non-blocking, so connect returns at once and the waiting is done by poll, which can be
    // limited.
    int fd = ::socket(ai.ai_family, ai.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, ai.ai_protocol);
    if (fd < 0) return false;
    bool ok = false;
    if (::connect(fd, ai.ai_addr, ai.ai_addrlen) == 0) {
        ok = true;
    } else if (errno == EINPROGRESS) {
        for (;;) {
            // Worked out anew on each pass, so a wait interrupted by a signal goes on with the
            // time that is left.
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            // Less than a millisecond left rounds to 0 and ends the wait; a negative value would
            // make poll wait without limit.
            if (left.count() <= 0) break;
            pollfd p{fd, POLLOUT, 0};
            int r = ::poll(&p, 1, static_cast<int>(left.count()));
            if (r < 0 && errno == EINTR) continue;
            if (r > 0) {
                int err = 0;
                socklen_t len = sizeof err;
                // POLLOUT only tells that the attempt has ended. A refused connection wakes poll
                // as well, and SO_ERROR holds the outcome.
                ok = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0;
            }
            break;
        }
    }
    ::close(fd);
    return ok;
}

}  // namespace

// Tells whether a TCP connection can be made; the socket is closed again either way. The resolved
// addresses are tried in the resolver's order until one answers, all against one deadline, so more
// addresses do not mean a longer wait.
bool tcpConnect(const std::string& host, int port, int timeoutMs) {
    if (host.empty() || port <= 0 || port > 65535) return false;
    // A timeout of zero or less puts the deadline at now, and the loop below ends before its first
    // attempt.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs > 0 ? timeoutMs : 0);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* list = nullptr;
    // Name resolution is the system's and not bounded by the timeout; the connect is.
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &list) != 0) return false;
    bool ok = false;
    for (addrinfo* ai = list; ai && !ok; ai = ai->ai_next) {
        if (std::chrono::steady_clock::now() >= deadline) break;
        ok = connectOne(*ai, deadline);
    }
    ::freeaddrinfo(list);
    return ok;
}

}  // namespace eng
