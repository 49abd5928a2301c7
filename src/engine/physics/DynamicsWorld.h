#pragma once
// The simulation of the physics world. Only the physics sources include this header.
#include <btBulletDynamicsCommon.h>

namespace hf::detail {

/// Bullet's dynamics world, whose pass over the boxes of the moving objects asks ahead for what each one
/// reads. It makes the very calls of the base class, in its order.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override;
};

}  // namespace hf::detail
