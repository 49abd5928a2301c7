#pragma once
// A follower that needs no navigation mesh.
#include "engine/scene/Component.h"

namespace hive {

/// Walks its object straight toward the target at a fixed speed, in scaled time.
class DummyFollow : public hf::Component {
public:
    static constexpr float DefaultSpeed = 4;

    void Describe(hf::Fields& fields) override;
    void OnFrame() override;
    void SetTarget(hf::SceneObject* target) { _target = target; }

private:
    float _speed = DefaultSpeed;
    hf::Ref<hf::SceneObject> _target;
};

}  // namespace hive
