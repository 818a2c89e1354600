/*
 * Turns a text manifest into a list of pictures, one for each line of five columns. Blank lines
 * and lines that start with '#' are skipped but still counted, so errors name the right line.
 * Reading stops at the first bad line and returns the pictures before it, so the caller has to
 * look at error, which is left untouched on success and must come in empty.
 */
#include <fstream>
#include <sstream>

#include "Picture.h"

namespace pic {

namespace {

std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return s.substr(a, b - a + 1);
}

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::string cur;
    std::istringstream in(s);
    while (std::getline(in, cur, sep)) out.push_back(trim(cur));
    // getline gives no empty field after a final separator, so "a|b|" would yield two parts; this
    // adds the third, and an empty last column still counts.
    if (!s.empty() && s.back() == sep) out.push_back("");
    return out;
}

std::string unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

}  // namespace

std::string arg(const Picture& p, size_t i, const std::string& fallback) {
    return i < p.args.size() ? p.args[i] : fallback;
}

std::vector<Picture> readManifest(const std::string& file, std::string& error) {
    std::vector<Picture> out;
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file;
        return out;
    }
    std::string raw;
    int n = 0;
    while (std::getline(in, raw)) {
        ++n;
        std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        auto cols = split(line, '|');
        if (cols.size() != 5) {
            error = file + ":" + std::to_string(n) + ": expected 5 columns separated by '|'";
            return out;
        }
        Picture p;
        p.line = n;
        p.path = cols[0];
        std::istringstream size(cols[1]);
        if (!(size >> p.width >> p.height) || p.width <= 0 || p.height <= 0) {
            error = file + ":" + std::to_string(n) + ": bad size '" + cols[1] + "'";
            return out;
        }
        auto kind = split(cols[2], ':');
        p.kind = kind.empty() ? "" : kind[0];
        // "help:apple" gives the kind "help" and the argument "apple". An empty column splits into
        // no parts at all, hence the checks.
        p.args.assign(kind.begin() + (kind.empty() ? 0 : 1), kind.end());
        p.words = unescape(cols[3]);
        p.what = cols[4];
        // The length is tested first, so size() - 4 cannot wrap round; a bare ".png" fails too.
        if (p.path.empty() || p.path.size() < 5 || p.path.substr(p.path.size() - 4) != ".png") {
            error = file + ":" + std::to_string(n) + ": path must end in .png";
            return out;
        }
        out.push_back(std::move(p));
    }
    return out;
}

}  // namespace pic
