/*
 * Reads and writes saved values through the key-value store supplied by the bootstrapper.
 * Single-key calls go through GetKey, which adds the shared prefix and version, so callers use
 * short names. Without a store, reads return their default and writes do nothing. Booleans are
 * kept as integers and dictionaries as JSON text.
 */
#include "kestrum/ADataManager.h"

#include <nlohmann/json.hpp>

#include "kestrum/OvBootstrapper.h"

namespace kestrum {

namespace {
// Looked up on every call rather than kept, so callers must check for null each time.
IKeyValueStore* Store() {
    return OvBootstrapper::Services().store;
}

std::optional<std::map<std::string, double>> ParseDictionary(const std::string& text) {
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) return std::nullopt;
    std::map<std::string, double> out;
    for (auto& [k, v] : json.items()) {
        // One value that is not a number rejects the whole dictionary: {"a":1,"b":"x"} gives
        // nothing, not just "a".
        if (!v.is_number()) return std::nullopt;
        out[k] = v.get<double>();
    }
    return out;
}
}  // namespace

std::string ADataManager::GetKey(const std::string& key) {
    // The version goes at the end, so changing it makes values saved under the old one read as
    // absent.
    return _prefix + key + std::to_string(_version);
}

bool ADataManager::HasKey(const std::string& key) {
    auto* s = Store();
    return s && s->HasKey(GetKey(key));
}

void ADataManager::DeleteKey(const std::string& key) {
    if (auto* s = Store()) s->DeleteKey(GetKey(key));
}

int ADataManager::GetInt(const std::string& key, int defaultValue) {
    auto* s = Store();
    return s ? s->GetInt(GetKey(key), defaultValue) : defaultValue;
}

void ADataManager::SetInt(const std::string& key, int value) {
    if (auto* s = Store()) s->SetInt(GetKey(key), value);
}

float ADataManager::GetFloat(const std::string& key, float defaultValue) {
    auto* s = Store();
    return s ? s->GetFloat(GetKey(key), defaultValue) : defaultValue;
}

void ADataManager::SetFloat(const std::string& key, float value) {
    if (auto* s = Store()) s->SetFloat(GetKey(key), value);
}

std::string ADataManager::GetString(const std::string& key, const std::string& defaultValue) {
    auto* s = Store();
    return s ? s->GetString(GetKey(key), defaultValue) : defaultValue;
}

void ADataManager::SetString(const std::string& key, const std::string& value) {
    if (auto* s = Store()) s->SetString(GetKey(key), value);
}

bool ADataManager::GetBool(const std::string& key, bool defaultValue) {
    // Only a stored 1 reads as true; any other number is false.
    return GetInt(key, defaultValue ? 1 : 0) == 1;
}

void ADataManager::SetBool(const std::string& key, bool value) {
    SetInt(key, value ? 1 : 0);
}

std::map<std::string, double> ADataManager::GetDictionary(const std::string& key,
                                                          const std::string& defaultJson) {
    // A damaged value must not take the layer down: it reads as the default.
    if (auto stored = ParseDictionary(GetString(key, defaultJson))) return *stored;
    // Reached when the stored text does not parse. If the default is unusable too, the result is
    // an empty map.
    if (auto fallback = ParseDictionary(defaultJson)) return *fallback;
    return {};
}

void ADataManager::SetDictionary(const std::string& key, const std::map<std::string, double>& value) {
    // Starting from an object makes an empty map save as "{}"; a plain json value would save as
    // "null", which ParseDictionary rejects.
    nlohmann::json json = nlohmann::json::object();
    for (auto& [k, v] : value) json[k] = v;
    SetString(key, json.dump());
}

// The flag guards against a call by mistake: without it nothing is deleted.
void ADataManager::DeleteAll(bool forceDeletion) {
    if (!forceDeletion) return;
    if (auto* s = Store()) s->DeleteAll();
}

void ADataManager::ForceSave() {
    if (auto* s = Store()) s->Save();
}

}  // namespace kestrum
