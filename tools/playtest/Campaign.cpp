/*
 * Plays a whole campaign on one launched game and keeps its score. CampaignWalk loops: it plays
 * the running level, leaves it for the lobby, prints the attempt's JSON line, shops, and starts
 * the next level or the lost one again. CampaignTally receives each attempt's report and ends the
 * loop once its Add returns false. Lobby steps that go wrong throw WalkError; those met while
 * leaving a level become that attempt's outcome, while later ones leave the walk and reach the
 * tally through RunCampaign.
 */
#include "Campaign.h"

#include <cmath>
#include <memory>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "LevelRun.h"
#include "RunSupport.h"
#include "Walker.h"
#include "engine/core/Enum.h"
#include "engine/platform/TestPlatform.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Selectable.h"
#include "game/GameApp.h"
#include "game/data/StaticDataService.h"
#include "game/data/WeaponStaticData.h"
#include "game/flow/GameHost.h"
#include "game/flow/StateMachine.h"
#include "game/flow/states/LobbyState.h"
#include "game/profile/LevelManagerService.h"
#include "game/profile/WalletService.h"
#include "game/profile/WeaponsService.h"
#include "game/ui/lobby/LocationMenu.h"
#include "game/ui/skills/PricedButton.h"
#include "game/ui/skills/SkillSlotView.h"
#include "game/ui/skills/SkillsChooseWindow.h"
#include "game/ui/skills/SkillsMenu.h"
#include "game/ui/weapons/WeaponCard.h"
#include "game/ui/weapons/WeaponUpgradeButton.h"

namespace playtest {

// Totals are updated before the outcome is judged, so the attempt that ends the campaign is
// counted too. Attempts, time and continues add up, while coins, gems and weapon are overwritten
// and thus show the state after the latest attempt.
bool CampaignTally::Add(const PlayReport& attempt) {
    ++_attempts;
    _time += attempt.time;
    _continues += attempt.continues;
    _coins = attempt.coins;
    _gems = attempt.gems;
    _weapon = attempt.weapon;
    _weaponLevel = attempt.weaponLevel;
    // An unavailable level ends the campaign as an error rather than under its own name.
    if (attempt.Failed() || attempt.outcome == Outcome::Unavailable) {
        Fail(attempt.Failed() ? attempt.outcome : Outcome::Error,
             fmt::format("level {}: {}", attempt.level, attempt.reason));
        return false;
    }
    if (attempt.outcome == Outcome::Lost) {
        // Losses are counted per level over the whole campaign, so losses elsewhere do not matter.
        // With a limit of 5, the first four losses of level 3 return true for a replay and the
        // fifth ends the campaign.
        if (++_losses[attempt.level] >= MaxLossesPerLevel) {
            Fail(Outcome::Lost, fmt::format("level {} lost {} times", attempt.level, MaxLossesPerLevel));
            return false;
        }
        return true;
    }
    ++_levelsWon;
    if (attempt.continues == 0) ++_levelsWonWithoutContinue;
    if (attempt.level >= _lastLevel) {
        _result = Outcome::Won;
        _over = true;
        return false;
    }
    return true;
}

void CampaignTally::Fail(Outcome outcome, std::string reason) {
    // The first ending stands: a failure that arrives after the last level was won, or after an
    // earlier failure, changes neither result nor reason.
    if (_over) return;
    _result = outcome;
    _reason = std::move(reason);
    _over = true;
}

std::string CampaignTally::ToJsonLine(uint64_t seed) const {
    // The ordered variant keeps the keys in the order in which they are written here.
    nlohmann::ordered_json j;
    j["mode"] = "campaign";
    j["summary"] = true;
    j["seed"] = seed;
    j["outcome"] = OutcomeName(_result);
    j["attempts"] = _attempts;
    j["levelsWon"] = _levelsWon;
    j["wonWithoutContinue"] = _levelsWonWithoutContinue;
    j["continues"] = _continues;
    // Rounded to tenths of a second: 12.34 becomes 123.4, then 123, then 12.3.
    j["time"] = std::round(_time * 10) / 10;
    j["coins"] = _coins;
    j["gems"] = _gems;
    j["weapon"] = _weapon;
    j["weaponLevel"] = _weaponLevel;
    if (!_reason.empty()) j["reason"] = _reason;
    return j.dump();
}

namespace {

/// Safety bounds of the lobby walk: no lobby visit needs more taps than these.
constexpr int MaxUpgradesPerVisit = 12;
constexpr int MaxRoulettesPerVisit = 2;

/// The campaign's walk: a level played by the bot, then the lobby by touches, again and again.
class CampaignWalk : public Walker {
public:
    // Only the seed and the time limit are carried into the options of the levels; the rest keep
    // their defaults. `options` is held by reference and must outlive the walk.
    CampaignWalk(const PlaytestOptions& options, FrameRunner& frames, std::FILE* out)
        : Walker(frames, options.seed), _options(options), _out(out) {
        _levelOptions.seed = options.seed;
        _levelOptions.maxMinutes = options.maxMinutes;
    }

