#pragma once

#include "engine/graphics/Material.h"
#include "engine/graphics/Vertex.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;
class Canvas;
class RectTransform;

// A graphic's triangles, and what drawing wants to know about them in every frame.
struct GraphicMesh {
    VertexList vertices;
    Rect bounds;
    // The share of the texture that one square unit shows.
    float uvDensity = 0;
    bool isTransparent = true;
    // Whether it reaches beyond the texture's edges.
    bool repeats = false;
    // A corner that should lie on a pixel's corner, if the texture cares.
    Vector2 pixelAnchor{};
};

// Something that a canvas draws in its object's rectangle, and that a pointer can hit. An object has at most one.
// A class that overrides OnEnable or OnDisable calls these.
class Graphic : public Component {
public:
    // How many meshes have been built in this run.
    static int RebuildCount();
    static const Asset<Material>& DefaultMaterial();

    void ListFields(Fields& fields) override;

    Color GetColor() const { return color; }
    void SetColor(Color newColor);
    void SetAlpha(float alpha) { SetColor(color.WithAlpha(alpha)); }
    // Multiplies the finished mesh: for passing looks, such as that of a pressed button.
    Color Tint() const { return tint; }
    void SetTint(Color newTint) { tint = newTint; }

    // The default material while it has none of its own; changes to that one do not show.
    const Asset<Material>& GetMaterial() const;
    void SetMaterial(Asset<Material> newMaterial);

    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool isTarget) { raycastTarget = isTarget; }
    // Whether masks apply to it.
    bool IsMaskable() const { return maskable; }
    void SetMaskable(bool isMaskable) { maskable = isMaskable; }

    Ref<RectTransform> GetRectTransform() const;
    // In its own units, around the pivot.
    Rect GetRect() const;
    Canvas* GetCanvas() const;

    // Whether a pointer there meets it: inside its rectangle and its masks, and let through by all groups and filters.
    bool IsHit(Vector2 screenPoint, const Camera* camera) const;

    // The work is put off until the graphic is next drawn. A new size of its rectangle needs no call.
    void SetVerticesDirty() { isMeshDirty = true; }
    void SetMaterialDirty() { isMaterialDirty = true; }
    void SetLayoutDirty();
    void SetAllDirty();

    // These bring their result up to date. No material is the default one, and no texture white.
    const GraphicMesh& Mesh();
    const Material* MaterialForDrawing();
    virtual const Texture* MainTexture() const { return nullptr; }

    // Called before each drawing with the number of pixels that one of its units covers.
    virtual void AdaptToScale(float /*pixelsPerUnit*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;

    // Gives the rectangle a size that no longer follows its parent's.
    void SetRectSize(Vector2 size);

    // Fills the empty list. By default: the rectangle, in the graphic's colour.
    virtual void OnPopulateMesh(VertexList& vertices);
    // Runs after the mesh effects.
    virtual void OnFinishMesh(VertexList& /*vertices*/) {}

private:
    void RebuildMesh();

    Color color = Color::White();
    Color tint = Color::White();
    Asset<Material> material;
    bool raycastTarget = true;
    bool maskable = true;

    GraphicMesh mesh;
    Rect meshRect;
    Asset<Material> modifiedMaterial;
    bool isMeshDirty = true;
    bool isMaterialDirty = true;
};

// While enabled, rewrites the vertices of the graphic on its object each time that they are built.
// A class that overrides OnEnable, OnDisable or OnFieldsChanged calls these.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(VertexList& vertices) = 0;

protected:
    Ref<Graphic> GetGraphic() const;
    void RebuildGraphic() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnFieldsChanged() override;
};

// For a component that has a say in the material of the graphic on its object. It is asked after SetMaterialDirty.
class MaterialModifier {
public:
    virtual Asset<Material> GetModifiedMaterial(Asset<Material> material) = 0;

protected:
    ~MaterialModifier() = default;
};

// For a component that can keep a pointer from hitting the graphics on and below its object.
class RaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* camera) = 0;

protected:
    ~RaycastFilter() = default;
};

} // namespace Engine
