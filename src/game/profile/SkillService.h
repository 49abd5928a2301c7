#pragma once
// Lobby skills bought with gems: prices, the weighted draw of an offer and the collected list.
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "game/data/StaticDataService.h"
#include "game/profile/PlayerData.h"

namespace hive {

class IPersistenceProgressService;
class ISaveLoadService;
class IWalletService;
class IAnalyticsTracker;

using SkillList = std::vector<std::shared_ptr<const ParameterBonusStaticData>>;

class ISkillService {
public:
    virtual ~ISkillService() = default;
    /// Raised after a skill was collected and saved.
    virtual hf::Signal<>& Collected() = 0;
    /// By skill id, in load order.
    virtual const ParameterBonusMap& AllSkills() const = 0;
    virtual CurrencyTypeID Currency() const = 0;
    virtual int CollectedCount() const = 0;
    virtual const ParameterBonusStaticData& GetStaticData(int id) const = 0;
    virtual bool IsCollected(int id) const = 0;
    virtual Price GetPriceForReroll() const = 0;
    virtual bool CanCollectNew() const = 0;
    virtual bool CanReroll() const = 0;
    virtual Price GetPriceForCollect() const = 0;
    /// Pays and draws up to three uncollected skills.
    virtual SkillList StartBuy() = 0;
    virtual void Collect(int id) = 0;
    virtual SkillList GetSortedByRare(ParameterBonusRareTypeID rareTypeID) const = 0;
    virtual SkillList GetSortedByParameterType(PerkParameterTypeID parameterTypeID) const = 0;
    /// A new draw without the given skills; the caller pays.
    virtual SkillList Reroll(const SkillList& skillsCollection) = 0;
    /// Skills drawn uniformly, repeats allowed.
    virtual SkillList GerRandomSkills(int count) = 0;
};

/// Draws rarities by their weight among the rarities left, then a skill of that rarity uniformly.
class SkillService : public ISkillService {
public:
    SkillService(IStaticDataService& staticData, IPersistenceProgressService& progress,
                 ISaveLoadService& saveLoad, IWalletService& wallet, IAnalyticsTracker& analytics);

    hf::Signal<>& Collected() override { return _collected; }
    const ParameterBonusMap& AllSkills() const override { return _staticData.ParameterBonuses(); }
    CurrencyTypeID Currency() const override { return CurrencyTypeID::Gem; }
    int CollectedCount() const override { return static_cast<int>(CollectedSkills().size()); }
    const ParameterBonusStaticData& GetStaticData(int id) const override;
    bool IsCollected(int id) const override;
    Price GetPriceForReroll() const override;
    bool CanCollectNew() const override;
    bool CanReroll() const override { return Remaining() > 5; }
    Price GetPriceForCollect() const override;
    SkillList StartBuy() override;
    void Collect(int id) override;
    SkillList GetSortedByRare(ParameterBonusRareTypeID rareTypeID) const override;
    SkillList GetSortedByParameterType(PerkParameterTypeID parameterTypeID) const override;
    SkillList Reroll(const SkillList& skillsCollection) override { return DrawThree(skillsCollection); }
    SkillList GerRandomSkills(int count) override;

private:
    std::vector<int>& CollectedSkills() const;
    int Remaining() const;
    SkillList DrawThree(const SkillList& old) const;
    std::shared_ptr<const ParameterBonusStaticData> Pick(const SkillList& excluded) const;

    IStaticDataService& _staticData;
    IPersistenceProgressService& _progress;
    ISaveLoadService& _saveLoad;
    IWalletService& _wallet;
    IAnalyticsTracker& _analytics;
    hf::Signal<> _collected;
};

}  // namespace hive
