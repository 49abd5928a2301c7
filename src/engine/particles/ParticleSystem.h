#pragma once
// Particle effects: bursts and loops of short-lived soft quads (sparks, dust, rings, fog).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/scene/Runtime.h"

namespace hf {

struct RenderView;

/// A value picked evenly between two bounds for each particle; written as a number or [min, max].
struct MinMax {
    float min = 0, max = 0;
    MinMax() = default;
    MinMax(float value) : min(value), max(value) {}  // NOLINT: a number stands for a constant
    MinMax(float lo, float hi) : min(lo), max(hi) {}
    float Pick() const;
};

template <>
struct FieldCodec<MinMax> {
    static void Read(const DataNode& n, MinMax& v, LoadContext& c);
    static void Copy(const MinMax& s, MinMax& d, CopyContext&) { d = s; }
};

/// A number of particles emitted at once, `time` seconds into each cycle.
struct ParticleBurst {
    float time = 0;
    int count = 10;
    int countMax = -1;  // above `count`: a count picked between the two
    void Describe(Fields& fields);
};

/// One key of a colour over lifetime: at `time` (0..1 of the life) the particle's colour is multiplied by it.
struct ColorKey {
    float time = 0;
    Color color{1, 1, 1, 1};
    void Describe(Fields& fields);
};

HF_ENUM(EmitShape, int, Point = 0, Sphere = 1, Hemisphere = 2, Cone = 3, Circle = 4)
HF_ENUM(StopAction, int, None = 0, Callback = 1, Disable = 2, Destroy = 3)

/// One live particle (positions in the system's space: local to its object, or the world). What each step
/// moves comes first; its start colour is kept as the point picked between the system's two start colours
/// (see `ParticleSystem::CurrentColor`).
struct Particle {
    Vec3 position{0};
    Vec3 velocity{0};
    float age = 0;
    float lifetime = 1;
    float size = 1;
    float colorPick = 0;
};

/// Emits and moves particles. A cycle lasts `duration`; a system that does not loop stops emitting at its
/// end and stops once its last particle has faded. `Stop` ends the emission (live particles fade unless it
/// clears them). When the system stops by itself its stop action runs once: raise `Stopped`, switch its
/// object off, or destroy its object. Simulates at step 6 with the looks generator, in scaled time (or
/// real time with `useUnscaledTime`) times the simulation speed; drawn as camera-facing soft quads.
class ParticleSystem : public Component {
public:
    /// Starts emitting (a new cycle when stopped); with children, also every system below its object.
    void Play(bool withChildren = true);
    /// Ends the emission; live particles fade out unless `stopEmittingOnly` is false, which clears them.
    void Stop(bool withChildren = true, bool stopEmittingOnly = true);
    /// Removes every live particle.
    void Clear(bool withChildren = true);
    /// Emits `count` particles now.
    void Emit(int count);
    bool IsPlaying() const { return _emitting; }
    /// Emitting or with live particles; with children, also any system below its object.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& Particles() const { return _particles; }
    /// Seconds into the current cycle.
    float Time() const { return _time; }

    float SimulationSpeed() const { return _simulationSpeed; }
    void SetSimulationSpeed(float speed) { _simulationSpeed = speed < 0 ? 0 : speed; }
    bool UseUnscaledTime() const { return _useUnscaledTime; }
    void SetUseUnscaledTime(bool unscaled) { _useUnscaledTime = unscaled; }
    StopAction GetStopAction() const { return _stopAction; }
    void SetStopAction(StopAction action) { _stopAction = action; }
    bool Looping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    float Duration() const { return _duration; }
    void SetDuration(float seconds) { _duration = seconds > 0.001f ? seconds : 0.001f; }
    bool WorldSpace() const { return _worldSpace; }
    bool Additive() const { return _additive; }
    /// Size and colour of a particle now, after the curves over its lifetime.
    float CurrentSize(const Particle& p) const;
    Color CurrentColor(const Particle& p) const;

