#pragma once
// Analytics kept on the machine: each event is one line "date time<TAB>name" appended to
// "analytics.log" in the documents folder, which is held to a bounded size (the older part
// moves to "analytics.log.old"). The key only marks the session as started.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/Analytics.h"
#include "engine/Device.h"

namespace eng {

class Files;

class FileAnalytics : public Analytics {
public:
    FileAnalytics(const Files& files, std::function<LocalTime()> clock);
    void init(const std::string& key) override;
    void logEvent(const std::string& name) override;

    bool started() const { return started_; }

    static constexpr const char* kFile = "analytics.log";
    static constexpr std::size_t kMaxFileBytes = 256 * 1024;  // some nine thousand level starts
    static constexpr std::size_t kMaxNameBytes = 256;

private:
    const Files& files_;
    std::function<LocalTime()> clock_;
    bool started_ = false;
    bool toldFailure_ = false;
};

}  // namespace eng