    void Run(CampaignTally& tally) {
        for (int attempt = 1; !tally.Over(); ++attempt) {
            PlayReport report;
            report.mode = "campaign";
            report.attempt = attempt;
            // The report keeps the campaign's seed, though the bot plays with one derived from it:
            // seed 2 gives 263 for attempt 1 and 264 for attempt 2.
            report.seed = _options.seed;
            // Each attempt's bot sees its own stream of chances.
            _levelOptions.seed = _options.seed * 131 + static_cast<uint64_t>(attempt);
            PlayRunningLevel(_levelOptions, _frames, report);
            // Level indices count from 0 and reports from 1. This is read before leaving, because
            // the lobby's tutorial may already start another level.
            report.level = Levels().CurrentLevelIndex() + 1;
            hive::IWeaponsService& weapons = Weapons();
            report.weapon = hf::EnumName(weapons.EquippedWeapon());
            report.weaponLevel = weapons.GetCurrentLevel(weapons.EquippedWeapon());
            // A failed attempt skips the way to the lobby; the tally then ends the campaign with
            // it.
            if (!report.Failed()) {
                try {
                    LeaveLevel(report.outcome == Outcome::Won);
                } catch (const WalkError& e) {
                    report.outcome = Outcome::Error;
                    report.reason = e.what();
                }
            }
            // Read after leaving the level, so that a reward paid on the way into the lobby is
            // included.
            Wallet(report);
            std::fprintf(_out, "%s\n", report.ToJsonLine().c_str());
            std::fflush(_out);
            if (!tally.Add(report)) break;
            // When the tutorial has started the next level by itself there is no lobby to walk,
            // and the loop goes straight on to play it.
            if (InLobby()) {
                Shop();
                // StartLevel takes an index from 0: after winning level 3 it gets 3, which is
                // level 4; after losing it gets 2, level 3 again.
                StartLevel(report.outcome == Outcome::Won ? report.level : report.level - 1);
            }
        }
    }

private:
    hf::Container& App() {
        hf::Container* app = _game.Host().AppContainer();
        if (!app) throw WalkError("the game has no services");
        return *app;
    }
    hive::ILevelManagerService& Levels() { return App().Resolve<hive::ILevelManagerService>(); }
    hive::IWeaponsService& Weapons() { return App().Resolve<hive::IWeaponsService>(); }

    bool InLobby() {
        const std::type_info* state =
            App().Resolve<hive::IStateMachine<hive::IGameState>>().ActiveStateType();
        return state && *state == typeid(hive::LobbyState) && Has("LobbyHud");
    }

