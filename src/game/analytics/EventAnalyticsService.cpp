/*
 * Maps named behaviour events onto the narrower calls of the back-end chain. Send first tries the
 * progression rules for known names; an event they do not take becomes a single design call,
 * chosen by what its entries hold. One event therefore leads to at most one back-end call.
 */
#include "game/analytics/EventAnalyticsService.h"

#include <charconv>

#include "game/analytics/SdkAnalyticService.h"

namespace hive {

std::optional<int32_t> EventAnalyticsService::ReadInt(const IAnalyticEvent& e, const std::string& key) {
    // The first entry with the key decides; later ones are not looked at.
    for (auto& [k, v] : e.Data()) {
        if (k != key) continue;
        if (std::holds_alternative<std::monostate>(v)) return std::nullopt;
        if (auto* i = std::get_if<int32_t>(&v)) return *i;
        // A 64-bit value keeps its low 32 bits.
        if (auto* l = std::get_if<int64_t>(&v)) return static_cast<int32_t>(static_cast<uint32_t>(*l));
        if (auto* f = std::get_if<float>(&v)) return static_cast<int32_t>(*f);
        if (auto* d = std::get_if<double>(&v)) return static_cast<int32_t>(*d);
        // Flags and strings get here. "12" gives 12, while "True", "12a" and a number too large
        // for 32 bits give none, because the whole text must parse.
        std::string text = AnalyticValueText(v);
        int32_t parsed = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
        if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return parsed;
    }
    return std::nullopt;
}

// Returns true when the event has been sent, which stops Send from reporting it a second time.
bool EventAnalyticsService::TrySendProgression(const IAnalyticEvent& e) {
    const std::string& name = e.Name();
    if (name == "first_open") {
        _analytics.SendProgression(ProgressionStatus::Start, "first_open");
        return true;
    }
    if (name == "start_session") {
        // The session number becomes the second step if it can be read; otherwise the start is
        // still reported, with one step.
        if (auto amount = ReadInt(e, "sessionAmount"))
            _analytics.SendProgression(ProgressionStatus::Start, "session", std::to_string(*amount));
        else
            _analytics.SendProgression(ProgressionStatus::Start, "session");
        return true;
    }
    if (name == "app_update") {
        for (auto& [k, v] : e.Data()) {
            if (k != "version" || std::holds_alternative<std::monostate>(v)) continue;
            std::string text = AnalyticValueText(v);
            // An empty version is no usable step, so the event goes back to Send for the general
            // mapping.
            if (text.empty()) return false;
            _analytics.SendProgression(ProgressionStatus::Complete, "app_update", text);
            return true;
        }
    }
    return false;
}

void EventAnalyticsService::Send(const IAnalyticEvent* analyticEvent) {
    if (!analyticEvent) return;
    const IAnalyticEvent& e = *analyticEvent;
    if (TrySendProgression(e)) return;
    // Order matters: the first number is sent and the other entries are dropped. With "mode" =
    // "hard" and "time" = 12, just 12 goes out. Enriching appends its fields, so an event's own
    // number comes before the session id.
    for (auto& [k, v] : e.Data()) {
        float value = 0;
        if (auto* f = std::get_if<float>(&v))
            value = *f;
        else if (auto* d = std::get_if<double>(&v))
            value = static_cast<float>(*d);
        else if (auto* i = std::get_if<int32_t>(&v))
            value = static_cast<float>(*i);
        else if (auto* l = std::get_if<int64_t>(&v))
            value = static_cast<float>(*l);
        else
            continue;
        _analytics.SendDesignEvent(e.Name(), value);
        return;
    }
    const auto& data = e.Data();
    // The colon is for reading; SdkAnalyticService changes it within a segment, so "mode:hard" is
    // sent as "mode_hard".
    auto entry = [&](size_t i) { return data[i].first + ":" + AnalyticValueText(data[i].second); };
    if (data.size() == 1) {
        _analytics.SendDesignEvent(e.Name(), entry(0));
        return;
    }
    // Entries after the second are not sent.
    if (data.size() >= 2) {
        _analytics.SendDesignEvent(e.Name(), entry(0), entry(1));
        return;
    }
    // Reached only by an event without entries, so the name is all there is to send.
    _analytics.Send(SdkAnalyticService::SanitizeDesignEventId(e.Name()));
}

}  // namespace hive
