/*
 * Assigns the player to an A/B sample and answers questions about it. The first call to
 * GetPlayerSample draws a sample if none is stored, saves it through ADataManager and keeps the
 * answer in memory for later calls. Sample names carry the configured version as a prefix, so a
 * stored sample from another version no longer matches.
 */
#include "kestrum/ABTestingManager.h"

#include <random>

#include "engine/core/Log.h"
#include "kestrum/OvDataManager.h"
#include "kestrum/OvManager.h"

namespace kestrum {

namespace {
// Strips whitespace at both ends and keeps it inside: for " a b " begin is 1 and end is 3, so
// three characters, "a b", remain. Text of whitespace alone gives an empty string.
std::string Trimmed(const std::string& s) {
    const char* space = " \t\r\n";
    size_t begin = s.find_first_not_of(space);
    if (begin == std::string::npos) return {};
    size_t end = s.find_last_not_of(space);
    return s.substr(begin, end - begin + 1);
}

float DeviceDraw() {
    // Not the seeded gameplay generator: every installation must land in its own sample.
    static std::mt19937 engine{std::random_device{}()};
    return std::uniform_real_distribution<float>(0.f, 1.f)(engine);
}
}  // namespace

void ABTestingManager::OnCreated() {
    OvManager* root = Root();
    if (!root) return;
    root->abTestingManager = this;
    // A draw set beforehand is kept, which lets a test choose the result.
    if (!randomDraw) randomDraw = DeviceDraw;
}

void ABTestingManager::OnStarted() {
    OvManager* root = ovManager();
    // With logging on, this call may already draw and store the sample; otherwise that waits for
    // the first query.
    if (root && root->ovConfig.ABDebugLog) hf::Log::Info("[AB Testing] : {}", GetPlayerSample());
}

// With version 2, " a " becomes "2-a", or just "a" when allVersion is set. Without a root the
// version counts as 1.
std::string ABTestingManager::ConvertSample(const std::string& sample, bool allVersion) const {
    if (allVersion) return Trimmed(sample);
    OvManager* root = ovManager();
    unsigned int version = root ? root->ovConfig.ABVersion : 1;
    return std::to_string(version) + "-" + Trimmed(sample);
}

std::vector<std::string> ABTestingManager::GetABSamples() const {
    OvManager* root = ovManager();
    if (!root || root->ovConfig.ABSamples.empty()) return {};
    // Control is added in front of the configured names, so "a" and "b" give three samples with a
    // share of a third each.
    std::vector<std::string> samples{ConvertSample("control", false)};
    for (auto& name : root->ovConfig.ABSamples) samples.push_back(ConvertSample(name, false));
    return samples;
}

float ABTestingManager::GetABPercent() const {
    auto samples = GetABSamples();
    return samples.empty() ? 0.f : 1.f / static_cast<float>(samples.size());
}

std::string ABTestingManager::GetSample() const {
    return ADataManager::GetString(OvDataManager::AB_PLAYER_SAMPLE, "");
}

void ABTestingManager::SetSample(const std::optional<std::string>& sample) {
    if (sample)
        ADataManager::SetString(OvDataManager::AB_PLAYER_SAMPLE, *sample);
    else if (IsSample())
        ADataManager::DeleteKey(OvDataManager::AB_PLAYER_SAMPLE);
}

bool ABTestingManager::IsSample() const {
    return ADataManager::HasKey(OvDataManager::AB_PLAYER_SAMPLE);
}

void ABTestingManager::GenerateSample() {
    // A stored sample is never redrawn, which keeps the player in the same group between runs.
    if (IsSample()) return;
    auto samples = GetABSamples();
    std::string chosen;
    if (!samples.empty()) {
        float r = randomDraw ? randomDraw() : DeviceDraw();
        float n = static_cast<float>(samples.size());
        // The draw includes 1, which no share's bound exceeds: it falls to the last sample.
        chosen = samples.back();
        // Walks the upper bounds of equal shares. With three samples and a draw of 0.5, the first
        // bound of 0.33 is too low and the second, 0.67, is above it, so samples[1] is chosen.
        for (size_t i = 0; i < samples.size(); ++i)
            if (r < (1.f / n) * static_cast<float>(i + 1)) {
                chosen = samples[i];
                break;
            }
    }
    SetSample(chosen);
}

std::string ABTestingManager::GetPlayerSample() {
    if (_sample) return *_sample;
    GenerateSample();
    _sample = GetSample();
    OvManager* root = ovManager();
    if (root && OvManager::IsTestBuild() && !root->ovConfig.ABForcedSample.empty())
        _sample = ConvertSample(root->ovConfig.ABForcedSample, false);
    return *_sample;
}

bool ABTestingManager::IsPlayerSample(const std::string& name) {
    if (auto it = _results.find(name); it != _results.end()) return it->second;
    // Compares the whole name including the version, so a stored "1-a" does not match "a" once the
    // version is 2. The result is then remembered per name.
    bool result = GetPlayerSample() == ConvertSample(name, false);
    _results[name] = result;
    return result;
}

bool ABTestingManager::IsPlayerSampleContains(const std::string& name) {
    std::string sample = GetPlayerSample();
    OvManager* root = ovManager();
    std::string prefix = std::to_string(root ? root->ovConfig.ABVersion : 1) + "-";
    // The first test requires the sample to start with the current version; the second finds the
    // name anywhere in it. At version 1, "1-blue_big" matches "blue"; at version 2 it does not.
    return sample.rfind(prefix, 0) == 0 && sample.find(name) != std::string::npos;
}

}  // namespace kestrum
