#pragma once
// Models as content: "Models/<name>.json" lists primitive parts, built once into one faceted mesh.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/render/Mesh.h"

namespace hf {

/// One primitive of a model, in the model's space.
struct ModelPart {
    std::string shape;  // "box", "sphere", "cylinder", "cone", "lathe", "extrude"
    Color color{1, 1, 1, 1};
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};  // written as Euler degrees
    Vec3 scale{1};
    Vec3 size{1};               // box
    float radius = 0.5f;        // sphere; cylinder and cone when the two radii are not given
    float bottomRadius = -1;    // cylinder, cone
    float topRadius = -1;       // cylinder
    float height = 1;           // cylinder, cone
    int segments = 8;           // sphere, cylinder, cone, lathe
    int rings = 5;              // sphere
    std::vector<Vec2> profile;  // lathe: (radius, height) from bottom to top
    std::vector<Vec2> outline;  // extrude: points in the x-y plane
    float depth = 0.2f;         // extrude, along z
    /// Adds a copy reflected across the model's x = 0 plane (left and right legs, arms, ears).
    bool mirror = false;

    void Describe(Fields& fields);
};

/// A model asset: its parts and the mesh built from them.
class Model {
public:
    std::vector<ModelPart> parts;
    std::shared_ptr<const Mesh> mesh;

    void Describe(Fields& fields);
    /// Builds `mesh` from `parts`; throws `ArgumentError` naming the part on a bad shape.
    void Build();
};

/// The mesh of a list of parts (what a model file turns into).
std::shared_ptr<const Mesh> BuildModelMesh(const std::vector<ModelPart>& parts);

}  // namespace hf
