#pragma once
// The contracts of the camera rig's views: each computes where the camera should be.
#include "engine/core/Math.h"

namespace hf {
class SceneObject;
}

namespace hive {

class GameCameraController;

class IFollower {
public:
    virtual ~IFollower() = default;
    virtual void SetTarget(hf::SceneObject* target) = 0;
};

/// A view that recomputes once a frame, after all other per-frame work.
class IUpdateCalculator {
public:
    virtual ~IUpdateCalculator() = default;
    virtual void UpdateCalculate() = 0;
};

/// A view that recomputes once a physics step.
class IFixedUpdateCalculator {
public:
    virtual ~IFixedUpdateCalculator() = default;
    virtual void UpdateCalculate() = 0;
};

class ICameraViewCalculator : public IFollower {
public:
    virtual hf::Vec3 Position() const = 0;
    virtual hf::Quat Rotation() const = 0;
    /// Vertical, in degrees.
    virtual float FieldOfView() const = 0;
    virtual bool IsActive() const = 0;
    virtual void Init(GameCameraController& cameraController) = 0;
    /// The rig has left this view.
    virtual void OnExit() = 0;
    /// A blend onto this view has ended.
    virtual void EndLerp() = 0;
};

}  // namespace hive
