/*
 * Drives Animator with controllers written as JSON and reads back states, blended values, events
 * and load errors. Steps have chosen lengths, so expected numbers follow from the clips' keys. A
 * transition taken during a step leaves the new state at time 0 until the next one, while Play and
 * CrossFade called from code already count the step that follows. Layers blend over a rest value,
 * which is the object's value as last written from outside the animator.
 */
#include <gtest/gtest.h>

#include "AnimationFixture.h"

namespace hf::animtest {
namespace {

// Run, Fast, Armed and Flinch are entered from Idle and lead back to it; Death is reached from
// anyState and has no way out. The default Speed of 1 stays below Fast's threshold of 2 and leaves
// Run's own speed of 0.5 as it is.
const char* Machine = R"({
  "type": "AnimatorController",
  "parameters": [
    {"name": "Run", "kind": "Bool"},
    {"name": "Speed", "kind": "Float", "default": 1},
    {"name": "Weapon", "kind": "Int"},
    {"name": "Hit", "kind": "Trigger"},
    {"name": "Dead", "kind": "Bool", "default": false}
  ],
  "layers": [{
    "defaultState": "Idle",
    "states": [
      {"name": "Idle", "clip": {"length": 1, "loop": true}, "transitions": [
        {"to": "Run", "conditions": [{"parameter": "Run"}]},
        {"to": "Fast", "conditions": [{"parameter": "Speed", "mode": "Greater", "threshold": 2}]},
        {"to": "Armed", "conditions": [{"parameter": "Weapon", "mode": "Equals", "threshold": 2}]},
        {"to": "Flinch", "conditions": [{"parameter": "Hit"}]}
      ]},
      {"name": "Run", "clip": {"length": 1, "loop": true}, "speed": 0.5, "speedParameter": "Speed",
       "transitions": [{"to": "Idle", "conditions": [{"parameter": "Run", "mode": "IfNot"}]}]},
      {"name": "Fast", "transitions": [{"to": "Idle",
        "conditions": [{"parameter": "Speed", "mode": "Less", "threshold": 2}]}]},
      {"name": "Armed", "transitions": [{"to": "Idle",
        "conditions": [{"parameter": "Weapon", "mode": "NotEqual", "threshold": 2}]}]},
      {"name": "Flinch", "clip": {"length": 0.5}, "transitions": [{"to": "Idle", "hasExitTime": true}]},
      {"name": "Death", "clip": {"length": 1}}
    ],
    "anyState": [{"to": "Death", "conditions": [{"parameter": "Dead"}]}]
  }]
})";

std::string State(Animator& a, int layer = 0) {
    return a.GetCurrentStateInfo(layer).name;
}

