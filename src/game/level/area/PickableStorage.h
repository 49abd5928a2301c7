#pragma once
// The registry of the pickable items on the level.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "game/data/TypeIds.h"

namespace hive {

class PickableItem;

class IPickableStorage {
public:
    virtual ~IPickableStorage() = default;
    virtual hf::Signal<PickableItem&>& OnPickableAdded() = 0;
    virtual hf::Signal<PickableItem&>& OnPickableRemoved() = 0;
    virtual const std::vector<hf::Ref<PickableItem>>& Pickables() const = 0;
    virtual void AddPickable(PickableItem& item) = 0;
    /// Raises `OnPickableRemoved` also when the item was not registered.
    virtual void RemovePickable(PickableItem& item) = 0;
    /// Empties the registry without raising events.
    virtual void Clean() = 0;
    /// Drops, without raising events, the entries whose items are gone; the others stay registered.
    virtual void CleanGone() = 0;
    /// The first registered item of the type; throws when it is missing or gone.
    virtual PickableItem& TryGetPickable(PickableItemTypeID typeID) const = 0;
    virtual bool HasItemOnScene(PickableItemTypeID typeID) const = 0;
};

/// Items are listed as they are added, duplicates included.
class PickableStorage : public IPickableStorage {
public:
    hf::Signal<PickableItem&>& OnPickableAdded() override { return _onPickableAdded; }
    hf::Signal<PickableItem&>& OnPickableRemoved() override { return _onPickableRemoved; }
    const std::vector<hf::Ref<PickableItem>>& Pickables() const override { return _pickables; }
    void AddPickable(PickableItem& item) override;
    void RemovePickable(PickableItem& item) override;
    void Clean() override {
        _pickables.clear();
        _types.clear();
    }
    void CleanGone() override;
    PickableItem& TryGetPickable(PickableItemTypeID typeID) const override;
    bool HasItemOnScene(PickableItemTypeID typeID) const override;

private:
    /// The first entry of the type, alive or not; null when none is registered.
    const hf::Ref<PickableItem>* FirstOfType(PickableItemTypeID typeID) const;

    std::vector<hf::Ref<PickableItem>> _pickables;
    // Kept beside each entry, since an entry outlives its item's memory.
    std::vector<PickableItemTypeID> _types;
    hf::Signal<PickableItem&> _onPickableAdded;
    hf::Signal<PickableItem&> _onPickableRemoved;
};

}  // namespace hive
