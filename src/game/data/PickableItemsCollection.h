#pragma once
// The pickable item kinds: their templates, icons and whether the bag keeps them.
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "game/data/TypeIds.h"

namespace hive {

struct PickableItemStaticData {
    PickableItemTypeID TypeID = PickableItemTypeID::Nothing;
    hf::TemplateRef<> Prefab;  // made by the game factory
    std::string Ico;           // sprite resource path
    bool IsCollecteable = false;
    void Describe(hf::Fields& fields);
};

/// The data asset "StaticData/PickableItemsCollection".
struct PickableItemsCollection {
    std::vector<PickableItemStaticData> DataList;
    /// The first entry of the type; throws an argument error when there is none.
    const PickableItemStaticData& GetStaticData(PickableItemTypeID typeID) const;
    void Describe(hf::Fields& fields);
};

}  // namespace hive
