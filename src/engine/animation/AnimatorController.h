#pragma once
// Animator controllers: parameters, layers of named states with clips, and the transitions between them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Enum.h"

namespace hf {

HF_ENUM(AnimatorParameterKind, int, Float = 0, Int = 1, Bool = 2, Trigger = 3)
HF_ENUM(AnimatorConditionMode, int, If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5)

/// The default of a parameter: a number, or a flag written as true or false.
struct AnimatorValue {
    double value = 0;
};

template <>
struct FieldCodec<AnimatorValue> {
    static void Read(const DataNode& n, AnimatorValue& v, LoadContext&) {
        v.value = n.IsBool() ? (n.Bool() ? 1.0 : 0.0) : n.Number();
    }
    static void Copy(const AnimatorValue& s, AnimatorValue& d, CopyContext&) { d = s; }
};

/// A named value that the game sets and transitions test.
struct AnimatorParameter {
    std::string name;
    AnimatorParameterKind kind = AnimatorParameterKind::Float;
    AnimatorValue initial;
    uint32_t id = 0;  // `Animator::StringToHash(name)`

    void Describe(Fields& fields);
};

/// One test of a transition: a flag or trigger is set ("If") or not ("IfNot"), a number compares.
struct AnimatorCondition {
    std::string parameter;
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    float threshold = 0;
    int parameterIndex = -1;

    void Describe(Fields& fields);
};

/// A move to another state once every condition holds (and, with an exit time, once the source state's
/// normalised time has reached it), cross-fading over `duration` seconds.
struct AnimatorTransition {
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    /// Normalised time at which the destination starts.
    float offset = 0;
    /// Any-state transitions only: whether the transition may restart the state it leads to.
    bool canTransitionToSelf = false;
    int toIndex = -1;

    void Describe(Fields& fields);
};

/// A named state: a clip played at a speed, optionally multiplied by a float parameter.
struct AnimatorState {
    std::string name;
    ClipRef clip;
    float speed = 1;
    std::string speedParameter;
    std::vector<AnimatorTransition> transitions;
    int speedParameterIndex = -1;

    void Describe(Fields& fields);
    float Length() const { return clip ? clip->length : 0.f; }
};

/// A state machine of its own whose pose blends over the layers below it by its weight.
struct AnimatorLayer {
    std::string name;
    float weight = 1;
    std::string defaultState;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyState;
    int defaultIndex = 0;

    void Describe(Fields& fields);
    int FindState(std::string_view stateName) const;
};

/// A data asset under "Animators/" (type "AnimatorController"), written like this:
///
///     { "type": "AnimatorController",
///       "parameters": [{ "name": "IsDead", "kind": "Bool" }, { "name": "Hit", "kind": "Trigger" }],
///       "layers": [{ "defaultState": "Idle",
///         "states": [
///           { "name": "Idle", "clip": "Animations/Enemy/Idle",
///             "transitions": [{ "to": "Flinch", "duration": 0.05, "conditions": [{ "parameter": "Hit" }] }]
///             },
///           { "name": "Flinch", "clip": { "length": 0.3, "curves": [...], "events": [...] },
///             "transitions": [{ "to": "Idle", "hasExitTime": true, "exitTime": 1, "duration": 0.1 }] },
///           { "name": "Death", "clip": "Animations/Enemy/Death" }],
///         "anyState": [{ "to": "Death", "conditions": [{ "parameter": "IsDead", "mode": "If" }] }] }] }
struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayer> layers;

    void Describe(Fields& fields);
    /// Links names to indices; throws `FieldError` naming the key of a name that leads nowhere.
    void Resolve();
    int FindParameter(std::string_view name) const;
    int FindParameter(uint32_t id) const;
};

}  // namespace hf
