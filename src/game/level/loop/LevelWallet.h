#pragma once
// Coins and gems collected in the running level.
#include <array>

#include "engine/core/Signal.h"
#include "game/profile/PlayerData.h"

namespace hive {

/// The level's own purse; paid into the player's wallet only when the level ends.
class LevelWallet {
public:
    LevelWallet();
    LevelWallet(const LevelWallet&) = delete;
    LevelWallet& operator=(const LevelWallet&) = delete;

    void Add(const Price& price) { Add(price.CurrencyTypeID, price.Amount); }
    /// Saturates at the limits of an int rather than wrapping.
    void Add(CurrencyTypeID currencyTypeID, int amount);
    /// Throws when the wallet holds less than `amount`; nothing changes then.
    void Remove(CurrencyTypeID currencyTypeID, int amount);
    /// The held amount times `percent`, rounded half to even.
    int GetCurrencyAmount(CurrencyTypeID currencyTypeID, float percent) const;

    Price Coins{CurrencyTypeID::Coin};
    Price Gems{CurrencyTypeID::Gem};

    hf::Signal<CurrencyTypeID> CurrencyChanged;
    hf::Signal<CurrencyTypeID> CurrencyAdded;
    hf::Signal<CurrencyTypeID> CurrencyRemoved;
    hf::Signal<> WalletChanged;

private:
    Price& Find(CurrencyTypeID currencyTypeID);
    const Price& Find(CurrencyTypeID currencyTypeID) const;

    std::array<Price*, 2> _allCurrencies;
};

}  // namespace hive
