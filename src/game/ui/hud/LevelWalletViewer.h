#pragma once
// The coins collected in the running level, on the heads-up display.
#include "engine/scene/Component.h"
#include "game/data/TypeIds.h"

namespace hf {
class Animator;
class Text;
}  // namespace hf

namespace hive {

class ILevelLoopService;
class LevelWallet;
struct Price;

/// A number with a little "Add" bounce.
class LevelCurrencyViewer : public hf::Component {
public:
    static constexpr const char* AddState = "Add";

    void Describe(hf::Fields& fields) override;
    void UpdateText(int coinsAmount);
    void PlayAddAnimation();

private:
    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::Text> _counter;
};

/// Shows the level wallet's coins from the moment it is made; gems are not shown in a level.
class LevelWalletViewer : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(ILevelLoopService& levelLoopService);
    void OnDestroyed() override;

    void OnCurrencyAdd(CurrencyTypeID currencyTypeID);

    hive::LevelWallet& LevelWallet() const;
    const Price& Coins() const;
    const Price& Gems() const;

private:
    hf::Ref<LevelCurrencyViewer> _coinsViewer;
    ILevelLoopService* _levelLoopService = nullptr;
    bool _isSubscribed = false;
};

}  // namespace hive
