#pragma once
// Effects that play once and report their end, so that whoever started them can clean up.
#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace hf {
class ParticleSystem;
}

namespace hive {

class VisualEffect : public hf::Component {
public:
    using Completion = std::function<void(VisualEffect&)>;
    virtual void Play(Completion onComplete) = 0;
    /// A completion that removes the effect's own object.
    static void DestroyEffect(VisualEffect& effect);
};

/// Tells one listener when its particle system has stopped by itself.
class ParticleSystemObserver : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;
    /// Replaces the listener.
    void AddParticleSystemStopListener(std::function<void()> listener);

private:
    void OnStopped(hf::ParticleSystem& system);

    hf::Ref<hf::ParticleSystem> _particleSystem;
    std::function<void()> _particleStopAction;
};

/// A particle effect played with its children; the system must not loop, or it never completes.
class ParticleVisualEffect : public VisualEffect {
public:
    void Describe(hf::Fields& fields) override;
    void Play(Completion onComplete) override;
    void OnEffectEnd();

private:
    hf::Ref<hf::ParticleSystem> _particleSystem;
    hf::Ref<ParticleSystemObserver> _particleSystemObserver;
    Completion _onComplete;
};

}  // namespace hive
