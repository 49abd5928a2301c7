/*
 * Sells skills for gems by offering a few uncollected ones to choose from. StartBuy takes the
 * payment and returns the offer, which is not remembered here; the caller passes the chosen id to
 * Collect, which records it in the profile without charging again. Both the first offer and a
 * reroll are drawn by DrawThree, one Pick at a time. The number of collected skills drives the
 * price, so the price moves after Collect and not after StartBuy.
 */
#include "game/profile/SkillService.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Error.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/data/ProbabilityExtensions.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/SaveLoadService.h"
#include "game/profile/WalletService.h"

namespace hive {

namespace {
// Compares addresses, not ids. This works for lists whose pointers come from AllSkills; a copied
// record would not be recognised.
bool Contains(const SkillList& list, const ParameterBonusStaticData* skill) {
    return std::any_of(list.begin(), list.end(), [skill](auto& s) { return s.get() == skill; });
}
}  // namespace

SkillService::SkillService(IStaticDataService& staticData, IPersistenceProgressService& progress,
                           ISaveLoadService& saveLoad, IWalletService& wallet, IAnalyticsTracker& analytics)
    : _staticData(staticData),
      _progress(progress),
      _saveLoad(saveLoad),
      _wallet(wallet),
      _analytics(analytics) {}

// Hands out the live list inside the current profile, writable even though the method is const. It
// is looked up anew on each call, so a replaced profile is picked up; do not keep the reference.
// Without a profile it throws, and so do the methods that count or search collected skills.
std::vector<int>& SkillService::CollectedSkills() const {
    PlayerData* playerData = _progress.GetPlayerData();
    if (!playerData) throw hf::InvalidOperationError("there is no profile");
    return playerData->SkillsProgress.CollectedSkills;
}

int SkillService::Remaining() const {
    return std::abs(static_cast<int>(AllSkills().Size()) - CollectedCount());
}

const ParameterBonusStaticData& SkillService::GetStaticData(int id) const {
    auto* found = AllSkills().Find(id);
    if (!found) throw hf::KeyNotFoundError("no skill with the id " + std::to_string(id));
    return **found;
}

bool SkillService::IsCollected(int id) const {
    auto& collected = CollectedSkills();
    return std::find(collected.begin(), collected.end(), id) != collected.end();
}

Price SkillService::GetPriceForReroll() const {
    return Price(CurrencyTypeID::Gem, _staticData.Balance().DefaultParameters.SkillsBalance.RerollGemsPrice);
}

bool SkillService::CanCollectNew() const {
    return _wallet.CanRemove(GetPriceForCollect());
}

Price SkillService::GetPriceForCollect() const {
    auto& balance = _staticData.Balance().DefaultParameters.SkillsBalance;
    int all = static_cast<int>(AllSkills().Size());
    // Without skill records there is nothing left to buy: the price is the curve's end.
    float t = all == 0 ? 1.f : hf::Clamp01(static_cast<float>(CollectedCount()) / static_cast<float>(all));
    // Clamping the curve's value keeps the unrounded price between the start and the maximum, even
    // where the curve overshoots.
    float c = hf::Clamp01(balance.PriceGrowCurve.Evaluate(t));
    float raw = static_cast<float>(balance.StartGemsPrice) +
                static_cast<float>(balance.MaxGemsPrice - balance.StartGemsPrice) * c;
    // Rounds to a multiple of five gems. With a start of 50, a maximum of 200 and c = 0.28, raw is
    // 92, 92 / 5 = 18.4 rounds to 18, and the price is 90.
    return Price(CurrencyTypeID::Gem, hf::RoundToInt(raw / 5.f) * 5);
}

SkillList SkillService::StartBuy() {
    if (!CanCollectNew()) throw hf::InvalidOperationError("Cant buy: not enough gems");
    Price price = GetPriceForCollect();
    _wallet.Remove(price);
    _analytics.TrackSkillRouletteStart(price.Amount);
    return DrawThree({});
}

// Draws one skill at a time and adds each to the excluded list, so an offer holds no skill twice.
// The loop limit does not take the skills in old into account, so Pick may run out: with five
// uncollected skills, three of them in old, the loop runs three times, finds two and gets null
// from the last Pick.
SkillList SkillService::DrawThree(const SkillList& old) const {
    SkillList result;
    SkillList excluded = old;
    int remaining = Remaining();
    if (remaining <= 0) return result;
    for (int i = 0; i < std::min(remaining, 3); ++i) {
        if (auto skill = Pick(excluded)) {
            result.push_back(skill);
            excluded.push_back(skill);
        }
    }
    return result;
}

std::shared_ptr<const ParameterBonusStaticData> SkillService::Pick(const SkillList& excluded) const {
    SkillList candidates;
    for (auto& [id, skill] : AllSkills())
        if (!IsCollected(id) && !Contains(excluded, skill.get())) candidates.push_back(skill);
    if (candidates.empty()) return nullptr;
    auto& balance = _staticData.Balance().DefaultParameters.SkillsBalance;
    std::vector<ParameterBonusRareTypeID> rarities;
    std::vector<int> weights;
    // Each rarity is entered once, however many candidates share it, so its chance does not grow
    // with their number. With weights 70 and 30, nine candidates of the first rarity and one of
    // the second, the single skill comes up in 30% of draws and each of the nine in about 7.8%.
    // The two lists run in parallel: an index into weights is also the index of its rarity.
    for (auto& skill : candidates)
        if (std::find(rarities.begin(), rarities.end(), skill->RareTypeID) == rarities.end()) {
            rarities.push_back(skill->RareTypeID);
            weights.push_back(balance.PriorityFor(skill->RareTypeID));
        }
    ParameterBonusRareTypeID rarity = rarities[ProbabilityExtensions::GetRandomIndexByProbability(weights)];
    // The rarity was taken from the candidates, so this list holds at least one skill.
    SkillList ofRarity;
    for (auto& skill : candidates)
        if (skill->RareTypeID == rarity) ofRarity.push_back(skill);
    return IEmumerableExtentions::Random(ofRarity);
}

void SkillService::Collect(int id) {
    if (IsCollected(id)) {
        // The profile can hold an id that has no record in the static data, so the message has to
        // work without one.
        auto* skill = AllSkills().Find(id);
        std::string text = skill ? "ParameterBonusStaticData(" + hf::EnumName((*skill)->RareTypeID) + " " +
                                       hf::EnumName((*skill)->ParameterBonusConfig.ParameterTypeID) + ")"
                                 : "ParameterBonusStaticData";
        throw hf::InvalidOperationError(text + " is already collected; ID = " + std::to_string(id));
    }
    // The id goes into the live profile before SaveProgress, which writes that same profile, and
    // the signal comes last so that subscribers find the skill both listed and saved.
    CollectedSkills().push_back(id);
    _analytics.TrackSkillChosen(id);
    _saveLoad.SaveProgress();
    _collected.Raise();
}

// Filters rather than sorts: the matches keep the order of AllSkills, collected skills are
// included, and the result is empty when none match.
SkillList SkillService::GetSortedByRare(ParameterBonusRareTypeID rareTypeID) const {
    SkillList out;
    for (auto& [id, skill] : AllSkills())
        if (skill->RareTypeID == rareTypeID) out.push_back(skill);
    return out;
}

SkillList SkillService::GetSortedByParameterType(PerkParameterTypeID parameterTypeID) const {
    SkillList out;
    for (auto& [id, skill] : AllSkills())
        if (skill->ParameterBonusConfig.ParameterTypeID == parameterTypeID) out.push_back(skill);
    return out;
}

SkillList SkillService::GerRandomSkills(int count) {
    SkillList all;
    for (auto& [id, skill] : AllSkills()) all.push_back(skill);
    SkillList out;
    // The cap keeps Random from being called on an empty list, and a negative count gives an empty
    // result. Drawn skills stay in the pool, so with four records a count of ten returns four
    // skills, possibly with repeats. Collected skills can be drawn too.
    int n = std::min(count, static_cast<int>(all.size()));
    for (int i = 0; i < n; ++i) out.push_back(IEmumerableExtentions::Random(all));
    return out;
}

}  // namespace hive
