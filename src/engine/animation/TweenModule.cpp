/*
 * Runs timed changes to an object's local scale, position or rotation. The module's public calls
 * build a tween, which takes its start value from the target at once, and hand back a weak handle.
 * Each update advances the clocks, turns elapsed time into eased progress and lets the tween write
 * its value to the target. A tween that ends or is killed is marked dead and stays in the list
 * until the update's closing sweep, so completions may start or kill tweens while the list is
 * being walked.
 */
#include "engine/animation/TweenModule.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"

namespace hf {

/// One running tween: a target, a clock and the values it writes along the way.
class Tween : public Tracked {
public:
    Tween(SceneObject& target, float duration, TweenSettings settings)
        : target(&target), duration(duration), settings(std::move(settings)) {}
    ~Tween() override = default;
    /// Writes the value at `t` (0 to 1, eased).
    virtual void Apply(float t) = 0;

    // Tested together with IsDestroyed before the clock runs, since the object may go while the
    // tween still plays.
    Ref<SceneObject> target;
    float duration;
    // Seconds played so far, on the clock that `settings.unscaled` picks.
    float elapsed = 0;
    TweenSettings settings;
    // Set by a kill or at the end. The tween still sits in the list until Compact, so loops over
    // the list must skip it.
    bool dead = false;
};

namespace {

// Takes the start scale once, at creation. The factor is not clamped, so an easing that goes past
// 1 carries the scale past its goal; a factor of 1.1 lands a tenth of the way beyond `_to`.
class ScaleTween : public Tween {
public:
    ScaleTween(SceneObject& target, Vec3 to, float duration, TweenSettings s)
        : Tween(target, duration, std::move(s)), _from(target.LocalScale()), _to(to) {}
    void Apply(float t) override { target->SetLocalScale(_from + (_to - _from) * t); }

private:
    Vec3 _from, _to;
};

/// Moves through offsets from a start value at equal steps; the last offset is zero.
class PathTween : public Tween {
public:
    enum class Channel { Scale, Position, Rotation };
    PathTween(SceneObject& target, Channel channel, std::vector<Vec3> offsets, float duration,
              TweenSettings s)
        : Tween(target, duration, std::move(s)), _channel(channel), _offsets(std::move(offsets)) {
        // Every step writes start plus offset as an absolute value, so steps do not add up, and
        // other writes to the same channel are overwritten while the tween runs.
        _start = channel == Channel::Scale      ? target.LocalScale()
                 : channel == Channel::Position ? target.LocalPosition()
                                                : target.LocalEulerAngles();
    }
    // With 4 offsets and t = 0.625, `scaled` is 2.5 and the index 2, so the value lies halfway
    // between offsets 1 and 2. The list must not be empty, or `size() - 1` would wrap; both offset
    // builders add at least the closing zero.
    void Apply(float t) override {
        float scaled = Clamp01(t) * static_cast<float>(_offsets.size());
        // At t = 1 `scaled` equals the number of offsets, one past the last index.
        size_t index = std::min(static_cast<size_t>(scaled), _offsets.size() - 1);
        Vec3 before = index == 0 ? Vec3(0) : _offsets[index - 1];
        Vec3 offset = t >= 1 ? _offsets.back()
                             : before + (_offsets[index] - before) * (scaled - static_cast<float>(index));
        Vec3 value = _start + offset;
        if (_channel == Channel::Scale)
            target->SetLocalScale(value);
        else if (_channel == Channel::Position)
            target->SetLocalPosition(value);
        else
            target->SetLocalEulerAngles(value);
    }

private:
    Channel _channel;
    std::vector<Vec3> _offsets;
    Vec3 _start;
};

// Vibrato 10 over 0.5 s gives 5 swings. The minimum of 2 leaves room for one real swing before the
// closing zero, however short the tween.
int Swings(int vibrato, float duration) {
    return std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
}

// With 5 swings and elasticity 1 the factors are 1, -0.8, 0.6, -0.4 and then 0. With elasticity 0
// the odd entries are zero, so the value returns to the start without passing it.
std::vector<Vec3> PunchOffsets(Vec3 punch, int swings, float elasticity) {
    std::vector<Vec3> offsets;
    for (int i = 0; i < swings - 1; ++i) {
        float decay = 1.f - static_cast<float>(i) / static_cast<float>(swings);
        float side = i % 2 == 0 ? 1.f : -Clamp01(elasticity);
        offsets.push_back(punch * (decay * side));
    }
    offsets.push_back(Vec3(0));
    return offsets;
}

// Each jolt after the first turns the angle by half a circle, give or take `randomness`; at 0 the
// vertical part exactly changes sign. The lift is drawn anew each time and spreads the rest over x
// and z. The direction has length 1 before `strength` scales each axis.
std::vector<Vec3> ShakeOffsets(Random& random, Vec3 strength, int swings, float randomness, bool fadeOut) {
    std::vector<Vec3> offsets;
    float angle = random.Range(0.f, 360.f);
    for (int i = 0; i < swings - 1; ++i) {
        if (i > 0) angle += 180.f + random.Range(-randomness, randomness);
        float lift = random.Range(0.f, 360.f) * Deg2Rad;
        float a = angle * Deg2Rad;
        Vec3 direction(std::cos(a) * std::cos(lift), std::sin(a), std::cos(a) * std::sin(lift));
        float amount = fadeOut ? 1.f - static_cast<float>(i) / static_cast<float>(swings) : 1.f;
        offsets.push_back(direction * strength * amount);
    }
    offsets.push_back(Vec3(0));
    return offsets;
}

}  // namespace

Curve TweenSettings::Ease(std::string_view name) {
    Curve curve;
    if (!Curve::TryNamed(name, curve)) throw ArgumentError("no easing is named " + std::string(name));
    return curve;
}

TweenHandle::TweenHandle(Tween& tween) : _tween(&tween) {}

// A dead tween can still exist until the next sweep, so being reachable is not enough.
bool TweenHandle::IsPlaying() const {
    Tween* t = _tween.TryGet();
    return t && !t->dead;
}

void TweenHandle::Kill(bool complete) {
    Tween* t = _tween.TryGet();
    if (!t || t->dead) return;
    // Marked before the completion runs, so a completion that kills the same tween returns early
    // instead of running again.
    t->dead = true;
    if (complete && t->target && !t->target->IsDestroyed()) {
        t->Apply(1);
        if (t->settings.onComplete) t->settings.onComplete();
    }
}

TweenModule::TweenModule(Runtime& runtime) : _runtime(runtime) {}
TweenModule::~TweenModule() = default;

TweenHandle TweenModule::Add(std::unique_ptr<Tween> tween) {
    // The handle must be made before the move, which leaves `tween` null.
    TweenHandle handle(*tween);
    _tweens.push_back(std::move(tween));
    return handle;
}

TweenHandle TweenModule::ScaleTo(SceneObject& target, Vec3 scale, float duration, TweenSettings settings) {
    return Add(std::make_unique<ScaleTween>(target, scale, duration, std::move(settings)));
}

TweenHandle TweenModule::PunchScale(SceneObject& target, Vec3 punch, float duration, int vibrato,
                                    float elasticity, TweenSettings settings) {
    auto offsets = PunchOffsets(punch, Swings(vibrato, duration), elasticity);
    return Add(std::make_unique<PathTween>(target, PathTween::Channel::Scale, std::move(offsets), duration,
                                           std::move(settings)));
}

TweenHandle TweenModule::ShakePosition(SceneObject& target, float duration, Vec3 strength, int vibrato,
                                       float randomness, bool fadeOut, TweenSettings settings) {
    auto offsets =
        ShakeOffsets(_runtime.LooksRandom(), strength, Swings(vibrato, duration), randomness, fadeOut);
    return Add(std::make_unique<PathTween>(target, PathTween::Channel::Position, std::move(offsets), duration,
                                           std::move(settings)));
}

TweenHandle TweenModule::ShakeRotation(SceneObject& target, float duration, Vec3 strength, int vibrato,
                                       float randomness, bool fadeOut, TweenSettings settings) {
    auto offsets =
        ShakeOffsets(_runtime.LooksRandom(), strength, Swings(vibrato, duration), randomness, fadeOut);
    return Add(std::make_unique<PathTween>(target, PathTween::Channel::Rotation, std::move(offsets), duration,
                                           std::move(settings)));
}

int TweenModule::Kill(SceneObject& target, bool complete) {
    int killed = 0;
    // A completion may start or kill tweens; go over the ones that stand now.
    size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // The reference survives growth of the vector, because only the owning pointers move.
        Tween& t = *_tweens[i];
        if (t.dead || t.target.RawUnchecked() != &target) continue;
        TweenHandle(t).Kill(complete);
        ++killed;
    }
    return killed;
}

