/*
 * Keeps at most one counted entry for a type in a vector and raises a signal after a change.
 * Lookups go through Find, and an entry that falls to zero is dropped, so a spent type looks the
 * same as one never held.
 */
#include "game/level/pickables/PickableBag.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"

namespace hive {

void PickableContainer::Describe(hf::Fields& fields) {
    fields.Optional("TypeID", TypeID);
    fields.Optional("Count", Count);
}

// The pointer leads into the vector, so it holds only until the next insert or erase.
PickableContainer* PickableBag::Find(PickableItemTypeID type) {
    auto it = std::find_if(_pickableContainers.begin(), _pickableContainers.end(),
                           [type](const PickableContainer& c) { return c.TypeID == type; });
    return it == _pickableContainers.end() ? nullptr : &*it;
}

const PickableContainer* PickableBag::Find(PickableItemTypeID type) const {
    // The cast only shares the search: nothing is written, and the result is const again.
    return const_cast<PickableBag*>(this)->Find(type);
}

bool PickableBag::Any(PickableItemTypeID type) const {
    return Find(type) != nullptr;
}

bool PickableBag::HasItem(PickableItemTypeID type) const {
    auto* container = Find(type);
    return container && container->Count > 0;
}

int PickableBag::Count(PickableItemTypeID type) const {
    auto* container = Find(type);
    if (!container) throw hf::ArgumentError("Dont have " + hf::EnumName(type));
    return container->Count;
}

void PickableBag::Collect(PickableItemTypeID type, int amount) {
    if (auto* container = Find(type))
        container->Count += amount;
    else
        _pickableContainers.push_back({type, amount});
    OnCollect.Raise();
}

void PickableBag::Remove(PickableItemTypeID type, int amount) {
    auto* container = Find(type);
    if (!container) throw hf::ArgumentError("Dont have " + hf::EnumName(type));
    if (container->Count < amount)
        throw hf::ArgumentError(fmt::format("Cant remove {} of {}; Have count: {}", amount,
                                            hf::EnumName(type), container->Count));
    container->Count -= amount;
    // Holding 3, removing 2 leaves 1, while removing 3 reaches 0 and erases the entry; the
    // pointer's distance from data() is its index.
    if (container->Count <= 0)
        _pickableContainers.erase(_pickableContainers.begin() + (container - _pickableContainers.data()));
    OnRemove.Raise();
}

}  // namespace hive
