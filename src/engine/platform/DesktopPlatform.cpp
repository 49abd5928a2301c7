/*
 * Gathers the facts of the machine once, in the constructor, and afterwards serves clocks, sleep,
 * vibration and the browser from the running system. The helpers read system files, system calls,
 * the environment or SDL, and give an empty or generic value when a source is missing. Because the
 * facts are a snapshot, a later change of network or time zone does not show in them.
 * Advertising-id requests wait in a list that the start of a frame empties, so callers are not
 * answered inside their own call.
 */
#include "engine/platform/DesktopPlatform.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>

#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Ids.h"

namespace hf {

namespace {

// With nothing but white space both searches give npos, hence the early empty result. For "  ab ",
// b is 2 and e is 3, so e - b + 1 keeps 2 characters.
std::string Trim(std::string s) {
    size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
    return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}

std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return Trim(line);
}

/// The value of the first "key : value" line of /proc/cpuinfo.
std::string CpuInfo(const std::string& key) {
    std::ifstream in("/proc/cpuinfo");
    std::string line;
    while (std::getline(in, line)) {
        // Only the first colon splits the line, so a value may hold colons itself. The key is
        // trimmed because tabs can pad it before the colon.
        size_t colon = line.find(':');
        if (colon != std::string::npos && Trim(line.substr(0, colon)) == key)
            return Trim(line.substr(colon + 1));
    }
    return {};
}

std::string OperatingSystem() {
    utsname u{};
    if (uname(&u) != 0) return SDL_GetPlatform();
    return std::string(u.sysname) + " " + u.release;
}

std::string Language() {
    std::string code;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL ends the array with an entry whose language is null. An empty list therefore leaves
        // the code empty, which LanguageName turns into "Unknown".
        if (locales[0].language) code = locales[0].language;
        SDL_free(locales);
    }
    return LanguageName(code);
}

NetworkReachability Reachability() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    auto result = NetworkReachability::NotReachable;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // One address on an interface that is up, running and not loopback is enough; this does
        // not tell whether any server can be reached.
        if (!a->ifa_addr || (a->ifa_flags & IFF_LOOPBACK) || !(a->ifa_flags & IFF_UP) ||
            !(a->ifa_flags & IFF_RUNNING))
            continue;
        if (a->ifa_addr->sa_family == AF_INET || a->ifa_addr->sa_family == AF_INET6)
            result = NetworkReachability::ViaLocalAreaNetwork;
    }
    freeifaddrs(list);
    return result;
}

std::string TimeZone() {
    if (const char* tz = std::getenv("TZ"); tz && *tz) return tz[0] == ':' ? tz + 1 : tz;
    if (std::string zone = FirstLine("/etc/timezone"); !zone.empty()) return zone;
    char target[PATH_MAX];
    // readlink writes no terminating zero and returns the length, or -1 when the path is not a
    // link.
    ssize_t n = readlink("/etc/localtime", target, sizeof target - 1);
    if (n > 0) {
        std::string link(target, static_cast<size_t>(n));
        // In "/usr/share/zoneinfo/Europe/Paris" the match is at 11, and skipping its 9 characters
        // leaves "Europe/Paris".
        if (size_t at = link.find("zoneinfo/"); at != std::string::npos) return link.substr(at + 9);
    }
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_zone ? local.tm_zone : "UTC";
}

}  // namespace

DesktopPlatform::DesktopPlatform(Preferences& preferences, const ApplicationIdentity& app)
    : _haptics(std::make_unique<Haptics>()) {
    _facts.deviceId = LoadOrCreateDeviceId(preferences);
    _facts.model = FirstLine("/sys/class/dmi/id/product_name");
    if (_facts.model.empty()) _facts.model = "Desktop";
    _facts.operatingSystem = OperatingSystem();
    _facts.language = Language();
    _facts.reachability = Reachability();
    _facts.processorType = CpuInfo("model name");
    _facts.processorCount = SDL_GetCPUCount();
    // A missing entry is an empty string, which atof reads as 0; "2394.456" becomes 2394.
    _facts.processorFrequencyMHz = static_cast<int>(std::lround(std::atof(CpuInfo("cpu MHz").c_str())));
    _facts.timeZone = TimeZone();
    _facts.systemMemoryMB = SDL_GetSystemRAM();
    _facts.installerName = app.installerName;
    _facts.applicationId = app.applicationId;
    _facts.version = app.version;
    _facts.engineVersion = EngineVersion;
}

// Defined here, where Haptics is a complete type, because the unique_ptr has to delete it.
DesktopPlatform::~DesktopPlatform() = default;

std::filesystem::path DesktopPlatform::DataFolder() {
    char* path = SDL_GetPrefPath("", "hivefall");
    if (!path) throw PlatformError(std::string("no data folder: ") + SDL_GetError());
    std::filesystem::path folder(path);
    SDL_free(path);
    return folder;
}

std::filesystem::path DesktopPlatform::ProgramFolder() {
    char* base = SDL_GetBasePath();
    std::filesystem::path folder = base ? std::filesystem::path(base) : std::filesystem::current_path();
    SDL_free(base);
    return folder;
}

double DesktopPlatform::MonotonicSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t DesktopPlatform::WallClockMilliseconds() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void DesktopPlatform::Sleep(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

void DesktopPlatform::RequestAdvertisingId(std::function<void(const AdvertisingIdAnswer&)> answer) {
    _advertisingRequests.push_back(std::move(answer));
}

void DesktopPlatform::OnFrameBegin() {
    // A desktop has no advertising id: the answer is empty, as on a device that limits tracking.
    auto requests = std::move(_advertisingRequests);
    _advertisingRequests.clear();
    // The member list is already empty here, so a callback that asks again is queued for the next
    // frame and does not disturb this loop.
    for (auto& answer : requests) answer(AdvertisingIdAnswer{});
}

void DesktopPlatform::Vibrate(double seconds, float strength) {
    _haptics->Vibrate(seconds, strength);
}

bool DesktopPlatform::OpenCheckedUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) == 0) return true;
    Log::Warning("cannot open {}: {}", url, SDL_GetError());
    return false;
}

}  // namespace hf
