/*
 * Copies and prints tables, converts texts and numbers, chains tweens and sends web requests one
 * at a time. The request queue and the online flag work together: safeRequest() appends,
 * runQueue() asks checkInetConnection() before it sends the head, and completeHead() removes the
 * head and starts the next. The flag is written by the probe's replies and by the blocking
 * connection test. Callbacks handed to the engine's web service and timer go through the guard of
 * one shared lifetime, which unload() resets before it clears the queue.
 */
#include "toolkit/tools/tools.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <numbers>
#include <random>
#include <set>

#include "engine/Engine.h"
#include "engine/Lifetime.h"
#include "engine/Timers.h"
#include "frame/BuildSettings.h"
#include "frame/Log.h"
#include "frame/Startup.h"
#include "toolkit/tools/Game.h"

namespace tools {

std::deque<Request> requests_to_run;
bool request_is_loading = false;

namespace {

struct ModuleState {
    bool loaded = false;
    std::optional<bool> online;
    // Reset at unload, so probe replies and timers of an ended run do nothing.
    eng::Lifetime life;
};

// A function-local static is built on first use, so callers do not depend on the order in which
// globals are initialised.
ModuleState& state() {
    static ModuleState s;
    return s;
}

std::string gameServer() { return BuildSetting("gameServer"); }

std::string probeUrl() {
    std::string base = gameServer();
    while (!base.empty() && base.back() == '/') base.pop_back();
    // The path brings its own leading slash, so the base must have lost its trailing ones or the
    // two would double.
    return base + kProbePath;
}

void probe() {
    // While an installed host is in its play state no probe is sent, and the online flag keeps its
    // last value.
    if (Game* host = Game::inst()) {
        auto current = host->currentStateName();
        if (current && *current == kHostPlayState) return;
    }
    if (!eng::Engine::exists()) return;
    eng::engine().web().get(probeUrl(), state().life.guard([](const eng::WebReply& reply) {
        // Only the error mark counts: any answer at all means the server was reached.
        state().online = !reply.isError;
    }));
}

// "http://host:port/path" or "host" -> host and port (80 unless the address gives one).
std::pair<std::string, int> hostAndPort(const std::string& address) {
    std::string rest = address;
    if (auto scheme = rest.find("://"); scheme != std::string::npos) rest = rest.substr(scheme + 3);
    if (auto slash = rest.find('/'); slash != std::string::npos) rest = rest.substr(0, slash);
    int port = 80;
    if (!rest.empty() && rest.front() == '[') {  // [v6 address]:port
        auto close = rest.find(']');
        if (close != std::string::npos) {
            // For "[a::b]:81" the bracket closes at 5, the digits start at 7, and the result is
            // "a::b" with port 81.
            if (close + 2 < rest.size() && rest[close + 1] == ':') port = std::atoi(rest.c_str() + close + 2);
            rest = rest.substr(1, close - 1);
        }
    } else if (auto colon = rest.rfind(':'); colon != std::string::npos && rest.find(':') == colon) {
        // Reached only with exactly one colon. An unbracketed name with several is taken as a bare
        // v6 address and stays whole, with port 80.
        port = std::atoi(rest.c_str() + colon + 1);
        rest = rest.substr(0, colon);
    }
    return {rest, port};
}

std::mt19937& generator() {
    static std::mt19937 fallback{std::random_device{}()};
    return eng::Engine::exists() ? eng::engine().rng() : fallback;
}

void completeHead(const eng::WebReply& reply);

// Sends the head if nothing is in flight. A head that cannot be sent is completed on the spot, and
// completeHead() calls back here, so a run of such requests drains in nested calls.
void runQueue() {
    if (request_is_loading || requests_to_run.empty()) return;
    request_is_loading = true;
    // A reference into the queue: completeHead() pops this element, so head must not be used after
    // that call.
    const Request& head = requests_to_run.front();
    if (!checkInetConnection() || head.url.empty() || !eng::Engine::exists()) {
        completeHead({});
        return;
    }
    if (head.ut != "GET") {
        print("safeRequest: the method \"" + head.ut + "\" is not supported, " + head.url + " not sent",
              PrintTypes::warning);
        eng::WebReply refused;
        refused.isError = true;
        refused.error = "method not supported: " + head.ut;
        completeHead(refused);
        return;
    }
    // The guard keeps a reply that arrives after unload() from popping the head of a newly filled
    // queue.
    auto done = state().life.guard([](const eng::WebReply& reply) { completeHead(reply); });
    if (head.fn) eng::engine().web().download(head.url, *head.fn, done, head.data);
    else eng::engine().web().get(head.url, done, head.data);
}

void completeHead(const eng::WebReply& reply) {
    if (requests_to_run.empty()) return;
    // The callback is moved out first because pop_front() destroys the request. The loading mark
    // is cleared before runQueue(), which would otherwise return at once and leave the queue
    // stuck.
    RequestDone cb = std::move(requests_to_run.front().cb);
    requests_to_run.pop_front();
    request_is_loading = false;
    // The next request starts before this one's callback runs.
    runQueue();
    if (cb) cb(reply);
}

// A negative count is raised to 0; cast to size_t it would ask for an enormous string.
std::string tabs(int n) { return std::string(size_t(std::max(n, 0)), '\t'); }
std::string spaces(int n) { return std::string(size_t(std::max(n, 0)), ' '); }

std::string tableAddress(const Value& t) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "table: %p", static_cast<const void*>(t.tablePtr()));
    return buf;
}

