/*
 * Tracks pickable items inside a trigger sphere, flies them to the character and then hands out
 * what they are worth. Trigger events fill and empty the radius set, OnFrame picks one eligible
 * item from it, and a touch skips both the set and the line check. The two paths meet in
 * StartFlight, whose coroutine moves the item, waits out a cut scene and then collects it. Init
 * must run before the bag is asked for, and no trigger event is heard until it has.
 */
#include "game/level/pickables/PickableCollector.h"

#include <algorithm>
#include <glm/geometric.hpp>

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/data/PickableItemsCollection.h"
#include "game/feedback/VibrationService.h"
#include "game/level/characters/Character.h"
#include "game/level/characters/TriggerObserver.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelExperienceController.h"
#include "game/level/loop/LevelWallet.h"
#include "game/level/pickables/PickableItem.h"
#include "game/level/scenario/LevelTasksProcessor.h"

namespace hive {

void PickableCollector::MagnetPreset::Describe(hf::Fields& fields) {
    fields.Optional("Duration", Duration);
    fields.Optional("PositionCurve", PositionCurve);
    fields.Optional("YPositionCurve", YPositionCurve);
    fields.Optional("YPositionMult", YPositionMult);
    fields.Optional("RotationCurve", RotationCurve);
    fields.Optional("RotationVector", RotationVector);
    fields.Optional("RotationPower", RotationPower);
    fields.Optional("TargetOffset", TargetOffset);
}

void PickableCollector::Describe(hf::Fields& fields) {
    fields.Required("_collider", _collider);
    fields.Required("_triggerObserver", _triggerObserver);
    fields.Required("_manualCollectObserver", _manualCollectObserver);
    fields.Optional("_magnetPreset", _magnetPreset);
    fields.Constructor(this, &PickableCollector::Constructor);
}

void PickableCollector::Constructor(ILevelLoopService& levelLoopService,
                                    IVibrationService& vibrationService) {
    _levelLoopService = &levelLoopService;
    _vibrationService = &vibrationService;
}

void PickableCollector::Init(Character& character) {
    _character = character;
    // The qualified name is needed because the member function PickableBag hides the class name
    // inside this class.
    _pickableBag = std::make_unique<hive::PickableBag>();
    _touchEnter =
        _manualCollectObserver->TriggerEnter().Connect(*this, [this](hf::Collider& c) { OnTouch(c); });
    _magnetEnter =
        _triggerObserver->TriggerEnter().Connect(*this, [this](hf::Collider& c) { OnMagnetEnter(c); });
    _magnetExit =
        _triggerObserver->TriggerExit().Connect(*this, [this](hf::Collider& c) { OnMagnetExit(c); });
    _isInitialized = true;
}

void PickableCollector::OnDestroyed() {
    // Without Init no connection was made, so there is nothing to undo. Either observer may
    // already be gone by now.
    if (!_isInitialized) return;
    if (auto* touch = _manualCollectObserver.TryGet()) touch->TriggerEnter().Disconnect(_touchEnter);
    if (auto* magnet = _triggerObserver.TryGet()) {
        magnet->TriggerEnter().Disconnect(_magnetEnter);
        magnet->TriggerExit().Disconnect(_magnetExit);
    }
}

hive::PickableBag& PickableCollector::PickableBag() const {
    if (!_pickableBag) throw hf::InvalidOperationError("the collector has no bag before Init");
    return *_pickableBag;
}

void PickableCollector::SetRadius(float radius) {
    // HasFreeLine uses the stored value as its ray length, so it and the sphere must change
    // together.
    _radius = radius;
    _collider->SetRadius(radius);
}

// Compares by address, so an item already in the set is not added a second time.
void PickableCollector::AddToRadius(PickableItem& item) {
    auto it = std::find_if(_itemsInRadius.begin(), _itemsInRadius.end(),
                           [&](const hf::Ref<PickableItem>& r) { return r.RawUnchecked() == &item; });
    if (it == _itemsInRadius.end()) _itemsInRadius.emplace_back(item);
}

void PickableCollector::RemoveFromRadius(const PickableItem& item) {
    auto it = std::find_if(_itemsInRadius.begin(), _itemsInRadius.end(),
                           [&](const hf::Ref<PickableItem>& r) { return r.RawUnchecked() == &item; });
    if (it != _itemsInRadius.end()) _itemsInRadius.erase(it);
}

bool PickableCollector::CanMagnet() const {
    // With no level service set, nothing holds the magnet back.
    return !_levelLoopService || !_levelLoopService->TasksProcessor().IsCutSceneActive();
}

bool PickableCollector::CharacterIsAlive() const {
    auto* character = _character.TryGet();
    return character && !character->DeathControl().IsDead();
}

void PickableCollector::OnMagnetEnter(hf::Collider& other) {
    if (!CharacterIsAlive()) return;
    if (auto* item = other.Object().GetComponent<PickableItem>()) AddToRadius(*item);
}

// Unlike entering, leaving is handled even when the character is dead, so the set does not keep
// items that are out of reach.
void PickableCollector::OnMagnetExit(hf::Collider& other) {
    if (auto* item = other.Object().GetComponent<PickableItem>()) RemoveFromRadius(*item);
}

void PickableCollector::OnTouch(hf::Collider& other) {
    if (!CharacterIsAlive() || !CanMagnet()) return;
    auto* item = other.Object().GetComponent<PickableItem>();
    if (!item || item->Object().IsDestroyed() || !item->CanBePicked()) return;
    // Taken out of the set first, so that OnFrame does not choose it as well; an item that was not
    // in the set changes nothing.
    RemoveFromRadius(*item);
    StartFlight(*item);
}

void PickableCollector::OnFrame() {
    if (_itemsInRadius.empty() || !CanMagnet()) return;
    // Dead entries are cleared before any flight, and that uses up the frame: erasing invalidates
    // this loop's iterators, hence the return.
    for (auto& entry : _itemsInRadius) {
        auto* item = entry.TryGet();
        if (!item || item->IsDestroyed() || item->Object().IsDestroyed()) {
            std::erase_if(_itemsInRadius, [](const hf::Ref<PickableItem>& r) {
                auto* i = r.TryGet();
                return !i || i->IsDestroyed() || i->Object().IsDestroyed();
            });
            return;
        }
    }
    for (auto& entry : _itemsInRadius) {
        // The pass above found the entries alive, so the pointer is used without a check.
        PickableItem& item = *entry.TryGet();
        if (!item.CanBePicked() || !HasFreeLine(item)) continue;
        // Copied because entry refers to a slot in the vector that RemoveFromRadius erases. The
        // return then leaves the loop before its iterators are used again.
        hf::Ref<PickableItem> chosen = entry;
        RemoveFromRadius(item);
        StartFlight(*chosen);
        return;
    }
}

bool PickableCollector::HasFreeLine(const PickableItem& item) const {
    auto* physics = GetRuntime().FindModule<hf::Physics>();
    if (!physics) return true;
    hf::Vec3 origin = Object().Position() + hf::Vec3(0, 0.5f, 0);
    hf::Vec3 toItem = item.Object().Position() - origin;
    // Makes the ray horizontal, half a unit above the collector: with the collector at the origin,
    // an item at (3, 0, 4) gives the direction (0.6, 0, 0.8).
    toItem.y = 0;
    // An item straight above or below leaves a zero vector, which has no direction to normalize.
    if (glm::length(toItem) < 1e-5f) return true;
    hf::RaycastHit hit;
    if (!physics->Raycast(origin, glm::normalize(toItem), _radius, LineMask, hit)) return true;
    // Hitting a pickable, this one or another, counts as a free line; a hit on something else in
    // the mask blocks it.
    return hit.collider && hit.collider->Object().CompareTag("Pickable");
}

void PickableCollector::StartFlight(PickableItem& item) {
    // The flight belongs to the item, so that it ends with the item's object.
    item.StartRoutine(Flight(hf::Ref<PickableItem>(item)));
}

hf::Routine PickableCollector::Flight(hf::Ref<PickableItem> item) {
    // A checked reference, since the routine runs on the item and the collector may be gone before
    // it ends.
    hf::Ref<PickableCollector> self(this);
    item->OnItemMagnet();
    const hf::Vec3 start = item->Object().Position();
    // A copy, so the flight keeps the settings it began with.
    const MagnetPreset preset = _magnetPreset;
    float elapsed = 0;
    float progress = 0;
    while (item && progress < 1) {
        if (!self) co_return;
        hf::SceneObject& object = item->Object();
        float dt = item->GetTime().deltaTime;
        elapsed += dt;
        // With a Duration of 0.4 and frames of 0.1, progress goes 0.25, 0.5, 0.75, 1. A duration
        // of zero or less arrives on the first pass.
        progress = std::clamp(preset.Duration > 0 ? elapsed / preset.Duration : 1.f, 0.f, 1.f);
        // Worked out again on each frame, so the item follows a moving player.
        hf::Vec3 target = Object().Position() + preset.TargetOffset;
        float along = std::clamp(preset.PositionCurve.Evaluate(progress), 0.f, 1.f);
        hf::Vec3 position = start + (target - start) * along;
        position.y += preset.YPositionCurve.Evaluate(progress) * preset.YPositionMult;
        object.SetPosition(position);
        // Scaled by the frame time because each turn is added to the rotation left by the frame
        // before.
        float turn = preset.RotationCurve.Evaluate(progress) * preset.RotationPower * dt;
        object.SetLocalRotation(object.LocalRotation() * hf::QuatFromEuler(preset.RotationVector * turn));
        co_await hf::NextFrame{};
    }
    while (self && !self->CanMagnet()) co_await hf::NextFrame{};
    // Either one may have gone during the waits above.
    if (!item || !self) co_return;
    // The collector reads the item's data and amount first, because the item's own OnCollect
    // destroys its object.
    OnCollect(*item);
    item->OnCollect();
}

void PickableCollector::OnCollect(PickableItem& item) {
    const PickableItemStaticData& data = item.StaticData();
    PickableItemTypeID type = data.TypeID;
    if (data.IsCollecteable && _pickableBag) _pickableBag->Collect(type, item.Amount());
    if (_vibrationService) _vibrationService->LightImpact(false);
    switch (type) {
        case PickableItemTypeID::ExpSmall:
        case PickableItemTypeID::ExpMedium:
        case PickableItemTypeID::ExpBig:
            _levelLoopService->ExperienceController().GetExpForPickable(type);
            break;
        case PickableItemTypeID::Coin:
            _levelLoopService->LevelWallet().Add(CurrencyTypeID::Coin, 1);
            break;
        case PickableItemTypeID::Nothing:
        case PickableItemTypeID::Card:
        case PickableItemTypeID::Dynamite:
            break;
        // A new item type needs a case above, or collecting it throws.
        default:
            throw hf::ArgumentOutOfRangeError("itemTypeID");
    }
}

}  // namespace hive
