/*
 * Turns the stop of a particle system into a call to whoever started the effect. Play starts the
 * particles and hands the observer a listener; when the system stops, OnStopped runs that
 * listener, which reaches OnEffectEnd and so the caller's completion.
 */
#include "game/level/weapons/VisualEffect.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace hive {

void VisualEffect::DestroyEffect(VisualEffect& effect) {
    effect.Object().Destroy();
}

void ParticleSystemObserver::Describe(hf::Fields& fields) {
    fields.Required("_particleSystem", _particleSystem);
}

void ParticleSystemObserver::OnCreated() {
    _particleSystem->SetStopAction(hf::StopAction::Callback);
    _particleSystem->Stopped.Connect(this, &ParticleSystemObserver::OnStopped);
}

void ParticleSystemObserver::OnDestroyed() {
    // The system may be gone before its observer, so the reference is tried before use.
    if (auto* system = _particleSystem.TryGet())
        system->Stopped.Disconnect(this, &ParticleSystemObserver::OnStopped);
}

void ParticleSystemObserver::AddParticleSystemStopListener(std::function<void()> listener) {
    _particleStopAction = std::move(listener);
}

void ParticleSystemObserver::OnStopped(hf::ParticleSystem& /*system*/) {
    if (_particleStopAction) _particleStopAction();
}

void ParticleVisualEffect::Describe(hf::Fields& fields) {
    fields.Required("_particleSystem", _particleSystem);
    fields.Required("_particleSystemObserver", _particleSystemObserver);
}

void ParticleVisualEffect::Play(Completion onComplete) {
    _onComplete = std::move(onComplete);
    _particleSystem->Play(true);
    // The observer keeps the listener, so it captures a Ref that can turn up empty, not a bare
    // pointer. Another Play replaces both completion and listener.
    hf::Ref<ParticleVisualEffect> self = this;
    _particleSystemObserver->AddParticleSystemStopListener([self] {
        if (auto* effect = self.TryGet()) effect->OnEffectEnd();
    });
}

void ParticleVisualEffect::OnEffectEnd() {
    if (_onComplete) _onComplete(*this);
}

}  // namespace hive
