/*
 * Plays a controller's states on an object: each step moves every layer's clocks, takes
 * transitions, blends the sampled curves into one pose and then fires the clip events that were
 * passed. Run-time state is built on first use from the controller, which is only read here. Clips
 * are bound once to slots, one for each object and property, so that layers and fading states work
 * on the same value and it is written once a pose. A slot also remembers the property's value
 * without animation, its rest, and blending starts from that instead of the last pose.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimationModule.h"
#include "engine/core/Log.h"
#include "engine/core/Prefetch.h"
#include "engine/scene/Runtime.h"

namespace hf {

namespace {

// Angles go the shorter way round: from 350 to 10 at 0.5 gives 350 + 20 * 0.5 = 360, not 180. The
// result is not wrapped back into one turn.
float LerpChannel(float a, float b, float t, bool angular) {
    // Equal finite ends are 0 apart either way; saves the wrap of a channel that no clip keys.
    if (a == b && std::isfinite(a)) return a + 0.f * t;
    if (angular) return a + DeltaAngle(a, b) * t;
    return a + (b - a) * t;
}

void Copy4(const float* from, float* to) {
    to[0] = from[0], to[1] = from[1], to[2] = from[2], to[3] = from[3];
}

/// The value of the last key at or before `time`: flags jump from key to key.
float SampleStepped(const Curve& curve, float time) {
    const auto& keys = curve.Keys();
    // Before the first key its value already holds. The curve must have a key; Bind passes on no
    // empty ones. With keys 1 at 0 and 0 at 0.5, time 0.4 gives 1 and time 0.5 gives 0.
    float value = keys.front().value;
    for (auto& k : keys) {
        if (k.time > time) break;
        value = k.value;
    }
    return value;
}

}  // namespace

Animator::Animator() = default;

// The module holds a raw pointer to this animator, so it has to leave the list before its memory
// goes.
Animator::~Animator() {
    if (_moduleIndex >= 0 && Object().GetRuntime().FindModule<AnimationModule>())
        Object().GetRuntime().Module<AnimationModule>().Remove(*this);
}

// The cast to unsigned char gives bytes above 127 the same hash whether the platform's char is
// signed or not. An empty name gives the starting value.
uint32_t Animator::StringToHash(std::string_view name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (char c : name) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

void Animator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Optional("controller", _controller);
    fields.Optional("speed", _speed);
    fields.Optional("updateMode", _updateMode);
}

// The reset waits for this moment, so parameters and states can still be read while the animator
// is disabled; values set in that time are dropped with the rest. Bindings survive, and with them
// the rest values of the slots.
void Animator::OnEnabled() {
    if (_resetOnEnable) {
        _resetOnEnable = false;
        _built = false;
    }
    if (auto* module = GetRuntime().FindModule<AnimationModule>()) module->Add(*this);
}

void Animator::OnDisabled() {
    // Like a fresh start when it comes back: default states and parameter values.
    _resetOnEnable = true;
    if (auto* module = GetRuntime().FindModule<AnimationModule>()) module->Remove(*this);
}

// Slots and bindings belong to the old controller's clips, so they go too. The next pose binds
// afresh and takes the values it then finds as rest.
void Animator::SetController(AssetRef<AnimatorController> controller) {
    _controller = std::move(controller);
    _built = false;
    ForgetBindings();
}

// Each text is logged once per animator; lookups may fail every frame and would otherwise flood
// the log.
void Animator::Warn(const std::string& message) const {
    if (!_warned.insert(message).second) return;
    Log::Warning("{}: {}", Object().Path(), message);
}

// Called by whatever needs run-time state, so parameters and states can be set before the first
// step. Each layer starts at time 0 of its default state, marked fresh so that events at time 0
// still fire.
void Animator::EnsureBuilt() {
    if (_built || !_controller) return;
    _built = true;
    const AnimatorController& c = *_controller;
    _values.clear();
    for (auto& p : c.parameters) _values.push_back(p.initial.value);
    _layers.assign(c.layers.size(), LayerRun{});
    for (size_t i = 0; i < c.layers.size(); ++i) {
        _layers[i].weight = c.layers[i].weight;
        _layers[i].current = Playing{c.layers[i].defaultIndex, 0, true};
    }
}

// --- parameters ------------------------------------------------------------------------------------------

int Animator::Find(std::string_view name) const {
    // Gives -1 without a word when there is no controller, and -1 with a warning when the
    // controller lacks the name. SetValue ignores that index and GetValue answers 0 for it.
    if (!_controller) return -1;
    int index = _controller->FindParameter(name);
    if (index < 0) Warn("animator has no parameter \"" + std::string(name) + "\"");
    return index;
}

int Animator::Find(uint32_t id) const {
    if (!_controller) return -1;
    int index = _controller->FindParameter(id);
    if (index < 0) Warn("animator has no parameter with id " + std::to_string(id));
    return index;
}

void Animator::SetValue(int index, double value) {
    if (index < 0) return;
    EnsureBuilt();
    _values[static_cast<size_t>(index)] = value;
}

// Before anything is built it answers with the controller's initial value, so reading a parameter
// builds nothing. An index of 0 or more comes from Find, which gives one only when there is a
// controller.
double Animator::GetValue(int index) const {
    if (index < 0) return 0;
    if (!_built) return _controller->parameters[static_cast<size_t>(index)].initial.value;
    return _values[static_cast<size_t>(index)];
}

// --- states ----------------------------------------------------------------------------------------------

const AnimatorState* Animator::StateOf(int layer, const Playing& p) const {
    // A negative state stands for nothing playing, as on the previous side of a layer that is not
    // fading.
    if (p.state < 0) return nullptr;
    return &_controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(p.state)];
}

// Time counted in clip lengths, which keeps growing past 1: 3 seconds into a clip of 2 give 1.5,
// on a looping clip as on any other. Exit times are compared on this scale.
double Animator::Normalized(int layer, const Playing& p) const {
    const AnimatorState* s = StateOf(layer, p);
    if (!s) return 0;
    double length = s->Length();
    // A state without a clip counts its seconds as if it lasted one.
    return length > 0 ? p.time / length : p.time;
}

// A negative layer searches all layers from the first and stores the one that has the state; a
// layer of 0 or more is the only one searched. A layer past the end throws, while an unknown state
// only warns and gives false.
bool Animator::FindLayerAndState(std::string_view stateName, int& layer, int& state) const {
    const auto& layers = _controller->layers;
    if (layer >= static_cast<int>(layers.size())) throw ArgumentOutOfRangeError("layer");
    for (int l = layer < 0 ? 0 : layer; l < static_cast<int>(layers.size()); ++l) {
        state = layers[static_cast<size_t>(l)].FindState(stateName);
        if (state >= 0) {
            layer = l;
            return true;
        }
        if (layer >= 0) break;
    }
    Warn("animator has no state \"" + std::string(stateName) + "\"");
    return false;
}

// Puts a state in charge of the layer, either at once or by fading from the current one over
// fadeSeconds.
void Animator::Enter(int layer, int state, float normalizedTime, float fadeSeconds) {
    LayerRun& run = _layers[static_cast<size_t>(layer)];
    float length =
        _controller->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)].Length();
    // The start is given in clip lengths: 0.5 in a clip of 2 seconds starts at second 1. A state
    // without a clip counts as one second long, as in Normalized.
    Playing next{state, static_cast<double>(normalizedTime) * (length > 0 ? length : 1.f), true};
    if (fadeSeconds > 0 && run.current.state >= 0) {
        // A layer fades between two states at the most. When a cross-fade arrives during another
        // fade, the state that was fading in becomes the previous one and the older one is
        // dropped.
        run.previous = run.current;
        run.fading = true;
        run.fadeElapsed = 0;
        run.fadeDuration = fadeSeconds;
    } else {
        run.previous = Playing{};
        run.fading = false;
    }
    run.current = next;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (!_controller) return;
    EnsureBuilt();
    int state = -1;
    if (!FindLayerAndState(stateName, layer, state)) return;
    Enter(layer, state, normalizedTime, 0);
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedTime) {
    if (!_controller) return;
    EnsureBuilt();
    int state = -1;
    if (!FindLayerAndState(stateName, layer, state)) return;
    // The duration is a share of the current state's length: 0.25 while a state of 2 seconds plays
    // fades for 0.5 seconds. Transitions of the controller pass their duration to Enter as seconds
    // instead.
    const AnimatorState* from = StateOf(layer, _layers[static_cast<size_t>(layer)].current);
    float fromLength = from && from->Length() > 0 ? from->Length() : 1.f;
    Enter(layer, state, normalizedTime, normalizedDuration * fromLength);
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (!_controller) return {};
    if (layer < 0 || layer >= static_cast<int>(_controller->layers.size()))
        throw ArgumentOutOfRangeError("layer");
    // Building on demand lets a query made before the first step see the default state.
    const_cast<Animator*>(this)->EnsureBuilt();
    const Playing& p = _layers[static_cast<size_t>(layer)].current;
    const AnimatorState* s = StateOf(layer, p);
    AnimatorStateInfo info;
    info.name = s->name;
    info.length = s->Length();
    info.loop = s->clip && s->clip->loop;
    info.normalizedTime = static_cast<float>(Normalized(layer, p));
    return info;
}

bool Animator::IsInTransition(int layer) const {
    // Nothing can be fading before the first build, so this answers false without building, and
    // without checking the layer.
    if (!_controller || !_built) return false;
    if (layer < 0 || layer >= static_cast<int>(_layers.size())) throw ArgumentOutOfRangeError("layer");
    return _layers[static_cast<size_t>(layer)].fading;
}

int Animator::LayerCount() const {
    return _controller ? static_cast<int>(_controller->layers.size()) : 0;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= LayerCount()) throw ArgumentOutOfRangeError("layer");
    const_cast<Animator*>(this)->EnsureBuilt();
    return _layers[static_cast<size_t>(layer)].weight;
}

// Without a controller there are no layers, so any index throws. The weight lasts until the next
// build, which takes the controller's weights again.
void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= LayerCount()) throw ArgumentOutOfRangeError("layer");
    EnsureBuilt();
    _layers[static_cast<size_t>(layer)].weight = Clamp01(weight);
}

// --- advancing -------------------------------------------------------------------------------------------

void Animator::CollectEvents(const ClipRef& clip, double from, double to, bool inclusive) {
    if (!clip || clip->events.empty()) return;
    // A step covers the times after from up to and including to, so an event on the border of two
    // steps fires once. The first step of a state includes its start as well, or an event at time
    // 0 would never fire.
    auto crossed = [&](double t) { return (t > from || (inclusive && t >= from)) && t <= to; };
    double length = clip->length;
    if (!clip->loop || length <= 0) {
        for (auto& e : clip->events)
            if (crossed(e.time)) _pending.push_back({clip, &e});
        return;
    }
    // Every loop that the step crosses fires its events, however long the step.
    for (double cycle = std::floor(from / length); cycle * length <= to; cycle += 1) {
        // With a length of 1 and an event at 0.2, a step from 0.9 to 2.3 looks at cycles 0, 1 and
        // 2 and finds 0.2, 1.2 and 2.2; the last two lie in the step, so the event fires twice.
        for (auto& e : clip->events)
            if (crossed(cycle * length + e.time)) _pending.push_back({clip, &e});
    }
}

// Moves one state's clock and notes the events it passes. The clock is not wrapped at the clip's
// end, since loops and exit times are worked out from the full time; ClipTime wraps it for
// sampling.
void Animator::AdvancePlaying(int layer, Playing& p, float seconds) {
    const AnimatorState* s = StateOf(layer, p);
    if (!s) return;
    double speed = s->speed;
    if (s->speedParameterIndex >= 0) speed *= _values[static_cast<size_t>(s->speedParameterIndex)];
    double from = p.time;
    // A negative speed, from the state or its parameter, stops the clock, so time never runs
    // backwards and CollectEvents can rely on from not exceeding to.
    double to = from + seconds * std::max(0.0, speed);
    CollectEvents(s->clip, from, to, p.fresh);
    p.time = to;
    p.fresh = false;
}

// All conditions have to hold. A transition without any holds at once, so its exit time, if it has
// one, is all that delays it.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (auto& c : t.conditions) {
        double v = _values[static_cast<size_t>(c.parameterIndex)];
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v != 0;
                break;
            case AnimatorConditionMode::IfNot:
                holds = v == 0;
                break;
            case AnimatorConditionMode::Greater:
                holds = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                // Every parameter is stored as a double, so equality compares whole numbers after
                // rounding: 1.6 and 2 count as equal.
                holds = std::lround(v) == std::lround(c.threshold);
                break;
            case AnimatorConditionMode::NotEqual:
                holds = std::lround(v) != std::lround(c.threshold);
                break;
        }
        if (!holds) return false;
    }
    return true;
}

// Taking a transition uses up the triggers it tests; other triggers stay set. Layers run in order,
// so a trigger used up by one layer is already off when the next layer tests it.
void Animator::StartTransition(int layer, const AnimatorTransition& t) {
    for (auto& c : t.conditions)
        if (_controller->parameters[static_cast<size_t>(c.parameterIndex)].kind ==
            AnimatorParameterKind::Trigger)
            _values[static_cast<size_t>(c.parameterIndex)] = 0;
    Enter(layer, t.toIndex, t.offset, t.duration);
}

bool Animator::EvaluateTransitions(int layer, double oldNormalized, double newNormalized) {
    const AnimatorLayer& l = _controller->layers[static_cast<size_t>(layer)];
    const Playing& current = _layers[static_cast<size_t>(layer)].current;
    // Transitions from any state come before the state's own, and within each list the first that
    // holds wins. Without canTransitionToSelf, a condition that stays true would restart the same
    // state step after step.
    for (auto& t : l.anyState) {
        if (t.toIndex == current.state && !t.canTransitionToSelf) continue;
        if (ConditionsHold(t)) {
            StartTransition(layer, t);
            return true;
        }
    }
    const AnimatorState* s = StateOf(layer, current);
    bool loop = s->clip && s->clip->loop;
    for (auto& t : s->transitions) {
        if (t.hasExitTime) {
            bool reached;
            // Exit time 0.75 with a step from 1.7 to 1.8: less the exit time these are 0.95 and
            // 1.05, whose floors are 0 and 1, so the exit was crossed. A step from 1.8 to 1.9
            // gives 1 and 1, so it was not.
            if (loop && t.exitTime < 1) {
                // A looping state offers the exit once in every loop.
                reached = newNormalized >= t.exitTime &&
                          std::floor(newNormalized - t.exitTime) > std::floor(oldNormalized - t.exitTime);
            } else if (loop) {
                // From 1 on, the exit time counts loops from the start: 2.5 is offered in the one
                // step that passes the middle of the third loop.
                reached = oldNormalized < t.exitTime && newNormalized >= t.exitTime;
            } else {
                // Without looping the exit stays open once reached, so the conditions may come
                // true at any later time.
                reached = newNormalized >= t.exitTime;
            }
            if (!reached) continue;
        }
        if (ConditionsHold(t)) {
            StartTransition(layer, t);
            return true;
        }
    }
    return false;
}

void Animator::Advance(float seconds) {
    if (!_controller || !IsActiveAndEnabled()) return;
    EnsureBuilt();
    // Negative speeds count as 0, as for the states.
    float step = seconds * std::max(0.f, _speed);
    _pending.clear();
    for (int li = 0; li < static_cast<int>(_layers.size()); ++li) {
        LayerRun& run = _layers[static_cast<size_t>(li)];
        // The state being left goes on playing and firing events until the fade is over. Its clock
        // moves before the fade is judged, so it still gets the step that ends the fade.
        if (run.fading) {
            AdvancePlaying(li, run.previous, step);
            run.fadeElapsed += step;
            if (run.fadeElapsed >= run.fadeDuration) {
                run.fading = false;
                run.previous = Playing{};
            }
        }
        // A fresh state starts a hair earlier for the test of exit times. A looping state with
        // exit time 0 would otherwise go from floor 0 to floor 0 and miss the exit at its very
        // start.
        double before = run.current.fresh ? Normalized(li, run.current) - 1e-9 : Normalized(li, run.current);
        AdvancePlaying(li, run.current, step);
        // No transition is taken during a fade. A layer takes one at the most in each step, and
        // the state it enters starts moving in the next.
        if (!run.fading) EvaluateTransitions(li, before, Normalized(li, run.current));
    }
    ApplyPose();
    // Events run last, with the pose already written; one may end the animator or its object.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& p : pending) {
        // Asked before each event, since the one before may have switched the animator off; the
        // rest are then dropped.
        if (!IsActiveAndEnabled()) break;
        FireEvent(*p.event);
    }
}

// --- the pose --------------------------------------------------------------------------------------------

std::span<const Animator::BoundTrack> Animator::Bind(const ClipRef& clip) {
    // The few clips an animator plays most are found without hashing.
    for (auto& [bound, tracks] : _recentBindings)
        if (bound == clip.get()) return tracks;
    // The map keeps every clip bound so far; a clip found here moves into the short list for the
    // next lookup.
    if (auto it = _bindings.find(clip.get()); it != _bindings.end()) {
        RememberBinding(clip.get(), it->second);
        return it->second;
    }
    std::vector<BoundTrack> bound;
    // Each track gets an entry, even when its object or property cannot be found; ApplyPose passes
    // over entries without a slot. The outcome is kept as well, so an object added later under a
    // missing path is not picked up until the bindings are forgotten.
    for (auto& track : clip->curves) {
        BoundTrack b;
        bool self = track.path.empty() || track.path == ".";
        SceneObject* target = self ? &Object() : Object().Find(track.path);
        if (!target) {
            Warn("clip keys \"" + track.path + "\", which is not below the animator");
            bound.push_back(b);
            continue;
        }
        // Tracks that key the same property of the same object share one slot, whichever clip or
        // layer they come from. That is what lets them blend with each other.
        auto key = std::make_pair(static_cast<const SceneObject*>(target), track.property);
        auto found = _slotIndex.find(key);
        if (found == _slotIndex.end()) {
            TransformPart part = TransformPartOf(track.property);
            std::unique_ptr<AnimatedProperty> property;
            // Transform parts are read and written by the slot itself, so only the other
            // properties need a bound object. One that fails to bind warns and leaves the clip's
            // other tracks working.
            if (part == TransformPart::None) {
                try {
                    property = BindProperty(*target, track.property);
                } catch (const std::exception& e) {
                    Warn("clip keys " + track.property + " of \"" + track.path + "\": " + e.what());
                    bound.push_back(b);
                    continue;
                }
            }
            found = _slotIndex.emplace(key, static_cast<int>(_slots.size())).first;
            Slot& slot = _slots.emplace_back();
            slot.part = part;
            if (part != TransformPart::None) {
                slot.target = target;
                slot.versioned = true;
                slot.count = 3;
                slot.angular = part == TransformPart::Rotation;
                if (slot.angular) {
                    // Stored as an index, because _turns moves its elements when it grows.
                    slot.turns = static_cast<int>(_turns.size());
                    _turns.emplace_back();
                }
            } else {
                slot.versioned = property->Version() != 0;
                slot.count = static_cast<int8_t>(property->Count());
                slot.angular = property->Angular();
                slot.stepped = property->Stepped();
                slot.property = std::move(property);
            }
        }
        b.slot = found->second;
        // Taken only after the new slot is in place, since adding one may move the others.
        const Slot& slot = _slots[static_cast<size_t>(b.slot)];
        const Curve* vector[4] = {&track.x, &track.y, &track.z, &track.w};
        const Curve* colour[4] = {&track.r, &track.g, &track.b, &track.a};
        AnimatedProperty::Source channels =
            slot.property ? slot.property->ChannelSource() : AnimatedProperty::Source::Vector;
        const Curve* const* source = channels == AnimatedProperty::Source::Colour ? colour : vector;
        if (channels == AnimatedProperty::Source::Single) {
            // A curve without keys becomes null, which makes SampleInto leave that channel as it
            // was.
            b.channels[0] = track.value.Empty() ? nullptr : &track.value;
        } else {
            for (int i = 0; i < slot.count; ++i) b.channels[i] = source[i]->Empty() ? nullptr : source[i];
        }
        bound.push_back(b);
    }
    // The map is keyed by the clip's address and the channels point at curves inside the clip, so
    // the clip is held for as long as its binding.
    _boundClips.push_back(clip);
    const auto& tracks = _bindings.emplace(clip.get(), std::move(bound)).first->second;
    RememberBinding(clip.get(), tracks);
    return tracks;
}

// Shifts the list by one place, drops the oldest entry and puts the new one in front. Bind calls
// it only for a clip that is not in the list, so no clip stands there twice.
void Animator::RememberBinding(const AnimationClip* clip, std::span<const BoundTrack> tracks) {
    // Entries of the map keep their place until it is cleared, which clears this list too.
    std::rotate(_recentBindings.rbegin(), _recentBindings.rbegin() + 1, _recentBindings.rend());
    _recentBindings.front() = {clip, tracks};
}

// Everything goes together: tracks hold indexes into _slots, slots hold indexes into _turns, and
// the recent list points into _bindings. Clearing one alone would leave the others pointing at
// nothing.
void Animator::ForgetBindings() {
    _slots.clear();
    _turns.clear();
    _slotIndex.clear();
    _bindings.clear();
    _boundClips.clear();
    _recentBindings.fill({});
}

// For a length of 2, time 5 gives 1 in a looping clip and 2, the held last pose, in any other. A
// clip without length keeps the time as it is.
float Animator::ClipTime(const AnimationClip& clip, double time) {
    double length = clip.length;
    double t = time;
    if (length > 0) t = clip.loop ? std::fmod(time, length) : std::min(time, length);
    return static_cast<float>(t);
}

// Channels without a curve keep what out already holds, so the caller has to fill it beforehand.
void Animator::SampleInto(float clipTime, const Slot& slot, const BoundTrack& track, float* out) {
    for (int i = 0; i < slot.count; ++i) {
        const Curve* c = track.channels[i];
        if (!c) continue;
        out[i] = slot.stepped ? SampleStepped(*c, clipTime) : c->Evaluate(clipTime);
    }
}

// Has to be true before SlotVersion, SlotRead or SlotWrite, which follow the target without
// asking. The life token is asked before the pointer is followed to the destroyed flag.
bool Animator::SlotAlive(const Slot& slot) {
    if (slot.part == TransformPart::None) return slot.property->Alive();
    return slot.target.IsAlive() && !slot.target.RawUnchecked()->IsDestroyed();
}

uint64_t Animator::SlotVersion(const Slot& slot) {
    if (slot.part == TransformPart::None) return slot.property->Version();
    return slot.target.RawUnchecked()->LocalTransformStamp();
}

void Animator::SlotRead(const Slot& slot, float* out) {
    if (slot.part == TransformPart::None) return slot.property->Read(out);
    const SceneObject& target = *slot.target.RawUnchecked();
    Vec3 v = slot.part == TransformPart::Position   ? target.LocalPosition()
             : slot.part == TransformPart::Rotation ? target.LocalEulerAngles()
                                                    : target.LocalScale();
    out[0] = v.x, out[1] = v.y, out[2] = v.z;
}

// Records for a transform part what was written, for TakeRest to compare with later. Other
// properties without a version are read back by ApplyPose instead.
void Animator::SlotWrite(Slot& slot, const float* in) {
    if (slot.part == TransformPart::None) return slot.property->Write(in);
    SceneObject& target = *slot.target.RawUnchecked();
    Vec3 v(in[0], in[1], in[2]);
    if (slot.part == TransformPart::Position) {
        target.SetLocalPosition(v);
        Copy4(in, slot.written);
    } else if (slot.part == TransformPart::Rotation) {
        target.SetLocalRotation(_turns[static_cast<size_t>(slot.turns)].Of(v));
        Quat q = target.LocalRotation();
        // The rotation is recorded as the object holds it, w first, the order in which TakeRest
        // builds the quaternion again.
        slot.written[0] = q.w, slot.written[1] = q.x, slot.written[2] = q.y, slot.written[3] = q.z;
    } else {
        target.SetLocalScale(v);
        Copy4(in, slot.written);
    }
}

void Animator::ApplyPose() {
    // A pose runs no code of others until its writes, and those may reach another animator's pose: each
    // pose in progress has scratch of its own, and the outermost one reuses the same.
    static PoseScratch outer;
    static bool outerInUse = false;
    if (outerInUse) {
        PoseScratch inner;
        ApplyPose(inner);
        return;
    }
    outerInUse = true;
    try {
        ApplyPose(outer);
    } catch (...) {
        // The flag has to be cleared on this way out too, or every later pose would take the inner
        // branch and allocate scratch of its own.
        outerInUse = false;
        throw;
    }
    outerInUse = false;
}

// Works in four passes: check the slots, blend layer by layer into scratch memory, write the
// results, then note the versions. Nothing is written until all layers are blended, so each
// property gets its final value alone.
void Animator::ApplyPose(PoseScratch& scratch) {
    for (auto& slot : _slots) {
        // One dead slot gives up the whole pose for this step, before anything is written; the
        // next step looks up all paths again.
        if (!SlotAlive(slot)) {
            // Something below the animator went away; bind afresh next time.
            ForgetBindings();
            return;
        }
        slot.touched = false;
        slot.layerStamp = -1;
    }
    // Until a write runs a hook, those slots stay alive; slots bound during this pose are asked.
    const size_t checked = _slots.size();
    std::vector<Blend>& blends = scratch.blends;
    std::vector<int>& layerSlots = scratch.layerSlots;
    for (int li = 0; li < static_cast<int>(_layers.size()); ++li) {
        LayerRun& run = _layers[static_cast<size_t>(li)];
        layerSlots.clear();
        auto gather = [&](const Playing& p, bool intoFrom) {
            const AnimatorState* s = StateOf(li, p);
            if (!s || !s->clip) return;
            std::span<const BoundTrack> tracks = Bind(s->clip);
            // Bind may just have added slots, and blends runs parallel to _slots. It only grows,
            // because animators share it; old contents are overwritten when a slot is first
            // touched.
            if (blends.size() < _slots.size()) blends.resize(_slots.size());
            float clipTime = ClipTime(*s->clip, p.time);
            for (auto& track : tracks) {
                if (track.slot < 0) continue;
                Slot& slot = _slots[static_cast<size_t>(track.slot)];
                Blend& blend = blends[static_cast<size_t>(track.slot)];
                // The first track to reach a slot in this pose starts it from the rest value,
                // whichever layer it is on.
                if (!slot.touched) {
                    TakeRest(slot, blend.accum);
                    slot.touched = true;
                }
                if (slot.layerStamp != li) {
                    // Both ends of the fade start from the layers below, so a channel keyed by one
                    // state alone fades to or from them. With 0 below, 10 in the previous state
                    // and no key in the current one, a fade at 0.25 gives 10 + (0 - 10) * 0.25 =
                    // 7.5.
                    slot.layerStamp = li;
                    Copy4(blend.accum, blend.from);
                    Copy4(blend.accum, blend.to);
                    layerSlots.push_back(track.slot);
                }
                SampleInto(clipTime, slot, track, intoFrom ? blend.from : blend.to);
            }
        };
        if (run.fading) gather(run.previous, true);
        gather(run.current, false);
        float fade = run.fading && run.fadeDuration > 0 ? Clamp01(run.fadeElapsed / run.fadeDuration) : 1.f;
        for (int index : layerSlots) {
            const Slot& slot = _slots[static_cast<size_t>(index)];
            Blend& blend = blends[static_cast<size_t>(index)];
            bool angular = slot.angular;
            for (int i = 0; i < slot.count; ++i) {
                float value =
                    run.fading ? LerpChannel(blend.from[i], blend.to[i], fade, angular) : blend.to[i];
                // The weight mixes the layer into those before it: 2 below, 6 from this layer and
                // a weight of 0.5 give 4. Later layers build on that, so the order of layers
                // matters.
                blend.accum[i] = LerpChannel(blend.accum[i], value, run.weight, angular);
            }
        }
    }
    bool hooksRan = false;
    for (size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        // A hook run by an earlier write may have destroyed a target, and slots bound during this
        // pose were not in the first check, so both are asked again.
        if (!slot.touched || ((hooksRan || i >= checked) && !SlotAlive(slot))) continue;
        SlotWrite(slot, blends[i].accum);
        // Read back what the property holds, so that a rounding setter still reads as ours next frame.
        if (!slot.versioned) slot.property->Read(slot.written);
        slot.hasWritten = true;
        hooksRan = hooksRan || (slot.property && slot.property->WriteRunsHooks());
    }
    // Versions taken after the whole pose, so that the writes to the other parts of an object count as
    // ours; a hook run by a write may have written anything, so after one every slot is read next time.
    for (size_t i = 0; i < _slots.size(); ++i) {
        Slot& slot = _slots[i];
        if (!slot.touched || !slot.versioned) continue;
        // Version 0 makes TakeRest read the property next time instead of trusting the stamp.
        slot.version = !hooksRan && (i < checked || SlotAlive(slot)) ? SlotVersion(slot) : 0;
    }
}

// Gives the value that blending starts from. If the property still holds our last write, the
// stored rest stands; if someone else changed it, the new value becomes the rest. Reading our own
// result as rest would make partial weights creep: with rest 0, a key of 10 and weight 0.5, the
// poses would give 5, 7.5, 8.75 instead of 5 each time.
void Animator::TakeRest(Slot& slot, float* accum) {
    // Untouched since the last pose: it holds what we wrote, and the rest stands.
    bool unchanged = slot.hasWritten && slot.version != 0 && SlotVersion(slot) == slot.version;
    if (!unchanged) {
        float now[4] = {};
        SlotRead(slot, now);
        bool ours = slot.hasWritten;
        if (ours) {
            float versionedWritten[4] = {};
            const float* written = slot.written;
            // The stamp moves for any part of the transform, so a rotation often turns out to be
            // ours still. The Euler form is worked out here, where it is needed, and not at each
            // write.
            if (slot.part == TransformPart::Rotation) {
                Vec3 e =
                    EulerFromQuat(Quat(slot.written[0], slot.written[1], slot.written[2], slot.written[3]));
                versionedWritten[0] = e.x, versionedWritten[1] = e.y, versionedWritten[2] = e.z;
                written = versionedWritten;
            } else if (slot.part == TransformPart::None && slot.versioned) {
                slot.property->ReadWritten(versionedWritten);
                written = versionedWritten;
            }
            // The small tolerance absorbs rounding in the conversion. One channel that differs is
            // enough to count the whole property as changed by others.
            for (int i = 0; ours && i < slot.count; ++i) ours = std::fabs(now[i] - written[i]) <= 1e-5f;
        }
        if (!ours) Copy4(now, slot.rest);
    }
    Copy4(slot.rest, accum);
}

// --- fetching ahead -------------------------------------------------------------------------------------

void Animator::PrefetchSelf() const {
    // Covers the members declared before _slotIndex, so what each step uses has to be declared
    // above it in the class. Only addresses are computed here; the animator's memory is not read,
    // as it may not be fetched yet.
    auto hot = reinterpret_cast<const char*>(&_slotIndex) - reinterpret_cast<const char*>(this);
    PrefetchBytes(this, static_cast<size_t>(hot));
}

// Follows pointers stored in the animator itself, so it comes some turns after PrefetchSelf.
// Coming too early would cost time, not change a result.
void Animator::PrefetchBlocks() const {
    Object().PrefetchTransform();
    PrefetchBytes(_values.data(), _values.size() * sizeof(double));
    PrefetchBytes(_layers.data(), _layers.size() * sizeof(LayerRun));
    PrefetchBytes(_slots.data(), _slots.size() * sizeof(Slot));
    PrefetchBytes(_turns.data(), _turns.size() * sizeof(EulerTurns));
}

// Third step: it walks the slots that PrefetchBlocks asked for, to reach the life tokens and
// transforms of the objects they write. Slots of other properties are skipped.
void Animator::PrefetchTargets() const {
    for (auto& [clip, tracks] : _recentBindings) PrefetchBytes(tracks.data(), tracks.size_bytes());
    for (const Slot& slot : _slots) {
        if (slot.part == TransformPart::None) continue;
        PrefetchBytes(slot.target.Token().get(), sizeof(LifeToken));
        slot.target.RawUnchecked()->PrefetchTransform();
    }
}

// --- events ----------------------------------------------------------------------------------------------

void Animator::FireEvent(const ClipEvent& event) {
    // Goes through the components in their order, and the first one with an action of that name
    // gets the event; no other is called.
    for (auto& c : Object().Components()) {
        if (c->IsDestroyed()) continue;
        Fields fields;
        c->Describe(fields);
        for (auto& action : fields.Actions()) {
            if (event.call != action.name) continue;
            // An action without an argument accepts an event that carries one. A whole number
            // suits a float action, because reading it filled the float value too; a float does
            // not suit an integer action.
            bool fits = action.argument == ActionArg::Kind::None || action.argument == event.arg.kind ||
                        (action.argument == ActionArg::Kind::Float && event.arg.kind == ActionArg::Kind::Int);
            if (!fits) {
                Log::Error("{}: clip event {} passes another kind of argument than the action takes",
                           Object().Path(), event.call);
                // A wrong kind of argument ends the search, even if a later component has a
                // fitting action of the same name.
                return;
            }
            // An exception is reported and goes no further, so the remaining events of the step
            // still fire. The return after the call also matters because the action may add or
            // remove components, and the loops must not go on over a changed list.
            try {
                action.call(event.arg);
            } catch (const std::exception& e) {
                Runtime::ReportException(&Object(), ("clip event " + event.call).c_str(), e);
            }
            return;
        }
    }
    Log::Error("{}: no component of the animator's object has the action {} of a clip event", Object().Path(),
               event.call);
}

}  // namespace hf
