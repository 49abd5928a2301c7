#pragma once
// Doors that the scenario unlocks, and the sign that tells the player a door is still locked.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/level/objects/ScenarioObject.h"

namespace hf {
class Animator;
}

namespace hive {

class Character;

/// Shown while a character stands at a locked door.
class DoorLockInfoView : public hf::Component {
public:
    void Show();
    void Deactivate();
};

/// Locked until the scenario activates it; then it opens for every character that walks into its trigger
/// and closes behind the last living one.
class Door : public ScenarioObject {
public:
    static constexpr float RecheckInterval = 0.25f;

    void Describe(hf::Fields& fields) override;
    void OnAwake() override;
    void Activate() override;
    void UpdateVisual() override;
    void OnTriggerEnter(hf::Collider& other) override;
    void OnTriggerExit(hf::Collider& other) override;

    bool IsLocked() const { return !IsActive; }
    bool IsOpened() const { return _isOpened; }
    size_t CharactersInTrigger() const { return _charactersInTrigger.size(); }

private:
    void Close();
    void Open();
    hf::Routine AutoClose();
    /// Drops characters that are gone or dead; true while one is left.
    bool HasLivingVisitor();
    static bool Contains(const std::vector<hf::Ref<Character>>& set, const Character& character);
    static void Remove(std::vector<hf::Ref<Character>>& set, const Character& character);

    hf::Ref<hf::Animator> _animator;
    float _autoCloseTime = 1;
    hf::Ref<hf::SceneObject> _lockedSignal;
    hf::Ref<hf::SceneObject> _unlockedSignal;
    bool _isClosedOnAwake = true;
    bool _autoOpenAfterActivate = false;
    hf::Ref<DoorLockInfoView> _lockInfoView;

    bool _isOpened = false;
    // In the order they came in.
    std::vector<hf::Ref<Character>> _charactersInTrigger;
    // Characters standing in the trigger while the door is locked: they count as entering when it unlocks.
    std::vector<hf::Ref<Character>> _waitingAtLockedDoor;
    hf::RoutineHandle _autoClose;
};

}  // namespace hive
