#pragma once
// The ring over a capture item that fills while it is being captured.
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace hf {
class Camera;
class Image;
}  // namespace hf

namespace hive {

class ItemForCapture;

/// Shown from the first capture start until the capture completes; it stays while the timer falls.
class ItemForCaptureProgressViewer : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    float Fill() const;

private:
    void OnCaptureUpdated();

    hf::Ref<ItemForCapture> _itemForCapture;
    hf::Ref<hf::SceneObject> _visual;
    hf::Ref<hf::Image> _filler;
    hf::Camera* _camera = nullptr;
    bool _isSubscribed = false;
    hf::Connection _startedHandler;
    hf::Connection _completedHandler;
    hf::Connection _updatedHandler;
};

}  // namespace hive
