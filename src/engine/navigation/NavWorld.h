#pragma once
// The Detour side of the navigation module. Only the navigation sources include this header.
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshBaker.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/Navigation.h"

namespace hf::detail {

/// What the world keeps of one registered agent.
struct AgentState {
    NavMeshAgent* agent = nullptr;
    size_t index = 0;
    uint32_t serial = 0;
    int crowdIndex = -1;
    uint64_t stamp = 0;        // the transform as the crowd last left it
    uint64_t failedStamp = 0;  // where placing it last failed
    bool failed = false;
    bool hasDestination = false;
    bool hasPath = false;
    bool holding = false;  // within its stopping distance
    bool paramsDirty = false;
    Vec3 planned{0};  // the destination of the last full plan
    double nextPlan = 0;
};

/// The mesh, the crowd, the agents and the switchable obstacles.
class NavWorld {
public:
    NavWorld(Runtime& runtime, const NavMeshBakeSettings& settings);
    ~NavWorld();

    bool Bake();
    bool HasMesh() const { return _mesh != nullptr; }
    void Update(float dt);
    void Shutdown();
    bool Raycast(Vec3 from, Vec3 to, NavMeshHit& hit);
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
    bool NearestPoint(Vec3 position, float reach, Vec3& nearest) const;

    void Register(NavMeshAgent& agent);
    void Unregister(NavMeshAgent& agent);
    void ObstacleSwitched(NavMeshObstacle& obstacle);

    bool SetDestination(AgentState& a, Vec3 destination);
    void SetStopped(AgentState& a, bool stopped);
    void ResetPath(AgentState& a);
    bool Warp(AgentState& a, Vec3 position);
    Vec3 Velocity(const AgentState& a) const;
    float RemainingDistance(const AgentState& a) const;
    bool OnMesh(const AgentState& a) const { return a.crowdIndex >= 0; }

private:
    struct Region {
        Ref<NavMeshObstacle> obstacle;
        std::vector<dtPolyRef> polys;
        bool on = false;
    };

    void Clear();
    bool Place(AgentState& a, Vec3 position);
    void Remove(AgentState& a);
    bool GrowCrowd();
    dtCrowdAgentParams Params(const NavMeshAgent& agent) const;
    dtPolyRef Nearest(Vec3 position, Vec3 halfExtents, Vec3& nearest) const;
    void Plan(AgentState& a);
    void Push(AgentState& a, Vec3 position);
    void Stand(AgentState& a);
    void WriteBack(AgentState& a, float dt);
    /// Asks for the memory that a walk over the agents reads some places after `i`; changes nothing.
    void PrefetchAgents(size_t i) const;
    void ApplyRegion(Region& r, bool on);
    double Now() const;

    Runtime& _runtime;
    const NavMeshBakeSettings& _settings;
    dtNavMesh* _mesh = nullptr;
    dtNavMeshQuery* _query = nullptr;
    dtCrowd* _crowd = nullptr;
    dtQueryFilter _filter;
    int _capacity = 64;
    std::vector<std::unique_ptr<AgentState>> _agents;
    std::vector<AgentState*> _byCrowdIndex;
    std::vector<Region> _regions;
    std::vector<uint16_t> _blockCount;  // per polygon: obstacles that are on over it
    uint32_t _nextSerial = 0;
    bool _rebake = false;
    bool _shutdown = false;
    std::vector<dtPolyRef> _path;
};

}  // namespace hf::detail
