/*
 * Holds the lookups within a perk chain and the loading of perks by their declared class. Chain
 * queries walk the five perks in level order and compare them by address, so collected perks must
 * be the very records that the chain's references yield. RegisterPerkData supports this: a perk
 * requested as a plain PerkStaticData is loaded through its declared class and shares that record.
 * It has to run on the store before perks are loaded from it.
 */
#include "game/data/PerkStaticData.h"

#include <algorithm>

namespace hive {

namespace {
// The search resumes behind the inserted text, so a replacement is not scanned again. The pattern
// must not be empty: it would match at every position and the loop would not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool Contains(PerkList perks, const PerkStaticData* perk) {
    return std::find(perks.begin(), perks.end(), perk) != perks.end();
}
}  // namespace

void PerkUpdateConfig::Describe(hf::Fields& fields) {
    fields.Optional("ParameterTypeID", ParameterTypeID);
    fields.Optional("Value", Value);
}

// Works on its own copy, so Description keeps its tags. The order of the calls is free, because no
// replacement text contains another tag.
std::string PerkStaticData::Replace(std::string text) {
    ReplaceAll(text, "<g>", "<color=#2EEA04>");
    ReplaceAll(text, "<b>", "<color=#D40000>");
    ReplaceAll(text, "<n>", "\n");
    ReplaceAll(text, "<c>", "</color>");
    return text;
}

// The derived perk classes add no fields, so this one method serves them all.
void PerkStaticData::Describe(hf::Fields& fields) {
    fields.Optional("ChainTypeID", ChainTypeID);
    fields.Optional("Description", Description);
    fields.Optional("UpdateConfigs", UpdateConfigs);
}

const std::vector<const PerkStaticData*>& PerkChainStaticData::AllPerks() const {
    // An empty list means not built yet, as a built one has five entries. References changed after
    // the first call do not reach the list.
    if (_allPerks.empty())
        _allPerks = {FirstLevelPerk.Get(), SecondLevelPerk.Get(), ThirdLevelPerk.Get(), FourthLevelPerk.Get(),
                     FifthLevelPerk.Get()};
    return _allPerks;
}

// Gaps are filled first: with levels 1 and 3 collected, the result is the level 2 perk.
const PerkStaticData* PerkChainStaticData::TryGetActual(PerkList collectedList) const {
    for (auto* perk : AllPerks())
        if (!Contains(collectedList, perk)) return perk;
    return nullptr;
}

bool PerkChainStaticData::HaveUncollected(PerkList collectedPerks) const {
    return TryGetActual(collectedPerks) != nullptr;
}

int PerkChainStaticData::GetLevel(const PerkStaticData* perk) const {
    auto& all = AllPerks();
    auto it = std::find(all.begin(), all.end(), perk);
    return it == all.end() ? 0 : static_cast<int>(it - all.begin()) + 1;
}

// Checks from the top down, so the first hit is the highest level: i = 0 tests the fifth perk and
// gives 5, i = 3 tests the second and gives 2. The first perk needs no test, since 1 is the result
// with or without it.
int PerkChainStaticData::GetLevel(PerkList perks) const {
    const hf::AssetRef<PerkStaticData>* byLevel[] = {&FifthLevelPerk, &FourthLevelPerk, &ThirdLevelPerk,
                                                     &SecondLevelPerk};
    for (int i = 0; i < 4; ++i)
        if (Contains(perks, byLevel[i]->Get())) return 5 - i;
    return 1;
}

void PerkChainStaticData::Describe(hf::Fields& fields) {
    fields.Optional("ChainTypeID", ChainTypeID);
    fields.Optional("Name", Name);
    fields.Optional("ICO", ICO);
    fields.Optional("FirstLevelPerk", FirstLevelPerk);
    fields.Optional("SecondLevelPerk", SecondLevelPerk);
    fields.Optional("ThirdLevelPerk", ThirdLevelPerk);
    fields.Optional("FourthLevelPerk", FourthLevelPerk);
    fields.Optional("FifthLevelPerk", FifthLevelPerk);
}

void RegisterPerkData(hf::AssetStore& store) {
    store.RegisterData<WeaponPerkStaticData>("WeaponPerkStaticData");
    store.RegisterData<EnergeticAuraPerkStaticData>("EnergeticAuraPerkStaticData");
    store.RegisterData<GrenadePerkStaticData>("GrenadePerkStaticData");
    store.RegisterData<SkillsPerkStaticData>("SkillsPerkStaticData");
    // A chain names its perks as plain perks; each file is loaded as the class it declares, and that one
    // record serves both kinds of lookup.
    store.RegisterLoader<PerkStaticData>(
        "PerkStaticData", ".json", [&store](const hf::AssetFile& f) -> std::shared_ptr<PerkStaticData> {
            // Copied out of the document, which is gone before the nested load begins. It stays
            // empty when the file has no string under "type".
            std::string declared;
            {
                auto doc = hf::DataDocument::Parse(f.text);
                hf::DataNode type = doc->RootNode()["type"];
                if (type.IsValid() && type.IsString()) declared = type.String();
            }
            // The casts keep shared ownership of the one record and only change the pointer's
            // type, so addresses stay comparable. T can't be deduced from an argument, hence the
            // explicit operator() calls below.
            auto loadAs = [&]<class T>() {
                return std::const_pointer_cast<PerkStaticData>(
                    std::static_pointer_cast<const PerkStaticData>(store.Load<T>(f.resourcePath)));
            };
            if (declared == "WeaponPerkStaticData") return loadAs.operator()<WeaponPerkStaticData>();
            if (declared == "EnergeticAuraPerkStaticData")
                return loadAs.operator()<EnergeticAuraPerkStaticData>();
            if (declared == "GrenadePerkStaticData") return loadAs.operator()<GrenadePerkStaticData>();
            if (declared == "SkillsPerkStaticData") return loadAs.operator()<SkillsPerkStaticData>();
            // Reached for a type that is none of the four above, or for none at all.
            auto record = std::make_shared<PerkStaticData>();
            store.ReadDataAsset(f, "PerkStaticData", [&](hf::Fields& fields) { record->Describe(fields); });
            return record;
        });
}

}  // namespace hive