TEST_F(AnimationTest, EachParameterKindDrivesItsTransitionAndBack) {
    Animator& a = Animated(Machine);
    struct Case {
        const char* state;
        std::function<void(Animator&)> enter, leave;
    };
    // Each leave value must undo its enter without firing another transition, as the rows share
    // one animator. Armed is entered through the hashed name and left through the plain one, so
    // both must reach the same parameter.
    std::vector<Case> cases = {
        {"Run", [](Animator& x) { x.SetBool("Run", true); }, [](Animator& x) { x.SetBool("Run", false); }},
        {"Fast", [](Animator& x) { x.SetFloat("Speed", 2.5f); }, [](Animator& x) { x.SetFloat("Speed", 1); }},
        {"Armed", [](Animator& x) { x.SetInteger(Animator::StringToHash("Weapon"), 2); },
         [](Animator& x) { x.SetInteger("Weapon", 3); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.state);
        Step();
        ASSERT_EQ(State(a), "Idle");
        c.enter(a);
        Step();
        EXPECT_EQ(State(a), c.state);
        c.leave(a);
        Step();
        EXPECT_EQ(State(a), "Idle");
    }
    // The any-state transition wins from wherever the machine stands, and does not restart its state.
    a.SetBool("Run", true);
    Step();
    a.SetBool("Dead", true);
    // The first step enters Death at time 0 and the other two add 0.1 s each, 0.2 of its 1 s
    // length. Dead stays true, so a transition that restarted its own state would leave the time
    // at 0.
    Step(3, 0.1);
    EXPECT_EQ(State(a), "Death");
    EXPECT_NEAR(a.GetCurrentStateInfo(0).normalizedTime, 0.2f, 1e-4);
}

TEST_F(AnimationTest, ATriggerIsConsumedOnceAndTheExitTimeEndsItsState) {
    Animator& a = Animated(Machine);
    Step();
    a.SetTrigger("Hit");
    Step();
    EXPECT_EQ(State(a), "Flinch");
    // Flinch lasts 0.5 s, so four steps bring it to 0.4 / 0.5 = 0.8. The fifth reaches its end,
    // and the transition with hasExitTime and no conditions leaves in that same step.
    Step(4, 0.1);
    EXPECT_EQ(State(a), "Flinch");
    EXPECT_NEAR(a.GetCurrentStateInfo(0).normalizedTime, 0.8f, 1e-4);
    Step(1, 0.1);
    EXPECT_EQ(State(a), "Idle");
    Step(5, 0.1);
    EXPECT_EQ(State(a), "Idle");  // the trigger went with the first transition
    // A reset trigger fires nothing.
    a.SetTrigger("Hit");
    a.ResetTrigger("Hit");
    Step();
    EXPECT_EQ(State(a), "Idle");
}

TEST_F(AnimationTest, AnimatorSpeedStateSpeedAndSpeedParameterMultiply) {
    Animator& a = Animated(Machine);
    a.SetSpeed(2);
    a.SetBool("Run", true);
    // This step only enters Run, with its time still at 0, so the measurement below covers a
    // single frame.
    Step();
    ASSERT_EQ(State(a), "Run");
    a.SetFloat("Speed", 1.5f);  // below the threshold of "Fast", which only Idle tests
    Step(1, 0.1);
    // 0.1 s x animator 2 x state 0.5 x parameter 1.5
    EXPECT_NEAR(a.GetCurrentStateInfo(0).normalizedTime, 0.15f, 1e-5);
    EXPECT_FLOAT_EQ(a.Speed(), 2);
}

// A holds glow at 0 and B at 10, so during a fade glow / 10 is the share of B. With no
// defaultState a layer starts in its first state, here A.
const char* Fade = R"({
  "type": "AnimatorController",
  "parameters": [{"name": "Go", "kind": "Trigger"}],
  "layers": [
    {"name": "Base", "states": [
      {"name": "A", "clip": {"length": 1, "loop": true, "curves": [{"property": "Panel.glow", "value": [[0, 0], [1, 0]]}]},
       "transitions": [{"to": "B", "duration": 1, "conditions": [{"parameter": "Go"}]}]},
      {"name": "B", "clip": {"length": 1, "loop": true, "curves": [{"property": "Panel.glow", "value": [[0, 10], [1, 10]]}]}}
    ]},
    {"name": "Over", "weight": 0.5, "states": [
      {"name": "Still"},
      {"name": "Lift", "clip": {"curves": [{"path": "Child", "property": "position", "y": [[0, 4], [1, 4]]}]}}
    ]}
  ]
})";

TEST_F(AnimationTest, ACrossFadeBlendsByElapsedShareOfItsDuration) {
    Animator& a = Animated(Fade);
    Step(1, 0.1);
    a.SetTrigger("Go");
    // This step takes the transition with none of its 1 s elapsed, so glow is still 0. After that
    // 0.25 s gives 2.5, 0.5 s gives 5, and at 1 s the fade is over and B stands alone.
    Step(1, 0.1);
    EXPECT_TRUE(a.IsInTransition(0));
    EXPECT_NEAR(PanelOf(a).glow, 0, 1e-5);
    Step(1, 0.25);
    EXPECT_NEAR(PanelOf(a).glow, 2.5f, 1e-4);
    Step(1, 0.25);
    EXPECT_NEAR(PanelOf(a).glow, 5, 1e-4);
    Step(2, 0.25);
    EXPECT_FALSE(a.IsInTransition(0));
    EXPECT_EQ(State(a), "B");
    EXPECT_NEAR(PanelOf(a).glow, 10, 1e-5);
    // A cross-fade from code takes its duration in lengths of the state it leaves.
    a.CrossFade("A", 0.5f);
    Step(1, 0.25);
    EXPECT_NEAR(PanelOf(a).glow, 5, 1e-4);
}

