/*
 * Bakes the active scene into a Detour mesh, then steers the registered agents over it with one
 * crowd. Bake gathers boxes and obstacle footprints, builds mesh, query and crowd, and puts the
 * agents back on. Each Update takes in what changed outside, replans where due, steps the crowd
 * and writes positions back to the objects. A transform stamp tells a move made here from one made
 * elsewhere. An agent with crowdIndex -1 is registered but not in the crowd. Plan, Raycast and
 * FindPath share the _path buffer, so they must not run at the same time.
 */
#include "engine/navigation/NavWorld.h"

#include <DetourCommon.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace hf::detail {

namespace {

constexpr int MaxPath = 255;  // the corridor of a crowd agent holds fewer than 256 polygons
constexpr double ReplanInterval = 0.25;
constexpr int ReplanSlots = 15;      // agents replan in turns spread over this many frames
constexpr float JumpDistance = 2.f;  // a destination that jumps farther gets a new plan at once
// Handed to the crowd, which sizes its neighbour grid by it.
constexpr float MaxAgentRadius = 2.f;

Vec3 V(const float* p) {
    return {p[0], p[1], p[2]};
}

/// The box of a collider in its object's own space.
bool LocalBox(const Collider& c, Vec3& center, Vec3& half) {
    center = c.Center();
    switch (c.Shape()) {
        case ColliderShape::Box:
            half = static_cast<const BoxCollider&>(c).Size() * 0.5f;
            return true;
        case ColliderShape::Sphere:
            half = Vec3(static_cast<const SphereCollider&>(c).Radius());
            return true;
        case ColliderShape::Capsule: {
            auto& cap = static_cast<const CapsuleCollider&>(c);
            half = Vec3(cap.Radius());
            // Height counts the round ends, so it never gives less than the radius: radius 0.5 and
            // height 2 give 1 along the axis, height 0.6 gives 0.5.
            half[cap.Axis()] = std::max(cap.Height() * 0.5f, cap.Radius());
            return true;
        }
    }
    // A shape without a case here has no box, and Bake leaves it out.
    return false;
}

// Writes the corners in the bit order that NavGeometry asks for: index 5 is +x, -y, +z. The box is
// turned by the object's transform, so the result need not be aligned to the world axes.
void Corners(const SceneObject& o, Vec3 center, Vec3 half, Vec3 out[8]) {
    for (int i = 0; i < 8; ++i) {
        Vec3 sign((i & 1) ? 1.f : -1.f, (i & 2) ? 1.f : -1.f, (i & 4) ? 1.f : -1.f);
        out[i] = o.TransformPoint(center + half * sign);
    }
}

ObstacleFootprint Footprint(const NavMeshObstacle& obstacle, const NavMeshBakeSettings& s) {
    const SceneObject& o = obstacle.Object();
    // The agent radius is added in local units, so it is divided by the scale: radius 0.5 on an
    // object scaled by 2 adds 0.25. The absolute value handles mirrored objects, and the small
    // minimum prevents a division by zero.
    Vec3 scale = glm::max(glm::abs(o.LossyScale()), Vec3(1e-4f));
    // Agents keep their radius from it, as from walls.
    Vec3 half = obstacle.Size() * 0.5f + Vec3(s.agentRadius / scale.x, 0, s.agentRadius / scale.z);
    Vec3 k[8];
    Corners(o, obstacle.Center(), half, k);
    ObstacleFootprint f;
    f.minY = f.maxY = k[0].y;
    for (auto& p : k) {
        f.minY = std::min(f.minY, p.y);
        f.maxY = std::max(f.maxY, p.y);
    }
    // The ground under it lies up to a climb below its foot.
    f.minY -= s.agentMaxClimb + s.cellHeight;
    // The four corners with the y bit clear, taken in order around the box. Counting 0, 1, 4, 5
    // instead would make an outline that crosses itself.
    f.corners = {k[0], k[1], k[5], k[4]};
    return f;
}

// Visits the object before its children, whether active or not; visitors do their own filtering.
template <class F>
void Walk(SceneObject& o, F&& visit) {
    visit(o);
    for (auto& child : o.Children()) Walk(*child, visit);
}

}  // namespace

