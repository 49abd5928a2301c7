/*
 * Settles which material and mesh a renderer draws, and keeps renderers, suns and blob shadows
 * listed in the render system while they are enabled. OnEnabled and OnDisabled must come in pairs,
 * as the system holds bare pointers. In a runtime without a render system, both do nothing.
 */
#include "engine/render/Renderer.h"

#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"

namespace hf {

namespace {
RenderSystem* SystemOf(const Component& c) {
    return c.GetRuntime().FindModule<RenderSystem>();
}
}  // namespace

void Renderer::SetMaterial(std::shared_ptr<const Material> material) {
    // Copied before the pointer is moved from below; a null material gets an empty name.
    std::string name = material ? material->Name() : std::string();
    _material = AssetRef<Material>(std::move(material), std::move(name));
    // Without this the old copy would still be drawn, as GetMaterial prefers it. Values written
    // through SetFloat or SetColor go with it.
    _instance.reset();
}

const Material* Renderer::GetMaterial() const {
    return _instance ? _instance.get() : _material.Get();
}

Material& Renderer::MaterialInstance() {
    if (!_instance) {
        // Copied once, so later writes reach the same object; a material "Stone" becomes "Stone
        // (Instance)". The reference returned holds until SetMaterial drops the copy.
        _instance = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
        _instance->SetName(_instance->Name() + " (Instance)");
    }
    return *_instance;
}

float Renderer::GetFloat(std::string_view name, float fallback) const {
    const Material* m = GetMaterial();
    return m ? m->GetFloat(name, fallback) : fallback;
}

Bounds Renderer::WorldBounds() const {
    const Mesh* mesh = GetMesh();
    if (!mesh) return {};
    return mesh->LocalBounds().Transformed(Object().LocalToWorld());
}

void Renderer::Describe(Fields& fields) {
    fields.Optional("material", _material);
    fields.Optional("tint", _tint);
    fields.Optional("occludedTint", _occludedTint);
}

void Renderer::OnEnabled() {
    if (auto* s = SystemOf(*this)) s->Add(*this);
}

void Renderer::OnDisabled() {
    if (auto* s = SystemOf(*this)) s->Remove(*this);
}

void MeshRenderer::SetModel(std::shared_ptr<const Model> model, std::string path) {
    _model = AssetRef<Model>(std::move(model), std::move(path));
}

const Mesh* MeshRenderer::GetMesh() const {
    // The model owns the mesh, so the pointer is good only while the model lives. It is null
    // before the model is built.
    return _model ? _model->mesh.get() : nullptr;
}

void MeshRenderer::Describe(Fields& fields) {
    // Reads the material and tints too, which would be left out without this call.
    Renderer::Describe(fields);
    fields.Required("model", _model);
}

Vec3 SunLight::Direction() const {
    return Object().Forward();
}

void SunLight::Describe(Fields& fields) {
    fields.Optional("color", _color);
    fields.Optional("intensity", _intensity);
    fields.Optional("rimColor", _rimColor);
    fields.Optional("rimStrength", _rimStrength);
}

void SunLight::OnEnabled() {
    if (auto* s = SystemOf(*this)) s->Add(*this);
}

void SunLight::OnDisabled() {
    if (auto* s = SystemOf(*this)) s->Remove(*this);
}

void BlobShadow::Describe(Fields& fields) {
    fields.Optional("radius", _radius);
    fields.Optional("opacity", _opacity);
}

void BlobShadow::OnEnabled() {
    if (auto* s = SystemOf(*this)) s->Add(*this);
}

void BlobShadow::OnDisabled() {
    if (auto* s = SystemOf(*this)) s->Remove(*this);
}

}  // namespace hf
