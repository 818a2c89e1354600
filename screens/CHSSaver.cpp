#include "screens/CHSSaver.h"

#include "engine/Engine.h"
#include "frame/Log.h"

bool CHSSaver::lock = false;

namespace {

// Holds the busy flag for one operation. Everything runs on the game's one thread, so the
// flag is always free on entry; a nested call goes on without it rather than waiting for a
// release that could never come.
class FileFlag {
public:
    FileFlag() : taken_(!CHSSaver::lock) {
        if (taken_) CHSSaver::lock = true;
    }
    ~FileFlag() {
        if (taken_) CHSSaver::lock = false;
    }
    FileFlag(const FileFlag&) = delete;
    FileFlag& operator=(const FileFlag&) = delete;

private:
    bool taken_;
};

}  // namespace

std::vector<std::string> CHSSaver::Load() {
    FileFlag flag;
    std::vector<std::string> list;
    if (!eng::Engine::exists()) return list;
    const auto text = eng::engine().files().read(eng::Base::Documents, kFileName);
    if (!text) return list;
    size_t pos = 0;
    while (pos < text->size() && list.size() < kMaxLines) {
        size_t nl = text->find('\n', pos);
        if (nl == std::string::npos) nl = text->size();
        std::string line = text->substr(pos, nl - pos);
        // A file that passed through another system may end its lines with CR LF.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        list.push_back(std::move(line));
        pos = nl + 1;
    }
    return list;
}

bool CHSSaver::Save(const std::vector<std::string>& list) {
    FileFlag flag;
    std::string text;
    for (const std::string& v : list) {
        if (v.find_first_of("\r\n") != std::string::npos) {
            LogMessage("scores.dat: a value with a line break was not saved", PrintTypes::error);
            return false;
        }
        text += v;
        text += '\n';
    }
    if (!eng::Engine::exists() || !eng::engine().files().writeAtomic(kFileName, text)) {
        LogMessage("scores.dat could not be written", PrintTypes::error);
        return false;
    }
    return true;
}

bool CHSSaver::SaveLevel(int level, const Value& value) {
    if (level < 1 || size_t(level) > kMaxLines) {
        LogMessage("scores.dat holds levels 1 to " + std::to_string(kMaxLines) + ", not " + std::to_string(level),
                   PrintTypes::warning);
        return false;
    }
    std::vector<std::string> list = Load();
    if (list.size() < size_t(level)) list.resize(size_t(level), "0");
    list[size_t(level) - 1] = value.toString();
    return Save(list);
}

bool CHSSaver::ClearLevelsStat() { return Save({}); }