// The set is shared by the whole recursion. With indent 0 the parentheses of a nested table stand
// at column 4 and its keys at column 7.
void tablePrintInto(std::ostream& out, const Value& t, int indent, std::set<const Table*>& listed) {
    if (!t.isTable()) {
        out << t.toString() << '\n';
        return;
    }
    // The table itself is marked first, so a value that refers back to it prints as an address
    // instead of recursing without end.
    listed.insert(t.tableRef().get());
    for (const auto& [k, v] : t.items()) {
        out << spaces(indent);
        if (v.isTable() && !listed.count(v.tableRef().get())) {
            listed.insert(v.tableRef().get());
            out << "[" << k.toString() << "] => table\n";
            out << spaces(indent + 4) << "(\n";
            tablePrintInto(out, v, indent + 7, listed);
            out << spaces(indent + 4) << ")\n";
        } else {
            // A table met before shows by its address: the listing never walks into it twice.
            out << "[" << k.toString() << "] => " << (v.isTable() ? tableAddress(v) : v.toString()) << '\n';
        }
    }
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    // The search resumes behind the inserted text; otherwise turning LF into CR LF would find its
    // own LF again forever. The searched text must not be empty, or the loop does not end.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

}  // namespace

// ---- Module load ----

void load() {
    if (state().loaded || !eng::Engine::exists()) return;
    // Set only once an engine exists, so a load() refused for lack of one can be repeated later.
    state().loaded = true;
    probe();
    // Runs for the rest of the run; the guard ends it with the module.
    eng::engine().timers().performWithDelay(kProbePeriodMs, state().life.guard([] { probe(); }), 0);
    SetStartupHook(StartupHook::Shutdown, "tools", [] { unload(); });
}

void unload() {
    state().life.reset();
    state().loaded = false;
    state().online.reset();
    // Requests still waiting are dropped without their callbacks being called.
    requests_to_run.clear();
    request_is_loading = false;
}

bool isLoaded() { return state().loaded; }

std::optional<bool> onlineFlag() { return state().online; }

// ---- Tables ----

Value deepcopy(const Value& table, const Value& keepFunctions) {
    if (!table.isTable()) return table;
    Value copy = Value::table();
    for (const auto& [k, v] : table.items()) {
        if (v.isObject()) continue;
        if (v.isFunction() && !keepFunctions.isTrue()) continue;
        // Only values are copied, keys are used as they are. A nested table reached through two
        // keys becomes two separate copies.
        copy.set(k, v.isTable() ? deepcopy(v, keepFunctions) : v);
    }
    return copy;
}

void printtable(const Value& table, int indent, std::optional<int> maxDepth) {
    // With indent 1 and maxDepth 2, two levels are printed; the third is called with indent 3 and
    // returns, though its key line is already out. A table that contains itself needs maxDepth to
    // stop.
    if (maxDepth && *maxDepth < indent) return;
    if (!table.isTable()) {
        print(tabs(indent) + table.toString());
        return;
    }
    for (const auto& [k, v] : table.items()) {
        const std::string line = tabs(indent) + k.toString() + " = ";
        if (v.isObject()) {
            print(line + "object");
        } else if (v.isTable()) {
            print(line + " = ");
            printtable(v, indent + 1, maxDepth);
        } else {
            print(line + v.toString());
        }
    }
}

void table_print(const Value& table, int indent) {
    std::set<const Table*> listed;
    tablePrintInto(std::cout, table, indent, listed);
    std::cout.flush();
}

size_t TableSize(const Value& table) { return table.size(); }

// ---- Numbers, rectangles, texts, files ----

long random(long a, long b) {
    if (b > a) return std::uniform_int_distribution<long>(a, b)(generator());
    // No range to draw from: random(5, 2) gives 5, random(5, 0) gives 0.
    return b == 0 ? 0 : a;
}

bool isRectIntersect(const Rect& a, const Rect& b) {
    // Tests for a gap on either axis and negates it. This relies on left <= right and top <=
    // bottom in both rectangles.
    return !(b.left > a.right || b.right < a.left || b.top > a.bottom || b.bottom < a.top);
}

bool isFinite(double n) { return std::isfinite(n); }

Value xor_(const Value& a, const Value& b) {
    if (!a.truthy()) return b;
    return !b.truthy();
}

bool fileExist(const std::string& name, eng::Base folder) {
    if (!eng::Engine::exists()) return false;
    return eng::engine().files().readable(folder, name);
}