NavWorld::NavWorld(Runtime& runtime, const NavMeshBakeSettings& settings)
    : _runtime(runtime), _settings(settings) {
    // A blocked polygon keeps its WalkFlag, so it is the exclude flag that closes it to searches.
    _filter.setIncludeFlags(WalkFlag);
    _filter.setExcludeFlags(BlockedFlag);
    _path.resize(MaxPath);
}

NavWorld::~NavWorld() {
    Shutdown();
}

double NavWorld::Now() const {
    return _runtime.GetTime().time;
}

// The crowd and the query point into the mesh, so they are freed before it. Regions and block
// counts refer to its polygons and go too. Agents stay registered with no place in the crowd. The
// Detour free functions accept null, so this also works before the first bake.
void NavWorld::Clear() {
    for (auto& a : _agents) a->crowdIndex = -1;
    _byCrowdIndex.clear();
    dtFreeCrowd(_crowd);
    dtFreeNavMeshQuery(_query);
    dtFreeNavMesh(_mesh);
    _crowd = nullptr;
    _query = nullptr;
    _mesh = nullptr;
    _regions.clear();
    _blockCount.clear();
}

// Agents may outlive this world: clearing their _state makes a later Unregister do nothing, and
// the flag turns away new agents and obstacle switches. A second call finds nothing left to do.
void NavWorld::Shutdown() {
    _shutdown = true;
    Clear();
    for (auto& a : _agents) a->agent->_state = nullptr;
    _agents.clear();
}

// --- baking ----------------------------------------------------------------------------------------------

bool NavWorld::Bake() {
    // Cleared first, so that a bake that finds nothing walkable is not repeated every frame.
    _rebake = false;
    NavGeometry geometry;
    std::vector<ObstacleFootprint> footprints;
    std::vector<NavMeshObstacle*> obstacles;
    for (auto& root : _runtime.Scenes().Active().Roots()) {
        Walk(*root, [&](SceneObject& o) {
            // An obstacle's own colliders are not baked: it cuts the way while it is on, and the way is
            // there again when it goes off, as a door's wall is when the door unlocks.
            bool obstacleOwned = false;
            // A pass of its own, since a collider may come before the obstacle in the component
            // list.
            for (auto& comp : o.Components())
                if (dynamic_cast<NavMeshObstacle*>(comp.get())) obstacleOwned = true;
            for (auto& comp : o.Components()) {
                if (auto* obstacle = dynamic_cast<NavMeshObstacle*>(comp.get())) {
                    // An obstacle that is merely switched off is still taken, so that its ground
                    // gets polygons and it can be switched on later without a bake. Both lists
                    // grow together: obstacles[i] belongs to footprints[i].
                    if (obstacle->IsDestroyed() || o.IsDestroyed()) continue;
                    obstacles.push_back(obstacle);
                    footprints.push_back(Footprint(*obstacle, _settings));
                    continue;
                }
                auto* c = dynamic_cast<Collider*>(comp.get());
                if (!c || obstacleOwned || c->IsTrigger() || !c->IsActiveAndEnabled() ||
                    !(_settings.layers & LayerBit(o.Layer())))
                    continue;
                Vec3 center, half;
                std::array<Vec3, 8> corners;
                if (!LocalBox(*c, center, half)) continue;
                Corners(o, center, half, corners.data());
                geometry.boxes.push_back(corners);
            }
        });
    }
    // From here until the new crowd is up, every agent has index -1. If the build gives no mesh
    // they stay that way, and the other methods return early on the missing crowd or query.
    Clear();
    _mesh = BuildNavMesh(geometry, footprints, _settings);
    if (!_mesh) return false;
    _query = dtAllocNavMeshQuery();
    // The second argument limits the nodes of one search; when they run out, findPath returns a
    // partial path.
    _query->init(_mesh, 4096);
    _crowd = dtAllocCrowd();
    _crowd->init(_capacity, MaxAgentRadius, _mesh);
    _byCrowdIndex.assign(static_cast<size_t>(_capacity), nullptr);
    dtCrowd* crowd = _crowd;
    auto setUp = [&] {
        *crowd->getEditableFilter(0) = _filter;
        // The crowd hands out its parameters as const, so a copy is changed and set again. Five
        // directions on two rings in a single pass keep the number of velocity samples per agent
        // low.
        dtObstacleAvoidanceParams p = *crowd->getObstacleAvoidanceParams(0);
        p.adaptiveDivs = 5;
        p.adaptiveRings = 2;
        p.adaptiveDepth = 1;
        crowd->setObstacleAvoidanceParams(0, &p);
    };
    setUp();

    // Which polygons each obstacle covers.
    const dtNavMesh& mesh = *_mesh;
    const dtMeshTile* tile = mesh.getTile(0);
    // Indexed by the polygon's number within the tile; counts the obstacles that are now on over
    // it.
    _blockCount.assign(static_cast<size_t>(tile->header->polyCount), 0);
    dtPolyRef base = mesh.getPolyRefBase(tile);
    // A polygon belongs to an obstacle when the mean of its vertices lies in the footprint. Where
    // footprints overlap, one polygon can land in several regions, which is why blocking is
    // counted.
    for (size_t i = 0; i < obstacles.size(); ++i) {
        Region r{Ref<NavMeshObstacle>(obstacles[i]), {}, false};
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            if (poly.getArea() != ObstacleArea || poly.getType() != DT_POLYTYPE_GROUND) continue;
            Vec3 mid(0);
            for (int v = 0; v < poly.vertCount; ++v) mid += V(&tile->verts[poly.verts[v] * 3]);
            mid /= static_cast<float>(poly.vertCount);
            if (footprints[i].Contains(mid)) r.polys.push_back(base | static_cast<dtPolyRef>(p));
        }
        // The region starts as off, so for an obstacle that is off ApplyRegion returns at once and
        // the flags stay as built.
        _regions.push_back(std::move(r));
        ApplyRegion(_regions.back(), obstacles[i]->IsActiveAndEnabled());
    }
    // The old crowd took its positions and corridors with it, so agents start again from where
    // their objects stand, and those with a destination plan anew.
    for (auto& a : _agents)
        if (a->agent->IsActiveAndEnabled()) Place(*a, a->agent->Object().Position());
    return true;
}

