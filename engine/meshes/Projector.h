#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {

// Lays its material's picture (the shader "projector-shadow" by default: a round shadow) along its object's z axis onto
// the mesh renderers that receive shadows, except those on the layers it ignores.
class Projector : public Component {
public:
    // The enabled ones.
    static const std::vector<Projector*>& All();

    void ListFields(Fields& fields) override;

    const Asset<Material>& GetMaterial() const { return material; }
    void SetMaterial(Asset<Material> newMaterial) { material = std::move(newMaterial); }
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    float AspectRatio() const { return aspectRatio; }
    void SetAspectRatio(float ratio) { aspectRatio = ratio; }
    float NearClip() const { return nearClip; }
    float FarClip() const { return farClip; }
    void SetClipPlanes(float nearDistance, float farDistance);
    bool IsOrthographic() const { return orthographic; }
    void SetOrthographic(bool isOrthographic) { orthographic = isOrthographic; }
    float OrthographicSize() const { return orthographicSize; }
    void SetOrthographicSize(float size) { orthographicSize = size; }
    // One bit for each layer.
    int IgnoreLayers() const { return ignoreLayers; }
    void SetIgnoreLayers(int mask) { ignoreLayers = mask; }
    bool FallsOnLayer(int layer) const;

    // From the world to the projector's clip space.
    Matrix4 WorldToProjection() const;
    // The material it draws with: its own, or a shared round shadow.
    const Material& DrawnMaterial() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Asset<Material> material;
    float fieldOfView = 60;
    float aspectRatio = 1;
    float nearClip = 0.1f;
    float farClip = 100;
    bool orthographic = false;
    float orthographicSize = 1;
    int ignoreLayers = 0;
};

} // namespace Engine
