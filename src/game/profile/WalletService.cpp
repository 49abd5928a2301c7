/*
 * Changes coin and gem amounts directly in the current profile. Remove and Add both work out the
 * new amount in 64 bits, limit it to the int range, and end in Changed, which notifies subscribers
 * and then saves the whole profile.
 */
#include "game/profile/WalletService.h"

#include <algorithm>
#include <limits>

#include "engine/core/Error.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/SaveLoadService.h"

namespace hive {

namespace {
// Narrows a 64-bit result without wrapping: 2147483647 plus 10 stays 2147483647. Callers must
// widen an operand before adding or subtracting, since an overflow in int would happen before this
// clamp sees it.
int Saturated(int64_t amount) {
    return static_cast<int>(
        std::clamp<int64_t>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

WalletService::WalletService(IPersistenceProgressService& progress, ISaveLoadService& saveLoad)
    : _progress(progress), _saveLoad(saveLoad) {}

Price& WalletService::Saved(CurrencyTypeID currencyTypeID) const {
    PlayerData* playerData = _progress.GetPlayerData();
    if (!playerData) throw hf::InvalidOperationError("there is no profile");
    return playerData->PlayerWallet.GetCurrency(currencyTypeID);
}

bool WalletService::CanRemove(const Price& price) const {
    // An exact match is enough: a balance of 100 can pay 100 and ends at 0.
    return Saved(price.CurrencyTypeID).Amount >= price.Amount;
}

const Price& WalletService::GetPrice(CurrencyTypeID currencyTypeID) const {
    return Saved(currencyTypeID);
}

void WalletService::Remove(const Price& price) {
    if (!CanRemove(price))
        throw hf::ArgumentError("cant remove " + hf::EnumName(price.CurrencyTypeID) + "; amount " +
                                std::to_string(price.Amount) + ";");
    Price& saved = Saved(price.CurrencyTypeID);
    saved.Amount = Saturated(int64_t{saved.Amount} - price.Amount);
    Changed(price.CurrencyTypeID);
}

void WalletService::Add(const Price& price) {
    Price& saved = Saved(price.CurrencyTypeID);
    saved.Amount = Saturated(int64_t{saved.Amount} + price.Amount);
    Changed(price.CurrencyTypeID);
}

// Call this after the amount is written, since subscribers read the live record. The save comes
// last, so it also includes what a subscriber changed in the profile during the events.
void WalletService::Changed(CurrencyTypeID currencyTypeID) {
    _walletChanged.Raise();
    _currencyChanged.Raise(currencyTypeID);
    _saveLoad.SaveProgress();
}

}  // namespace hive
