#pragma once
// Holds the camera rig of the level that is loaded.
#include "engine/core/Ref.h"

namespace hive {

class AreaCamera;

class ICameraService {
public:
    virtual ~ICameraService() = default;
    /// The rig given last, or null (also once its scene is gone).
    virtual AreaCamera* Camera() const = 0;
    /// Keeps the rig and hands it its views.
    virtual void SetCamera(AreaCamera* camera) = 0;
};

class CameraService : public ICameraService {
public:
    AreaCamera* Camera() const override { return _camera.TryGet(); }
    void SetCamera(AreaCamera* camera) override;

private:
    hf::Ref<AreaCamera> _camera;
};

}  // namespace hive
