/*
 * Emits, moves and ages the particles of one system, and works out their size and colour for
 * drawing. `Play` arms a cycle; each frame `Advance` turns the frame time into the system's own
 * time and `Simulate` moves the living particles, then walks the emission through `EmitBursts` and
 * `EmitAt`. Afterwards `TakeStopped` compares the system with `_wasAlive` to find the moment it
 * ended, which leads to `RunStopAction`. Random picks come from the looks generator.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Prefetch.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace hf {

namespace {
constexpr float Gravity = 9.81f;

Vec3 RandomDirection(Random& random) {
    // Uniform on the sphere: height uniform in [-1, 1], angle uniform around.
    float z = random.Range(-1.f, 1.f);
    float phi = random.Range(0.f, 6.2831853f);
    // The radius of the unit sphere's slice at height z: 0.6 gives 0.8. The clamp keeps a rounding
    // error from reaching the square root as a negative number.
    float r = std::sqrt(std::max(0.f, 1 - z * z));
    return {r * std::cos(phi), r * std::sin(phi), z};
}
}  // namespace

float MinMax::Pick() const {
    // A constant takes nothing from the generator, so it does not shift the picks that follow.
    return min == max ? min : Random::Looks().Range(min, max);
}

void FieldCodec<MinMax>::Read(const DataNode& n, MinMax& v, LoadContext&) {
    if (n.IsNumber()) {
        v = MinMax(static_cast<float>(n.Number()));
        return;
    }
    if (!n.IsArray() || n.Size() != 2)
        throw FieldError(n.Key(), "expected a number or [min, max], found " + n.Dump());
    v = MinMax(static_cast<float>(n[0].Number()), static_cast<float>(n[1].Number()));
}

void ParticleBurst::Describe(Fields& fields) {
    fields.Optional("time", time);
    fields.Required("count", count);
    fields.Optional("countMax", countMax);
}

void ColorKey::Describe(Fields& fields) {
    fields.Required("time", time);
    fields.Required("color", color);
}

void ParticleSystem::Describe(Fields& fields) {
    fields.Optional("duration", _duration);
    fields.Optional("looping", _looping);
    fields.Optional("playOnAwake", _playOnAwake);
    fields.Optional("startDelay", _startDelay);
    fields.Optional("startLifetime", _startLifetime);
    fields.Optional("startSpeed", _startSpeed);
    fields.Optional("startSize", _startSize);
    fields.Optional("startColor", _startColor);
    fields.Optional("startColorMax", _startColorMax);
    fields.Optional("gravity", _gravity);
    fields.Optional("drag", _drag);
    fields.Optional("simulationSpeed", _simulationSpeed);
    fields.Optional("useUnscaledTime", _useUnscaledTime);
    fields.Optional("worldSpace", _worldSpace);
    fields.Optional("maxParticles", _maxParticles);
    fields.Optional("stopAction", _stopAction);
    fields.Optional("additive", _additive);
    fields.Optional("rateOverTime", _rateOverTime);
    fields.Optional("bursts", _bursts);
    fields.Optional("shape", _shape);
    fields.Optional("radius", _radius);
    fields.Optional("angle", _angle);
    fields.Optional("sizeOverLifetime", _sizeOverLifetime);
    fields.Optional("colorOverLifetime", _colorOverLifetime);
}

std::vector<ParticleSystem*> ParticleSystem::Family(bool withChildren) const {
    // The cast lets the const `IsAlive`, which only reads, share this list with `Play` and `Stop`.
    if (!withChildren) return {const_cast<ParticleSystem*>(this)};
    auto all = Object().GetComponentsInChildren<ParticleSystem>(true);
    return all;
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren)) {
        // A running system keeps its cycle; to restart it, stop it first. One that is merely
        // fading starts a new cycle beside its old particles.
        if (s->_emitting) continue;
        s->_emitting = true;
        s->_time = 0;
        s->_delayLeft = s->_startDelay;
        s->_emitCarry = 0;
        s->ResetBursts();
        // Set even if nothing is ever emitted, so that the end of an empty cycle still counts as a
        // stop.
        s->_wasAlive = true;
    }
}

void ParticleSystem::Stop(bool withChildren, bool stopEmittingOnly) {
    for (ParticleSystem* s : Family(withChildren)) {
        // `_wasAlive` stays as it is, so the next `TakeStopped` that finds no particles reports
        // this stop as well.
        s->_emitting = false;
        s->_delayLeft = 0;
        if (!stopEmittingOnly) s->_particles.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* s : Family(withChildren)) s->_particles.clear();
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    for (ParticleSystem* s : Family(withChildren))
        if (s->_emitting || !s->_particles.empty()) return true;
    return false;
}

void ParticleSystem::Emit(int count) {
    EmitAt(count);
    // Lets a system that was never played report its stop once these particles have faded.
    if (!_particles.empty()) _wasAlive = true;
}

void ParticleSystem::EmitAt(int count) {
    // What does not fit is dropped, not queued: with 190 of 200 alive, a burst of 30 emits 10.
    int room = _maxParticles - static_cast<int>(_particles.size());
    if (count > room) count = room;
    if (count <= 0) return;
    // One allocation for a whole burst, growing as a vector would for a steady stream.
    size_t needed = _particles.size() + static_cast<size_t>(count);
    if (needed > _particles.capacity())
        _particles.reserve(
            std::max(needed, std::min(2 * _particles.capacity(), static_cast<size_t>(_maxParticles))));
    Random& random = Random::Looks();
    const Mat4* world = _worldSpace ? &Object().LocalToWorld() : nullptr;
    for (int i = 0; i < count; ++i) {
        Vec3 pos{0}, dir{0, 0, 1};
        switch (_shape) {
            case EmitShape::Point:
                dir = RandomDirection(random);
                break;
            case EmitShape::Sphere:
            case EmitShape::Hemisphere:
                dir = RandomDirection(random);
                // Folds the lower half up, so the hemisphere opens along +y, while the cone opens
                // along +z.
                if (_shape == EmitShape::Hemisphere) dir.y = std::fabs(dir.y);
                pos = dir * _radius * random.Value();
                break;
            case EmitShape::Cone: {
                float theta = random.Range(0.f, _angle) * Deg2Rad;
                float phi = random.Range(0.f, 6.2831853f);
                dir = {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
                // The square root spreads the starts evenly over the disc: a value of 0.25 lands
                // at half the radius, and the inner half holds a quarter of the area. The same
                // `phi` serves direction and place, so particles lean outwards from where they
                // start.
                float r = _radius * std::sqrt(random.Value());
                pos = {r * std::cos(phi), r * std::sin(phi), 0};
                break;
            }
            case EmitShape::Circle: {
                float phi = random.Range(0.f, 6.2831853f);
                dir = {std::sin(phi), 0, std::cos(phi)};
                pos = dir * _radius * random.Value();
                break;
            }
        }
        Particle p;
        // The floor keeps age / lifetime from dividing by zero in the size and colour curves.
        p.lifetime = std::max(0.001f, _startLifetime.Pick());
        p.size = _startSize.Pick();
        float speed = _startSpeed.Pick();
        // The same test as in `StartColor`: a negative red means that no second colour is set.
        if (_startColorMax.r >= 0) p.colorPick = random.Value();
        if (world) {
            pos = Vec3(*world * Vec4(pos, 1));
            // The 0 leaves out the object's translation, and normalising takes out its scale, so
            // `speed` holds in world units. The position above keeps both.
            dir = Normalized(Vec3(*world * Vec4(dir, 0)));
        }
        p.position = pos;
        p.velocity = dir * speed;
        _particles.push_back(p);
    }
}

void ParticleSystem::Simulate(float seconds) {
    // A frame with no time, as in a pause, neither ages nor emits.
    if (seconds <= 0) return;
    // Move and age the living first, so that new particles start where they are born; those whose life is
    // over close up behind the rest in the same walk.
    if (!_particles.empty()) {
        Vec3 gravity = Vec3(0, -Gravity * _gravity, 0);
        // Local particles move in the object's axes, so the downward pull must be turned into
        // them, or a tilted object would make its particles fall sideways.
        if (!_worldSpace) gravity = Object().InverseTransformDirection(gravity);
        // Drag 0.5 over 0.1 s keeps 0.95 of the velocity. The clamp makes a very long step stop
        // the particle instead of reversing it.
        float keep = std::max(0.f, 1.f - _drag * seconds);
        Particle* out = _particles.data();
        for (Particle& p : _particles) {
            p.age += seconds;
            p.velocity = (p.velocity + gravity * seconds) * keep;
            p.position += p.velocity * seconds;
            if (p.age >= p.lifetime) continue;
            // Survivors keep their order: with B dead in [A, B, C], C is copied into B's place and
            // the resize cuts the tail.
            if (out != &p) *out = p;
            ++out;
        }
        _particles.resize(static_cast<size_t>(out - _particles.data()));
    }
    if (!_emitting) return;
    float left = seconds;
    // Only the time beyond the delay goes to emission: 0.3 s of delay and a step of 0.5 s leave
    // 0.2 s.
    if (_delayLeft > 0) {
        _delayLeft -= left;
        if (_delayLeft > 0) return;
        left = -_delayLeft;
        _delayLeft = 0;
    }
    // Walk the emission through cycle ends, so that a loop fires its bursts again in each cycle.
    for (int guard = 0; guard < 1000 && _emitting; ++guard) {
        // A step ends at the cycle's end at the latest. With duration 1, `_time` 0.9 and 0.3 s
        // left, the first turn takes 0.1 and a looping system spends the other 0.2 in its next
        // cycle. The guard bounds the turns when a step spans very many short cycles.
        float step = std::min(left, _duration - _time);
        float end = _time + step;
        if (_burstsLeft > 0) EmitBursts(end);
        _emitCarry += _rateOverTime * step;
        // The fraction is carried over, so low rates still emit: 25 a second in steps of 0.1 s
        // gives 2, then 3.
        int n = static_cast<int>(_emitCarry);
        _emitCarry -= static_cast<float>(n);
        EmitAt(n);
        _time = end;
        left -= step;
        // The tolerance absorbs rounding in the summed time, which could otherwise leave a sliver
        // of a cycle.
        if (_time >= _duration - 1e-6f) {
            if (_looping) {
                _time = 0;
                ResetBursts();
            } else {
                _emitting = false;
            }
        }
        // If the time runs out exactly at a cycle's end, the new cycle's bursts at time 0 wait for
        // the next step.
        if (left <= 1e-7f) break;
    }
}

void ParticleSystem::EmitBursts(float end) {
    for (size_t i = 0; i < _bursts.size(); ++i) {
        const ParticleBurst& b = _bursts[i];
        // A burst is due once the step's end reaches its time; one set at or past the duration
        // does not fire.
        if (b.time > end || b.time >= _duration) continue;
        // Shifting a 64-bit value by 64 or more is undefined, so later bursts use the vector.
        if (i < 64) {
            uint64_t bit = uint64_t{1} << i;
            if (_burstsFired & bit) continue;
            _burstsFired |= bit;
        } else {
            if (_laterBurstsFired[i - 64]) continue;
            _laterBurstsFired[i - 64] = true;
        }
        --_burstsLeft;
        // A `countMax` not above `count`, like the default -1, means exactly `count`.
        int count = b.countMax > b.count ? Random::Looks().Range(b.count, b.countMax + 1) : b.count;
        EmitAt(count);
    }
}

void ParticleSystem::ResetBursts() {
    _burstsFired = 0;
    // Sized to match `_bursts`, since `EmitBursts` indexes it unchecked: 65 bursts need one flag
    // here.
    _laterBurstsFired.assign(_bursts.size() > 64 ? _bursts.size() - 64 : 0, false);
    _burstsLeft = static_cast<int>(_bursts.size());
}

void ParticleSystem::PrefetchFields() const {
    PrefetchBytes(this, 16);  // the component's head, which points at its object
    // The span relies on the order of declaration: a field that each step reads must stay between
    // `_particles` and `_laterBurstsFired` to be covered.
    PrefetchBytes(&_particles, static_cast<size_t>(reinterpret_cast<const char*>(&_laterBurstsFired) -
                                                   reinterpret_cast<const char*>(&_particles)));
}

void ParticleSystem::PrefetchParticles() const {
    if (_emitting && _burstsLeft > 0) {
        // A burst to fire reads the settings and the bursts.
        PrefetchBytes(&_playOnAwake, sizeof(ParticleSystem) -
                                         static_cast<size_t>(reinterpret_cast<const char*>(&_playOnAwake) -
                                                             reinterpret_cast<const char*>(this)));
        PrefetchBytes(_bursts.data(), _bursts.size() * sizeof(ParticleBurst));
    }
    if (_particles.empty()) return;
    // The head of a long array is enough: the processor follows a walk through the rest by itself.
    PrefetchBytes(_particles.data(), std::min<size_t>(_particles.size() * sizeof(Particle), 512));
    // Turning gravity into the system's space walks its object's rotation.
    if (!_worldSpace) PrefetchBytes(&Object(), sizeof(SceneObject));
}

void ParticleSystem::Advance() {
    Advance(GetTime());
}

void ParticleSystem::Advance(const hf::Time& time) {
    // Nothing to move and nothing to emit: a step would change nothing.
    if (!_emitting && _particles.empty()) return;
    // A frame of 0.02 s at speed 2 steps 0.04 s; speed 0 freezes the system, which still counts as
    // alive.
    Simulate((_useUnscaledTime ? time.unscaledDeltaTime : time.deltaTime) * _simulationSpeed);
}

bool ParticleSystem::TakeStopped() {
    bool alive = _emitting || !_particles.empty();
    // True only on the change from alive to not alive; `Play` or `Emit` arms it again.
    bool stopped = _wasAlive && !alive;
    _wasAlive = alive;
    return stopped;
}

void ParticleSystem::RunStopAction() {
    switch (_stopAction) {
        case StopAction::None:
            break;
        case StopAction::Callback:
            Stopped(*this);
            break;
        case StopAction::Disable:
            Object().SetActive(false);
            break;
        case StopAction::Destroy:
            Object().Destroy();
            break;
    }
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    if (_sizeOverLifetime.Empty()) return p.size;
    return p.size * _sizeOverLifetime.Evaluate(Clamp01(p.age / p.lifetime));
}

Color ParticleSystem::StartColor(const Particle& p) const {
    return _startColorMax.r < 0 ? _startColor : Color::Lerp(_startColor, _startColorMax, p.colorPick);
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    Color start = StartColor(p);
    if (_colorOverLifetime.empty()) return start;
    float t = Clamp01(p.age / p.lifetime);
    Color k = _colorOverLifetime.front().color;
    for (size_t i = 0; i < _colorOverLifetime.size(); ++i) {
        const ColorKey& b = _colorOverLifetime[i];
        // Expects the keys in order of time. Before the first key its colour holds, and past the
        // last key that one's. Between keys at 0.2 and 0.6, t = 0.3 blends a quarter of the way.
        if (t <= b.time) {
            if (i == 0) {
                k = b.color;
            } else {
                const ColorKey& a = _colorOverLifetime[i - 1];
                k = Color::Lerp(a.color, b.color, b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.f);
            }
            break;
        }
        k = b.color;
    }
    return {start.r * k.r, start.g * k.g, start.b * k.b, start.a * k.a};
}

void ParticleSystem::OnEnabled() {
    if (auto* m = GetRuntime().FindModule<ParticleModule>()) m->Add(*this);
    if (_playOnAwake) {
        _particles.clear();
        // `Play` skips a system that is emitting, so this must be cleared for a re-enabled one to
        // start afresh. Children are left out, as each follows its own `_playOnAwake`.
        _emitting = false;
        Play(false);
    }
}

void ParticleSystem::OnDisabled() {
    // The particles and the cycle stay as they are, so without `_playOnAwake` the system resumes
    // where it was.
    if (auto* m = GetRuntime().FindModule<ParticleModule>()) m->Remove(*this);
}

}  // namespace hf
