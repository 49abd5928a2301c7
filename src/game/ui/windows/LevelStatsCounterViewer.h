#pragma once
// The counters of the level-end panel: each pops in, then counts up to its amount.
#include <string>

#include "engine/scene/Component.h"
#include "game/data/TypeIds.h"

namespace hf {
class Animator;
class AssetStore;
class Image;
}  // namespace hf

namespace hive {

class IStaticDataService;
class TextCounterChanger;

/// What the level-end panel needs of a counter.
class ILevelStatViewer {
public:
    virtual ~ILevelStatViewer() = default;
    virtual bool IsShowed() const = 0;
    virtual void Show() = 0;
};

/// Plays "Show", waits for its end (the clip's event calls `OnShowAnimationCompleted`), then counts.
class LevelStatsCounterViewer : public hf::Component, public ILevelStatViewer {
public:
    static constexpr const char* ShowState = "Show";

    void Describe(hf::Fields& fields) override;

    bool IsShowed() const override { return _isShowed; }
    void Show() override;
    virtual void Init(int targetCount);
    /// Still counting once shown; true before it is shown.
    bool IsActive() const;
    void OnShowAnimationCompleted();

    int TargetCount() const { return _targetCount; }
    TextCounterChanger& CounterText() const { return *_counterText; }

private:
    hf::Routine ShowRoutine();

    hf::Ref<hf::Animator> _animator;
    hf::Ref<TextCounterChanger> _counterText;
    std::string _prefix = "x";
    int _multCount = 200;
    bool _isShowed = false;
    bool _isShowAnimationCompleted = false;
    int _targetCount = 0;
};

/// A counter of coins or gems with the currency's icon.
class CurrencyRewardCounterViewer : public LevelStatsCounterViewer {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IStaticDataService& staticData, hf::AssetStore& assets);
    void Init(int targetCount) override;

private:
    CurrencyTypeID _currencyTypeID = CurrencyTypeID::Coin;
    hf::Ref<hf::Image> _icoImage;
    IStaticDataService* _staticData = nullptr;
    hf::AssetStore* _assets = nullptr;
};

/// A counter of killed enemies, for templates that show one.
class KilledEnemiesCounterViewer : public LevelStatsCounterViewer {};

}  // namespace hive
