#include "engine/physics/DynamicsWorld.h"

#include <LinearMath/btQuickprof.h>

#include "engine/core/Prefetch.h"

namespace hf::detail {

namespace {

/// Where an object keeps what the pass looks at first: whether it is active, its proxy and its shape.
struct ObjectFields : btCollisionObject {
    static const void* Activation(const btCollisionObject& o) {
        return &(o.*&ObjectFields::m_activationState1);
    }
    static const void* Handle(const btCollisionObject& o) { return &(o.*&ObjectFields::m_broadphaseHandle); }
};

}  // namespace

void DynamicsWorld::updateAabbs() {
    BT_PROFILE("updateAabbs");
    // Objects, their shapes, proxies and tree leaves lie apart in memory; each stage reads the address of
    // the next from what the stage before has fetched. Most objects (static ones, triggers) sleep and need
    // only their first look.
    constexpr int FlagsAhead = 8, ObjectAhead = 4, LeafAhead = 2;
    const int n = m_collisionObjects.size();
    for (int i = 0; i < n; ++i) {
        if (i + FlagsAhead < n) {
            const btCollisionObject& o = *m_collisionObjects[i + FlagsAhead];
            PrefetchBytes(ObjectFields::Activation(o), 1);
            PrefetchBytes(ObjectFields::Handle(o), 1);
        }
        if (i + ObjectAhead < n) {
            const btCollisionObject& o = *m_collisionObjects[i + ObjectAhead];
            if (m_forceUpdateAllAabbs || o.isActive()) {
                PrefetchBytes(&o, sizeof(btCollisionObject));
                PrefetchBytes(o.getCollisionShape(), 64);
                PrefetchBytes(o.getBroadphaseHandle(), sizeof(btDbvtProxy));
            }
        }
        if (i + LeafAhead < n) {
            const btCollisionObject& o = *m_collisionObjects[i + LeafAhead];
            if (m_forceUpdateAllAabbs || o.isActive())
                if (const auto* proxy = static_cast<const btDbvtProxy*>(o.getBroadphaseHandle())) {
                    PrefetchBytes(proxy->leaf, sizeof(btDbvtNode));
                    PrefetchBytes(proxy->links[0], sizeof(btDbvtProxy));
                    PrefetchBytes(proxy->links[1], sizeof(btDbvtProxy));
                    PrefetchBytes(o.getUserPointer(), 64);
                }
        }
        btCollisionObject* object = m_collisionObjects[i];
        if (m_forceUpdateAllAabbs || object->isActive()) updateSingleAabb(object);
    }
}

void DynamicsWorld::predictUnconstraintMotion(btScalar timeStep) {
    BT_PROFILE("predictUnconstraintMotion");
    constexpr int BodyAhead = 4;
    const int n = m_nonStaticRigidBodies.size();
    for (int i = 0; i < n; ++i) {
        if (i + BodyAhead < n) PrefetchBytes(m_nonStaticRigidBodies[i + BodyAhead], sizeof(btRigidBody));
        btRigidBody* body = m_nonStaticRigidBodies[i];
        if (body->isStaticOrKinematicObject()) continue;
        // Velocities are integrated in the solver; this only damps them and predicts where the body goes.
        body->applyDamping(timeStep);
        body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
    }
}

}  // namespace hf::detail
