#pragma once
// The interface factory's pool of reward particles.
#include <vector>

#include "engine/core/Ref.h"

namespace hive {

class UiParticle;

/// Keeps the particles made so far so that idle ones are handed out again; a destroyed one leaves it.
class UiParticlesContainer : public hf::Tracked {
public:
    UiParticlesContainer() = default;
    UiParticlesContainer(const UiParticlesContainer&) = delete;
    UiParticlesContainer& operator=(const UiParticlesContainer&) = delete;

    /// Ignored for a particle already pooled.
    void Add(UiParticle& particle);
    /// The first pooled particle that still exists and is not flying, or null.
    UiParticle* TryReuseParticle() const;
    /// Forgets every particle without touching them (their scene is gone).
    void Reset();
    size_t Count() const { return _uiParticles.size(); }

private:
    void OnParticleDestroyed(UiParticle& particle);
    bool Contains(const UiParticle& particle) const;

    std::vector<hf::Ref<UiParticle>> _uiParticles;
};

}  // namespace hive
