/*
 * Passes commands straight on as signals: each Show, Hide, UpdatePosition or UpdateRotation call
 * raises the matching signal at once. The model stores neither the last position nor the last
 * rotation, so a view has to be connected before the first update it should follow. The spawn
 * point and the target are fixed at construction.
 */
#pragma once
// The model between the pointer controller and one pointer's view.
#include "engine/core/Math.h"
#include "engine/core/Signal.h"

namespace hive {

class IAimTarget;

/// Carries a pointer's show, hide, position and rotation to its view.
class ITargetPointerPM {
public:
    virtual ~ITargetPointerPM() = default;
    virtual hf::Signal<>& ShowedPointerEvent() = 0;
    virtual hf::Signal<>& HidedPointerEvent() = 0;
    virtual hf::Signal<hf::Vec3>& UpdatedPositionEvent() = 0;
    virtual hf::Signal<hf::Quat>& UpdatedRotationEvent() = 0;
    virtual IAimTarget& AimTarget() const = 0;
    virtual hf::Vec3 GetSpawnPosition() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void UpdatePosition(hf::Vec3 position) = 0;
    virtual void UpdateRotation(hf::Quat rotation) = 0;
};

class TargetPointerPM : public ITargetPointerPM {
public:
    TargetPointerPM(hf::Vec3 spawnPosition, IAimTarget& aimTarget)
        : _spawnPosition(spawnPosition), _aimTarget(aimTarget) {}

    hf::Signal<>& ShowedPointerEvent() override { return _showed; }
    hf::Signal<>& HidedPointerEvent() override { return _hided; }
    hf::Signal<hf::Vec3>& UpdatedPositionEvent() override { return _updatedPosition; }
    hf::Signal<hf::Quat>& UpdatedRotationEvent() override { return _updatedRotation; }
    IAimTarget& AimTarget() const override { return _aimTarget; }
    hf::Vec3 GetSpawnPosition() const override { return _spawnPosition; }
    void Show() override { _showed.Raise(); }
    void Hide() override { _hided.Raise(); }
    void UpdatePosition(hf::Vec3 position) override { _updatedPosition.Raise(position); }
    void UpdateRotation(hf::Quat rotation) override { _updatedRotation.Raise(rotation); }

private:
    hf::Vec3 _spawnPosition;
    // Held by reference, so the target must outlive every use of AimTarget(). The controller
    // compares the address of this object to find the pointer of a target, so it has to be the
    // very object that was highlighted, not a copy.
    IAimTarget& _aimTarget;
    hf::Signal<> _showed;
    hf::Signal<> _hided;
    hf::Signal<hf::Vec3> _updatedPosition;
    hf::Signal<hf::Quat> _updatedRotation;
};

}  // namespace hive
