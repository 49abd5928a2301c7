/*
 * Answers the connection questions from the platform's reachability value and cuts a short version
 * out of its free-form system text, one way for Android and another for iOS.
 */
#include "game/device/DeviceDataService.h"

#include <regex>

namespace hive {

namespace {
std::string LastWord(const std::string& text) {
    // For "Android OS 13" the last space is at index 10, so "13" is returned; text without a space
    // comes back whole.
    size_t space = text.rfind(' ');
    return space == std::string::npos ? text : text.substr(space + 1);
}
}  // namespace

bool DeviceDataService::IsInternetEnabled() const {
    return Facts().reachability != hf::NetworkReachability::NotReachable;
}

bool DeviceDataService::IsWifiEnabled() const {
    return Facts().reachability == hf::NetworkReachability::ViaLocalAreaNetwork;
}

std::string AndroidDeviceDataService::OperatingSystemVersion() const {
    return "Android " + LastWord(OperatingSystem());
}

std::string IOSDeviceDataService::OperatingSystemVersion() const {
    static const std::regex number("[0-9.]+");
    std::string text = OperatingSystem();
    std::smatch match;
    // Searches inside the text, so "iOS 17.2 beta" gives "17.2".
    if (std::regex_search(text, match, number)) return match.str();
    return LastWord(text);
}

}  // namespace hive
