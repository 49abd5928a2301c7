#pragma once
// The lobby's display: the tab bar with its menus, the coin and gem counters and the start-up sequence.
#include "engine/scene/Component.h"
#include "game/data/TypeIds.h"

namespace hf {
class Animator;
class AssetStore;
class Image;
class SceneObject;
}  // namespace hf

namespace hive {

class IStaticDataService;
class IWalletService;
class LobbyStartupInfoControl;
class MainMenu;
class TextCounterChanger;

/// One currency's counter: it counts in real time to each new balance, faster for small changes.
class LobbyCurrencyViewer : public hf::Component {
public:
    static constexpr const char* AddState = "Add";

    void Describe(hf::Fields& fields) override;
    void Constructor(IStaticDataService& staticData, hf::AssetStore& assets);

    void Init(CurrencyTypeID currencyTypeID, int startAmount);
    void OnCurrencyChanged(int newAmount);
    /// Shows `count` at once and takes it as the amount last shown; a running count is not stopped.
    void SetFakeCount(int count);

    int OldAmount() const { return _oldAmount; }
    /// Where reward icons land: the counter's icon.
    hf::SceneObject& ParticlesTargetTransform() const;
    TextCounterChanger& CounterChanger() const { return *_counterChanger; }

private:
    hf::Ref<hf::Animator> _animator;
    hf::Ref<TextCounterChanger> _counterChanger;
    hf::Ref<hf::Image> _icoImage;
    int _amountToFullSpeed = 100;
    int _oldAmount = 0;
    CurrencyTypeID _currencyTypeID = CurrencyTypeID::Coin;
    IStaticDataService* _staticData = nullptr;
    hf::AssetStore* _assets = nullptr;
};

/// The coin and gem counters, following the wallet while enabled.
class LobbyWalletViewer : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IWalletService& walletService);
    void OnEnabled() override;
    void OnDisabled() override;

    void Init();
    LobbyCurrencyViewer& GetCurrencyViewer(CurrencyTypeID currencyTypeID) const;

private:
    void OnCurrencyChanged(CurrencyTypeID currencyTypeID);
    void Subscribe();
    void UnSubscribe();

    hf::Ref<LobbyCurrencyViewer> _coinsViewer;
    hf::Ref<LobbyCurrencyViewer> _gemsViewer;
    IWalletService* _walletService = nullptr;
    bool _isSubscribed = false;
};

/// The root of a lobby display; `Init` sets up the tabs, then the counters.
class LobbyHud : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Init();

    hive::MainMenu& MainMenu() const { return *_mainMenu; }
    LobbyWalletViewer& WalletViewer() const { return *_walletViewer; }
    LobbyStartupInfoControl& StartupInfoControl() const { return *_startupInfoControl; }

private:
    hf::Ref<hive::MainMenu> _mainMenu;
    hf::Ref<LobbyWalletViewer> _walletViewer;
    hf::Ref<LobbyStartupInfoControl> _startupInfoControl;
};

}  // namespace hive
