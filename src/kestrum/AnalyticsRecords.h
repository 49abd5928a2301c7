#pragma once
// The session record that the layer uploads, field by field in the order of the document. A field that
// was never set is written as null.
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kestrum {

/// The revenue of one ad impression.
struct AdData {
    std::optional<double> revenue;
    std::optional<std::string> country_code;
    std::optional<std::string> currency;
    std::optional<std::string> network_name;
    std::optional<std::string> ad_unit_id;
    std::optional<std::string> network_placement;
    std::optional<std::string> placement;
    std::optional<std::string> creative_id;
};

/// What the attribution SDK told of the install's origin.
struct AttributionData {
    bool is_init = false;
    std::optional<std::string> advertising_id;
    std::optional<std::string> ad_network;
    std::optional<std::string> campaign_id;
    std::optional<std::string> campaign_name;
    std::optional<std::string> site_id;
    std::optional<std::string> referrer;
    std::optional<std::string> deferred_deeplink_url;
    bool clicked_attribution_link = false;
    bool is_first_session = false;
};

/// One level played in a session.
struct GameData {
    int level = 0;
    std::string data = "{}";
    std::string status = "START";
    int playtime = 0;
};

/// One session, from the application's start or resume to its pause or quit.
struct SessionData {
    std::optional<std::string> key;
    std::optional<bool> is_first;
    std::optional<bool> is_consent_flow_shown;
    std::optional<int> consent_flow_status;
    int nb_start = 0;
    int nb_win = 0;
    int nb_lose = 0;
    std::optional<int> playtime;
    std::optional<int> time_load;
    std::optional<int> time_no_ads;
    std::optional<int> time_ads;
    std::optional<int> fps;
    std::optional<int> fps_no_ads;
    std::optional<int> fps_ads;
    std::optional<std::string> app_tracking_status;
    std::optional<std::string> push_notif_status;
    std::optional<AttributionData> attribution;
    std::optional<std::string> bundleID;
    std::optional<std::string> mmp;
    std::optional<std::string> mediation;
    std::optional<std::string> installerName;
    std::optional<std::string> subplatform;
    std::vector<std::pair<std::string, int>> events;  // named counters, in the order they first came
    std::vector<GameData> games;
    std::vector<AdData> inApps;
    std::vector<AdData> ads_interstitial;
    std::vector<AdData> ads_rewarded;
    std::vector<AdData> ads_banner;
    std::vector<AdData> ads_inapp;
};

/// The uploaded document: the device and the game, and the current session.
struct AppData {
    std::optional<std::string> device_key;
    std::optional<int> device_platform;
    std::optional<std::string> device_advertising_id;
    std::optional<std::string> device_model;
    std::optional<std::string> device_os_version;
    std::optional<int> device_memory_size;
    std::optional<int> device_processor_count;
    std::optional<int> device_processor_frequency;
    std::optional<std::string> device_processor_type;
    std::optional<std::string> game_key;
    std::optional<std::string> game_version;
    std::optional<std::string> game_ab_testing;
    std::optional<std::string> sdk_version;
    std::optional<SessionData> session;
};

/// The document as JSON text, compact or indented.
std::string ToJson(const AppData& app, bool indented = false);
std::string ToJson(const SessionData& session, bool indented = false);

}  // namespace kestrum
