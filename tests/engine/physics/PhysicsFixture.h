/*
 * Builds a runtime with an asset store and a physics world for each test, and offers helpers that
 * make an object and its collider in one call. The runtime comes up first, then the store, then
 * the physics module, which receives a bare pointer to the store. Box and Sphere return the
 * collider, and Body and Listen take it to add a component to the same object. Journals on
 * different objects write to one static list, so SetUp empties it.
 */
#pragma once
// Small scenes of bodies and colliders built in code, on a runtime with the physics module.
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "support/RuntimeFixture.h"

namespace hf::test {

/// Writes every contact hook it receives as "<receiver> <what> <other>".
struct ContactJournal : Component {
    // One list for all journals keeps lines of different receivers in the order their hooks ran.
    static std::vector<std::string>& Lines() {
        static std::vector<std::string> lines;
        return lines;
    }
    void Note(const char* what, const Collider& other) {
        Lines().push_back(Object().Name() + " " + what + " " + other.Object().Name());
    }
    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& c) override { Note("hit", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Note("part", *c.collider); }
};

class PhysicsTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        ContactJournal::Lines().clear();
        _assets = std::make_unique<AssetStore>(Rt(), SourceAssets());
        _physics = &AddPhysics(Rt(), _assets.get());
    }
    void TearDown() override {
        // Templates of the store are objects of the runtime: they go first.
        _assets.reset();
        RuntimeTest::TearDown();
    }

    Physics& World() { return *_physics; }
    std::vector<std::string>& Journal() { return ContactJournal::Lines(); }

    // The position is in world space even under a parent: a child placed at x 3.5 under a parent
    // at x 5 stands at 3.5, not 8.5.
    SceneObject& Object(const std::string& name, Vec3 position, int layer, SceneObject* parent = nullptr) {
        SceneObject& o = Rt().CreateObject(name, parent);
        o.SetLayer(layer);
        o.SetPosition(position);
        return o;
    }
    // The box is centred on the position, so a height of 1 at y -0.5 puts its top at 0.
    BoxCollider& Box(const std::string& name, Vec3 position, Vec3 size, int layer, bool trigger = false) {
        SceneObject& o = Object(name, position, layer);
        auto& box = o.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetTrigger(trigger);
        return box;
    }
    SphereCollider& Sphere(const std::string& name, Vec3 position, float radius, int layer,
                           bool trigger = false) {
        SceneObject& o = Object(name, position, layer);
        auto& sphere = o.AddComponent<SphereCollider>();
        sphere.SetRadius(radius);
        sphere.SetTrigger(trigger);
        return sphere;
    }
    static Rigidbody& Body(Collider& collider, bool kinematic = false, bool gravity = true) {
        auto& rb = collider.Object().AddComponent<Rigidbody>();
        rb.SetKinematic(kinematic);
        rb.SetUseGravity(gravity);
        return rb;
    }
    static ContactJournal& Listen(Collider& collider) {
        return collider.Object().AddComponent<ContactJournal>();
    }

    std::unique_ptr<AssetStore> _assets;
    // Borrowed from AddPhysics; not deleted here.
    Physics* _physics = nullptr;
};

}  // namespace hf::test
