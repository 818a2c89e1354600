#include "online/HighScoresManager.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <random>

#include "engine/Engine.h"
#include "engine/Web.h"
#include "engine/WebPopups.h"
#include "frame/BuildSettings.h"
#include "frame/GamePageLook.h"
#include "frame/Globals.h"
#include "frame/Log.h"
#include "frame/SavedText.h"

namespace HighScoresManager {

namespace {

constexpr const char* kPositionMarker = "!position!=";
constexpr const char* kOkMarker = "!ok!";
constexpr const char* kPageOk = "ostrel:ok";
constexpr const char* kPageError = "ostrel:error";
constexpr double kPageOkReportMs = 100;

// The server's answers are a marker and a number: anything large is not one of them, and
// one that has not come in 10 s is not worth the player's wait on "Connecting".
eng::WebOptions answerOptions() {
    eng::WebOptions o;
    o.maxBytes = 64 * 1024;
    o.totalTimeoutMs = kAnswerTimeoutMs;
    o.connectTimeoutMs = std::min(o.connectTimeoutMs, kAnswerTimeoutMs);
    return o;
}

// A reply that is no answer of the server's: a transport error, or an error page (whose
// text might even hold a marker).
std::optional<std::string> failureOf(const eng::WebReply& reply) {
    if (reply.isError) return reply.error;
    if (reply.status < 200 || reply.status >= 300) return "HTTP status " + std::to_string(reply.status);
    return std::nullopt;
}

// Asks the score server on behalf of a screen's visit. A reply after the visit has ended is
// dropped; a failed request goes to `failed` with what went wrong and whether no server
// answered at all, an answer to `answered`.
template <class Failed, class Answered>
void askServer(const std::string& url, IScoreScreen& screen, Failed failed, Answered answered) {
    IScoreScreen* target = &screen;
    eng::engine().web().get(
        url,
        [visit = screen.scoreVisit(), target, failed, answered](const eng::WebReply& reply) {
            if (visit.expired()) return;
            if (auto failure = failureOf(reply)) failed(*target, *failure, reply.unreachable);
            else answered(*target, reply.body);
        },
        answerOptions());
}

std::string difficultyPair() {
    return MainSettings["EasyMode"].asBool(false) ? "&difficulty=easy" : "&difficulty=normal";
}

std::string pair(const char* key, const std::string& value) { return std::string("&") + key + "=" + eng::urlEncode(value); }

double sumOf(const Value& sums, const char* category, const char* field) {
    return sums[category][field].asNumber(0);
}

}  // namespace

std::string PlainNumber(double n) {
    if (std::isfinite(n) && std::floor(n) == n && std::fabs(n) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", n);
        std::string s = buf;
        return s == "-0" ? "0" : s;
    }
    return numberToString(n);
}

std::string MakeDeviceId(const std::string& model, long randomNumber, const eng::LocalTime& t) {
    static const std::string removed = " :\\/;,.-+*";
    std::string tail = std::to_string(randomNumber);
    for (int part : {t.year, t.month, t.day, t.hour, t.min, t.sec}) tail += std::to_string(part);
    std::string id;
    for (char c : model)
        if (removed.find(c) == std::string::npos) id += c;
    // However long the model's name, the identifier fits the file the game reads back; it is
    // cut between two characters, not inside one.
    if (id.size() + tail.size() > kMaxDeviceIdLength) {
        size_t keep = kMaxDeviceIdLength > tail.size() ? kMaxDeviceIdLength - tail.size() : 0;
        while (keep > 0 && (static_cast<unsigned char>(id[keep]) & 0xC0) == 0x80) --keep;
        id.resize(keep);
    }
    return id + tail;
}

std::string DeviceId() {
    eng::Engine& engine = eng::engine();
    if (auto stored = engine.files().read(eng::Base::Documents, kDeviceIdFile)) {
        if (!stored->empty() && stored->size() <= kMaxDeviceIdLength) return *stored;
        print("uid.dat holds no usable identifier; making a new one", PrintTypes::warning);
    }
    const eng::LocalTime now = engine.localTime();
    // A generator of its own: the game's shared one must keep its sequence for replays.
    std::random_device entropy;
    std::mt19937 rng(static_cast<unsigned>(now.epochSeconds) ^ entropy());
    std::uniform_int_distribution<long> number(1, 10000000);
    const std::string id = MakeDeviceId(engine.device().model, number(rng), now);
    if (!engine.files().writeAtomic(kDeviceIdFile, id))
        print("uid.dat could not be written; the identifier holds for this request only", PrintTypes::warning);
    return id;
}

std::optional<double> ParsePosition(const std::string& body) {
    const std::string marker = kPositionMarker;
    if (body.find(marker) == std::string::npos) return std::nullopt;
    std::string rest;
    rest.reserve(body.size());
    size_t from = 0;
    for (size_t at; (at = body.find(marker, from)) != std::string::npos; from = at + marker.size())
        rest.append(body, from, at - from);
    rest.append(body, from, std::string::npos);
    // Decimal only, and finite: anything else is no position.
    const std::optional<double> position = readDecimal(rest);
    if (!position || !std::isfinite(*position)) return std::nullopt;
    return position;
}

std::string FillTemplate(const std::string& text, const std::map<std::string, std::string>& words) {
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '$') {
            out += text[i++];
            continue;
        }
        size_t end = i + 1;
        while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
        auto found = words.find(text.substr(i + 1, end - i - 1));
        if (end > i + 1 && found != words.end()) out += found->second;
        else out.append(text, i, end - i);
        i = end;
    }
    return out;
}

