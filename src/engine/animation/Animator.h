#pragma once
// The animator component: plays a controller's states on its object and the objects below it.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetStore.h"

namespace hf {

HF_ENUM(AnimatorUpdateMode, int, Normal = 0, UnscaledTime = 1)

/// Where one layer of an animator stands.
struct AnimatorStateInfo {
    std::string name;
    /// Whole loops before the point, fraction within the clip after it (grows past 1 for clips that hold).
    float normalizedTime = 0;
    /// Seconds of the state's clip at speed 1 (0 for a state without a clip).
    float length = 0;
    bool loop = false;
    bool IsName(std::string_view stateName) const { return name == stateName; }
};

/// Plays a controller on its object: parameters drive transitions between named states, whose clips key
/// properties of the objects below and raise events that call actions of the object's components. The
/// animation module advances it at step 6 of the frame, by scaled or unscaled time as its mode says.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// A parameter's id from its name, for callers that look a name up once.
    static uint32_t StringToHash(std::string_view name);

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    const AssetRef<AnimatorController>& Controller() const { return _controller; }
    /// Starts the controller afresh from its default states and parameter values.
    void SetController(AssetRef<AnimatorController> controller);
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    // Parameters, by name or by `StringToHash` id.
    void SetBool(std::string_view name, bool value) { SetValue(Find(name), value ? 1 : 0); }
    void SetBool(uint32_t id, bool value) { SetValue(Find(id), value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetValue(Find(name), value); }
    void SetInteger(uint32_t id, int value) { SetValue(Find(id), value); }
    void SetFloat(std::string_view name, float value) { SetValue(Find(name), value); }
    void SetFloat(uint32_t id, float value) { SetValue(Find(id), value); }
    /// Sets a trigger, which the first transition that tests it consumes.
    void SetTrigger(std::string_view name) { SetValue(Find(name), 1); }
    void SetTrigger(uint32_t id) { SetValue(Find(id), 1); }
    void ResetTrigger(std::string_view name) { SetValue(Find(name), 0); }
    void ResetTrigger(uint32_t id) { SetValue(Find(id), 0); }
    bool GetBool(std::string_view name) const { return GetValue(Find(name)) != 0; }
    int GetInteger(std::string_view name) const { return static_cast<int>(GetValue(Find(name))); }
    float GetFloat(std::string_view name) const { return static_cast<float>(GetValue(Find(name))); }

    /// Jumps to a state at once. A negative layer means the first layer that has the state.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    /// Fades into a state over `normalizedDuration` times the length of the state it leaves.
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedTime = 0);
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    int LayerCount() const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Advances every layer by `seconds` (before speed), writes the pose, then fires the events whose
    /// time was crossed, in order, including those of loops and clip ends crossed in one long step.
    void Advance(float seconds);

private:
    struct Playing {
        int state = -1;
        double time = 0;  // seconds into the clip, counting every loop
        bool fresh = true;
    };
    struct LayerRun {
        Playing current, previous;
        bool fading = false;
        float fadeElapsed = 0, fadeDuration = 0;
        float weight = 1;
    };
    // One bound property. A transform part is kept here whole, beside the target, so that a pose reads no
    // other block for it; any other property goes through its `AnimatedProperty`. What a pose blends
    // lives in its scratch, since it holds nothing from one pose to the next.
    struct Slot {
        Ref<SceneObject> target;                     // transform parts only
        std::unique_ptr<AnimatedProperty> property;  // every other property
        // What the property held before the animator wrote it, and what it wrote last: a partly weighted
        // layer blends over the former, unless something else has written the property since. A property
        // with a version remembers its last write itself (a transform part here, in `written`: the
        // rotation as its quaternion), and `version` is what it read after the pose (0 when other code ran
        // during the writes): while it stays, the property holds ours unread.
        float rest[4] = {}, written[4] = {};
        uint64_t version = 0;
        TransformPart part = TransformPart::None;
        bool versioned = false;
        // The property's shape, asked once.
        bool angular = false, stepped = false;
        bool hasWritten = false;
        bool touched = false;
        int8_t count = 0;
        int layerStamp = -1;
        int turns = -1;  // a rotation's index in `_turns`
    };
    /// What one pose blends for each slot: the layers so far, and the ends of a layer's fade.
    struct Blend {
        float accum[4], from[4], to[4];
    };
    struct PoseScratch {
        std::vector<Blend> blends;
        std::vector<int> layerSlots;
    };
    struct BoundTrack {
        int slot = -1;
        const Curve* channels[4] = {};
    };
    struct PendingEvent {
        ClipRef clip;
        const ClipEvent* event;
    };

    void EnsureBuilt();
    int Find(std::string_view name) const;
    int Find(uint32_t id) const;
    void SetValue(int index, double value);
    double GetValue(int index) const;
    const AnimatorState* StateOf(int layer, const Playing& p) const;
    double Normalized(int layer, const Playing& p) const;
    void AdvancePlaying(int layer, Playing& p, float seconds);
    void CollectEvents(const ClipRef& clip, double from, double to, bool inclusive);
    bool EvaluateTransitions(int layer, double oldNormalized, double newNormalized);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void StartTransition(int layer, const AnimatorTransition& t);
    void Enter(int layer, int state, float normalizedTime, float fadeSeconds);
    bool FindLayerAndState(std::string_view stateName, int& layer, int& state) const;
    std::span<const BoundTrack> Bind(const ClipRef& clip);
    void RememberBinding(const AnimationClip* clip, std::span<const BoundTrack> tracks);
    void ForgetBindings();
    void ApplyPose();
    void ApplyPose(PoseScratch& scratch);
    static bool SlotAlive(const Slot& slot);
    static uint64_t SlotVersion(const Slot& slot);
    static void SlotRead(const Slot& slot, float* out);
    void SlotWrite(Slot& slot, const float* in);
    static void TakeRest(Slot& slot, float* accum);
    static float ClipTime(const AnimationClip& clip, double time);
    static void SampleInto(float clipTime, const Slot& slot, const BoundTrack& track, float* out);
    void FireEvent(const ClipEvent& event);
    // The animation module asks for an animator's memory a few turns ahead of its advance: the object
    // itself, then the blocks that it points at, then the objects that its slots write.
    void PrefetchSelf() const;
    void PrefetchBlocks() const;
    void PrefetchTargets() const;
    void Warn(const std::string& message) const;

    // What every advance reads comes first, the look-ups that binding uses after.
    AssetRef<AnimatorController> _controller;
    float _speed = 1;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    bool _built = false;
    bool _resetOnEnable = false;
    int _moduleIndex = -1;
    std::vector<double> _values;
    std::vector<LayerRun> _layers;
    std::vector<Slot> _slots;
    std::vector<EulerTurns> _turns;  // one for each bound rotation
    std::vector<PendingEvent> _pending;
    // The tracks of the last few clips bound, where they lie in `_bindings`: no node of the map is read.
    std::array<std::pair<const AnimationClip*, std::span<const BoundTrack>>, 4> _recentBindings{};

    std::map<std::pair<const SceneObject*, std::string>, int> _slotIndex;
    std::unordered_map<const AnimationClip*, std::vector<BoundTrack>> _bindings;
    std::vector<ClipRef> _boundClips;  // keeps bound clips alive while their addresses are keys
    mutable std::set<std::string> _warned;

    friend class AnimationModule;
};

}  // namespace hf