    /// From the level's last window into the lobby, through its reward and any start-up sequence; the
    /// first-steps tutorial may start the next level by itself.
    void LeaveLevel(bool won) {
        if (won)
            Tap("VictoryWindow/Popup/Panel/RestartButton", 10);
        else
            Tap("LoseWindow/Popup/Panel/RestartButton", 10);
        // Either object will do, since the tutorials may show up in place of the plain lobby. The
        // wait is bounded at 3600 frames.
        for (int i = 0; i < 60 * 60 && !Has("LobbyHud") && !Has("LobbyHud_Tutorials"); ++i) Frame();
        if (!Has("LobbyHud") && !Has("LobbyHud_Tutorials")) throw WalkError("the lobby did not open");
        Wait(1.3);
        Sequence();
        Wait(0.5);
    }

    void Wallet(PlayReport& report) {
        auto& wallet = App().Resolve<hive::IWalletService>();
        report.coins = wallet.GetPrice(hive::CurrencyTypeID::Coin).Amount;
        report.gems = wallet.GetPrice(hive::CurrencyTypeID::Gem).Amount;
    }

    /// Closes the windows that the lobby may open on a tab change.
    void AnswerWindows() {
        for (int i = 0; i < 5 && NewWeaponWindowOpen(); ++i) {
            Wait(0.6);
            Tap("NewWeaponWindow/Popup/Panel/CloseButton");
            Wait(0.5);
        }
    }

    /// The weapons tab: the latest weapon unlocked is taken up, then upgraded while the wallet pays; the
    /// skills tab: a roulette while the gems pay.
    void Shop() {
        Tap("TabBar/Tabs/Weapons");
        Wait(0.6);
        AnswerWindows();
        EquipLatest();
        for (int i = 0; i < MaxUpgradesPerVisit; ++i) {
            // The card is looked up afresh in each round, after the previous upgrade. No card or
            // too little money ends the upgrades quietly, whereas an upgrade that can be bought
            // but not tapped is an error.
            hive::WeaponCard* card = EquippedCard();
            if (!card || !card->UpgradeButton().CanBuy()) break;
            hf::Button& upgrade = card->UpgradeButton().GetButton();
            if (!ScrollToButton("WeaponsMenu/Scroll/Viewport", upgrade) || !TapButton(upgrade))
                throw WalkError("could not upgrade " + hf::EnumName(card->WeaponTypeID()));
            Wait(0.6);
        }
        Tap("TabBar/Tabs/Skills");
        Wait(0.6);
        for (int i = 0; i < MaxRoulettesPerVisit; ++i) {
            hf::SceneObject* start = Find("SkillsMenu/StartButton");
            auto* button = start ? start->GetComponent<hive::StartCollectSkillsButton>() : nullptr;
            if (!button || !button->CanBuy() || !TapButton(button->GetButton())) break;
            TakeSkill();
        }
        // StartLevel works on the location menu, so the visit has to end on this tab.
        Tap("TabBar/Tabs/Location");
        Wait(0.6);
    }

    std::vector<hive::WeaponCard*> Cards() {
        std::vector<hive::WeaponCard*> cards;
        if (hf::SceneObject* content = Find("WeaponsMenu/Scroll/Viewport/Content"))
            for (auto& child : content->Children())
                if (auto* card = child->GetComponent<hive::WeaponCard>()) cards.push_back(card);
        return cards;
    }

    // Finds cards only while the weapons menu's content exists; otherwise the result is null.
    hive::WeaponCard* EquippedCard() {
        hive::WeaponTypeID equipped = Weapons().EquippedWeapon();
        for (hive::WeaponCard* card : Cards())
            if (card->WeaponTypeID() == equipped) return card;
        return nullptr;
    }