// Does nothing when the state is unchanged, which keeps the counts balanced. With two obstacles
// over one polygon the count is 2; switching one off leaves 1 and the polygon stays blocked until
// the other goes off too.
void NavWorld::ApplyRegion(Region& r, bool on) {
    if (r.on == on) return;
    r.on = on;
    for (dtPolyRef ref : r.polys) {
        unsigned int salt, tileIndex, polyIndex;
        _mesh->decodePolyId(ref, salt, tileIndex, polyIndex);
        uint16_t& count = _blockCount[polyIndex];
        count = static_cast<uint16_t>(on ? count + 1 : count - 1);
        _mesh->setPolyFlags(ref, count > 0 ? WalkFlag | BlockedFlag : WalkFlag);
    }
    // Paths through it change: every agent plans again at once.
    double now = Now();
    for (auto& a : _agents) a->nextPlan = std::min(a->nextPlan, now);
}

// Before the first bake there is nothing to switch, as Bake reads the state of each obstacle
// itself. A bake asked for here waits for the next Update, so several new obstacles in one frame
// cost a single bake.
void NavWorld::ObstacleSwitched(NavMeshObstacle& obstacle) {
    if (!_mesh || _shutdown) return;
    bool on = obstacle.IsActiveAndEnabled();
    for (Region& r : _regions)
        if (r.obstacle.RawUnchecked() == &obstacle) {
            ApplyRegion(r, on);
            return;
        }
    // Made after the bake: its ground has no polygons of its own yet.
    if (on) _rebake = true;
}

// --- agents in the crowd ---------------------------------------------------------------------------------

