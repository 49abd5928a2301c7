#pragma once
// A world-space filler that shows the progress of something that reports it.
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace hf {
class Animator;
class Camera;
class Image;
}  // namespace hf

namespace hive {

class IProgressable;

/// Fills with the target's `Updated` value and faces the camera while the target runs.
class FillerProgressViewer : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void OnFrame() override;
    void OnDestroyed() override;

    virtual void Init(IProgressable& target);
    virtual void OnUpdate(float value);
    virtual void OnCompleted();
    virtual void OnStart();

    float Progress = 0;
    bool IsActive() const { return _isActive; }

protected:
    void SetActive(bool active) { _isActive = active; }

private:
    void Unsubscribe();

    hf::Ref<hf::Image> _filler;
    hf::Camera* _camera = nullptr;
    hf::Ref<IProgressable> _target;
    bool _isSubscribed = false;
    bool _isActive = false;
    hf::Connection _startedHandler;
    hf::Connection _completedHandler;
    hf::Connection _updatedHandler;
};

/// Shows itself with "Show" when the target starts and leaves with "Hide" when it completes.
class AnimatedFillerProgressViewer : public FillerProgressViewer {
public:
    static constexpr const char* ShowState = "Show";
    static constexpr const char* HideState = "Hide";

    void Describe(hf::Fields& fields) override;
    void Init(IProgressable& target) override;
    void OnCompleted() override;
    void OnStart() override;
    /// The end of the hide animation.
    void Deactivate();

private:
    hf::Ref<hf::Animator> _animator;
};

}  // namespace hive