size_t TweenModule::ActiveCount() const {
    return static_cast<size_t>(std::count_if(_tweens.begin(), _tweens.end(),
                                             [](const std::unique_ptr<Tween>& t) { return !t->dead; }));
}

void TweenModule::OnUpdate() {
    const Time& time = _runtime.GetTime();
    size_t count = _tweens.size();
    // Tweens added by a completion lie past `count` and get their first step in the next update.
    for (size_t i = 0; i < count; ++i) {
        Tween& t = *_tweens[i];
        if (t.dead) continue;
        if (!t.target || t.target->IsDestroyed()) {
            t.dead = true;
            continue;
        }
        t.elapsed += t.settings.unscaled ? time.unscaledDeltaTime : time.deltaTime;
        // A duration of zero or less finishes at the first update, without a division.
        float progress = t.duration > 0 ? Clamp01(t.elapsed / t.duration) : 1.f;
        if (progress < 1) {
            t.Apply(t.settings.ease.Evaluate(progress));
            continue;
        }
        t.dead = true;
        // The end is written with 1 itself and not through the easing curve, so the final value
        // does not depend on what the curve gives there.
        t.Apply(1);
        if (!t.settings.onComplete) continue;
        // A standard exception is reported here, so the remaining tweens still get their step.
        try {
            t.settings.onComplete();
        } catch (const std::exception& e) {
            Runtime::ReportException(t.target.TryGet(), "tween completion", e);
        }
    }
    // Erasing shifts indices and destroys tweens, so it has to wait until the loop is over.
    Compact();
}

void TweenModule::Compact() {
    std::erase_if(_tweens, [](const std::unique_ptr<Tween>& t) { return t->dead; });
}

// Drops the tweens as they stand, with no end value written and no completion called.
void TweenModule::OnShutdown() {
    _tweens.clear();
}

}  // namespace hf