TEST_F(AnimationTest, ALayerBlendsOverTheOnesBelowByItsWeight) {
    Animator& a = Animated(Fade);
    SceneObject& child = *a.Object().Find("Child");
    child.SetLocalPosition({0, 2, 0});
    a.Play("Lift");  // found on the second layer
    // Rest 2 and key 4 at weight 0.5 give 3. Blending over the layer's own last output would creep
    // on to 3.5 and 3.75, which only shows after several frames.
    Step(3);
    EXPECT_NEAR(child.LocalPosition().y, 3, 1e-5);  // over the rest value, frame after frame
    child.SetLocalPosition({0, 0, 0});              // a write from outside becomes the new rest
    Step();
    EXPECT_NEAR(child.LocalPosition().y, 2, 1e-5);
    child.SetLocalPosition({0, 2, 0});
    Step();
    a.SetLayerWeight(1, 1);
    Step();
    EXPECT_NEAR(child.LocalPosition().y, 4, 1e-5);
    a.SetLayerWeight(1, 0);
    child.SetLocalPosition({0, 2, 0});
    Step();
    EXPECT_NEAR(child.LocalPosition().y, 2, 1e-5);
    // The controller has layers 0 and 1, so 2 is the first index out of range.
    EXPECT_THROW(a.SetLayerWeight(2, 1), ArgumentOutOfRangeError);
}

TEST_F(AnimationTest, AnOutsideWriteToAnyTransformPartBecomesTheRestOfAHalfWeightedLayer) {
    struct Case {
        const char* property;
        // These are y values. Position goes from (2 + 4) / 2 = 3 to (0 + 4) / 2 = 2 once `moved`
        // is written, rotation from 30 to 20 degrees, scale from 3 to 2.5.
        float rest, keyed, moved;
        Vec3 (*read)(const SceneObject&);
        void (*write)(SceneObject&, float);
    };
    std::vector<Case> cases = {
        {"position", 2, 4, 0, [](const SceneObject& o) { return o.LocalPosition(); },
         [](SceneObject& o, float y) {
             o.SetLocalPosition({0, y, 0});
         }},
        {"rotation", 20, 40, 0, [](const SceneObject& o) { return o.LocalEulerAngles(); },
         [](SceneObject& o, float y) {
             o.SetLocalRotation(QuatFromEuler({0, y, 0}));
         }},
        {"scale", 2, 4, 1, [](const SceneObject& o) { return o.LocalScale(); },
         [](SceneObject& o, float y) {
             o.SetLocalScale({1, y, 1});
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.property);
        Animator& a = Animated(std::string(R"({"type": "AnimatorController", "layers": [
            {"name": "Base", "states": [{"name": "Still"}]},
            {"name": "Over", "weight": 0.5, "states": [{"name": "Lean", "clip": {"length": 1, "loop": true,
              "curves": [{"path": "Child", "property": ")") +
                               c.property + R"(", "y": [[0, )" + std::to_string(c.keyed) + "], [1, " +
                               std::to_string(c.keyed) + "]]}]}}]}]}");
        SceneObject& child = *a.Object().Find("Child");
        c.write(child, c.rest);
        float half = (c.rest + c.keyed) / 2;
        Step(3);
        EXPECT_NEAR(c.read(child).y, half, 1e-3);  // over the same rest, frame after frame
        // A write to another part of the object leaves the rest standing.
        if (std::string(c.property) == "position")
            child.SetLocalScale({2, 2, 2});
        else
            child.SetLocalPosition({1, 0, 0});
        Step();
        EXPECT_NEAR(c.read(child).y, half, 1e-3);
        c.write(child, c.moved);
        // The second step would expose a layer that blends over its own output: position would
        // read 3 instead of staying at 2.
        Step(2);
        EXPECT_NEAR(c.read(child).y, (c.moved + c.keyed) / 2, 1e-3);
        a.Object().Destroy();
        Step();
    }
}

// The clip's y runs from 0 to 90 in 1 s, so 0.25, 0.5, 0.75 and 0.875 s give 22.5, 45, 67.5 and
// 78.75. The y of 20 or 40 written before a step must vanish under it, while the x of 10 or 30
// must come through.
TEST_F(AnimationTest, AKeyedTurnAboutOneAxisKeepsTheOtherAxesAtTheirRest) {
    Animator& a = Animated(R"({"type": "AnimatorController", "layers": [{"states": [{"name": "Turn",
        "clip": {"length": 1, "loop": true,
                 "curves": [{"path": "Child", "property": "rotation", "y": [[0, 0], [1, 90]]}]}}]}]})");
    SceneObject& child = *a.Object().Find("Child");
    struct Case {
        Vec3 rest;
        double seconds;
        float y;
    };
    // Each row turns the child from outside, then steps; the clip's time adds up over the rows.
    std::vector<Case> cases = {{{10, 0, 20}, 0.25, 22.5f},
                               {{10, 0, 20}, 0.25, 45},
                               {{30, 0, 40}, 0.25, 67.5f},
                               {{0, 0, 0}, 0.125, 78.75f}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.y);
        child.SetLocalRotation(QuatFromEuler(c.rest));
        Step(1, c.seconds);
        Vec3 e = child.LocalEulerAngles();
        EXPECT_NEAR(e.x, c.rest.x, 1e-3);
        EXPECT_NEAR(e.y, c.y, 1e-3);
        EXPECT_NEAR(e.z, c.rest.z, 1e-3);
    }
}

/// Sets its parent's position whenever it is switched on.
struct Nudge : Component {
    void OnEnabled() override { Object().Parent()->SetLocalPosition({0, 0, 0}); }
};

TEST_F(AnimationTest, AWriteMadeByAHookThatTheClipSwitchedOnBecomesTheRest) {
    _store->Components().Register<Nudge>();
    Animator& a = Animated(R"({"type": "AnimatorController", "layers": [
        {"name": "Base", "states": [{"name": "Still"}]},
        {"name": "Over", "weight": 0.5, "states": [{"name": "Lift", "clip": {"length": 1, "loop": true,
          "curves": [{"path": "Child", "property": "position", "y": [[0, 4], [1, 4]]},
                     {"path": "Child/Flag", "property": "active", "value": [[0, 0], [0.5, 2]]}]}}]}]})");
    SceneObject& child = *a.Object().Find("Child");
    SceneObject& flag = Rt().CreateObject("Flag", &child);
    flag.AddComponent<Nudge>();
    flag.SetActive(false);
    // Set last, because Nudge would put this back to 0 if it were enabled while the flag is being
    // built.
    child.SetLocalPosition({0, 2, 0});
    Step(1, 0.25);
    EXPECT_NEAR(child.LocalPosition().y, 3, 1e-5);
    Step(1, 0.3);  // the pose writes 3, then the flag comes on (half of 2) and its hook moves the child to 0
    EXPECT_TRUE(flag.ActiveSelf());
    EXPECT_NEAR(child.LocalPosition().y, 0, 1e-5);
    // The hook's 0 is now the rest, giving (0 + 4) / 2 = 2; had the animator missed that write,
    // the old rest of 2 would give 3. At 0.65 s the flag stays on, so the hook does not run again.
    Step(1, 0.1);
    EXPECT_NEAR(child.LocalPosition().y, 2, 1e-5);
}

