#pragma once
// The simulation of the physics world. Only the physics sources include this header.
#include <btBulletDynamicsCommon.h>

namespace hf::detail {

/// Bullet's dynamics world, whose passes over the boxes of the moving objects and over the bodies' predicted
/// motion ask ahead for what each one reads. They make the very calls of the base class, in its order.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override;

protected:
    void predictUnconstraintMotion(btScalar timeStep) override;
};

}  // namespace hf::detail
