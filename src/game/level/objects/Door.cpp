/*
 * Drives a door from its trigger and from scenario activation. While the door is locked, the
 * trigger only remembers the characters standing in it; Activate moves the living ones to the list
 * of visitors and opens the door if there were any. Once it is unlocked, a character who enters
 * opens a closed door, and living visitors hold off the timed closing. Characters are held as
 * references that can lapse, so their existence is checked before they are used.
 */
#include "game/level/objects/Door.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/level/characters/Character.h"

namespace hive {

namespace {
constexpr const char* OpenParameter = "Open";

// Searches upwards because the collider may sit on a child object of the character; null for a
// collider that belongs to none.
Character* CharacterOf(const hf::Collider& collider) {
    return collider.Object().GetComponentInParent<Character>();
}
}  // namespace

void DoorLockInfoView::Show() {
    Object().SetActive(true);
}

void DoorLockInfoView::Deactivate() {
    Object().SetActive(false);
}

void Door::Describe(hf::Fields& fields) {
    ScenarioObject::Describe(fields);
    fields.Required("_animator", _animator);
    fields.Optional("_autoCloseTime", _autoCloseTime);
    fields.Optional("_lockedSignal", _lockedSignal);
    fields.Optional("_unlockedSignal", _unlockedSignal);
    fields.Optional("_isClosedOnAwake", _isClosedOnAwake);
    fields.Optional("_autoOpenAfterActivate", _autoOpenAfterActivate);
    fields.Optional("_lockInfoView", _lockInfoView);
}

void Door::OnAwake() {
    _charactersInTrigger.clear();
    _waitingAtLockedDoor.clear();
    if (auto* info = _lockInfoView.TryGet()) info->Deactivate();
    if (_isClosedOnAwake) {
        Close();
        _animator->Play("Closed");
    } else {
        // Starting open also arms the auto-close timer when a closing time is set.
        Open();
        _animator->Play("Opened");
    }
    UpdateVisual();
}

void Door::Close() {
    _isOpened = false;
    _animator->SetBool(OpenParameter, false);
}

void Door::Open() {
    _isOpened = true;
    _animator->SetBool(OpenParameter, true);
    if (auto* info = _lockInfoView.TryGet()) info->Deactivate();
    // With a time of zero or less the door stays open until something calls Close.
    if (_autoCloseTime > 0) {
        // The running countdown is dropped first, so a second Open restarts the full time instead
        // of leaving two timers.
        StopRoutine(_autoClose);
        _autoClose = StartRoutine(AutoClose());
    }
}

hf::Routine Door::AutoClose() {
    co_await hf::Seconds{_autoCloseTime};
    // A corpse in the doorway never leaves the trigger, so it must not hold the door.
    while (HasLivingVisitor()) co_await hf::Seconds{RecheckInterval};
    Close();
}

// Also prunes the list: lapsed, destroyed and dead characters are erased, so the answer covers
// only those still alive.
bool Door::HasLivingVisitor() {
    std::erase_if(_charactersInTrigger, [](const hf::Ref<Character>& ref) {
        Character* character = ref.TryGet();
        return !character || character->IsDestroyed() || character->DeathControl().IsDead();
    });
    return !_charactersInTrigger.empty();
}

void Door::Activate() {
    ScenarioObject::Activate();
    if (IsLocked()) return;
    // Whoever already stands in the doorway when it unlocks has walked in as far as the door can tell.
    bool someoneWaiting = false;
    // The exchange empties the waiting list before the loop, so nobody stays listed as waiting
    // once the door is unlocked.
    for (auto& ref : std::exchange(_waitingAtLockedDoor, {})) {
        Character* character = ref.TryGet();
        if (!character || character->IsDestroyed() || character->DeathControl().IsDead()) continue;
        if (!Contains(_charactersInTrigger, *character)) _charactersInTrigger.emplace_back(*character);
        someoneWaiting = true;
    }
    if (someoneWaiting || _autoOpenAfterActivate) {
        if (auto* info = _lockInfoView.TryGet()) info->Deactivate();
        // A door that is already open is opened again only with auto-open, which restarts its
        // closing timer if it has one.
        if (!_isOpened || _autoOpenAfterActivate) Open();
    }
}

void Door::UpdateVisual() {
    if (auto* signal = _lockedSignal.TryGet()) signal->SetActive(IsLocked());
    if (auto* signal = _unlockedSignal.TryGet()) signal->SetActive(!IsLocked());
}

void Door::OnTriggerEnter(hf::Collider& other) {
    Character* character = CharacterOf(other);
    if (IsLocked()) {
        if (auto* info = _lockInfoView.TryGet()) info->Show();
        if (character && !Contains(_waitingAtLockedDoor, *character))
            _waitingAtLockedDoor.emplace_back(*character);
        return;
    }
    // A character with several colliders can enter more than once but is listed once.
    if (!character || Contains(_charactersInTrigger, *character)) return;
    _charactersInTrigger.emplace_back(*character);
    if (!_isOpened) Open();
}

void Door::OnTriggerExit(hf::Collider& other) {
    Character* character = CharacterOf(other);
    if (IsLocked()) {
        if (auto* info = _lockInfoView.TryGet()) info->Deactivate();
        if (character) Remove(_waitingAtLockedDoor, *character);
    }
    // Done in either state, so a visitor listed earlier does not stay listed when the door happens
    // to be locked on leaving.
    if (character) Remove(_charactersInTrigger, *character);
}

// Compares by identity; a lapsed reference gives null and so matches nobody.
bool Door::Contains(const std::vector<hf::Ref<Character>>& set, const Character& character) {
    return std::any_of(set.begin(), set.end(),
                       [&](const hf::Ref<Character>& ref) { return ref.TryGet() == &character; });
}

void Door::Remove(std::vector<hf::Ref<Character>>& set, const Character& character) {
    std::erase_if(set, [&](const hf::Ref<Character>& ref) { return ref.TryGet() == &character; });
}

}  // namespace hive