/// Advances another animator whenever it is switched on.
struct AdvanceOther : Component {
    Animator* other = nullptr;
    void OnEnabled() override { other->Advance(0.25f); }
};

// If both animators kept pending values in one shared place, the inner run would replace the
// outer's 4 with its own 7 or 9 before the child is written. The inner keys are constant, so how
// far that animator is advanced makes no difference.
TEST_F(AnimationTest, APoseThatAHookOfAnotherPoseRunsLeavesTheOuterPoseItsOwnValues) {
    _store->Components().Register<AdvanceOther>();
    Animator& outer = Animated(R"({"type": "AnimatorController", "layers": [{"states": [{"name": "On",
        "clip": {"length": 1, "loop": true,
                 "curves": [{"path": "Child/Flag", "property": "active", "value": [[0, 1], [1, 1]]},
                            {"path": "Child", "property": "position", "y": [[0, 4], [1, 4]]}]}}]}]})");
    Animator& inner = Animated(R"({"type": "AnimatorController", "layers": [{"states": [{"name": "Grow",
        "clip": {"length": 1, "loop": true,
                 "curves": [{"path": "Child", "property": "scale", "y": [[0, 7], [1, 7]]},
                            {"path": "Child", "property": "position", "x": [[0, 9], [1, 9]]}]}}]}]})");
    SceneObject& child = *outer.Object().Find("Child");
    SceneObject& flag = Rt().CreateObject("Flag", &child);
    // Switched off before the component is added, so OnEnabled cannot run while `other` is still
    // null.
    flag.SetActive(false);
    flag.AddComponent<AdvanceOther>().other = &inner;
    // The outer pose writes the flag first; its hook runs the inner pose before the outer writes the child.
    Step(1, 0.25);
    ASSERT_TRUE(flag.ActiveSelf());
    EXPECT_EQ(child.LocalPosition(), Vec3(0, 4, 0));
    SceneObject& innerChild = *inner.Object().Find("Child");
    EXPECT_EQ(innerChild.LocalPosition(), Vec3(9, 0, 0));
    EXPECT_EQ(innerChild.LocalScale(), Vec3(1, 7, 1));
}

