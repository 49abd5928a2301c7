#pragma once
// An item lying on the level, as far as the pickable storage reads it.
#include "engine/scene/Component.h"
#include "game/data/TypeIds.h"

namespace hive {

/// A coin, card, experience or dynamite item; its type is set on its template.
class PickableItem : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    PickableItemTypeID TypeID() const { return _typeID; }

private:
    PickableItemTypeID _typeID = PickableItemTypeID::Nothing;
};

}  // namespace hive
