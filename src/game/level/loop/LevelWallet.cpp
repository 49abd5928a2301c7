/*
 * Keeps the level's two currencies and announces each change. Adding and removing both find the
 * purse by its type, store the new amount and only then raise the signals, so handlers read the
 * updated amount.
 */
#include "game/level/loop/LevelWallet.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

#include "engine/core/Math.h"

namespace hive {

// The array points at this object's own members, so a copied wallet would still refer to the
// original; hence the deleted copy operations.
LevelWallet::LevelWallet() : _allCurrencies{&Coins, &Gems} {}

void LevelWallet::Add(CurrencyTypeID currencyTypeID, int amount) {
    Price& price = Find(currencyTypeID);
    // Widened to 64 bits so that the sum cannot overflow before the clamp: 2147483647 plus 10
    // stays at 2147483647.
    auto sum = static_cast<int64_t>(price.Amount) + amount;
    sum = std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    price.Amount = static_cast<int>(sum);
    CurrencyChanged.Raise(currencyTypeID);
    CurrencyAdded.Raise(currencyTypeID);
    WalletChanged.Raise();
}

void LevelWallet::Remove(CurrencyTypeID currencyTypeID, int amount) {
    Price& price = Find(currencyTypeID);
    if (price.Amount < amount)
        throw hf::ArgumentError(fmt::format("Cant remove. Reason: {} is more than {} in wallet ({})", amount,
                                            hf::EnumName(currencyTypeID), price.Amount));
    price.Amount -= amount;
    CurrencyChanged.Raise(currencyTypeID);
    CurrencyRemoved.Raise(currencyTypeID);
    WalletChanged.Raise();
}

int LevelWallet::GetCurrencyAmount(CurrencyTypeID currencyTypeID, float percent) const {
    // Half of 5 is 2.5 and gives 2, while half of 7 is 3.5 and gives 4.
    float amount = static_cast<float>(Find(currencyTypeID).Amount) * percent;
    return hf::RoundToInt(amount);
}

Price& LevelWallet::Find(CurrencyTypeID currencyTypeID) {
    for (Price* price : _allCurrencies)
        if (price->CurrencyTypeID == currencyTypeID) return *price;
    throw hf::ArgumentOutOfRangeError("currencyTypeID");
}

const Price& LevelWallet::Find(CurrencyTypeID currencyTypeID) const {
    for (const Price* price : _allCurrencies)
        if (price->CurrencyTypeID == currencyTypeID) return *price;
    throw hf::ArgumentOutOfRangeError("currencyTypeID");
}

}  // namespace hive
