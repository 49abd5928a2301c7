/*
 * Turns a capture item's signals into a ring: the start signal shows the visual, each update sets
 * the filler from the item's timer, and completion hides the visual again. The connections are
 * made in OnCreated and undone in OnDestroyed, with _isSubscribed pairing the two. In between,
 * OnFrame copies the main camera's rotation so that the ring stays square to the view.
 */
#include "game/level/objects/ItemForCaptureProgressViewer.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "game/level/objects/ItemForCapture.h"

namespace hive {

void ItemForCaptureProgressViewer::Describe(hf::Fields& fields) {
    fields.Optional("_itemForCapture", _itemForCapture);
    fields.Required("_visual", _visual);
    fields.Required("_filler", _filler);
}

void ItemForCaptureProgressViewer::OnCreated() {
    _camera = hf::Camera::Main(GetRuntime());
    if (auto* visual = _visual.TryGet()) visual->SetActive(false);
    auto* item = _itemForCapture.TryGet();
    // Without an item nothing is connected and the visual stays as hidden above; the flag keeps a
    // second call from connecting twice.
    if (!item || _isSubscribed) return;
    _isSubscribed = true;
    _startedHandler = item->CaptureStarted.Connect(*this, [this] {
        if (auto* visual = _visual.TryGet()) visual->SetActive(true);
    });
    _completedHandler = item->CaptureCompleted.Connect(*this, [this] {
        if (auto* visual = _visual.TryGet()) visual->SetActive(false);
    });
    _updatedHandler = item->CaptureUpdated.Connect(*this, [this] { OnCaptureUpdated(); });
}

float ItemForCaptureProgressViewer::Fill() const {
    auto* filler = _filler.TryGet();
    return filler ? filler->FillAmount() : 0;
}

void ItemForCaptureProgressViewer::OnCaptureUpdated() {
    auto* item = _itemForCapture.TryGet();
    auto* filler = _filler.TryGet();
    if (!item || !filler) return;
    const float total = item->TimeToCapture();
    // A timer of 2 in a total of 8 gives 0.25. A total of zero or less cannot be divided by, so
    // the ring shows full.
    filler->SetFillAmount(total > 0 ? std::clamp(item->CapturingTimer() / total, 0.f, 1.f) : 1.f);
}

void ItemForCaptureProgressViewer::OnFrame() {
    // The lookup is repeated until it finds a camera, so a viewer created before the main camera
    // still turns later.
    if (!_camera) _camera = hf::Camera::Main(GetRuntime());
    if (_camera) Object().SetRotation(_camera->Object().Rotation());
}

void ItemForCaptureProgressViewer::OnDestroyed() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    if (auto* item = _itemForCapture.TryGet()) {
        item->CaptureStarted.Disconnect(_startedHandler);
        item->CaptureCompleted.Disconnect(_completedHandler);
        item->CaptureUpdated.Disconnect(_updatedHandler);
    }
}

}  // namespace hive
