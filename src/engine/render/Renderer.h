#pragma once
// What draws an object: a renderer with a material, and the mesh renderer that draws a model.
#include <memory>

#include "engine/assets/AssetStore.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/scene/Component.h"

namespace hf {

/// Draws its object with a material. Switch it off to hide the object. The material is shared until the
/// object asks for its own copy (`MaterialInstance`, `SetFloat`, `SetColor`); the shared one never changes.
class Renderer : public Component {
public:
    /// The material that other objects may share (the file's, or the last one given).
    std::shared_ptr<const Material> SharedMaterial() const { return _material.Shared(); }
    /// Draws with `material` from now on, dropping this object's own copy.
    void SetMaterial(std::shared_ptr<const Material> material);
    /// The material drawn: this object's own copy once it has one, else the shared one (may be null).
    const Material* GetMaterial() const;
    /// This object's own copy, made from the shared material on first use.
    Material& MaterialInstance();
    bool HasMaterialInstance() const { return _instance != nullptr; }
    /// Write this object's own copy.
    void SetFloat(std::string_view name, float value) { MaterialInstance().SetFloat(name, value); }
    void SetColor(Color color) { MaterialInstance().SetColor(color); }
    float GetFloat(std::string_view name, float fallback = 0) const;

    /// A colour multiplied into this object alone, without a material copy (keeps it batched).
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    /// Where something nearer the camera hides the object, its shape is drawn over that in this colour (its
    /// alpha the strength); fully transparent, the default, draws nothing.
    Color OccludedTint() const { return _occludedTint; }
    void SetOccludedTint(Color tint) { _occludedTint = tint; }

    /// The mesh drawn, or null.
    virtual const Mesh* GetMesh() const = 0;
    /// The mesh's box in world space; empty without a mesh.
    Bounds WorldBounds() const;

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RenderSystem;
    AssetRef<Material> _material;
    std::shared_ptr<Material> _instance;
    Color _tint{1, 1, 1, 1};
    Color _occludedTint{0, 0, 0, 0};
    int _systemIndex = -1;  // place in the render system's list while registered
};

/// Draws a model asset.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<const Model>& GetModel() const { return _model.Shared(); }
    void SetModel(std::shared_ptr<const Model> model, std::string path = {});
    const Mesh* GetMesh() const override;
    void Describe(Fields& fields) override;

private:
    AssetRef<Model> _model;
};

/// The sun: a directional light shining along its object's forward axis, with a rim light that outlines
/// figures against the ground.
class SunLight : public Component {
public:
    Vec3 Direction() const;
    Color LightColor() const { return _color; }
    float Intensity() const { return _intensity; }
    Color RimColor() const { return _rimColor; }
    float RimStrength() const { return _rimStrength; }
    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Color _color{1.f, 0.93f, 0.80f, 1};
    float _intensity = 0.85f;
    Color _rimColor{0.85f, 0.93f, 1.f, 1};
    float _rimStrength = 0.35f;
};

/// A soft dark disc on the ground under its object (at the object's height).
class BlobShadow : public Component {
public:
    float Radius() const { return _radius; }
    void SetRadius(float r) { _radius = r; }
    float Opacity() const { return _opacity; }
    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    float _radius = 0.8f;
    float _opacity = 0.5f;
};

}  // namespace hf
