/*
 * Keeps one view and one model for each highlighted target and moves them late in the frame. The
 * level's start and stop signals add and erase entries of _collection. A frame runs in three
 * passes: AimOf projects each target, SpreadAlongEdge shifts the places of those out of view, and
 * Place sends the results through the model. The aims hold raw pointers into _collection, so it
 * must not grow or shrink between these passes.
 */
#include "game/ui/pointers/TargetsPointerController.h"

#include <algorithm>
#include <cmath>
#include "engine/assets/Fields.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/PlayerService.h"
#include "game/level/camera/AreaCamera.h"
#include "game/level/characters/IAimTarget.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/TargetPointsController.h"
#include "game/level/player/Player.h"
#include "game/ui/UIFactory.h"
#include "game/ui/hud/HudScreen.h"
#include "game/ui/pointers/PointerRim.h"
#include "game/ui/pointers/TargetPointView.h"
#include "game/ui/pointers/TargetPointerPM.h"

namespace hive {

void TargetsPointerController::Describe(hf::Fields& fields) {
    fields.Constructor(this, &TargetsPointerController::Constructor);
}

void TargetsPointerController::Constructor(IUIFactory& uiFactory, ILevelLoopService& levelLoopService,
                                           IPlayerService& playerService, IAreaContext& areaContext) {
    _uiFactory = &uiFactory;
    _levelLoopService = &levelLoopService;
    _playerService = &playerService;
    _areaContext = &areaContext;
    _camera = &_areaContext->Camera().Camera();
    TargetPointsController& points = _levelLoopService->TargetPointsController();
    _targetPoints = &points;
    // A copy: starting a highlight may change nothing here, but the list is the level's.
    std::vector<IAimTarget*> active = points.ActiveTargets();
    // Targets highlighted before this component was built get their pointers here; the signals
    // connected below report only later changes.
    for (IAimTarget* target : active)
        if (target) OnStartHighlight(*target);
    _started =
        points.StartHighlightTargetEvent.Connect(*this, [this](IAimTarget& t) { OnStartHighlight(t); });
    _stopped = points.StopHighlightTargetEvent.Connect(*this, [this](IAimTarget& t) { OnStopHighlight(t); });
    _isInitialized = true;
}

void TargetsPointerController::OnDestroyed() {
    if (!_isInitialized) return;
    _isInitialized = false;
    // The handlers on the targets themselves are owned by this component and drop with it; a target may
    // be gone already, so it is not asked.
    if (TargetPointsController* points = _targetPoints.TryGet()) {
        points->StartHighlightTargetEvent.Disconnect(_started);
        points->StopHighlightTargetEvent.Disconnect(_stopped);
    }
}

TargetPointView* TargetsPointerController::ViewOf(const IAimTarget& target) const {
    for (const PointData& point : _collection)
        if (&point.PM->AimTarget() == &target) return point.View.TryGet();
    return nullptr;
}

void TargetsPointerController::OnStartHighlight(IAimTarget& target) {
    // One target has at most one pointer. OnStopHighlight relies on this, as it erases only the
    // first match.
    for (const PointData& point : _collection)
        if (&point.PM->AimTarget() == &target) return;
    TargetPointView& view = _uiFactory->CreateTargetPointView(target, Object());
    auto pm = std::make_unique<TargetPointerPM>(hf::Vec3(0), target);
    // The view already exists but is not yet in _collection, so after a failure here no later stop
    // could find it to dispose of it.
    try {
        view.Initialize(*pm);
    } catch (...) {
        view.Dispose();
        throw;
    }
    target.Deactivated().Connect(*this, [this](IAimTarget& t) { OnTargetDeactivated(t); });
    PointData point;
    point.View = &view;
    // Moving the unique_ptr leaves the model at the same address, so the reference given to
    // Initialize stays good, also when the vector reallocates.
    point.PM = std::move(pm);
    point.TargetObject = target.Transform();
    _collection.push_back(std::move(point));
}

void TargetsPointerController::OnStopHighlight(IAimTarget& target) {
    auto it = std::find_if(_collection.begin(), _collection.end(),
                           [&](const PointData& point) { return &point.PM->AimTarget() == &target; });
    if (it == _collection.end()) return;
    // The view is disposed of first, because the erase destroys the model it was initialized with.
    if (TargetPointView* view = it->View.TryGet()) view->Dispose();
    _collection.erase(it);
}

void TargetsPointerController::OnTargetDeactivated(IAimTarget& target) {
    TargetPointsController* points = _targetPoints.TryGet();
    if (!points) return;
    const auto& active = points->ActiveTargets();
    // The entry is not erased here: that happens in OnStopHighlight, when the stop signal arrives.
    // A target no longer on the active list needs no second stop.
    if (std::find(active.begin(), active.end(), &target) != active.end()) points->StopHighlightTarget(target);
}

hf::Vec2 TargetsPointerController::ViewportOf(const hf::Camera& camera, hf::Vec3 world, bool& onScreen) {
    hf::Vec3 v = camera.WorldToViewportPoint(world);
    hf::Vec2 viewport(v.x, v.y);
    if (v.z <= 0) {
        // Behind the camera the projection comes out mirrored through the middle of the view.
        hf::Vec2 fromMiddle = hf::Vec2(0.5f) - viewport;
        // Dividing by the larger part puts the point a full view size from the middle on one axis,
        // so it always falls outside. For example, (0.7, 0.4) behind the camera gives (-0.2, 0.1),
        // reach 0.2, and ends at (-0.5, 1.0), off the left side.
        float reach = std::max(std::fabs(fromMiddle.x), std::fabs(fromMiddle.y));
        // A point straight behind has no direction to keep and would divide by zero; it is sent
        // down, to (0.5, -0.5).
        if (reach < 1e-5f) fromMiddle = {0, -1}, reach = 1;
        viewport = hf::Vec2(0.5f) + fromMiddle / reach;
    }
    onScreen = viewport.x > 0 && viewport.x < 1 && viewport.y > 0 && viewport.y < 1;
    return viewport;
}

void TargetsPointerController::OnLateFrame() {
    if (!_playerService->HasPlayer()) return;
    Player* player = _playerService->Player();
    hf::Camera* camera = _camera.TryGet();
    if (!camera) return;
    _playerPosition = player->Object().Position();
    std::vector<Aim> aims;
    for (PointData& point : _collection)
        if (std::optional<Aim> aim = AimOf(point, *camera)) aims.push_back(*aim);
    SpreadAlongEdge(aims);
    for (Aim& aim : aims) Place(aim);
}

std::optional<TargetsPointerController::Aim> TargetsPointerController::AimOf(PointData& point,
                                                                             const hf::Camera& camera) {
    TargetPointView* view = point.View.TryGet();
    hf::SceneObject* target = point.TargetObject.TryGet();
    // Without a live target the pointer is neither moved nor hidden; it gets no aim this frame.
    if (!view || !target || target->IsDestroyed()) return std::nullopt;
    hf::Vec3 p = target->Position();
    bool onScreen = false;
    hf::Vec2 v = ViewportOf(camera, p, onScreen);
    if (onScreen && !point.PM->AimTarget().VisibleOnScree()) {
        view->Hide();
        return std::nullopt;
    }
    view->SetArrowVisible(!onScreen);
    view->UnHide();
    hf::Vec2 units = HudScreen::Units(*this);
    Aim aim;
    aim.point = &point;
    aim.view = view;
    aim.screen = hf::Vec3(v.x * units.x, v.y * units.y, 0);
    aim.place = view->ActualPosition(aim.screen);
    // This follows the view's border, not the pointer zone. A target in view but outside the zone
    // is not on the edge and takes no part in the spreading.
    aim.onEdge = !onScreen;
    view->SetDistance(glm::length(p - _playerPosition) * DistanceScale);
    return aim;
}

void TargetsPointerController::SpreadAlongEdge(std::vector<Aim>& aims) {
    std::vector<Aim*> edge;
    for (Aim& aim : aims)
        if (aim.onEdge) edge.push_back(&aim);
    std::vector<IAimTarget*> order;
    // A lone pointer needs no shifting, but it is remembered so that it keeps its rank when a
    // second one joins it.
    if (edge.size() == 1) order.push_back(&edge.front()->point->PM->AimTarget());
    if (edge.size() >= 2) {
        PointerRim rim(edge.front()->view->Zone().min, edge.front()->view->Zone().max);
        hf::Vec2 footprint(0);
        // The largest width and the largest height among the edge pointers serve for all of them,
        // so one spacing fits views of different sizes.
        for (Aim* aim : edge) footprint = glm::max(footprint, aim->view->Bounds().Size());
        footprint += hf::Vec2(PointerGap);
        // Along the rim, those that stood in some order last frame keep it while they stay near each other,
        // so that two pointers at one bearing do not trade places as it wavers.
        auto rankOf = [&](const Aim* aim) {
            auto it = std::find(_edgeOrder.begin(), _edgeOrder.end(), &aim->point->PM->AimTarget());
            // Newcomers rank after all remembered targets, in _collection order: with three
            // remembered, a newcomer at index 1 gets 3 + 1 = 4.
            return it == _edgeOrder.end()
                       ? _edgeOrder.size() + static_cast<size_t>(aim->point - _collection.data())
                       : static_cast<size_t>(it - _edgeOrder.begin());
        };
        struct Slot {
            Aim* aim;
            float place;
            size_t rank;
            float start = 0;
        };
        std::vector<Slot> slots;
        for (Aim* aim : edge) slots.push_back({aim, rim.PlaceOf(hf::Vec2(aim->place)), rankOf(aim)});
        std::sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) {
            return a.place != b.place ? a.place < b.place : a.rank < b.rank;
        });
        // The loop is cut open in its widest empty stretch.
        const float length = rim.Length();
        size_t first = 0;
        // The first candidate is the stretch that runs over the loop's seam. With length 100 and
        // places 10, 20, 90 it is 10 + 100 - 90 = 20, but the stretch from 20 to 90 is wider, so
        // the order starts at 90.
        float widest = slots.front().place + length - slots.back().place;
        for (size_t i = 1; i < slots.size(); ++i)
            if (slots[i].place - slots[i - 1].place > widest)
                widest = slots[i].place - slots[i - 1].place, first = i;
        std::rotate(slots.begin(), slots.begin() + static_cast<std::ptrdiff_t>(first), slots.end());
        // Places past the seam are lifted by one lap so that they rise steadily: 90, 10, 20 become
        // 90, 110, 120. Each is compared with its already lifted neighbour, so the lift carries on
        // to the end.
        for (size_t i = 1; i < slots.size(); ++i)
            if (slots[i].place < slots[i - 1].place) slots[i].place += length;
        // Taken after the lift, so that the comparison with the spread places below uses the same
        // scale.
        for (Slot& slot : slots) slot.start = slot.place;
        std::vector<float> wanted;
        for (size_t i = 0; i < slots.size(); ++i) {
            if (i > 0 && slots[i].rank < slots[i - 1].rank &&
                slots[i].place - slots[i - 1].place < footprint.x * HoldShare) {
                // Both take the middle, so neither jumps ahead while they are held. With a
                // footprint 100 wide the limit is 50: rank 1 at 200 and rank 0 at 220 swap and
                // both want 210. The earlier wanted entry must be rewritten too, as it was pushed
                // one step before.
                std::swap(slots[i], slots[i - 1]);
                float middle = (slots[i].place + slots[i - 1].place) / 2;
                slots[i].place = slots[i - 1].place = wanted.back() = middle;
            }
            wanted.push_back(slots[i].place);
        }
        std::vector<float> places = wanted;
        rim.Spread(places, footprint);
        for (size_t i = 0; i < slots.size(); ++i) {
            // An exact comparison is meant here: a pointer whose place did not change keeps the
            // position from AimOf instead of one recomputed from the rim.
            if (places[i] != slots[i].start) slots[i].aim->place = hf::Vec3(rim.PointAt(places[i]), 0);
            order.push_back(&slots[i].aim->point->PM->AimTarget());
        }
    }
    // Replaced every time, so with no pointer on the edge the old order is forgotten. These
    // addresses are only compared, never followed.
    _edgeOrder = std::move(order);
}

void TargetsPointerController::Place(Aim& aim) {
    ITargetPointerPM& pm = *aim.point->PM;
    // A pointer on the edge may stand aside from where its target's projection would put it; its arrow
    // still turns toward the target.
    pm.UpdatePosition(aim.onEdge ? aim.place : aim.screen);
    hf::Vec3 s = aim.screen;
    hf::Vec3 a = aim.place;
    hf::Vec3 d(s.x - a.x, s.y - a.y, 0);
    float length = glm::length(d);
    // Place and projection can coincide for a target in view; the zero vector then avoids a
    // division by zero.
    hf::Vec3 n = length > 0.00001f ? d / length : hf::Vec3(0);
    // The offset makes straight up the arrow's unturned pose: up gives 90 + 270 = 360, a full
    // turn, and right gives 0 + 270 = 270.
    float angle = std::atan2(n.y, n.x) * hf::Rad2Deg + 270.f;
    pm.UpdateRotation(hf::QuatFromEuler({0, 0, angle}));
}

}  // namespace hive
