#pragma once
// The player's coins and gems outside a level: every change is saved at once.
#include "engine/core/Signal.h"
#include "game/profile/PlayerData.h"

namespace hive {

class IPersistenceProgressService;
class ISaveLoadService;

class IWalletService {
public:
    virtual ~IWalletService() = default;
    virtual hf::Signal<>& WalletChanged() = 0;
    virtual hf::Signal<CurrencyTypeID>& CurrencyChanged() = 0;
    virtual bool CanRemove(const Price& price) const = 0;
    /// The live saved record of the currency.
    virtual const Price& GetPrice(CurrencyTypeID currencyTypeID) const = 0;
    virtual void Remove(CurrencyTypeID currencyTypeID, int amount) = 0;
    /// Throws when the wallet cannot pay; nothing changes then.
    virtual void Remove(const Price& price) = 0;
    virtual void Add(CurrencyTypeID currencyTypeID, int amount) = 0;
    virtual void Add(const Price& price) = 0;
};

/// Raises its events before it saves, so that a subscriber already sees the new amount.
class WalletService : public IWalletService {
public:
    WalletService(IPersistenceProgressService& progress, ISaveLoadService& saveLoad);

    hf::Signal<>& WalletChanged() override { return _walletChanged; }
    hf::Signal<CurrencyTypeID>& CurrencyChanged() override { return _currencyChanged; }
    bool CanRemove(const Price& price) const override;
    const Price& GetPrice(CurrencyTypeID currencyTypeID) const override;
    void Remove(CurrencyTypeID currencyTypeID, int amount) override { Remove(Price(currencyTypeID, amount)); }
    void Remove(const Price& price) override;
    void Add(CurrencyTypeID currencyTypeID, int amount) override { Add(Price(currencyTypeID, amount)); }
    /// Stops at the limits of a 32-bit amount instead of wrapping.
    void Add(const Price& price) override;

private:
    Price& Saved(CurrencyTypeID currencyTypeID) const;
    void Changed(CurrencyTypeID currencyTypeID);

    IPersistenceProgressService& _progress;
    ISaveLoadService& _saveLoad;
    hf::Signal<> _walletChanged;
    hf::Signal<CurrencyTypeID> _currencyChanged;
};

}  // namespace hive