    // The search starts from the equipped weapon's own unlock level and takes only strictly later
    // ones, so a tie keeps the current weapon. Equipped at 3, with cards for 3, 5 and a locked 8,
    // it picks 5.
    void EquipLatest() {
        hive::IWeaponsService& weapons = Weapons();
        hive::WeaponCard* best = nullptr;
        int bestLevel = weapons.GetWeaponStaticData(weapons.EquippedWeapon()).UnlockCondition.LevelToUnlock;
        for (hive::WeaponCard* card : Cards()) {
            if (!card->IsUnlocked() || !card->Weapon()) continue;
            int unlock = card->Weapon()->UnlockCondition.LevelToUnlock;
            if (unlock > bestLevel) best = card, bestLevel = unlock;
        }
        if (!best) return;
        hf::SceneObject* equip = best->Object().Find("Body/EquipButton");
        auto* button = equip ? equip->GetComponent<hf::Button>() : nullptr;
        if (!button || !ScrollToButton("WeaponsMenu/Scroll/Viewport", *button) || !TapButton(*button))
            throw WalkError("could not equip " + hf::EnumName(best->WeaponTypeID()));
        Wait(0.6);
    }

    /// Waits out the roulette, then takes its rarest offer.
    void TakeSkill() {
        WaitForObject("ChooseSkillWindow", 5);
        // Looks the window up again every frame, since its closing is the sign of success. Taps
        // come on every 30th frame (i = 29, 59, 89) until the choice is completed; 1800 frames
        // without closing is an error.
        for (int i = 0; i < 60 * 30; ++i) {
            hf::SceneObject* window = Find("ChooseSkillWindow");
            if (!window) return;
            auto* choose = window->GetComponent<hive::SkillsChooseWindow>();
            if (choose && !choose->IsCompleted && i % 30 == 29)
                if (hf::SceneObject* slot = choose->GetRandomSkillSlot())
                    if (auto* button = slot->GetComponentInChildren<hf::Button>()) TapButton(*button);
            Frame();
        }
        throw WalkError("the skill roulette did not close");
    }

    /// The location tab: the selector stepped to the level of this index, then its start button.
    void StartLevel(int index) {
        hf::SceneObject* selectorObject = Find("LocationMenu/Selector");
        auto* selector = selectorObject ? selectorObject->GetComponent<hive::LevelSelector>() : nullptr;
        if (!selector) throw WalkError("no level selector");
        // One tap moves one entry, so going from index 0 to 3 takes three taps on the next button.
        // The selector must be ready to change before each tap, and 20 steps bound the search.
        for (int i = 0; i < 20 && selector->SelectedLevelIndex() != index; ++i) {
            for (int w = 0; w < 120 && !selector->CanChange(); ++w) Frame();
            Tap(selector->SelectedLevelIndex() < index ? "Selector/NextButton" : "Selector/PrewButton");
            Wait(0.3);
        }
        if (selector->SelectedLevelIndex() != index)
            throw WalkError(fmt::format("the location menu did not reach level {}", index + 1));
        // The last step may still be under way, so the selector is given time to settle before the
        // start button is tapped.
        for (int w = 0; w < 120 && !selector->CanChange(); ++w) Frame();
        Tap("LocationMenu/StartButton");
    }

    const PlaytestOptions& _options;
    PlaytestOptions _levelOptions;
    std::FILE* _out;
};

}  // namespace

Outcome RunCampaign(const PlaytestOptions& options, std::FILE* out) {
    // The last playable index is turned into a level number, the form in which reports give it.
    // The tally lives outside the game's run, so its summary line is printed even when that run
    // fails.
    CampaignTally tally(hive::LevelSelector::LastPlayableLevelIndex + 1);
    ErrorCatcher errors;
    std::optional<RunFailure> failure = RunGame({.seed = options.seed}, errors, [&](FrameRunner& frames) {
        CampaignWalk(options, frames, out).Run(tally);
    });
    if (failure) tally.Fail(Outcome::Error, failure->reason);
    std::fprintf(out, "%s\n", tally.ToJsonLine(options.seed).c_str());
    std::fflush(out);
    return tally.Result();
}

}  // namespace playtest
