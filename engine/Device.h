#pragma once
#include <string>
#include <vector>

namespace eng {

struct DeviceInfo {
    std::string platformName = "Android";   // "Android", "iPhone OS" or "Desktop"
    std::string model = "Desktop";
    std::string platformVersion = "1.0";
    std::string architecture = "x86_64";
    std::string environment = "device";     // "device" or "simulator"
    bool isAndroid() const { return platformName == "Android"; }
    bool isIOS() const { return platformName == "iPhone OS"; }
};

// Local date and time.
struct LocalTime {
    int year = 2011, month = 1, day = 1, hour = 0, min = 0, sec = 0;
    long long epochSeconds = 0;
};

}  // namespace eng
