#pragma once
// Analytics kept on the machine: each event is one line "date time<TAB>name" appended to
// "analytics.log" in the documents folder. The key only marks the session as started.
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

private:
    const Files& files_;
    std::function<LocalTime()> clock_;
    bool started_ = false;
};

}  // namespace eng
