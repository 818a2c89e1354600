#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/Web.h"

namespace {

TEST(UrlEncode, KeepsUnreservedAndEscapesEverythingElse) {
    struct Case { std::string in, out; } cases[] = {
        {"", ""},
        {"AZaz09-_.~", "AZaz09-_.~"},
        {"a b", "a%20b"},
        {"a&b=c?d/e#f+g%", "a%26b%3Dc%3Fd%2Fe%23f%2Bg%25"},
        {"line\nbreak", "line%0Abreak"},
        {"\xE2\x80\x99", "%E2%80%99"},   // UTF-8 bytes one by one, upper-case hex
        {std::string("\0x", 2), "%00x"},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::urlEncode(c.in), c.out) << c.in;
}

TEST(Base64Encode, MatchesTheStandardVectors) {
    struct Case { std::string in, out; } cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"},
        {"\xFF\xFE\xFD", "//79"},   // the two last letters of the alphabet
        {std::string("\0\0", 2), "AAA="},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::base64Encode(c.in), c.out) << c.in;
    // Long input stays on one line.
    EXPECT_EQ(eng::base64Encode(std::string(100, 'x')).find('\n'), std::string::npos);
}

// A listening loopback socket; backlog 0 so that once one connection waits unaccepted the
// kernel drops further handshakes and a connect hangs until its timeout.
struct Listener {
    int fd = -1;
    int port = 0;
    explicit Listener(int backlog) {
        fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::listen(fd, backlog);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
    }
    ~Listener() { ::close(fd); }
};

int closedPort() {
    Listener l(1);
    return l.port;  // closed again when l goes
}

TEST(TcpConnect, AnswersWhetherTheHostTookTheConnection) {
    Listener open(8);
    EXPECT_TRUE(eng::tcpConnect("127.0.0.1", open.port, 2000));
    EXPECT_TRUE(eng::tcpConnect("localhost", open.port, 2000));
    EXPECT_FALSE(eng::tcpConnect("127.0.0.1", closedPort(), 2000));
    EXPECT_FALSE(eng::tcpConnect("127.0.0.1", 0, 2000));
    EXPECT_FALSE(eng::tcpConnect("", open.port, 2000));
    EXPECT_FALSE(eng::tcpConnect("no such host.invalid", 80, 2000));
}

TEST(TcpConnect, GivesUpAtItsTimeoutWhenTheHostNeverAnswers) {
    Listener full(0);
    // Fill the accept queue; these wait unaccepted.
    std::vector<int> fillers;
    for (int i = 0; i < 4; ++i) {
        int s = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(static_cast<uint16_t>(full.port));
        ::connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
        fillers.push_back(s);
    }
    ::usleep(50 * 1000);
    EXPECT_FALSE(eng::tcpConnect("127.0.0.1", full.port, 300));
    for (int s : fillers) ::close(s);
}

}  // namespace