TEST_F(AnimationTest, ClipsKeyTransformsFlagsAndDescribedFields) {
    // Has to exist before Animated is called: the controller names this clip by path, and its
    // length is read before the first step.
    Write("Animations/Pose", R"({"type": "AnimationClip", "curves": [
        {"property": "position", "x": [[0, 0], [1, 10]]},
        {"property": "rotation", "y": [[0, 0], [1, 90]]},
        {"property": "scale", "x": [[0, 1], [1, 3]], "y": [[0, 1], [1, 3]], "z": [[0, 1], [1, 3]]},
        {"path": "Child", "property": "active", "value": [[0, 1], [0.5, 0]]},
        {"property": "Panel.glow", "value": [[0, 0], [1, 8]]},
        {"property": "Panel.tint", "a": [[0, 1], [1, 0]]}
    ]})");
    Animator& a = Animated(R"({"type": "AnimatorController",
                               "layers": [{"states": [{"name": "Pose", "clip": "Animations/Pose"}]}]})");
    EXPECT_FLOAT_EQ(a.GetCurrentStateInfo(0).length, 1);  // the last key's time
    SceneObject& child = *a.Object().Find("Child");
    Step(1, 0.25);
    EXPECT_TRUE(child.ActiveSelf());  // flags hold until the next key
    // At 0.5 s the ramps are halfway: x is 5 of 10, the turn 45 of 90 degrees, scale 2 between 1
    // and 3. The child's flag meets its second key and goes off.
    Step(1, 0.25);
    SceneObject& obj = a.Object();
    EXPECT_NEAR(obj.LocalPosition().x, 5, 1e-4);
    EXPECT_NEAR(obj.LocalEulerAngles().y, 45, 1e-2);
    EXPECT_NEAR(obj.LocalScale().z, 2, 1e-4);
    EXPECT_FALSE(child.ActiveSelf());
    EXPECT_NEAR(PanelOf(a).glow, 4, 1e-4);
    EXPECT_NEAR(PanelOf(a).tint.a, 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(PanelOf(a).tint.r, 0.2f);  // channels without keys stay as they were
    Step(4, 0.25);
    EXPECT_NEAR(obj.LocalPosition().x, 10, 1e-4);  // a clip that does not loop holds its end
}

// Once lists c, a, b at 0.25, 0.05 and 0.1 s, so firing in listed order would show up as a wrong
// sequence.
const char* Events = R"({
  "type": "AnimatorController",
  "layers": [{"states": [
    {"name": "Once", "clip": {"length": 0.25, "events": [
      {"time": 0.25, "call": "Note", "arg": "c"}, {"time": 0.05, "call": "Note", "arg": "a"},
      {"time": 0.1, "call": "Note", "arg": "b"}]}},
    {"name": "Loop", "clip": {"length": 0.125, "loop": true, "events": [
      {"time": 0, "call": "Note", "arg": "x"}, {"time": 0.0625, "call": "Note", "arg": "y"}]}}
  ]}]
})";

TEST_F(AnimationTest, EventsFireInOrderOnALongFrameAndAcrossLoops) {
    Animator& a = Animated(Events, AnimatorUpdateMode::UnscaledTime);
    Step(1, 0.3);
    EXPECT_EQ(PanelOf(a).notes, (std::vector<std::string>{"a", "b", "c"}));
    Step(3, 0.3);
    EXPECT_EQ(PanelOf(a).notes.size(), 3u);  // the end's event fires once
    PanelOf(a).notes.clear();
    a.Play("Loop");
    // x is due at 0, 0.125 and 0.25 s, y at 0.0625, 0.1875 and 0.3125 s; the last lies exactly on
    // the frame's end and still belongs to this frame.
    Step(1, 0.3125);  // 2.5 loops
    EXPECT_EQ(PanelOf(a).notes, (std::vector<std::string>{"x", "y", "x", "y", "x", "y"}));
    // The time is now 0.375 s, the start of the fourth loop: x fires once, and the y on the edge
    // of the last frame is not repeated.
    Step(1, 0.0625);
    EXPECT_EQ(PanelOf(a).notes.back(), "x");
    EXPECT_EQ(PanelOf(a).notes.size(), 7u);
}

