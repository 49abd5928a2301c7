/*
 * Carries an item from its appearance, through an optional throw, to its collection. Init supplies
 * the type's data and an amount, a throw switches the collider off, and OnItemMagnet and OnCollect
 * move the status on from Free. Collection ends in DeactivateItem, which destroys the object.
 */
#include "game/level/pickables/PickableItem.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/data/PickableItemsCollection.h"
#include "game/data/StaticDataService.h"
#include "game/feedback/SoundEffectService.h"
#include "game/level/area/PickableStorage.h"
#include "game/level/pickables/PickableItemThrow.h"

namespace hive {

void PickableItem::Describe(hf::Fields& fields) {
    fields.Required("TypeID", _typeID);
    fields.Required("_itemThrow", _itemThrow);
    fields.Required("_collider", _collider);
    fields.Constructor(this, &PickableItem::Constructor);
    fields.Constructor(this, &PickableItem::ConstructStaticData);
}

void PickableItem::ConstructStaticData(IStaticDataService& staticData) {
    _staticData = &staticData;
}

void PickableItem::OnStarted() {
    // An item that has already been through Init keeps the data and amount it was given.
    if (_pickableItemStaticData || !_staticData) return;
    // Comes before joining the storage, so that the storage receives an item whose StaticData can
    // be read.
    Init(_staticData->ForPickable(_typeID), 1);
    if (_pickableStorage) _pickableStorage->AddPickable(*this);
}

void PickableItem::Constructor(IPickableStorage& pickableStorage, ISoundEffectService& soundService) {
    _pickableStorage = &pickableStorage;
    _soundService = &soundService;
}

hive::PickableItemTypeID PickableItem::PickableItemTypeID() const {
    return StaticData().TypeID;
}

const PickableItemStaticData& PickableItem::StaticData() const {
    if (!_pickableItemStaticData) throw hf::InvalidOperationError("the item has no static data before Init");
    return *_pickableItemStaticData;
}

bool PickableItem::CanBePicked() const {
    // If the throw component is gone, the status alone decides.
    auto* arc = _itemThrow.TryGet();
    return (!arc || arc->CanBePicked()) && _status == PickableItemStatus::Free;
}

void PickableItem::Init(const PickableItemStaticData& pickableItemStaticData, int amount) {
    _pickableItemStaticData = &pickableItemStaticData;
    _amount = amount;
}

void PickableItem::OnItemMagnet() {
    _status = PickableItemStatus::OnMagnet;
    SetColliderEnabled(false);
}

void PickableItem::DeactivateItem() {
    if (_pickableStorage) _pickableStorage->RemovePickable(*this);
    Object().Destroy();
}

void PickableItem::OnThrowFinished() {
    SetColliderEnabled(true);
    OnThrowEnd();
}

void PickableItem::ThrowItem(hf::Vec3 target) {
    SetColliderEnabled(false);
    _itemThrow->ThrowItem(target, [this] { OnThrowFinished(); });
    OnThrowStart();
}

// With a callback of its own, the throw leaves the collider off at the end unless that callback
// turns it back on, for instance through OnThrowFinished.
void PickableItem::ThrowItem(const ItemThrowPreset& itemThrowPreset, hf::Vec3 target,
                             std::function<void()> onCompleteTrow) {
    SetColliderEnabled(false);
    if (!onCompleteTrow) onCompleteTrow = [this] { OnThrowFinished(); };
    _itemThrow->ThrowItem(itemThrowPreset, target, std::move(onCompleteTrow));
    OnThrowStart();
}

void PickableItem::OnCollect() {
    // Set before the signal, so that listeners already see the item as collected; the object is
    // destroyed last, after they have run.
    _status = PickableItemStatus::Collected;
    Collected.Raise();
    DeactivateItem();
}

void PickableItem::SetColliderEnabled(bool enabled) {
    if (auto* collider = _collider.TryGet()) collider->SetEnabled(enabled);
}

}  // namespace hive
