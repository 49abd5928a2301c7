#pragma once
// Scaled and unscaled frame time, the time scale and the target frame rate.

namespace hf {

/// The clock of one runtime. Scaled time takes at most `MaxScaledStep` of a frame, times the time scale.
struct Time {
    static constexpr double PhysicsStep = 0.02;
    static constexpr double MaxScaledStep = 1.0 / 3.0;

    float deltaTime = 0;          // scaled seconds of this frame (the physics step inside physics hooks)
    float unscaledDeltaTime = 0;  // real seconds of this frame
    double time = 0;              // scaled seconds since the start
    double unscaledTime = 0;      // real seconds since the start
    double physicsTime = 0;       // scaled seconds simulated so far
    float timeScale = 1;
    int targetFrameRate = 60;
    long frameCount = 0;  // frames begun so far: the current frame's number inside a step
    bool inPhysicsStep = false;
    /// How far the picture stands between the last two physics steps, in [0, 1).
    float physicsAlpha = 0;
};

}  // namespace hf