TEST_F(AnimationTest, AnEventWithoutAReceivingActionIsAnError) {
    Animator& a = Animated(R"({"type": "AnimatorController", "layers": [{"states": [
      {"name": "S", "clip": {"events": [{"time": 0, "call": "Missing"}, {"time": 0, "call": "Note", "arg": 3}]}}]}]})");
    // No component offers Missing, and Note takes a string but gets the number 3. Both
    // expectations are set before the step that raises the errors.
    ExpectError("has the action Missing");
    ExpectError("another kind of argument");
    Step();
    EXPECT_TRUE(PanelOf(a).notes.empty());
}

TEST_F(AnimationTest, AHideClipEndsWithDeactivateAtTimeScaleZero) {
    // The curve's path "Panel" means the child object of that name, not the Panel component on the
    // window.
    Write("Animators/Window", R"({
      "type": "AnimatorController",
      "layers": [{"defaultState": "Shown", "states": [
        {"name": "Shown"},
        {"name": "Hide", "clip": {"length": 0.2,
          "curves": [{"path": "Panel", "property": "scale",
                      "x": [[0, 1], [0.2, 0]], "y": [[0, 1], [0.2, 0]], "z": [[0, 1], [0.2, 0]]}],
          "events": [{"time": 0.2, "call": "Deactivate"}]}}
      ]}]
    })");
    for (const char* mode : {"UnscaledTime", "Normal"}) {
        SCOPED_TRACE(mode);
        Write("UI/Window", std::string(R"({"name": "Window", "components": [
          {"type": "Panel"}, {"type": "Animator", "controller": "Animators/Window", "updateMode": ")") +
                               mode + R"("}], "children": [{"name": "Panel"}]})");
        // UI/Window was just rewritten with this round's updateMode. A new store cannot return the
        // template of the round before, but it starts without registrations, so these are made
        // again.
        _store = std::make_unique<AssetStore>(Rt(), DataFolder());
        RegisterAnimationAssets(*_store);
        RegisterAnimationComponents(_store->Components());
        _store->Components().Register<Panel>();
        SceneObject& window = Instantiate(_store->LoadTemplate("UI/Window"));
        Ref<SceneObject> ref(&window);
        Rt().SetTimeScale(0);
        Step();
        window.GetComponent<Animator>()->Play("Hide");
        // Six frames of 1/60 s are half of Hide's 0.2 s, so the unscaled animator stands at scale
        // 0.5, while the Normal one gets no time and stays at 1. Six more reach the Deactivate
        // event.
        Step(6);
        bool unscaled = std::string(mode) == "UnscaledTime";
        EXPECT_NEAR(window.Find("Panel")->LocalScale().x, unscaled ? 0.5f : 1.f, 1e-4);
        Step(6);
        EXPECT_EQ(static_cast<bool>(ref), !unscaled);
        // Once Deactivate has run, `window` no longer refers to a live object, so `ref` is asked
        // first.
        if (ref) window.Destroy();
        Step();
    }
}

TEST_F(AnimationTest, BrokenControllersNameTheirFileAndKey) {
    struct Case {
        const char* layers;
        const char* key;
    };
    // In turn: a transition to an unknown state, an unknown default state, an unknown parameter, a
    // Float condition without the mode that a Bool one may leave out, and a curve without a
    // property. The reported key need only contain the row's text.
    std::vector<Case> cases = {
        {R"([{"states": [{"name": "A", "transitions": [{"to": "B"}]}]}])",
         "layers[0].states[0].transitions[0].to"},
        {R"([{"defaultState": "Z", "states": [{"name": "A"}]}])", "layers[0].defaultState"},
        {R"([{"states": [{"name": "A"}], "anyState": [{"to": "A", "conditions": [{"parameter": "Nope"}]}]}])",
         "layers[0].anyState[0].conditions[0].parameter"},
        {R"([{"states": [{"name": "A"}], "anyState": [{"to": "A", "conditions": [{"parameter": "F"}]}]}])",
         "layers[0].anyState[0].conditions[0].mode"},
        {R"([{"states": [{"name": "A", "clip": {"curves": [{"path": "x"}]}}]}])", "property"},
    };
    int n = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(c.key);
        std::string path = "Animators/Broken" + std::to_string(n++);
        Write(path,
              std::string(R"({"type": "AnimatorController", "parameters": [{"name": "F", "kind": "Float"}],
                                    "layers": )") +
                  c.layers + "}");
        try {
            _store->Load<AnimatorController>(path);
            ADD_FAILURE() << "loaded";
        } catch (const AssetError& e) {
            EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
            EXPECT_NE(e.Key().find(c.key), std::string::npos) << e.Key();
        }
    }
}

}  // namespace
}  // namespace hf::animtest
