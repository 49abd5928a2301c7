/*
 * Pins down the conventions of the engine's core types: rotations, rounding, random draws, enum
 * names, curves, tracked references and signals. The tests don't depend on one another and need no
 * runtime. The reference and signal tests share Node, a tracked object whose hit count shows which
 * calls reached it and whose destruction must be noticed by whatever still points at it.
 */
#include <gtest/gtest.h>

#include "engine/core/Curve.h"
#include "engine/core/Enum.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace hf {
namespace {

// Pear takes its value from Apple and becomes 2, so the macro has to handle implied, explicit and
// negative values alike.
HF_ENUM(Fruit, int, Apple = 1, Pear, Plum = 10, Cherry = -3)

TEST(Math, EulerFollowsTheSpaceConventions) {
    // Positive yaw turns +z towards +x; positive pitch looks down.
    Vec3 yawed = QuatFromEuler({0, 90, 0}) * axis::Forward;
    EXPECT_NEAR(yawed.x, 1, 1e-5);
    EXPECT_NEAR(yawed.z, 0, 1e-5);
    Vec3 pitched = QuatFromEuler({30, 0, 0}) * axis::Forward;
    // The sine of 30 degrees is 0.5, so y is about -0.5; the bound leaves room for rounding.
    EXPECT_LT(pitched.y, -0.49f);
    // Applied z, then x, then y: the roll does not move the forward axis.
    Vec3 f = QuatFromEuler({20, 40, 70}) * axis::Forward;
    Vec3 g = QuatFromEuler({20, 40, 0}) * axis::Forward;
    EXPECT_NEAR(glm::distance(f, g), 0, 1e-5);
}

TEST(Math, EulerRoundTripsIntoZeroTo360) {
    const Vec3 cases[] = {{10, 20, 30}, {-10, 350, 5}, {80, 190, 270}, {0, -90, 0}, {300, 45, 359}};
    for (Vec3 e : cases) {
        Vec3 back = EulerFromQuat(QuatFromEuler(e));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0);
            EXPECT_LT(back[i], 360);
        }
        // Compares the rotations and not the angles, because different triples can describe the
        // same rotation: an input of -10 has to come back in another form to fit the range.
        EXPECT_LT(AngleBetween(QuatFromEuler(back), QuatFromEuler(e)), 0.01f)
            << e.x << " " << e.y << " " << e.z;
    }
}

TEST(Math, LookRotationFacesItsDirection) {
    // The last direction runs along the y axis, where a y-up vector gives no sideways axis to
    // build the rotation from.
    for (Vec3 d : {Vec3(1, 0, 0), Vec3(0, 0, -1), Vec3(1, -1, 2), Vec3(0, 1, 0)}) {
        Vec3 f = LookRotation(d) * axis::Forward;
        EXPECT_NEAR(glm::distance(f, glm::normalize(d)), 0, 1e-4);
    }
    // Opposite vectors have a zero cross product, so the turning axis has to be chosen some other
    // way.
    EXPECT_NEAR(glm::distance(FromToRotation({0, 0, 1}, {0, 0, -1}) * Vec3(0, 0, 1), Vec3(0, 0, -1)), 0,
                1e-5);
}

TEST(Math, RoundingTable) {
    struct Case {
        double v;
        int64_t even;
        int ceil;
    } cases[] = {{0.5, 0, 1},    {1.5, 2, 2},    {2.5, 2, 3}, {-0.5, 0, 0},
                 {-1.5, -2, -1}, {2.4999, 2, 3}, {7, 7, 7}};
    // Ties go to the even neighbour, so 1.5 and 2.5 both give 2, and -1.5 gives -2. Ceiling moves
    // towards positive infinity, so -1.5 gives -1.
    for (auto& c : cases) {
        EXPECT_EQ(RoundHalfToEven(c.v), c.even) << c.v;
        EXPECT_EQ(CeilToInt(c.v), c.ceil) << c.v;
    }
    // Single-precision products a hair above a whole number stay on it; real fractions still round up.
    EXPECT_EQ(CeilToInt(100 * (1 + 0.2f)), 121);
    EXPECT_EQ(CeilToIntStable(100 * (1 + 0.2f)), 120);
    EXPECT_EQ(CeilToIntStable(120.01), 121);
    EXPECT_EQ(CeilToIntStable(-0.5), 0);
    // The signed short way from the first angle to the second: 350 to 10 crosses zero and is +20,
    // not -340.
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(WrapDegrees(-30), 330);
}

