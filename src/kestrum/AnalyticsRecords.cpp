/*
 * Turns the analytics records into the JSON text that gets uploaded. Both ToJson overloads build a
 * tree of nodes through the ToNode function of each record type and pass it to Dump for the text.
 * The ordered JSON type keeps keys in the order they are assigned, so moving a line below moves
 * the field in the document. The records are only read, so a session can be written as often as
 * needed.
 */
#include "kestrum/AnalyticsRecords.h"

#include <nlohmann/json.hpp>

namespace kestrum {

namespace {
using Json = nlohmann::ordered_json;

// An unset value becomes an explicit null, so its key is still written. An optional that holds 0
// or an empty text counts as set and is written as that value.
template <class T>
Json Opt(const std::optional<T>& v) {
    return v ? Json(*v) : Json(nullptr);
}

Json ToNode(const AdData& a) {
    Json j = Json::object();
    j["revenue"] = Opt(a.revenue);
    j["country_code"] = Opt(a.country_code);
    j["currency"] = Opt(a.currency);
    j["network_name"] = Opt(a.network_name);
    j["ad_unit_id"] = Opt(a.ad_unit_id);
    j["network_placement"] = Opt(a.network_placement);
    j["placement"] = Opt(a.placement);
    j["creative_id"] = Opt(a.creative_id);
    return j;
}

// The three flags are plain booleans and cannot be null, so false may also mean that nothing was
// reported.
Json ToNode(const AttributionData& a) {
    Json j = Json::object();
    j["is_init"] = a.is_init;
    j["advertising_id"] = Opt(a.advertising_id);
    j["ad_network"] = Opt(a.ad_network);
    j["campaign_id"] = Opt(a.campaign_id);
    j["campaign_name"] = Opt(a.campaign_name);
    j["site_id"] = Opt(a.site_id);
    j["referrer"] = Opt(a.referrer);
    j["deferred_deeplink_url"] = Opt(a.deferred_deeplink_url);
    j["clicked_attribution_link"] = a.clicked_attribution_link;
    j["is_first_session"] = a.is_first_session;
    return j;
}

// `data` goes in as a JSON string, not as a nested object: the default is written as "{}" with its
// quotes, and a reader has to parse it a second time.
Json ToNode(const GameData& g) {
    Json j = Json::object();
    j["level"] = g.level;
    j["data"] = g.data;
    j["status"] = g.status;
    j["playtime"] = g.playtime;
    return j;
}

// Starting from an array node makes an empty list come out as [] and not as null.
Json List(const std::vector<AdData>& ads) {
    Json j = Json::array();
    for (auto& a : ads) j.push_back(ToNode(a));
    return j;
}

Json ToNode(const SessionData& s) {
    Json j = Json::object();
    j["key"] = Opt(s.key);
    j["is_first"] = Opt(s.is_first);
    j["is_consent_flow_shown"] = Opt(s.is_consent_flow_shown);
    j["consent_flow_status"] = Opt(s.consent_flow_status);
    j["nb_start"] = s.nb_start;
    j["nb_win"] = s.nb_win;
    j["nb_lose"] = s.nb_lose;
    j["playtime"] = Opt(s.playtime);
    j["time_load"] = Opt(s.time_load);
    j["time_no_ads"] = Opt(s.time_no_ads);
    j["time_ads"] = Opt(s.time_ads);
    j["fps"] = Opt(s.fps);
    j["fps_no_ads"] = Opt(s.fps_no_ads);
    j["fps_ads"] = Opt(s.fps_ads);
    j["app_tracking_status"] = Opt(s.app_tracking_status);
    j["push_notif_status"] = Opt(s.push_notif_status);
    // Opt builds a node straight from the value, which works for numbers, booleans and texts; a
    // nested record needs its own ToNode.
    j["attribution"] = s.attribution ? ToNode(*s.attribution) : Json(nullptr);
    j["bundleID"] = Opt(s.bundleID);
    j["mmp"] = Opt(s.mmp);
    j["mediation"] = Opt(s.mediation);
    j["installerName"] = Opt(s.installerName);
    j["subplatform"] = Opt(s.subplatform);
    Json events = Json::object();
    // Assignment by name means that a name listed twice would appear once, with the later count.
    for (auto& [name, count] : s.events) events[name] = count;
    j["events"] = events;
    Json games = Json::array();
    for (auto& g : s.games) games.push_back(ToNode(g));
    j["games"] = games;
    j["inApps"] = List(s.inApps);
    j["ads_interstitial"] = List(s.ads_interstitial);
    j["ads_rewarded"] = List(s.ads_rewarded);
    j["ads_banner"] = List(s.ads_banner);
    j["ads_inapp"] = List(s.ads_inapp);
    return j;
}

// An indent of -1 puts everything on one line. The `false` keeps non-ASCII letters as UTF-8
// instead of escaping them.
std::string Dump(const Json& j, bool indented) {
    // Texts from the device may carry broken UTF-8; they must not stop the upload.
    return j.dump(indented ? 2 : -1, ' ', false, Json::error_handler_t::replace);
}
}  // namespace

std::string ToJson(const SessionData& session, bool indented) {
    return Dump(ToNode(session), indented);
}

std::string ToJson(const AppData& a, bool indented) {
    Json j = Json::object();
    j["device_key"] = Opt(a.device_key);
    j["device_platform"] = Opt(a.device_platform);
    j["device_advertising_id"] = Opt(a.device_advertising_id);
    j["device_model"] = Opt(a.device_model);
    j["device_os_version"] = Opt(a.device_os_version);
    j["device_memory_size"] = Opt(a.device_memory_size);
    j["device_processor_count"] = Opt(a.device_processor_count);
    j["device_processor_frequency"] = Opt(a.device_processor_frequency);
    j["device_processor_type"] = Opt(a.device_processor_type);
    j["game_key"] = Opt(a.game_key);
    j["game_version"] = Opt(a.game_version);
    j["game_ab_testing"] = Opt(a.game_ab_testing);
    j["sdk_version"] = Opt(a.sdk_version);
    j["session"] = a.session ? ToNode(*a.session) : Json(nullptr);
    return Dump(j, indented);
}

}  // namespace kestrum
