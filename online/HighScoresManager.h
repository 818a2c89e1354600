#pragma once
// The score-server client: the world position of a total, the posts of a total to the two
// social networks (silent, or through the server's posting page in a web popup), and the
// device identifier kept in "uid.dat". Requests return at once; outcomes come back on the
// frame loop as calls of the asking screen, and are dropped once its visit has ended.
#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "engine/Device.h"
#include "frame/Value.h"
#include "online/IScoreScreen.h"

namespace HighScoresManager {

inline constexpr const char* kDeviceIdFile = "uid.dat";
// The longest a request waits for the score server's answer (a few bytes), in ms.
inline constexpr long kAnswerTimeoutMs = 10000;

// Asks for the world position of `score`; the answer arrives as screen.positionFound,
// with screen.pos set before a true one. `anyWay` is the high-score screen's flag.
void getPosition(double score, IScoreScreen& screen, bool anyWay);

// Posts `score` at `position` to one network: silently, or through the posting page when
// `interactive`. Answers -1 and does nothing when the position is absent (not a number);
// otherwise 0, and the outcome arrives as screen.NextState.
int PostScore(double score, const Value& position, ScoreNetwork network, IScoreScreen& screen, bool interactive);

// The device identifier: read from "uid.dat", or made and stored there on first use.
std::string DeviceId();

// The parts below are the client's own steps, open for tests.

// A "uid.dat" longer than this was not written by the game; a new identifier replaces it.
inline constexpr size_t kMaxDeviceIdLength = 256;

// The device model without the characters a server would choke on, a random number and the
// local date and time, all run together, within kMaxDeviceIdLength.
std::string MakeDeviceId(const std::string& model, long randomNumber, const eng::LocalTime& made);
// The position in a position answer: the body, once every "!position!=" is removed, must be
// a number and nothing else (blanks around it allowed). Nothing when it holds no marker.
std::optional<double> ParsePosition(const std::string& body);
// Every "$word" found in `words` is replaced by its value; other words stay as written.
std::string FillTemplate(const std::string& text, const std::map<std::string, std::string>& words);
// The network's message before filling: its share link comes from the build settings.
std::string MessageTemplate(ScoreNetwork network);
// The silent post's address (the posting page takes the same with its own route).
std::string PostUrl(double score, double position, ScoreNetwork network, const Value& sumLevels,
                    const std::string& deviceId, bool interactive);
// A number as plain decimals: whole numbers without a fraction or an exponent.
std::string PlainNumber(double n);

}  // namespace HighScoresManager
