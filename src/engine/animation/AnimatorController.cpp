/*
 * Lists the fields of an animator controller's parts and turns the names they refer to each other
 * by into indices. The `Describe` methods name only authored data; ids and indices are left out,
 * because `Resolve` derives them. `Resolve` therefore has to run after the fields are filled and
 * again after a name or an order changes, or the stored indices point at the wrong entries. It
 * stops at the first broken rule with a `FieldError` that carries the path of the field at fault.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/Animator.h"

namespace hf {

// `id` is not a field here: `Resolve` computes it from `name`.
void AnimatorParameter::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Required("kind", kind);
    fields.Optional("default", initial);
}

void AnimatorCondition::Describe(Fields& fields) {
    fields.Required("parameter", parameter);
    fields.Optional("mode", mode);
    fields.Optional("threshold", threshold);
}

// `to` names a state of the same layer; its index is not a field, since it follows from the order
// of the states.
void AnimatorTransition::Describe(Fields& fields) {
    fields.Required("to", to);
    fields.Optional("conditions", conditions);
    fields.Optional("hasExitTime", hasExitTime);
    fields.Optional("exitTime", exitTime);
    fields.Optional("duration", duration);
    fields.Optional("offset", offset);
    fields.Optional("canTransitionToSelf", canTransitionToSelf);
}

void AnimatorState::Describe(Fields& fields) {
    fields.Required("name", name);
    fields.Optional("clip", clip);
    fields.Optional("speed", speed);
    fields.Optional("speedParameter", speedParameter);
    fields.Optional("transitions", transitions);
}

void AnimatorLayer::Describe(Fields& fields) {
    fields.Optional("name", name);
    fields.Optional("weight", weight);
    fields.Optional("defaultState", defaultState);
    fields.Required("states", states);
    fields.Optional("anyState", anyState);
}

// Linear and exact. Returns -1 when nothing matches, so test the result before casting it to an
// index.
int AnimatorLayer::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

void AnimatorController::Describe(Fields& fields) {
    fields.Optional("parameters", parameters);
    fields.Required("layers", layers);
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// Compares the ids that `Resolve` writes, so it depends on that having run; the look-up by name
// does not.
int AnimatorController::FindParameter(uint32_t id) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].id == id) return static_cast<int>(i);
    return -1;
}

namespace {
// Fills in the indices of one transition in place. `key` is the transition's own path, to which
// the failing part is added, as in `layers[0].states[2].transitions[1].conditions[0].mode`.
void ResolveTransition(const AnimatorController& c, const AnimatorLayer& layer, AnimatorTransition& t,
                       const std::string& key) {
    // Searches this layer only, so a transition cannot lead into another layer.
    t.toIndex = layer.FindState(t.to);
    if (t.toIndex < 0) throw FieldError(key + ".to", "no state is named \"" + t.to + "\"");
    for (size_t i = 0; i < t.conditions.size(); ++i) {
        auto& cond = t.conditions[i];
        std::string condKey = key + ".conditions[" + std::to_string(i) + "]";
        cond.parameterIndex = c.FindParameter(cond.parameter);
        if (cond.parameterIndex < 0)
            throw FieldError(condKey + ".parameter", "no parameter is named \"" + cond.parameter + "\"");
        auto kind = c.parameters[static_cast<size_t>(cond.parameterIndex)].kind;
        bool flagMode = cond.mode == AnimatorConditionMode::If || cond.mode == AnimatorConditionMode::IfNot;
        bool flagKind = kind == AnimatorParameterKind::Bool || kind == AnimatorParameterKind::Trigger;
        // Both must be flags or neither: `If` on a Trigger passes, while `Greater` on a Bool and
        // `If` on a Float are refused.
        if (flagMode != flagKind)
            throw FieldError(condKey + ".mode", EnumName(cond.mode) + " does not test a " + EnumName(kind));
        if (kind == AnimatorParameterKind::Int && cond.mode != AnimatorConditionMode::Greater &&
            cond.mode != AnimatorConditionMode::Less && cond.mode != AnimatorConditionMode::Equals &&
            cond.mode != AnimatorConditionMode::NotEqual)
            throw FieldError(condKey + ".mode", "an Int compares");
        if (kind == AnimatorParameterKind::Float &&
            (cond.mode == AnimatorConditionMode::Equals || cond.mode == AnimatorConditionMode::NotEqual))
            throw FieldError(condKey + ".mode", "a Float compares with Greater or Less");
    }
}
}  // namespace

// Writes as it checks, so a throw leaves the controller partly resolved and not fit to play.
void AnimatorController::Resolve() {
    for (size_t i = 0; i < parameters.size(); ++i) {
        parameters[i].id = Animator::StringToHash(parameters[i].name);
        // Looks only at earlier entries, so the later of two equal names is reported: a clash
        // between 0 and 2 names `parameters[2]`. Without this check, a look-up by name would only
        // ever find the first.
        for (size_t j = 0; j < i; ++j)
            if (parameters[j].name == parameters[i].name)
                throw FieldError("parameters[" + std::to_string(i) + "].name",
                                 "two parameters are named \"" + parameters[i].name + "\"");
    }
    if (layers.empty()) throw FieldError("layers", "a controller has at least one layer");
    for (size_t li = 0; li < layers.size(); ++li) {
        auto& layer = layers[li];
        std::string lkey = "layers[" + std::to_string(li) + "]";
        if (layer.states.empty()) throw FieldError(lkey + ".states", "a layer has at least one state");
        for (size_t si = 0; si < layer.states.size(); ++si)
            for (size_t sj = 0; sj < si; ++sj)
                if (layer.states[si].name == layer.states[sj].name)
                    throw FieldError(lkey + ".states[" + std::to_string(si) + "].name",
                                     "two states are named \"" + layer.states[si].name + "\"");
        // An empty name picks the first state, which exists because an empty layer was refused
        // above.
        layer.defaultIndex = layer.defaultState.empty() ? 0 : layer.FindState(layer.defaultState);
        if (layer.defaultIndex < 0)
            throw FieldError(lkey + ".defaultState", "no state is named \"" + layer.defaultState + "\"");
        for (size_t si = 0; si < layer.states.size(); ++si) {
            auto& state = layer.states[si];
            std::string skey = lkey + ".states[" + std::to_string(si) + "]";
            if (!state.speedParameter.empty()) {
                state.speedParameterIndex = FindParameter(state.speedParameter);
                // The sign is tested first, since -1 cast to `size_t` would index far past the
                // end. A parameter of another kind gets the same message as a missing one.
                if (state.speedParameterIndex < 0 ||
                    parameters[static_cast<size_t>(state.speedParameterIndex)].kind !=
                        AnimatorParameterKind::Float)
                    throw FieldError(skey + ".speedParameter",
                                     "no float parameter is named \"" + state.speedParameter + "\"");
            }
            for (size_t ti = 0; ti < state.transitions.size(); ++ti)
                ResolveTransition(*this, layer, state.transitions[ti],
                                  skey + ".transitions[" + std::to_string(ti) + "]");
        }
        // These transitions belong to the layer rather than a state, but follow the same rules,
        // with targets in this layer.
        for (size_t ti = 0; ti < layer.anyState.size(); ++ti)
            ResolveTransition(*this, layer, layer.anyState[ti],
                              lkey + ".anyState[" + std::to_string(ti) + "]");
    }
}

}  // namespace hf