std::string MessageTemplate(ScoreNetwork network) {
    const std::string link = BuildSetting(network == ScoreNetwork::Facebook ? "shareLinkFacebook" : "shareLinkTwitter");
    return "I just scored $parScore playing Pomvale " + link + " Can you beat that? I\xE2\x80\x99m number $parPos in the world!!!";
}

std::string PostUrl(double score, double position, ScoreNetwork network, const Value& sums, const std::string& deviceId,
                    bool interactive) {
    const bool facebook = network == ScoreNetwork::Facebook;
    const char* route = interactive ? (facebook ? "facebook" : "twitter") : (facebook ? "checkFacebook" : "checkTwitter");
    const std::string message =
        FillTemplate(MessageTemplate(network), {{"parScore", PlainNumber(score)}, {"parPos", PlainNumber(position)}});

    // Base64 carries "+", "/" and "=", which a query decodes differently ("+" becomes a
    // space), so the message is percent-encoded like every other value.
    std::string url = serverLink + "?r=score/" + route;
    url += pair("id", deviceId);
    url += pair("message", eng::base64Encode(message));
    url += pair("scores", PlainNumber(score));
    struct Category {
        const char* sums;
        const char* countKey;
        const char* scoresKey;
    };
    static constexpr Category categories[] = {
        {"levels", "levels", "slevels"},      {"Fruits", "fruits", "sfruits"}, {"Worms", "worms", "sworms"},
        {"Flies", "flies", "sflies"},         {"Bullets", "weapons", "sweapons"},
        {"MissedTouch", "missed", "smissed"}, {"HP", "HP", "sHP"},             {"Time", "time", "stime"},
        {"BGObj", "bgobj", "sbgobj"},
    };
    for (const Category& c : categories) {
        url += pair(c.countKey, PlainNumber(sumOf(sums, c.sums, "count")));
        url += pair(c.scoresKey, PlainNumber(sumOf(sums, c.sums, "scores")));
    }
    url += difficultyPair();
    const eng::DeviceInfo& device = eng::engine().device();
    if (device.isAndroid()) url += "&device=Android";
    else if (device.isIOS()) url += "&device=iPhone";
    return url;
}

void getPosition(double score, IScoreScreen& screen, bool anyWay) {
    std::string url = serverLink + "index.php?r=score/getPlace&scores=" + eng::urlEncode(PlainNumber(score));
    url += pair("id", DeviceId());
    if (anyWay) url += "&getpositionanyway=1";
    url += difficultyPair();

    askServer(
        url, screen,
        [](IScoreScreen& target, const std::string& failure, bool unreachable) {
            // No server at the address is how a build without one runs: said, but no error.
            print("Network error! while getting position " + failure,
                  unreachable ? PrintTypes::info : PrintTypes::error);
            target.positionFound(false);
        },
        [](IScoreScreen& target, const std::string& body) {
            if (auto position = ParsePosition(body)) {
                target.pos = *position;
                target.positionFound(true);
            } else {
                target.positionFound(false);
            }
        });
}

namespace {

void sendSilentPost(const std::string& url, IScoreScreen& screen) {
    askServer(
        url, screen,
        [](IScoreScreen& target, const std::string& failure, bool) {
            print("ERROR: Network error!  " + failure);
            target.NextState(false);
        },
        [](IScoreScreen& target, const std::string& body) {
            if (body.find(kOkMarker) != std::string::npos) {
                target.ShowLoadingPage();
                target.NextState(true);
            } else {
                target.NextState(false);
            }
        });
}

void openPostingPage(const std::string& url, ScoreNetwork network, IScoreScreen& screen) {
    IScoreScreen* target = &screen;
    eng::WebPopupOptions opts;
    opts.look = GamePageLook();
    // The page signs in and posts by itself; it reports only by asking for a marker address.
    opts.urlRequest = [visit = screen.scoreVisit(), target](const eng::WebPopupRequest& request) {
        const std::string& asked = request.url;
        const bool ok = asked.find(kPageOk) != std::string::npos;
        if (!ok && asked.find(kPageError) == std::string::npos) return true;
        eng::Engine& engine = eng::engine();
        if (visit.expired()) {
            // Its visit is over: the page has done its work and nobody is waiting for it.
            engine.popups().hide();
            return false;
        }
        if (ok) {
            target->ShowLoadingPage();
            engine.timers().performWithDelay(kPageOkReportMs, [visit, target] {
                if (!visit.expired()) target->NextState(true);
            });
            engine.popups().hide();
        } else {
            // Closed before the report, so a page the report may open is not the one closed.
            target->RemoveCloseButton();
            engine.popups().hide();
            target->NextState(false);
        }
        return false;
    };
    eng::engine().popups().show(0, 29, 480, 331, url, std::move(opts));
    if (!screen.scoreVisit().expired() && eng::engine().popups().isOpen()) screen.CreateCloseButton(network);
}

}  // namespace

int PostScore(double score, const Value& position, ScoreNetwork network, IScoreScreen& screen, bool interactive) {
    if (!position.isNumber() || !std::isfinite(position.asNumber())) return -1;
    const std::string url = PostUrl(score, position.asNumber(), network, screen.sumLevels, DeviceId(), interactive);
    if (interactive) openPostingPage(url, network, screen);
    else sendSilentPost(url, screen);
    return 0;
}

}  // namespace HighScoresManager
