/*
 * Builds a new profile from the game defaults and gives access to the wallet by currency.
 */
#include "game/profile/PlayerData.h"

#include "engine/core/Error.h"
#include "game/data/BalanceStaticData.h"

namespace hive {

std::string Price::ToString() const {
    return hf::EnumName(CurrencyTypeID) + ";: Amount: " + std::to_string(Amount);
}

PlayerWallet::PlayerWallet(int startCoins, int startGems) {
    Coins.Amount = startCoins;
    Gems.Amount = startGems;
}

Price& PlayerWallet::GetCurrency(CurrencyTypeID currencyTypeID) {
    // The const overload holds the only switch; casting const away is valid because this object is
    // not const.
    return const_cast<Price&>(static_cast<const PlayerWallet&>(*this).GetCurrency(currencyTypeID));
}

const Price& PlayerWallet::GetCurrency(CurrencyTypeID currencyTypeID) const {
    switch (currencyTypeID) {
        case CurrencyTypeID::Gem:
            return Gems;
        case CurrencyTypeID::Coin:
            return Coins;
    }
    throw hf::ArgumentOutOfRangeError("currencyTypeID");
}

// The default weapon is equipped, but UnlockedWeapons starts empty and has no entry for it.
PlayerData::PlayerData(const GameDefaults& gameDefaults)
    : PlayerWallet(gameDefaults.StartCoins, gameDefaults.StartGems),
      WeaponsProgress(gameDefaults.DefaultWeapon) {}

}  // namespace hive