std::string url_decode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A. An incomplete or non-hex sequence such as
            // "%4" at the end is copied unchanged.
            out += char(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    // Done after decoding, so that line ends written as "%0D%0A" are joined too.
    replaceAll(out, "\r\n", "\n");
    return out;
}

std::optional<std::string> url_encode(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string s = *text;
    // Must precede the encoding, so that the added CR is encoded as well. A text that already has
    // CR LF becomes CR CR LF, which url_decode() turns back into CR LF.
    replaceAll(s, "\n", "\r\n");
    std::string out;
    out.reserve(s.size() * 3);
    // The byte must be unsigned: a negative char shifted right would index before kHex. Byte 0xE9
    // gives digits 14 and 9, "%E9".
    for (unsigned char c : s) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (plain) {
            out += char(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::pair<double, double> pollar2decart(double angleDeg, double radius) {
    const double a = angleDeg * std::numbers::pi / 180.0;
    return {radius * std::cos(a), radius * std::sin(a)};
}

std::optional<std::vector<std::string>> explode(const std::string& separator, const std::string& text) {
    // An empty separator matches everywhere without moving forward, so the loop would not end.
    if (separator.empty()) return std::nullopt;
    std::vector<std::string> pieces;
    size_t from = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        pieces.push_back(text.substr(from, at - from));
        from = at + separator.size();
    }
    // The rest is added even when empty: "a," gives "a" and "". A text without the separator comes
    // back as one piece.
    pieces.push_back(text.substr(from));
    return pieces;
}

// ---- Tween chain ----

namespace detail {

namespace {
// The state of one running chain, kept alive by the completion hook of the current tween. The
// object is held weakly, so the chain itself does not prolong its life.
struct Chain {
    std::weak_ptr<eng::DisplayObject> object;
    std::vector<TweenStep> steps;
    TweenDone done;
    std::function<bool()> acceptsInput;
    std::function<void(eng::TweenId)> keep;
};

void startStep(const std::shared_ptr<Chain>& chain, size_t i) {
    auto obj = chain->object.lock();
    // If the object or the engine is gone between steps, the chain ends here and done is not
    // called.
    if (!obj || !eng::Engine::exists()) return;
    // Copies just the tween part of the step, so setting onComplete below leaves the stored step
    // untouched.
    eng::TweenParams params = chain->steps[i];
    if (i + 1 < chain->steps.size()) {
        params.onComplete = [chain, i] { startStep(chain, i + 1); };
    } else {
        params.onComplete = [chain] {
            if (!chain->done) return;
            const bool noArgument = chain->steps.front().forceEnableInput ||
                                    (chain->acceptsInput && chain->acceptsInput());
            chain->done(noArgument ? nullptr : chain->object.lock());
        };
    }
    const eng::TweenId id = eng::engine().tweens().to(obj, std::move(params));
    if (chain->keep) chain->keep(id);
}
}  // namespace

void runTweenSteps(eng::DisplayPtr object, std::vector<TweenStep> steps, TweenDone done,
                   std::function<bool()> acceptsInput, std::function<void(eng::TweenId)> keep) {
    if (!object) return;
    if (steps.empty()) {
        print("transitionsQueue: no steps to play", PrintTypes::warning);
        return;
    }
    auto chain = std::make_shared<Chain>(
        Chain{object, std::move(steps), std::move(done), std::move(acceptsInput), std::move(keep)});
    startStep(chain, 0);
}

}  // namespace detail

void transitionsQueue(const eng::DisplayPtr& target, std::vector<TweenStep> steps, TweenDone done) {
    // A plain display object passes no input test, so only forceEnableInput on the first step
    // withholds the object from done.
    detail::runTweenSteps(target, std::move(steps), std::move(done), {}, {});
}

// ---- Request queue and connectivity ----

void safeRequest(const std::string& url, const std::string& method, RequestDone callback,
                 eng::WebOptions params, std::optional<std::string> fileName) {
    if (!callback) {
        print("safeRequest: no callback for " + url + ", not queued", PrintTypes::warning);
        return;
    }
    // Safe to reach from inside a request callback: the finished request is already off the queue,
    // and the new one joins the end.
    requests_to_run.push_back({url, method, std::move(callback), params, std::move(fileName)});
    runQueue();
}

bool checkInetConnection() {
    // The test below sets the flag, so it blocks once; a failed result is then answered from here
    // until a probe reply or forced test replaces it.
    if (state().online) return *state().online;
    return checkInetConnectionImmediatelly(gameServer(), true);
}

bool checkInetConnectionImmediatelly(const std::string& host, bool force) {
    if (state().online && !force) return *state().online;
    const auto [name, port] = hostAndPort(host.empty() ? gameServer() : host);
    const bool reached = eng::tcpConnect(name, port, kConnectTimeoutMs);
    state().online = reached;
    return reached;
}

}  // namespace tools
