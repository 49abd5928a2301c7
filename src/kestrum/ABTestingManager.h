#pragma once
// The player's A/B sample: drawn once per installation with an equal share for each sample, then stored.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "kestrum/BaseManager.h"

namespace kestrum {

/// Draws, stores and answers the player's A/B sample ("1-control", "1-a", ...).
class ABTestingManager : public BaseManager {
public:
    /// A uniform draw in [0, 1]; it differs between installations (tests replace it).
    std::function<float()> randomDraw;

    void OnCreated() override;
    void OnStarted() override;

    std::string GetPlayerSample();
    std::string ConvertSample(const std::string& sample, bool allVersion) const;
    std::vector<std::string> GetABSamples() const;
    float GetABPercent() const;
    std::string GetSample() const;
    /// Stores the sample; none deletes the stored one.
    void SetSample(const std::optional<std::string>& sample);
    bool IsSample() const;
    void GenerateSample();
    bool IsPlayerSample(const std::string& name);
    bool IsPlayerSampleContains(const std::string& name);

private:
    std::optional<std::string> _sample;
    std::map<std::string, bool> _results;
};

}  // namespace kestrum
