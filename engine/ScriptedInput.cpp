/*
 * Turns script text into a flat list of commands, reading line by line and splitting each line
 * into words. The first bad line ends the parse with its number in the error, and the commands
 * read so far are dropped. The list keeps the order of the text; nothing here sorts it by time.
 */
#include "engine/ScriptedInput.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace eng {

namespace {

// Accepts a word only if all of it is one finite number: "12ms" stops at the "m" and fails,
// "1e999" sets errno, and "inf" and "nan" fall to isfinite. errno is cleared first because strtod
// leaves an old value in place on success.
bool number(const std::string& s, double& out) {
    if (s.empty()) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return errno == 0 && *end == '\0' && std::isfinite(out);
}

}  // namespace

std::optional<std::vector<ScriptCommand>> parseScript(const std::string& text, const std::string& fileName,
                                                      std::string& error) {
    std::vector<ScriptCommand> out;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0;
    // Holds lineNo by reference, so the message carries the line being read at the time of the
    // call.
    auto fail = [&](const std::string& why) {
        error = fileName + ":" + std::to_string(lineNo) + ": " + why;
        return std::nullopt;
    };
    while (std::getline(in, line)) {
        ++lineNo;
        // getline cuts only at the line feed, so a file with CRLF endings leaves a carriage return
        // that would show up in the messages quoting the line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> w;
        // A word that starts with "#" starts a comment, at the start of a line or after a command.
        for (std::string s; words >> s && s[0] != '#';) w.push_back(s);
        if (w.empty()) continue;

        ScriptCommand c{};
        c.line = lineNo;
        if (w[0] != "at") return fail("a command starts with \"at MS\", not \"" + w[0] + "\"");
        if (w.size() < 3) return fail("incomplete command \"" + line + "\"");
        if (!number(w[1], c.at) || c.at < 0) return fail("\"" + w[1] + "\" is not a time in ms");
        const std::string& verb = w[2];
        if (verb == "tap" || verb == "down" || verb == "move" || verb == "up") {
            // The count includes "at", the time and the verb, with a trailing comment already
            // gone: "at 50 tap 10 20 # go" gives five words. Any extra word is an error.
            if (w.size() != 5) return fail(verb + " wants X Y");
            double x = 0, y = 0;
            if (!number(w[3], x) || !number(w[4], y)) return fail("\"" + w[3] + " " + w[4] + "\" is not a point");
            c.x = static_cast<float>(x);
            c.y = static_cast<float>(y);
            c.kind = verb == "tap"    ? ScriptCommand::Kind::Tap
                     : verb == "down" ? ScriptCommand::Kind::Down
                     : verb == "move" ? ScriptCommand::Kind::Move
                                      : ScriptCommand::Kind::Up;
        } else if (verb == "key") {
            if (w.size() != 5) return fail("key wants back|menu down|up");
            if (w[3] != "back" && w[3] != "menu") return fail("unknown key \"" + w[3] + "\" (back or menu)");
            if (w[4] != "down" && w[4] != "up") return fail("unknown key phase \"" + w[4] + "\" (down or up)");
            c.kind = ScriptCommand::Kind::Key;
            c.key = w[3];
            c.phase = w[4];
        } else if (verb == "shot") {
            // Words split at blanks, so a file name containing a space counts as two and is
            // refused.
            if (w.size() != 4) return fail("shot wants one file name");
            c.kind = ScriptCommand::Kind::Shot;
            c.file = w[3];
        } else {
            return fail("unknown command \"" + verb + "\"");
        }
        out.push_back(std::move(c));
    }
    // A script of blank lines and comments gives an empty list, which is a success and differs
    // from nullopt.
    return out;
}

}  // namespace eng
