#pragma once
// The toolkit's utility module `tools`: table copies and listings, small number and text
// helpers, a chain of tweens, a one-at-a-time web request queue and the connectivity probe.
//
// Loading the module (load(), done once at start-up through the advert manager) starts the
// probe: a GET of "/check.php" on the game server (the build setting "gameServer") at once
// and then every 15 s, whose reply only sets the online flag. Nothing in the game reads the
// flag; it is there for the toolkit's request queue.
#include <cstddef>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Display.h"
#include "engine/Files.h"
#include "engine/Tweens.h"
#include "engine/Web.h"
#include "frame/Value.h"

namespace tools {

inline constexpr double huge = std::numeric_limits<double>::infinity();

// The probe's period, its path on the game server, and the host state it keeps quiet in.
inline constexpr double kProbePeriodMs = 15000;
inline constexpr const char* kProbePath = "/check.php";
inline constexpr const char* kHostPlayState = "states.game_state_play.game_state_play";
// Bound of the direct connection test, which blocks the loop while it runs.
inline constexpr int kConnectTimeoutMs = 1500;

// ---- Module load -------------------------------------------------------------------------

// Loads the module on the current engine: the first probe goes out at once and a repeating
// timer sends one every 15 s for the rest of the run. A second load on the same run does
// nothing. The game's shut-down unloads it.
void load();
// Drops the module's state (flag, queue, probe): replies and timers of the old run do nothing.
void unload();
bool isLoaded();
// The online flag: nothing until the first probe reply or connection test.
std::optional<bool> onlineFlag();

// ---- Tables ------------------------------------------------------------------------------

// A new plain table: nested tables copied the same way, scalars as they are, toolkit objects
// left out, functions left out unless keepFunctions is exactly true (then shared). Nil and
// other non-tables come back unchanged. The table must not contain itself.
Value deepcopy(const Value& table, const Value& keepFunctions = {});
// The listing of printtable, one log line per key; nothing when maxDepth is below indent.
void printtable(const Value& table, int indent = 1, std::optional<int> maxDepth = {});
// The "[key] => value" listing on the standard output; every table is listed once.
void table_print(const Value& table, int indent = 0);
// The number of keys.
size_t TableSize(const Value& table);

// ---- Numbers, rectangles, texts, files ----------------------------------------------------

// A whole number from a to b inclusive when b > a; otherwise 0 when b is 0, else a.
long random(long a, long b);

struct Rect {
    double left = 0, right = 0, top = 0, bottom = 0;
};
// Rectangles that only touch overlap.
bool isRectIntersect(const Rect& a, const Rect& b);
// False for infinities and NaN.
bool isFinite(double n);
// `xor` of the toolkit (a reserved word here): b when a is falsy, true when only a is
// truthy, false when both are.
Value xor_(const Value& a, const Value& b);
// Whether a file of the folder can be opened for reading; false for a name the folder refuses.
bool fileExist(const std::string& name, eng::Base folder = eng::Base::Documents);

// "+" to space, "%XX" to its byte, then CR LF to LF.
std::string url_decode(const std::string& text);
// LF to CR LF, every byte but ASCII letters, digits and space to "%XX", then space to "+".
// Nothing stays nothing.
std::optional<std::string> url_encode(const std::optional<std::string>& text);
// x = r cos(angle), y = r sin(angle); the angle in degrees, clockwise on the y-down screen.
std::pair<double, double> pollar2decart(double angleDeg, double radius);
// The pieces between plain occurrences of the separator, empty pieces kept; nothing for an
// empty separator.
std::optional<std::vector<std::string>> explode(const std::string& separator, const std::string& text);

// ---- Tween chain --------------------------------------------------------------------------

struct TweenStep : eng::TweenParams {
    // On the first step: the done callback is called without the object.
    bool forceEnableInput = false;
};
// Called with the display object, or with nullptr ("no argument") when the target is a
// control that accepts input or the first step forces it.
using TweenDone = std::function<void(const eng::DisplayPtr&)>;

namespace detail {
void runTweenSteps(eng::DisplayPtr object, std::vector<TweenStep> steps, TweenDone done,
                   std::function<bool()> acceptsInput, std::function<void(eng::TweenId)> keep);
}

// Plays the steps one after another on the object; the steps' own completion hooks are
// replaced. An empty list does nothing.
void transitionsQueue(const eng::DisplayPtr& target, std::vector<TweenStep> steps, TweenDone done = {});

// The same on a control (toolkit/gui/Control.h): the tweens run on its display group and each one
// started is kept in its `trans`.
template <class C>
    requires requires(C& c) {
        c.display_group;
        c.trans;
        c.inputAccept;
    }
void transitionsQueue(const std::shared_ptr<C>& control, std::vector<TweenStep> steps, TweenDone done = {}) {
    if (!control) return;
    std::weak_ptr<C> weak = control;
    detail::runTweenSteps(
        control->display_group, std::move(steps), std::move(done),
        [weak] {
            auto c = weak.lock();
            return c && c->inputAccept;
        },
        [weak](eng::TweenId id) {
            if (auto c = weak.lock()) c->trans = id;
        });
}

// ---- Request queue and connectivity -------------------------------------------------------

using RequestDone = std::function<void(const eng::WebReply&)>;

struct Request {
    std::string url;
    std::string ut;  // HTTP method; the web service sends GET only
    RequestDone cb;
    eng::WebOptions data;
    std::optional<std::string> fn;  // download into this documents file
};

// The queue, head first; the head is in flight while request_is_loading.
extern std::deque<Request> requests_to_run;
extern bool request_is_loading;

// Queues a request (or a download into `fileName`) and runs the queue: one request at a time,
// in the order of the calls. Offline, or without a URL, a request completes at once with a
// reply that reports no error. The callback runs after the next request has started.
void safeRequest(const std::string& url, const std::string& method, RequestDone callback,
                 eng::WebOptions params = {}, std::optional<std::string> fileName = {});

// The online flag when set; otherwise a forced connection test of the game server.
bool checkInetConnection();
// When the flag is unset or force is true: a blocking TCP connection (bounded by
// kConnectTimeoutMs) to the host, which sets the flag. Otherwise the flag, whatever host is
// named. The host defaults to the game server; an address with a port connects there, a
// bare host name to port 80.
bool checkInetConnectionImmediatelly(const std::string& host = {}, bool force = false);

}  // namespace tools
