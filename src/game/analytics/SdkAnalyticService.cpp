/*
 * Sends the chain's calls to the analytics SDK after cutting ids and segments to a fixed shape. A
 * call first passes IsReady, which may start the SDK and otherwise drops the event with a warning;
 * then the text is cleaned, sent and logged. The two id builders differ in their input: one splits
 * a finished id at its colons, the other joins separate segments. Both clean each part by the same
 * rule.
 */
#include "game/analytics/SdkAnalyticService.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "game/analytics/AnalyticsBootstrap.h"
#include "sdk/analytics/AnalyticsSdk.h"

namespace hive {

namespace {
constexpr const char* Tag = "[SdkAnalytics]";
// Further segments are dropped from the end, not merged into the last one.
constexpr size_t MaxSegments = 5;
// Counted in characters, so a segment may take more bytes than this.
constexpr size_t MaxSegmentLength = 16;

// The casts to unsigned char are needed because isspace is undefined for the negative values that
// bytes of multi-byte letters can have as plain char.
std::string Trim(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) --b;
    return s.substr(a, b - a);
}

std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? separator : "") + parts[i];
    return out;
}

// A plain cast, which relies on both enums using the same numbers.
sdk::AnalyticsProgression ToSdk(ProgressionStatus s) {
    return static_cast<sdk::AnalyticsProgression>(s);
}
}  // namespace

std::string SdkAnalyticService::SanitizeDesignSegment(const std::string& segment) {
    if (segment.empty()) return "na";
    std::string s = segment;
    // A colon separates the levels of an id, so one left inside a segment would add a level:
    // "gold:50" becomes "gold_50".
    for (char& c : s)
        if (c == ':') c = '_';
    // Trimming comes before the cut so that leading spaces do not use up the character limit.
    s = Trim(s);
    // Cut by characters, not bytes, so that a multi-byte letter is never split.
    size_t count = 0, i = 0;
    // The lead byte of a UTF-8 character tells its length, and the index moves on by that much.
    // Sixteen two-byte letters end at byte 32, where a cut by bytes would have kept eight.
    for (; i < s.size() && count < MaxSegmentLength; ++count) {
        auto c = static_cast<unsigned char>(s[i]);
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    }
    // A text that ends in the middle of a character can push the index past its end, hence the
    // limit.
    return s.substr(0, std::min(i, s.size()));
}

