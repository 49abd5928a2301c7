#pragma once
// The holder of the current profile and session record.
#include <memory>

#include "game/profile/AnalyticsData.h"
#include "game/profile/PlayerData.h"

namespace hive {

/// Every service that reads or changes the profile reaches it here and changes it in place. Both records
/// are null until the start-up states set them.
class IPersistenceProgressService {
public:
    virtual ~IPersistenceProgressService() = default;
    virtual PlayerData* GetPlayerData() = 0;
    virtual void SetPlayerData(std::unique_ptr<PlayerData> playerData) = 0;
    virtual AnalyticsData* GetAnalyticsData() = 0;
    virtual void SetAnalyticsData(std::unique_ptr<AnalyticsData> analyticsData) = 0;
};

class PersistenceProgressService : public IPersistenceProgressService {
public:
    PlayerData* GetPlayerData() override { return _playerData.get(); }
    void SetPlayerData(std::unique_ptr<PlayerData> playerData) override {
        _playerData = std::move(playerData);
    }
    AnalyticsData* GetAnalyticsData() override { return _analyticsData.get(); }
    void SetAnalyticsData(std::unique_ptr<AnalyticsData> analyticsData) override {
        _analyticsData = std::move(analyticsData);
    }

private:
    std::unique_ptr<PlayerData> _playerData;
    std::unique_ptr<AnalyticsData> _analyticsData;
};

}  // namespace hive
