/*
 * Pools particles through references that do not own them, and listens to each one's Destroyed
 * signal to drop it from the list.
 */
#include "game/ui/UiParticlesContainer.h"

#include <algorithm>

#include "game/ui/widgets/UiParticle.h"

namespace hive {

bool UiParticlesContainer::Contains(const UiParticle& particle) const {
    return std::any_of(_uiParticles.begin(), _uiParticles.end(),
                       [&](const hf::Ref<UiParticle>& p) { return p == &particle; });
}

void UiParticlesContainer::Add(UiParticle& particle) {
    // The check keeps one entry and one connection per pooled particle.
    if (Contains(particle)) return;
    particle.Destroyed.Connect(this, &UiParticlesContainer::OnParticleDestroyed);
    _uiParticles.emplace_back(&particle);
}

void UiParticlesContainer::OnParticleDestroyed(UiParticle& particle) {
    // Reset leaves the signal connections in place, so a forgotten particle can still report here
    // and is ignored.
    if (!Contains(particle)) return;
    particle.Destroyed.Disconnect(this, &UiParticlesContainer::OnParticleDestroyed);
    std::erase_if(_uiParticles, [&](const hf::Ref<UiParticle>& p) { return p == &particle; });
}

UiParticle* UiParticlesContainer::TryReuseParticle() const {
    // Searched in the order added, so the earliest idle particle is reused first.
    for (auto& p : _uiParticles)
        if (UiParticle* particle = p.TryGet(); particle && !particle->IsDestroyed() &&
                                               !particle->Object().IsDestroyed() && !particle->IsActive())
            return particle;
    return nullptr;
}

void UiParticlesContainer::Reset() {
    _uiParticles = {};
}

}  // namespace hive
