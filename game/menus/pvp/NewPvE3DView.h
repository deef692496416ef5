#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine {
class Animator;
class AnimatorController;
class Template;
class Camera;
class Graphic;
class Image;
class RawImage;
class RenderTexture;
struct Shader;
} // namespace Engine

namespace VQX {
class DepthRendererPvE;
}

namespace VQX::Menu {

class NewPvE3DAnimList;

// One offered team's leader in 3D: the character under "unit", drawn by a camera of her own into a texture that the
// team's panel shows. A new build replaces the one before, and stops one that is still being put together.
class NewPvE3DView : public Component {
public:
    using BuildAvatarFinishEvent = std::function<void()>;

    static constexpr std::string_view NeckJoint = "root_base/j_hip/e_spine/j_spine/j_chest/j_neck";

    void ListFields(Fields& fields) override;

    // A code left out keeps the last one given.
    Task BuildAvatarCorutine(std::optional<std::string> _unitCode, std::optional<std::string> _cstCode,
                             std::optional<std::string> _acs01Code, std::optional<std::string> _acs02Code,
                             std::optional<std::string> _acs03Code, std::optional<std::string> _BaseCode,
                             BuildAvatarFinishEvent callback);

    Ref<GameObject> UnitGO() const { return unitGO; }

    Asset<AnimatorController> setAnim;
    std::string unitCode = "OVRA_0000";
    std::string cstCode = "CST_0000";
    std::string acs01Code = "ACS_0000";
    std::string acs02Code = "ACS_0000";
    std::string acs03Code = "ACS_0000";
    std::string BaseCode = "0000";
    Asset<Template> CharaCamera;
    // Made at the camera's creation when the scene gives none.
    Asset<RenderTexture> targetTexture;
    const Shader* replacementShader = nullptr;
    Asset<RenderTexture> maskTexture;
    // Where the texture shows.
    Ref<RawImage> charaImage;

protected:
    void OnCreate() override;

private:
    // The panel's own shape, so that she is not stretched.
    static constexpr int TextureWidth = 354;
    static constexpr int TextureHeight = 393;

    void CreateCamera();
    void DestroyAvatar();
    Task Build(BuildAvatarFinishEvent callback);

    Ref<Camera> renderCharaCamera;
    Ref<GameObject> unitGO;
    Ref<Animator> charaAnimator;
    Ref<NewPvE3DAnimList> AnimList;
    Ref<DepthRendererPvE> _renderCharaCameraGO_DepthRenderer;
    TaskHandle building;
};

// The league animations of the characters, from the built-in resources.
class NewPvE3DAnimList : public Component {
public:
    using OvraAnimLoadedEvent = std::function<void(Asset<AnimatorController>)>;

    static std::string ResourceName(const std::string& ovraNumber) { return "m_" + ovraNumber + "_pvp_anim"; }

    Task GetOvraAnim(std::string ovraNumber, OvraAnimLoadedEvent loadedEvent);
    static Task LoadResidentResource(std::string ovraNumber, OvraAnimLoadedEvent loadedEvent);
};

// Fades a panel's picture in from nothing over a given time, on the scaled clock.
class NewPvE3DFade : public Component {
public:
    void ListFields(Fields& fields) override;

    void fadeAnimInit(bool fadeIn);
    void StartCurtain(float _CurtainTime_Fade);
    bool IsFading() const { return FadeRoutin; }

    float time = 1;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetAlpha(float alpha);

    bool FadeRoutin = false;
    double startTime = 0;
    Ref<Graphic> rawimage;
    bool isFadeIn = true;
};

// Gives its own picture the look of another when it is created.
class NewPvE3DAutoCurtain : public Component {
public:
    void ListFields(Fields& fields) override;

    Ref<Image> TargetImage;

protected:
    void OnCreate() override;

private:
    Ref<Image> MyImage;
};

} // namespace VQX::Menu
