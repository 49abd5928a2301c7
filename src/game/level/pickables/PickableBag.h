#pragma once
// What a character carries: items kept by type and count.
#include <vector>

#include "engine/core/Signal.h"
#include "game/data/TypeIds.h"

namespace hf {
class Fields;
}

namespace hive {

/// A count of items of one type.
struct PickableContainer {
    PickableItemTypeID TypeID = PickableItemTypeID::Nothing;
    int Count = 0;
    void Describe(hf::Fields& fields);
};

/// The player's bag, and every enemy's; tasks and scene objects read it.
class PickableBag : public hf::Tracked {
public:
    /// An entry exists for the type.
    bool Any(PickableItemTypeID type) const;
    /// An entry with a count above 0 exists.
    bool HasItem(PickableItemTypeID type) const;
    /// Throws an argument error when there is no entry.
    int Count(PickableItemTypeID type) const;
    void Collect(PickableItemTypeID type, int amount);
    /// Throws an argument error, and changes nothing, when the bag holds fewer than `amount`.
    void Remove(PickableItemTypeID type, int amount);

    /// One entry a type, in the order the types first came.
    const std::vector<PickableContainer>& PickableContainers() const { return _pickableContainers; }

    hf::Signal<> OnCollect;
    hf::Signal<> OnRemove;

private:
    PickableContainer* Find(PickableItemTypeID type);
    const PickableContainer* Find(PickableItemTypeID type) const;

    std::vector<PickableContainer> _pickableContainers;
};

}  // namespace hive
