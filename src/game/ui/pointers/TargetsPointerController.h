#pragma once
// The screen pointers of the heads-up display: one for every target the level highlights.
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "game/ui/pointers/TargetPointerPM.h"

namespace hf {
class Camera;
}

namespace hive {

class IAimTarget;
class IAreaContext;
class ILevelLoopService;
class IPlayerService;
class IUIFactory;
class TargetPointView;
class TargetPointsController;

/// One shown target: its view and the model that moves it.
struct PointData {
    hf::Ref<TargetPointView> View;
    std::unique_ptr<ITargetPointerPM> PM;
    // The target's object, so that a target destroyed without a word moves no pointer.
    hf::Ref<hf::SceneObject> TargetObject;
};

/// Moves every pointer after the frame's other work: stuck to the edge zone toward a target out of view,
/// hidden over a target in view, or floating above a target that stays marked on screen.
class TargetsPointerController : public hf::Component {
public:
    /// Metres shown per world unit.
    static constexpr float DistanceScale = 0.7f;

    void Describe(hf::Fields& fields) override;
    void Constructor(IUIFactory& uiFactory, ILevelLoopService& levelLoopService,
                     IPlayerService& playerService, IAreaContext& areaContext);
    void OnLateFrame() override;
    void OnDestroyed() override;

    const std::vector<PointData>& Collection() const { return _collection; }
    /// The pointer of `target`, or null.
    TargetPointView* ViewOf(const IAimTarget& target) const;

    /// Where `world` falls in the camera's view (x, y from 0 to 1), and whether it lies in view. A point
    /// behind the camera projects mirrored; it is turned back and pushed out of view, so that its pointer
    /// stands on the side where it really lies.
    static hf::Vec2 ViewportOf(const hf::Camera& camera, hf::Vec3 world, bool& onScreen);

private:
    void OnStartHighlight(IAimTarget& target);
    void OnStopHighlight(IAimTarget& target);
    void OnTargetDeactivated(IAimTarget& target);
    void UpdatePointer(PointData& point, const hf::Camera& camera);

    IUIFactory* _uiFactory = nullptr;
    ILevelLoopService* _levelLoopService = nullptr;
    IPlayerService* _playerService = nullptr;
    IAreaContext* _areaContext = nullptr;
    hf::Ref<hf::Camera> _camera;
    std::vector<PointData> _collection;
    hf::Vec3 _playerPosition{0};
    bool _isInitialized = false;
    hf::Ref<TargetPointsController> _targetPoints;
    hf::Connection _started, _stopped;
};

}  // namespace hive