    /// Raised once when the system stops by itself and its stop action is `Callback`.
    Signal<ParticleSystem&> Stopped;

    /// One step of `seconds` of the system's own time (the module calls it each frame).
    void Simulate(float seconds);
    /// One frame: a step of the frame time (scaled or real) times the simulation speed.
    void Advance();

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// True once, on the first call after the system has stopped (the module then runs the stop action).
    bool TakeStopped();
    void RunStopAction();

private:
    void Advance(const hf::Time& time);
    // Hints to the memory ahead of a step: first for the system's own fields, then, once those have come,
    // for its particles and its object's transform.
    void PrefetchFields() const;
    void PrefetchParticles() const;
    void EmitAt(int count);
    void EmitBursts(float end);
    void ResetBursts();
    // The colour a particle was born with.
    Color StartColor(const Particle& p) const;
    std::vector<ParticleSystem*> Family(bool withChildren) const;

    // What every step reads and writes sits together at the front, so that a step over a crowd of short
    // effects touches few cache lines of each.
    std::vector<Particle> _particles;
    float _time = 0;  // into the cycle, after the delay
    float _delayLeft = 0;
    float _emitCarry = 0;
    float _duration = 1;
    float _simulationSpeed = 1;
    float _gravity = 0;  // times 9.81 m/s² downwards
    float _drag = 0;     // share of the speed lost each second
    float _rateOverTime = 0;
    // Bursts of this cycle yet to fire: while none is left the step does not walk them.
    int _burstsLeft = 0;
    bool _emitting = false;
    bool _wasAlive = false;
    bool _useUnscaledTime = false;
    bool _worldSpace = false;
    bool _looping = false;
    // Which bursts have fired this cycle: one bit each for the first 64, the vector for any beyond.
    uint64_t _burstsFired = 0;
    std::vector<bool> _laterBurstsFired;
    int _moduleIndex = -1;

    // Main settings.
    bool _playOnAwake = true;
    float _startDelay = 0;
    MinMax _startLifetime{1};
    MinMax _startSpeed{2};
    MinMax _startSize{0.3f};
    Color _startColor{1, 1, 1, 1};
    Color _startColorMax{-1, -1, -1, -1};  // set: a colour picked between the two
    int _maxParticles = 200;
    StopAction _stopAction = StopAction::None;
    bool _additive = false;
    // Emission.
    std::vector<ParticleBurst> _bursts;
    // Shape.
    EmitShape _shape = EmitShape::Sphere;
    float _radius = 0.1f;
    float _angle = 25;  // cone, degrees from its axis (+z)
    // Over lifetime.
    Curve _sizeOverLifetime;
    std::vector<ColorKey> _colorOverLifetime;

    friend class ParticleModule;
};

/// Steps every particle system that is on, at step 6, and draws them as a pass when there is a renderer.
class ParticleModule : public RuntimeModule {
public:
    explicit ParticleModule(Runtime& runtime);
    ~ParticleModule() override;
    void OnUpdate() override;
    void OnShutdown() override;

    void Add(ParticleSystem& s);
    void Remove(ParticleSystem& s);
    size_t SystemCount() const { return _systems.size() - _holes; }

private:
    void Draw(const RenderView& view);
    void CloseHoles();
    Runtime& _runtime;
    // Systems that stopped in this pass; kept between passes for its room.
    std::vector<Ref<ParticleSystem>> _stopped;
    // In the order they came in; a removed system leaves a hole until the end of the pass.
    std::vector<ParticleSystem*> _systems;
    size_t _holes = 0;
    int _passId = 0;
    bool _passAdded = false;
};

class ComponentRegistry;
/// Registers ParticleSystem.
void RegisterParticleComponents(ComponentRegistry& registry);
/// Adds the particle module (after the renderer, when there is one, so that particles are drawn).
ParticleModule& AddParticleModule(Runtime& runtime);

}  // namespace hf