// Keeps the colons as level separators and cleans what stands between them: "a::b" gives "a:na:b",
// and "a:b:c:d:e:f" loses its sixth part.
std::string SdkAnalyticService::SanitizeDesignEventId(const std::string& eventId) {
    if (eventId.empty()) return "na";
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t colon = eventId.find(':', start);
        parts.push_back(
            eventId.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        // The last part has no colon after it; an id without any colon ends here in the first
        // round as a single part.
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    if (parts.size() > MaxSegments) parts.resize(MaxSegments);
    for (auto& p : parts) p = SanitizeDesignSegment(p);
    return Join(parts, ":");
}

// Unlike SanitizeDesignEventId, this treats a colon inside a segment as text, so the number of
// levels is that of the segments given, up to the limit.
std::string SdkAnalyticService::BuildDesignEventId(const std::vector<std::string>& segments) {
    if (segments.empty()) return "na";
    std::vector<std::string> parts(segments.begin(),
                                   segments.begin() + std::min(segments.size(), MaxSegments));
    for (auto& p : parts) p = SanitizeDesignSegment(p);
    return Join(parts, ":");
}

// Tries the start first, so an early event can bring the SDK up. A dropped event is not kept for
// later.
bool SdkAnalyticService::IsReady() {
    AnalyticsBootstrap::EnsureInitialized();
    if (sdk::AnalyticsSdk::Instance().IsInitialized()) return true;
    hf::Log::Warning("{} the analytics service is not initialised yet; event dropped", Tag);
    return false;
}

void SdkAnalyticService::Send(const std::string& analyticEvent) {
    if (!IsReady()) return;
    sdk::AnalyticsSdk::Instance().NewDesignEvent(SanitizeDesignEventId(analyticEvent));
    hf::Log::Debug("{} {}", Tag, analyticEvent);
}

void SdkAnalyticService::SendProgression(ProgressionStatus status, const std::string& p1,
                                         const std::string& p2) {
    if (!IsReady()) return;
    sdk::AnalyticsSdk::Instance().NewProgressionEvent(ToSdk(status), SanitizeDesignSegment(p1),
                                                      SanitizeDesignSegment(p2));
    // The log shows the steps as given, so it can differ from the cleaned text that was sent.
    hf::Log::Debug("{} {} {}/{}", Tag, hf::EnumName(status), p1, p2);
}

void SdkAnalyticService::SendProgression(ProgressionStatus status, const std::string& p1) {
    if (!IsReady()) return;
    sdk::AnalyticsSdk::Instance().NewProgressionEvent(ToSdk(status), SanitizeDesignSegment(p1));
    hf::Log::Debug("{} {} {}", Tag, hf::EnumName(status), p1);
}

// All the segment overloads end here, so the readiness check, the cleaning and the error handling
// are the same for two, three or four segments.
void SdkAnalyticService::SendSegments(const std::vector<std::string>& segments) {
    if (!IsReady()) return;
    try {
        sdk::AnalyticsSdk::Instance().NewDesignEvent(BuildDesignEventId(segments));
    } catch (const std::exception& e) {
        hf::Log::Warning("{} Design event skipped: {}", Tag, e.what());
    }
    hf::Log::Debug("{} {}", Tag, Join(segments, " "));
}

void SdkAnalyticService::SendDesignEvent(const std::string& a, const std::string& b) {
    SendSegments({a, b});
}

void SdkAnalyticService::SendDesignEvent(const std::string& a, const std::string& b, const std::string& c) {
    SendSegments({a, b, c});
}

void SdkAnalyticService::SendDesignEvent(const std::string& a, const std::string& b, const std::string& c,
                                         const std::string& d) {
    SendSegments({a, b, c, d});
}

void SdkAnalyticService::SendDesignEvent(const std::string& eventId, float value) {
    if (!IsReady()) return;
    try {
        // The id is split at its colons here, so "skill:buy" stays two levels, where the segment
        // path would make it "skill_buy".
        sdk::AnalyticsSdk::Instance().NewDesignEvent(SanitizeDesignEventId(eventId), value);
    } catch (const std::exception& e) {
        hf::Log::Warning("{} Design event skipped: {}", Tag, e.what());
    }
    hf::Log::Debug("{} {} = {}", Tag, eventId, value);
}

void SdkAnalyticService::SendAdEvent(sdk::AnalyticsAdAction action, sdk::AnalyticsAdType adType,
                                     const std::string& adSdkName, const std::string& adPlacement) {
    if (!IsReady()) return;
    // Cleaned once, ahead of the try block, so that the SDK and the log line get the same text.
    std::string sdkName = SanitizeDesignSegment(adSdkName);
    std::string placement = SanitizeDesignSegment(adPlacement);
    try {
        sdk::AnalyticsSdk::Instance().NewAdEvent(action, adType, sdkName, placement);
    } catch (const std::exception& e) {
        hf::Log::Warning("SendAdEvent skipped: {}", e.what());
    }
    hf::Log::Debug("{} Ad {} {} sdk={} placement={}", Tag, hf::EnumName(action), hf::EnumName(adType),
                   sdkName, placement);
}

void SdkAnalyticService::SendAdEvent(sdk::AnalyticsAdAction action, sdk::AnalyticsAdType adType,
                                     const std::string& adSdkName, const std::string& adPlacement,
                                     sdk::AnalyticsAdError error) {
    if (!IsReady()) return;
    std::string sdkName = SanitizeDesignSegment(adSdkName);
    std::string placement = SanitizeDesignSegment(adPlacement);
    try {
        // The error goes to the SDK's own overload with an error argument; the name and placement
        // are cleaned as in the overload above.
        sdk::AnalyticsSdk::Instance().NewAdEvent(action, adType, sdkName, placement, error);
    } catch (const std::exception& e) {
        hf::Log::Warning("SendAdEvent(fail) skipped: {}", e.what());
    }
    hf::Log::Debug("{} Ad {} {} sdk={} placement={} err={}", Tag, hf::EnumName(action), hf::EnumName(adType),
                   sdkName, placement, hf::EnumName(error));
}

}  // namespace hive