dtCrowdAgentParams NavWorld::Params(const NavMeshAgent& agent) const {
    dtCrowdAgentParams p{};
    p.radius = std::max(agent._radius, 0.01f);
    p.height = std::max(agent._height, 0.01f);
    p.maxAcceleration = std::max(agent._acceleration, 0.f);
    p.maxSpeed = std::max(agent._speed, 0.f);
    // Both ranges grow with the radius above a minimum: radius 0.5 gives 1.5 here and 15 for the
    // path, radius 0.2 gives 1 and 10.
    p.collisionQueryRange = std::max(1.f, p.radius * 3);
    p.pathOptimizationRange = std::max(10.f, p.radius * 30);
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    // Slots 0 of the avoidance parameters and of the query filters are the ones that Bake and
    // GrowCrowd set up.
    p.obstacleAvoidanceType = 0;
    p.separationWeight = 2;
    p.queryFilterType = 0;
    return p;
}

// Returns 0 when there is no mesh or no open polygon within halfExtents of the position; nearest
// must not be used then. Ground under an obstacle that is on does not count, because the filter
// leaves it out.
dtPolyRef NavWorld::Nearest(Vec3 position, Vec3 halfExtents, Vec3& nearest) const {
    if (!_query) return 0;
    dtPolyRef ref = 0;
    _query->findNearestPoly(&position.x, &halfExtents.x, &_filter, &ref, &nearest.x);
    return ref;
}

bool NavWorld::GrowCrowd() {
    // The crowd has a fixed size: a bigger one takes every agent over.
    dtCrowd* bigger = dtAllocCrowd();
    int capacity = _capacity * 2;
    if (!bigger || !bigger->init(capacity, MaxAgentRadius, _mesh)) {
        dtFreeCrowd(bigger);
        return false;
    }
    *bigger->getEditableFilter(0) = _filter;
    // Copied from the old crowd, so this has to come before that one is freed.
    bigger->setObstacleAvoidanceParams(0, _crowd->getObstacleAvoidanceParams(0));
    std::vector<AgentState*> placed;
    // Position and velocity are copied out while the old crowd still exists. If the new one could
    // not be made, the old one is untouched and its agents go on.
    for (AgentState* a : _byCrowdIndex)
        if (a) placed.push_back(a);
    std::vector<Vec3> positions, velocities;
    for (AgentState* a : placed) {
        const dtCrowdAgent* ag = _crowd->getAgent(a->crowdIndex);
        positions.push_back(V(ag->npos));
        velocities.push_back(V(ag->vel));
    }
    dtFreeCrowd(_crowd);
    _crowd = bigger;
    _capacity = capacity;
    _byCrowdIndex.assign(static_cast<size_t>(capacity), nullptr);
    for (size_t i = 0; i < placed.size(); ++i) {
        AgentState& a = *placed[i];
        dtCrowdAgentParams params = Params(*a.agent);
        // Indices may differ in the new crowd. The corridor is not carried over, so an agent with
        // a destination plans again below; its velocity is, so that it does not lose its speed.
        a.crowdIndex = _crowd->addAgent(&positions[i].x, &params);
        _byCrowdIndex[static_cast<size_t>(a.crowdIndex)] = &a;
        dtVcopy(_crowd->getEditableAgent(a.crowdIndex)->vel, &velocities[i].x);
        if (a.hasDestination && !a.agent->_stopped) Plan(a);
        if (a.agent->_stopped) Stand(a);
    }
    return true;
}

// Adds an agent that is not in the crowd, at the nearest open point of the mesh, and moves its
// object there. On failure the agent stays registered, and Update tries again once its object has
// moved.
bool NavWorld::Place(AgentState& a, Vec3 position) {
    if (!_crowd) return false;
    SceneObject& o = a.agent->Object();
    Vec3 nearest;
    if (!Nearest(position, {2, 4, 2}, nearest)) {
        // Reports a given spot once: with the same stamp as at the last failure the object has not
        // moved, and the message would repeat.
        if (!a.failed || a.failedStamp != o.TransformStamp())
            Log::Error("navigation agent {} stands off the mesh at ({}, {}, {})", o.Path(), position.x,
                       position.y, position.z);
        a.failed = true;
        a.failedStamp = o.TransformStamp();
        return false;
    }
    dtCrowdAgentParams params = Params(*a.agent);
    int index = _crowd->addAgent(&nearest.x, &params);
    // addAgent gives a negative index when the crowd is full; the second try goes to the crowd of
    // twice the size.
    if (index < 0 && GrowCrowd()) index = _crowd->addAgent(&nearest.x, &params);
    if (index < 0) {
        Log::Error("navigation crowd cannot take agent {}", o.Path());
        a.failed = true;
        a.failedStamp = o.TransformStamp();
        return false;
    }
    a.failed = false;
    a.crowdIndex = index;
    a.paramsDirty = false;
    a.holding = false;
    _byCrowdIndex[static_cast<size_t>(index)] = &a;
    o.SetPosition(nearest);
    // Read after SetPosition, or the next Update would take this move for one made from outside.
    a.stamp = o.TransformStamp();
    a.nextPlan = Now() + ReplanInterval * static_cast<double>(a.serial % ReplanSlots) / ReplanSlots;
    if (a.agent->_stopped)
        Stand(a);
    else if (a.hasDestination)
        Plan(a);
    return true;
}

