#pragma once
// The camera rig of a level scene, as the area context registers it.
#include "engine/scene/Component.h"

namespace hf {
class Camera;
}

namespace hive {

class GameCameraController;

/// Points at the scene's rig; its engine camera is the level camera.
class AreaCamera : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    hive::GameCameraController& GameCameraController() const;
    hf::Camera& Camera() const;

private:
    hf::Ref<hive::GameCameraController> _gameCameraController;
};

}  // namespace hive
