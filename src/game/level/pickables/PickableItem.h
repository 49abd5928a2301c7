#pragma once
// An item lying on the level: a coin, a card, experience or dynamite.
#include <functional>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/data/TypeIds.h"

namespace hf {
class Collider;
}

namespace hive {

class IPickableStorage;
class ISoundEffectService;
class IStaticDataService;
class PickableItemThrow;
struct ItemThrowPreset;
struct PickableItemStaticData;

HF_ENUM(PickableItemStatus, int, Free = 0, OnMagnet = 1, Collected = 2)

/// Waits on the ground until the player's magnet draws it in; may fly along a throw arc first, and cannot
/// be picked while it does.
class PickableItem : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IPickableStorage& pickableStorage, ISoundEffectService& soundService);
    void ConstructStaticData(IStaticDataService& staticData);
    /// An item placed in the scene rather than made by the factory takes the static data of its type and
    /// joins the pickable storage when it first runs.
    void OnStarted() override;

    /// The type set on the template; the pickable storage finds items by it.
    hive::PickableItemTypeID TypeID() const { return _typeID; }
    /// The type of the static data given to `Init`.
    hive::PickableItemTypeID PickableItemTypeID() const;
    /// The static data given to `Init`; throws before it.
    const PickableItemStaticData& StaticData() const;
    int Amount() const { return _amount; }
    PickableItemStatus Status() const { return _status; }

    virtual bool CanBePicked() const;
    virtual void Init(const PickableItemStaticData& pickableItemStaticData, int amount);
    /// The flight to the player begins: the item stops being touchable.
    virtual void OnItemMagnet();
    /// Leaves the pickable storage and destroys the item's object.
    virtual void DeactivateItem();
    virtual void OnThrowStart() {}
    virtual void OnThrowEnd() {}
    /// The end of a throw that was given no end of its own: the collider comes back.
    virtual void OnThrowFinished();

    /// Flies along the template's arc to `target`.
    void ThrowItem(hf::Vec3 target);
    /// Flies along `itemThrowPreset` to `target`; `onCompleteTrow` replaces `OnThrowFinished` when given.
    void ThrowItem(const ItemThrowPreset& itemThrowPreset, hf::Vec3 target,
                   std::function<void()> onCompleteTrow = {});
    /// The item's own part of a collection: its status, `Collected`, then `DeactivateItem`.
    void OnCollect();

    hf::Signal<> Collected;

protected:
    ISoundEffectService& SoundService() const { return *_soundService; }
    void SetStatus(PickableItemStatus status) { _status = status; }
    void SetColliderEnabled(bool enabled);

private:
    hive::PickableItemTypeID _typeID = hive::PickableItemTypeID::Nothing;
    hf::Ref<PickableItemThrow> _itemThrow;
    hf::Ref<hf::Collider> _collider;
    int _amount = 0;
    PickableItemStatus _status = PickableItemStatus::Free;
    const PickableItemStaticData* _pickableItemStaticData = nullptr;
    IPickableStorage* _pickableStorage = nullptr;
    ISoundEffectService* _soundService = nullptr;
    IStaticDataService* _staticData = nullptr;
};

}  // namespace hive