void NavWorld::Remove(AgentState& a) {
    if (a.crowdIndex < 0) return;
    if (_crowd) _crowd->removeAgent(a.crowdIndex);
    _byCrowdIndex[static_cast<size_t>(a.crowdIndex)] = nullptr;
    a.crowdIndex = -1;
}

// States are held by pointer, so growing the list leaves valid the addresses kept in the agent and
// in _byCrowdIndex. A second registration is ignored.
void NavWorld::Register(NavMeshAgent& agent) {
    if (_shutdown || agent._state) return;
    auto state = std::make_unique<AgentState>();
    state->agent = &agent;
    state->index = _agents.size();
    state->serial = _nextSerial++;
    agent._state = state.get();
    _agents.push_back(std::move(state));
    Place(*_agents.back(), agent.Object().Position());
}

void NavWorld::Unregister(NavMeshAgent& agent) {
    AgentState* a = agent._state;
    if (!a) return;
    Remove(*a);
    agent._state = nullptr;
    size_t index = a->index;
    // The last state fills the gap, so removal does not shift the rest: taking out 1 of 5 moves
    // the state at 4 to 1, and its index must follow.
    std::swap(_agents[index], _agents.back());
    _agents[index]->index = index;
    _agents.pop_back();
}

// --- paths -----------------------------------------------------------------------------------------------

void NavWorld::Plan(AgentState& a) {
    // Set before anything can fail, so that an agent without a path tries again after the interval
    // and not every frame. The agent must have a place in the crowd.
    a.nextPlan = Now() + ReplanInterval;
    a.planned = a.agent->_destination;
    dtCrowdAgent* ag = _crowd->getEditableAgent(a.crowdIndex);
    dtPolyRef start = ag->corridor.getFirstPoly();
    Vec3 end;
    dtPolyRef endRef = Nearest(a.agent->_destination, {3, 6, 3}, end);
    int n = 0;
    if (start && endRef)
        _query->findPath(start, endRef, ag->npos, &end.x, &_filter, _path.data(), &n, MaxPath);
    // No start, no end or no path: the crowd drops its target. With hasPath false, the next
    // SetDestination plans at once.
    if (n == 0) {
        a.hasPath = false;
        _crowd->resetMoveTarget(a.crowdIndex);
        return;
    }
    Vec3 target = end;
    // A path that ends on another polygon is partial, because the goal is cut off or more than
    // MaxPath polygons away. The agent then heads for the point of the last polygon nearest to the
    // goal.
    if (_path[static_cast<size_t>(n - 1)] != endRef)
        _query->closestPointOnPoly(_path[static_cast<size_t>(n - 1)], &end.x, &target.x, nullptr);
    // The path goes straight into the agent's corridor: the crowd's own short queue would drop it.
    ag->corridor.setCorridor(&target.x, _path.data(), n);
    // The state the crowd itself reaches once a request of its own is answered. No queue reference
    // and no replan flag remain, so it follows this corridor instead of asking for another.
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
    ag->targetRef = _path[static_cast<size_t>(n - 1)];
    dtVcopy(ag->targetPos, &target.x);
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0;
    ag->partial = ag->targetRef != endRef;
    a.hasPath = true;
}

