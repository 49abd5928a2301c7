/*
 * Turns a model's parts into one mesh. Describe reads the parts from fields; Build then hands them
 * to BuildModelMesh, which gives every part a matrix and lets AddPart pick the primitive by shape
 * name. All parts go into one MeshBuilder, so they end up in a single mesh.
 */
#include "engine/render/Model.h"

#include "engine/render/MeshBuilder.h"

namespace hf {

void ModelPart::Describe(Fields& fields) {
    fields.Required("shape", shape);
    fields.Optional("color", color);
    fields.Optional("position", position);
    fields.Optional("rotation", rotation);
    fields.Optional("scale", scale);
    fields.Optional("size", size);
    fields.Optional("radius", radius);
    fields.Optional("bottomRadius", bottomRadius);
    fields.Optional("topRadius", topRadius);
    fields.Optional("height", height);
    fields.Optional("segments", segments);
    fields.Optional("rings", rings);
    fields.Optional("profile", profile);
    fields.Optional("outline", outline);
    fields.Optional("depth", depth);
    fields.Optional("mirror", mirror);
}

void Model::Describe(Fields& fields) {
    fields.Required("parts", parts);
}

void Model::Build() {
    // A throw leaves the former mesh in place, as the assignment is not reached.
    mesh = BuildModelMesh(parts);
}

namespace {
void AddPart(MeshBuilder& b, const ModelPart& p, const Mat4& m) {
    // Below 0 means not given: radius 0.5 with bottomRadius -1 gives 0.5, while an explicit 0
    // stays 0.
    float bottom = p.bottomRadius >= 0 ? p.bottomRadius : p.radius;
    if (p.shape == "box") {
        b.Box(p.size, m, p.color);
    } else if (p.shape == "sphere") {
        b.Sphere(p.radius, p.segments, p.rings, m, p.color);
    } else if (p.shape == "cylinder") {
        b.Cylinder(bottom, p.topRadius >= 0 ? p.topRadius : p.radius, p.height, p.segments, m, p.color);
    } else if (p.shape == "cone") {
        b.Cylinder(bottom, 0, p.height, p.segments, m, p.color);
    } else if (p.shape == "lathe") {
        b.Lathe(p.profile, p.segments, m, p.color);
    } else if (p.shape == "extrude") {
        b.Extrude(p.outline, p.depth, m, p.color);
    } else {
        throw ArgumentError("unknown shape \"" + p.shape +
                            "\" (box, sphere, cylinder, cone, lathe, extrude)");
    }
}
}  // namespace

std::shared_ptr<const Mesh> BuildModelMesh(const std::vector<ModelPart>& parts) {
    MeshBuilder builder;
    for (size_t i = 0; i < parts.size(); ++i) {
        const ModelPart& p = parts[i];
        // Applied right to left: scale, turn, move. Unturned, x = 1 with scale 2 and position 3
        // lands at 5.
        Mat4 m =
            glm::translate(Mat4(1), p.position) * glm::mat4_cast(p.rotation) * glm::scale(Mat4(1), p.scale);
        try {
            AddPart(builder, p, m);
            // The reflection stands on the left to act in model space: a part at x = 0.3 gets its
            // copy at -0.3, not flipped in place.
            if (p.mirror) AddPart(builder, p, glm::scale(Mat4(1), Vec3(-1, 1, 1)) * m);
        } catch (const std::exception& e) {
            throw ArgumentError("parts[" + std::to_string(i) + "]: " + e.what());
        }
    }
    return builder.Build();
}

}  // namespace hf
