#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

namespace VQX {

// Outline widths for a character's materials, by patterns over their names; placed in a scene.
class AvatarOutlineConfig : public Component {
public:
    struct Elem {
        std::string pattern; // a regular expression, found anywhere in the name
        float outlineWidth = 0;

        void ListFields(Fields& fields);
    };

    void ListFields(Fields& fields) override;

    // The first matching pattern sets the width, on the renderer's own copy of the material.
    void ApplyConfig(Renderer& renderer) const;

    bool isEnableApplyOutline = true;
    std::vector<Elem> matchList;
};

// The shadow and light colours of a character's materials, and the colour of her attribute; placed in a scene.
class AvatarRenderConfig : public Component {
public:
    enum class AvatarMaterialType { Invalid, Dress, Body, Hair };
    // No attribute: "_Color_ID" is left as it is.
    static constexpr int NoAttribute = 0;

    void ListFields(Fields& fields) override;

    static AvatarMaterialType MaterialTypeOf(std::string_view materialName);
    void ApplyConfig(Renderer& renderer, int attribute, bool isWriteShared) const;
    // The shadow colour that a material of that name takes: a face's is softer than the body's.
    Color ShadowColorOf(std::string_view materialName) const;

    Color hairShadowColor{0, 0, 0, 0};
    Color bodyShadowColor{0, 0, 0, 0};
    Color dressShadowColor{0, 0, 0, 0};
    Color lightColor{1, 1, 1, 1};
};

// Feeds the world position of a joint into a property of one of the model's materials, every frame after animation.
class SendShaderProperty : public Component {
public:
    enum class MaterialName { HAIR, FACE, BODY, DRESS };
    enum class MaterialOption { None, trans, noline };
    enum class PropertyName { ZOffsetBase };
    enum class TargetTransNode { j_hip };

    void ListFields(Fields& fields) override;

    MaterialName materialName = MaterialName::DRESS;
    MaterialOption materialOption = MaterialOption::None;
    PropertyName propertyName = PropertyName::ZOffsetBase;
    TargetTransNode targetTransNode = TargetTransNode::j_hip;
    Ref<Transform> trans;
    Asset<Material> material;
    std::string property;

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    bool IsWanted(const Material& candidate) const;
};

} // namespace VQX