TEST(Random, SameSeedSameDraws) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 10);
        EXPECT_EQ(x, b.Range(0, 10));
        // Two seeds may agree on a single draw, so one difference among the hundred is enough.
        differs |= x != c.Range(0, 10);
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 10);
    }
    EXPECT_TRUE(differs);
    // An empty range returns its lower bound, although the upper bound is otherwise excluded.
    EXPECT_EQ(a.Range(5, 5), 5);
    for (int i = 0; i < 1000; ++i) {
        float v = a.Value();
        EXPECT_GE(v, 0);
        EXPECT_LE(v, 1);
    }
}

TEST(Enum, NamesAndValues) {
    EXPECT_EQ(EnumName(Fruit::Pear), "Pear");
    EXPECT_EQ(static_cast<int>(Fruit::Pear), 2);
    EXPECT_EQ(EnumName(Fruit::Cherry), "Cherry");
    // A value without a name is given as its number.
    EXPECT_EQ(EnumName(static_cast<Fruit>(77)), "77");
    EXPECT_EQ(EnumFromName<Fruit>("Plum"), Fruit::Plum);
    EXPECT_FALSE(EnumFromName<Fruit>("Kiwi"));
    EXPECT_EQ(EnumValues<Fruit>().size(), 4u);
}

TEST(Curve, EvaluatesBetweenAndBeyondItsKeys) {
    // The line runs from (0, 0) to (2, 4), so time 1 gives 2. Times outside the keys hold the
    // nearest end value, 0 or 4.
    Curve lin = Curve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(lin.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(lin.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(lin.Evaluate(3), 4);
    Curve ease = Curve::EaseInOut();
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-6);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.3f), 0);
}

struct Node : Tracked {
    int hits = 0;
    void Hit(int n) { hits += n; }
};

TEST(Ref, TestsFalseAndThrowsOnceTheTargetIsGone) {
    auto node = std::make_unique<Node>();
    Ref<Node> ref(node.get());
    Ref<Node> same(node.get());
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref, same);
    ref->Hit(1);
    Node* raw = node.get();
    node.reset();
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, same);  // identity survives
    EXPECT_EQ(ref.RawUnchecked(), raw);
    EXPECT_EQ(ref.TryGet(), nullptr);
    EXPECT_THROW(ref->Hit(1), StaleReferenceError);
    EXPECT_THROW((void)ref.Get(), StaleReferenceError);
    Ref<Node> empty;
    EXPECT_FALSE(empty);
    // A reference that was never set yields null, whereas one whose target has died throws.
    EXPECT_EQ(empty.Get(), nullptr);
}

TEST(Signal, HandlersOfTheRaiseRunInOrder) {
    Signal<int> s;
    std::vector<std::string> calls;
    Connection second;
    s.Connect([&](int) {
        calls.push_back("a");
        s.Disconnect(second);                              // removed during the raise: still runs
        s.Connect([&](int) { calls.push_back("late"); });  // added: runs from the next raise
    });
    second = s.Connect([&](int) { calls.push_back("b"); });
    s(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    calls.clear();
    s(1);
    // The first handler runs again and disconnects `second` once more, which must be harmless. It
    // also adds another "late", which waits, so the one from the first raise is the only one
    // heard.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "late"}));
}

TEST(Signal, ListenerThatDiesDuringTheRaiseIsSkipped) {
    Signal<int> s;
    auto victim = std::make_unique<Node>();
    auto killer = std::make_unique<Node>();
    s.Connect(*killer, [&](int) { victim.reset(); });
    s.Connect(victim.get(), &Node::Hit);
    s(5);  // the victim's handler must not run on freed memory
    EXPECT_EQ(s.HandlerCount(), 1u);
    killer.reset();
    s(5);
    // The raise clears out the entry of the dead killer without calling it.
    EXPECT_EQ(s.HandlerCount(), 0u);
}

TEST(Signal, OwnerThatDiesDuringTheRaise) {
    struct Owner : Tracked {
        Signal<> changed;
    };
    auto owner = std::make_unique<Owner>();
    int after = 0;
    owner->changed.Connect([&] { owner.reset(); });
    owner->changed.Connect([&] { ++after; });
    // Both handlers still run, so the raise can't depend on the signal's own storage after the
    // first one returns.
    owner->changed();  // the signal is freed inside its own raise
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(after, 1);
}

TEST(Signal, MethodsDisconnectOneRegistrationEach) {
    Signal<int> s;
    Node n;
    s.Connect(&n, &Node::Hit);
    s.Connect(&n, &Node::Hit);
    s(1);
    EXPECT_EQ(n.hits, 2);
    s.Disconnect(&n, &Node::Hit);
    s(1);
    // One of the two identical registrations is left, so the second raise adds 1 to the earlier 2.
    EXPECT_EQ(n.hits, 3);
}

}  // namespace
}  // namespace hf
