#pragma once
// A small tween engine: scale to a target, punch the scale, shake the position or rotation of an object.
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/scene/Runtime.h"

namespace hf {

/// How a tween runs: its easing, its clock and what it calls when it has played to its end.
struct TweenSettings {
    Curve ease = Curve::Linear();
    /// Counts real time, so that it also runs at time scale 0.
    bool unscaled = false;
    std::function<void()> onComplete;

    /// A named easing curve ("Linear", "EaseOut", ...); throws `ArgumentError` for an unknown name.
    static Curve Ease(std::string_view name);
};

class Tween;

/// Refers to one tween; it stops playing when the tween ends, is killed or its target goes away.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(Tween& tween);
    bool IsPlaying() const;
    /// Stops it; with `complete`, first puts it at its end and calls its completion.
    void Kill(bool complete = false);

private:
    Ref<Tween> _tween;
};

/// Runs the tweens at step 6 of the frame, after the animators. Tweens of a destroyed object stop
/// silently.
class TweenModule : public RuntimeModule {
public:
    explicit TweenModule(Runtime& runtime);
    ~TweenModule() override;

    /// From the current local scale to `scale`.
    TweenHandle ScaleTo(SceneObject& target, Vec3 scale, float duration, TweenSettings settings = {});
    /// Swings the local scale towards `punch` and back, `vibrato` swings a second, and ends where it began.
    /// `elasticity` (0 to 1) is how far each swing goes past the start on the way back.
    TweenHandle PunchScale(SceneObject& target, Vec3 punch, float duration, int vibrato = 10,
                           float elasticity = 1, TweenSettings settings = {});
    /// Jolts the local position by up to `strength` on each axis, `vibrato` jolts a second, each turning
    /// up to `randomness` degrees away from the way back; ends where it began.
    TweenHandle ShakePosition(SceneObject& target, float duration, Vec3 strength, int vibrato = 10,
                              float randomness = 90, bool fadeOut = true, TweenSettings settings = {});
    /// The same on the local Euler angles, `strength` in degrees.
    TweenHandle ShakeRotation(SceneObject& target, float duration, Vec3 strength, int vibrato = 10,
                              float randomness = 90, bool fadeOut = true, TweenSettings settings = {});
    /// Stops every tween of `target`; with `complete`, each first goes to its end and calls its completion.
    /// Returns how many it stopped.
    int Kill(SceneObject& target, bool complete = false);
    size_t ActiveCount() const;

    void OnUpdate() override;
    void OnShutdown() override;

private:
    friend class TweenHandle;
    TweenHandle Add(std::unique_ptr<Tween> tween);
    void Finish(Tween& tween, bool complete);
    void Compact();

    Runtime& _runtime;
    std::vector<std::unique_ptr<Tween>> _tweens;
};

}  // namespace hf
