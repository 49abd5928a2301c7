#pragma once
// The level-end panel of the victory and lose windows: the coins and gems of the reward, counted in.
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/LevelStaticData.h"

namespace hf {
class Text;
}

namespace hive {

class CurrencyRewardCounterViewer;
class ILevelLoopService;
class ISoundEffectService;
class LevelStatsCounterViewer;

/// Brings in the counters of the non-zero amounts one after another; `IsShowed` once all have counted.
class LevelEndStatsInfoPanel : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(ISoundEffectService& soundEffectService);

    void Init(const RewardContainer& reward);
    void Show();
    bool IsShowed() const { return _isShowed; }

private:
    hf::Routine ShowRoutine();

    hf::Ref<CurrencyRewardCounterViewer> _gemsCounter;
    hf::Ref<CurrencyRewardCounterViewer> _coinsCounter;
    float _preStartWaitTime = 0.5f;
    float _afterEndWaitTime = 0.5f;
    float _showDelay = 0.25f;
    bool _isShowed = false;
    std::vector<hf::Ref<LevelStatsCounterViewer>> _levelStatsCounterViewers;
    RewardContainer _reward;
    ISoundEffectService* _soundEffectService = nullptr;
};

/// The coins that the running level would pay at a share of its wallet.
class LevelRewardsContainerView : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(ILevelLoopService& levelLoopService);
    void Init(float rewardPercent);

private:
    hf::Ref<hf::Text> _coinsText;
    ILevelLoopService* _levelLoopService = nullptr;
};

}  // namespace hive
