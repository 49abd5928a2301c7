#pragma once
// The screen pointers of the heads-up display: one for every target the level highlights.
#include <memory>
#include <optional>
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
/// hidden over a target in view, or floating above a target that stays marked on screen. Pointers on the
/// edge that would cover one another stand apart along it, each arrow still turned to its own target.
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
    /// Where one shown pointer goes this frame: the target's projection in screen units, and the place in
    /// the pointer zone where the view stands.
    struct Aim {
        PointData* point = nullptr;
        TargetPointView* view = nullptr;
        hf::Vec3 screen{0};
        hf::Vec3 place{0};
        bool onEdge = false;
    };
    /// Shows or hides the pointer and writes its distance; nothing for a pointer that is hidden or gone.
    std::optional<Aim> AimOf(PointData& point, const hf::Camera& camera);
    /// Moves the pointers on the edge that would cover one another apart along it.
    void SpreadAlongEdge(std::vector<Aim>& aims);
    void Place(Aim& aim);

    /// Units kept clear between pointers that stand side by side.
    static constexpr float PointerGap = 16;
    /// Pointers nearer along the edge than this share of a pointer's width keep last frame's order.
    static constexpr float HoldShare = 0.5f;

    IUIFactory* _uiFactory = nullptr;
    ILevelLoopService* _levelLoopService = nullptr;
    IPlayerService* _playerService = nullptr;
    IAreaContext* _areaContext = nullptr;
    hf::Ref<hf::Camera> _camera;
    std::vector<PointData> _collection;
    hf::Vec3 _playerPosition{0};
    bool _isInitialized = false;
    hf::Ref<TargetPointsController> _targetPoints;
    /// The targets of the pointers on the edge, in their order along it last frame.
    std::vector<IAimTarget*> _edgeOrder;
    hf::Connection _started, _stopped;
};

}  // namespace hive
