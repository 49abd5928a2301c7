/*
 * Checks the wallet service together with the real save service, which writes to an in-memory
 * preference store that counts its saves. A change goes to the player data, then out through the
 * two signals, and is saved last. The fixture logs the signals in one list, so their order can be
 * compared as well as their number. A refused call must leave the log and the save count as they
 * were.
 */
#include <gtest/gtest.h>

#include <limits>

#include "GameTestSupport.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/SaveLoadService.h"
#include "game/profile/WalletService.h"

namespace hive::test {
namespace {

class WalletServiceTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        _saveLoad = std::make_unique<SaveLoadService>(_progress, StaticData(), _preferences);
        // A copy of the defaults, so the start amount can be set to 100 without touching the
        // loaded balance. The sums below rest on that 100.
        GameDefaults defaults = StaticData().Balance().GameDefaults;
        defaults.StartCoins = 100;
        _progress.SetPlayerData(std::make_unique<PlayerData>(defaults));
        _wallet = std::make_unique<WalletService>(_progress, *_saveLoad);
        _wallet->WalletChanged().Connect([this] { _events.push_back("wallet"); });
        _wallet->CurrencyChanged().Connect([this](CurrencyTypeID c) { _events.push_back(hf::EnumName(c)); });
    }
    // Reads the amount back from the stored save and not from the live player data, which shows
    // that the change was written.
    int StoredCoins() { return _saveLoad->Load()->PlayerWallet.Coins.Amount; }

    // Members are destroyed in reverse order, so the wallet and the save service go before the
    // progress and preferences they were built with.
    MemoryPreferenceStorage _preferences;
    PersistenceProgressService _progress;
    std::unique_ptr<SaveLoadService> _saveLoad;
    std::unique_ptr<WalletService> _wallet;
    std::vector<std::string> _events;
};

TEST_F(WalletServiceTest, RemoveTakesWhatTheWalletHasAndNoMore) {
    EXPECT_TRUE(_wallet->CanRemove({CurrencyTypeID::Coin, 100}));
    _wallet->Remove(CurrencyTypeID::Coin, 100);
    EXPECT_EQ(_wallet->GetPrice(CurrencyTypeID::Coin).Amount, 0);
    EXPECT_EQ(_events, (std::vector<std::string>{"wallet", "Coin"}));
    EXPECT_EQ(_preferences.saves, 1);
    EXPECT_EQ(StoredCoins(), 0);

    EXPECT_FALSE(_wallet->CanRemove({CurrencyTypeID::Coin, 1}));
    try {
        _wallet->Remove(CurrencyTypeID::Coin, 1);
        FAIL();
    } catch (const hf::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "cant remove Coin; amount 1;");
    }
    // The refused call adds nothing: still the two entries and the one save of the first Remove.
    EXPECT_EQ(_events.size(), 2u);
    EXPECT_EQ(_preferences.saves, 1);
}

TEST_F(WalletServiceTest, AddRaisesBothEventsBeforeItSavesOnce) {
    const Price& gems = _wallet->GetPrice(CurrencyTypeID::Gem);
    // Logs the save count at the moment the signal fires. The entry "saves 0" proves that
    // listeners run before the save, so a listener that reads the stored save would still see the
    // old amount.
    _wallet->CurrencyChanged().Connect(
        [this](CurrencyTypeID) { _events.push_back("saves " + std::to_string(_preferences.saves)); });
    _wallet->Add(CurrencyTypeID::Gem, 5);
    EXPECT_EQ(_events, (std::vector<std::string>{"wallet", "Gem", "saves 0"}));
    EXPECT_EQ(_preferences.saves, 1);
    EXPECT_EQ(&_wallet->GetPrice(CurrencyTypeID::Gem), &gems);  // the live record, not a copy
    EXPECT_EQ(gems.Amount, 5);
}

TEST_F(WalletServiceTest, AddStopsAtTheLargestAmount) {
    constexpr int max = std::numeric_limits<int>::max();
    // 100 + (max - 150) is max - 50, so adding 1000 more would pass the limit by 950. The amount
    // stops at max instead of overflowing.
    _wallet->Add(CurrencyTypeID::Coin, max - 150);
    EXPECT_EQ(_wallet->GetPrice(CurrencyTypeID::Coin).Amount, max - 50);
    _wallet->Add(CurrencyTypeID::Coin, 1000);
    EXPECT_EQ(_wallet->GetPrice(CurrencyTypeID::Coin).Amount, max);
    EXPECT_EQ(StoredCoins(), max);
}

TEST_F(WalletServiceTest, AnUnknownCurrencyIsOutOfRange) {
    auto unknown = static_cast<CurrencyTypeID>(3);
    EXPECT_THROW(_wallet->Add(unknown, 1), hf::ArgumentOutOfRangeError);
    EXPECT_THROW(_wallet->GetPrice(unknown), hf::ArgumentOutOfRangeError);
    // The currency is refused before any signal is raised.
    EXPECT_TRUE(_events.empty());
}

}  // namespace
}  // namespace hive::test