// Returns false for an agent outside the crowd, but the destination is kept and Place plans for it
// later. A stopped or holding agent also just stores it.
bool NavWorld::SetDestination(AgentState& a, Vec3 destination) {
    a.agent->_destination = destination;
    a.hasDestination = true;
    if (a.crowdIndex < 0) return false;
    if (a.agent->_stopped || a.holding) return true;
    dtCrowdAgent* ag = _crowd->getEditableAgent(a.crowdIndex);
    // The jump is measured from the last planned goal, not from the last call. A goal that moves
    // in steps of 0.5 slides up to 2.0 away, and the step to 2.5 makes a new plan.
    if (!a.hasPath || ag->targetState != DT_CROWDAGENT_TARGET_VALID ||
        FlatDistance(destination, a.planned) > JumpDistance) {
        Plan(a);
    } else {
        // Between plans the end of the path slides after the destination.
        ag->corridor.moveTargetPosition(&destination.x, _query, &_filter);
        // Read back from the corridor, which may not have reached the destination itself when the
        // mesh ends before it.
        dtVcopy(ag->targetPos, ag->corridor.getTarget());
        ag->targetRef = ag->corridor.getLastPoly();
    }
    return true;
}

// Stops the agent at once instead of letting it brake, and switches it to a velocity target of
// zero, so it no longer follows its corridor. It stays in the crowd, where others still avoid it.
// Plan or resetMoveTarget ends this state.
void NavWorld::Stand(AgentState& a) {
    dtCrowdAgent* ag = _crowd->getEditableAgent(a.crowdIndex);
    const float zero[3] = {0, 0, 0};
    dtVset(ag->vel, 0, 0, 0);
    dtVset(ag->dvel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    _crowd->requestMoveVelocity(a.crowdIndex, zero);
}

void NavWorld::SetStopped(AgentState& a, bool stopped) {
    if (a.crowdIndex < 0) return;
    if (stopped) {
        Stand(a);
    } else if (a.hasDestination) {
        // If the agent is still within its stopping distance, Update sets this again.
        a.holding = false;
        Plan(a);
    } else {
        _crowd->resetMoveTarget(a.crowdIndex);
    }
}

void NavWorld::ResetPath(AgentState& a) {
    a.hasDestination = false;
    a.hasPath = false;
    a.holding = false;
    if (a.crowdIndex >= 0) _crowd->resetMoveTarget(a.crowdIndex);
}

// Looks for a place first, so a failed warp leaves the agent where it was. Leaving and joining the
// crowd again gives it a fresh corridor at the new spot; a destination it had is kept.
bool NavWorld::Warp(AgentState& a, Vec3 position) {
    Vec3 nearest;
    if (!Nearest(position, {1, 2, 1}, nearest)) return false;
    Remove(a);
    a.agent->Object().SetPosition(nearest);
    return Place(a, nearest);
}

// Takes over a move that other code made to the object. The corridor slides along the mesh towards
// the new position, and stops at its edges.
void NavWorld::Push(AgentState& a, Vec3 position) {
    dtCrowdAgent* ag = _crowd->getEditableAgent(a.crowdIndex);
    ag->corridor.movePosition(&position.x, _query, &_filter);
    Vec3 reached = V(ag->corridor.getPos());
    if (FlatDistance(reached, position) > 0.05f) {
        // Not reachable along the mesh: a deliberate placement on the mesh, or a push into a wall.
        Vec3 nearest;
        float climb = _settings.agentMaxClimb + _settings.cellHeight;
        // The box is narrow sideways, so that only mesh right at the position counts as a
        // deliberate placement. Otherwise the agent stays at the edge it reached, and WriteBack
        // brings the object back there.
        if (Nearest(position, {0.05f, climb, 0.05f}, nearest) && FlatDistance(nearest, position) < 0.05f) {
            Remove(a);
            Place(a, nearest);
            return;
        }
    }
    dtVcopy(ag->npos, ag->corridor.getPos());
    a.stamp = a.agent->Object().TransformStamp();
}

Vec3 NavWorld::Velocity(const AgentState& a) const {
    if (a.crowdIndex < 0 || !_crowd) return Vec3(0);
    return V(_crowd->getAgent(a.crowdIndex)->vel);
}

// Adds up the corners the crowd has found ahead, then a straight line to the target unless the
// last corner is already the end. Legs of 3 and 4 with the target 10 farther give 17. The crowd
// looks only a few corners ahead, so a long winding path comes out too short.
float NavWorld::RemainingDistance(const AgentState& a) const {
    if (a.crowdIndex < 0 || !_crowd || !a.hasPath) return 0;
    const dtCrowdAgent* ag = _crowd->getAgent(a.crowdIndex);
    Vec3 pos = V(ag->npos);
    if (a.holding || ag->targetState != DT_CROWDAGENT_TARGET_VALID)
        return glm::distance(pos, a.holding ? a.agent->_destination : V(ag->targetPos));
    float d = 0;
    Vec3 prev = pos;
    for (int i = 0; i < ag->ncorners; ++i) {
        Vec3 c = V(&ag->cornerVerts[i * 3]);
        d += glm::distance(prev, c);
        prev = c;
    }
    if (ag->ncorners == 0 || !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
        d += glm::distance(prev, V(ag->targetPos));
    return d;
}

// --- the frame -------------------------------------------------------------------------------------------

void NavWorld::Update(float dt) {
    // Comes before the agents are visited, because a bake replaces the crowd and their indices.
    if (_rebake) Bake();
    if (!_crowd) return;
    double now = Now();
    for (size_t i = 0; i < _agents.size(); ++i) {
        PrefetchAgents(i);
        AgentState& a = *_agents[i];
        NavMeshAgent& agent = *a.agent;
        if (!agent.IsActiveAndEnabled()) continue;
        SceneObject& o = agent.Object();
        if (a.crowdIndex < 0) {
            // It failed at this same spot before, so there is no use in searching again until the
            // object moves.
            if (a.failed && a.failedStamp == o.TransformStamp()) continue;
            if (!Place(a, o.Position())) continue;
        }
        if (o.TransformStamp() != a.stamp) Push(a, o.Position());
        // Push may have taken the agent out of the crowd and failed to place it again.
        if (a.crowdIndex < 0) continue;
        if (a.paramsDirty) {
            dtCrowdAgentParams params = Params(agent);
            _crowd->updateAgentParameters(a.crowdIndex, &params);
            a.paramsDirty = false;
        }
        if (agent._stopped || !a.hasDestination) continue;
        if (a.holding) {
            const float* pos = _crowd->getAgent(a.crowdIndex)->npos;
            // The extra 0.1 keeps an agent at the border from starting and stopping by turns: with
            // a stopping distance of 2 it goes on beyond 2.1.
            if (FlatDistance(V(pos), agent._destination) > agent._stoppingDistance + 0.1f) {
                a.holding = false;
                Plan(a);
            }
            continue;
        }
        if (now >= a.nextPlan) Plan(a);
        // Measured along the path, so an agent does not halt behind a wall that its goal is close
        // to.
        if (agent._stoppingDistance > 0 && a.hasPath && RemainingDistance(a) <= agent._stoppingDistance) {
            a.holding = true;
            Stand(a);
        }
    }
    if (dt > 0) _crowd->update(dt, nullptr);
    // A separate pass, since positions are final only after the whole crowd has moved.
    for (size_t i = 0; i < _agents.size(); ++i) {
        PrefetchAgents(i);
        if (_agents[i]->crowdIndex >= 0) WriteBack(*_agents[i], dt);
    }
}

void NavWorld::PrefetchAgents(size_t i) const {
    // Each agent's state, component, object and crowd slot lie apart in memory; each stage reads the
    // address of the next from what the stage before has fetched.
    constexpr size_t StateAhead = 8, AgentAhead = 5, ObjectAhead = 2;
    // These are hints and change no result. Agent 10 has its state fetched at i = 2, its component
    // at 5 and its object and crowd slot at 8. The bounds add to i, as subtracting from an
    // unsigned n would wrap with few agents.
    const size_t n = _agents.size();
    if (i + StateAhead < n) PrefetchBytes(_agents[i + StateAhead].get(), sizeof(AgentState));
    if (i + AgentAhead < n) PrefetchBytes(_agents[i + AgentAhead]->agent, sizeof(NavMeshAgent));
    if (i + ObjectAhead < n) {
        const AgentState& a = *_agents[i + ObjectAhead];
        PrefetchBytes(&a.agent->Object(), sizeof(SceneObject));
        if (a.crowdIndex >= 0) {
            const dtCrowdAgent* ag = _crowd->getAgent(a.crowdIndex);
            PrefetchBytes(&ag->active, 1);
            PrefetchBytes(ag->npos, sizeof(float) * 3);
            PrefetchBytes(ag->vel, sizeof(float) * 3);
            PrefetchBytes(ag->cornerVerts, sizeof(ag->cornerVerts));
        }
    }
}

void NavWorld::WriteBack(AgentState& a, float dt) {
    const dtCrowdAgent* ag = _crowd->getAgent(a.crowdIndex);
    if (!ag->active) return;
    SceneObject& o = a.agent->Object();
    Vec3 pos = V(ag->npos);
    Quat rot = o.Rotation();
    // Height is left out, so that agents do not tilt on slopes. Below a speed of 0.05 the old
    // heading stays, as the direction would be mostly noise.
    Vec3 flat(ag->vel[0], 0, ag->vel[2]);
    // The agent faces the way it goes.
    if (dt > 0 && glm::length(flat) > 0.05f)
        rot = RotateTowards(rot, LookRotation(flat), a.agent->_angularSpeed * dt);
    // An agent that stands still is not written, which spares the object a needless transform
    // change.
    if (glm::distance(pos, o.Position()) > 1e-6f || rot != o.Rotation()) o.SetPositionAndRotation(pos, rot);
    a.stamp = o.TransformStamp();
}

// --- rays ------------------------------------------------------------------------------------------------

bool NavWorld::Raycast(Vec3 from, Vec3 to, NavMeshHit& hit) {
    // Returns true when the way is blocked. A start off the mesh counts as blocked on the spot,
    // with this result: distance 0 and no normal.
    hit = {from, Vec3(0), 0};
    Vec3 start;
    dtPolyRef ref = Nearest(from, {0.5f, 2, 0.5f}, start);
    if (!ref) return true;
    float t = 0;
    Vec3 normal(0);
    int n = 0;
    _query->raycast(ref, &start.x, &to.x, &_filter, &t, &normal.x, _path.data(), &n, MaxPath);
    // Detour sets t to the largest float when the ray reaches its end; otherwise t is the fraction
    // of the way to the wall.
    if (t > 1) {
        hit.position = to;
        hit.distance = FlatDistance(start, to);
        return false;
    }
    Vec3 p = start + (to - start) * t;
    // The point lies on the straight line between the ends, so its height is taken from the last
    // polygon the ray entered.
    if (n > 0) _query->getPolyHeight(_path[static_cast<size_t>(n - 1)], &p.x, &p.y);
    hit = {p, normal, FlatDistance(start, p)};
    return true;
}

bool NavWorld::NearestPoint(Vec3 position, float reach, Vec3& nearest) const {
    return Nearest(position, {reach, reach * 2, reach}, nearest) != 0;
}

// Empty when either end is off the mesh or no path is found. A goal that cannot be reached still
// gives a path, to the nearest point of its last polygon, so callers must compare the last corner
// with the goal.
std::vector<Vec3> NavWorld::FindPath(Vec3 from, Vec3 to) {
    Vec3 start, end;
    dtPolyRef startRef = Nearest(from, {0.5f, 2, 0.5f}, start);
    dtPolyRef endRef = Nearest(to, {3, 6, 3}, end);
    if (!startRef || !endRef) return {};
    int n = 0;
    _query->findPath(startRef, endRef, &start.x, &end.x, &_filter, _path.data(), &n, MaxPath);
    if (n == 0) return {};
    if (_path[static_cast<size_t>(n - 1)] != endRef)
        _query->closestPointOnPoly(_path[static_cast<size_t>(n - 1)], &end.x, &end.x, nullptr);
    // Detour writes into the buffer, so it has full size first and is cut to the corners found,
    // which include start and end.
    std::vector<Vec3> corners(MaxPath);
    int count = 0;
    _query->findStraightPath(&start.x, &end.x, _path.data(), n, &corners.front().x, nullptr, nullptr, &count,
                             MaxPath);
    corners.resize(static_cast<size_t>(count));
    return corners;
}

}  // namespace hf::detail
