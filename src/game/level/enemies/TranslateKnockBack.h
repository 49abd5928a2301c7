#pragma once
// A decaying push that moves an enemy away from a hit.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hive {

class IKnockBack {
public:
    virtual ~IKnockBack() = default;
    virtual void Push(hf::Vec3 direction) = 0;
};

/// Moves its transform by the push each frame and lets the push fade, a fifth of it every 0.04 s.
class TranslateKnockBack : public hf::Component, public IKnockBack {
public:
    static constexpr float MaxKnockBackPower = 40.0f;
    static constexpr float KnockBackDecreasePower = 5.0f;

    void Describe(hf::Fields& fields) override;
    void OnFrame() override;
    /// Replaces any push that is left; a push longer than the maximum is shortened to it.
    void Push(hf::Vec3 direction) override;
    hf::Vec3 PushMovement() const { return _pushMovement; }

private:
    hf::Ref<hf::SceneObject> _transform;
    hf::Vec3 _pushMovement{0};
};

}  // namespace hive
