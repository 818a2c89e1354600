#pragma once
// Analytics: events appended to "analytics.log" in the documents folder.
#include <string>

namespace eng {

class Analytics {
public:
    virtual ~Analytics() = default;
    // The key starts the session and is never written anywhere.
    virtual void init(const std::string& key) = 0;
    virtual void logEvent(const std::string& name) = 0;
};

}  // namespace eng
