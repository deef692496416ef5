/*
 * Alternates random pauses with short sweeps of a shader value, on a private copy of the image's
 * material. OnUpdate counts the pause down and starts Sweep as a task, and Sweep draws the next
 * pause when it ends. An empty material means that binding failed; SetRarity, Init and OnUpdate
 * check for it before they touch the shader.
 */
#include "game/ui/icons/parts/UIEffectFrameSpecular.h"

#include "engine/base/Fields.h"
#include "engine/base/Log.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/scene/Time.h"
#include "game/core/util/Util.h"

namespace VQX {

VQX_COMPONENT(UIEffectFrameSpecular, "VQX.UIEffectFrameSpecular");

namespace {

constexpr float SubLineChance = 0.3f;

// A slanted band of light where the picture is opaque. At both ends of the sweep it lies outside the picture.
constexpr std::string_view FrameShineSource =
#include "game/ui/icons/parts/frame-shine.glsl.inc"
    ;
const ShaderRegistration FrameShine({.name = "frame-shine", .source = FrameShineSource});

} // namespace

void UIEffectFrameSpecular::SetRarity(int rarity)
{
    Awake();
    // Binding checks for the sweep property only, so the rarity property is checked here.
    if (material && material->HasProperty(PropertyNameRarity))
        material->SetInt(PropertyNameRarity, rarity);
}

void UIEffectFrameSpecular::Init()
{
    Awake();
    // A running sweep is stopped first, or it would go on writing over the 0 set below. Once
    // stopped it does not reach its own BeginPause, hence the call here.
    sweep.Stop();
    BeginPause();
    if (material)
        material->SetFloat(PropertyName, 0);
}

void UIEffectFrameSpecular::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, SlideTime, WaitTimeMin, WaitTimeMax, isDebug, debugSlideValue, debugSubLine);
}

void UIEffectFrameSpecular::BindParts()
{
    image = GetComponent<Image>();
    if (!image || !image->GetMaterial()->HasProperty(PropertyName)) {
        Log::Error("{}", image ? "No Property:_SlideValue" : "No Image");
        DestroyComponent();
        return;
    }
    // The copy keeps this card's values off other images that share the material.
    material = image->GetMaterial()->Copy();
    image->SetMaterial(material);
}

void UIEffectFrameSpecular::OnUpdate()
{
    if (!material)
        return;
    if (isDebug) {
        material->SetFloat(PropertyName, debugSlideValue);
        material->SetInt(PropertyNameSubLine, debugSubLine);
        return;
    }
    // nextTime stays at or below 0 while a sweep runs, so this check keeps a second one from
    // starting.
    if (sweep)
        return;
    nextTime -= Time::Delta();
    if (nextTime <= 0)
        sweep = Start(Sweep());
}

void UIEffectFrameSpecular::OnDestroy()
{
    if (image && material)
        image->SetMaterial({});
    material = {};
}

void UIEffectFrameSpecular::BeginPause()
{
    nextTime = Util::GetRandomFloat(WaitTimeMin, WaitTimeMax);
}

Task UIEffectFrameSpecular::Sweep()
{
    material->SetInt(PropertyNameSubLine, Util::GetRandomFloat(0, 1) < SubLineChance);
    // With a SlideTime of 0.6 and frames of 0.25 s, elapsed runs 0.25, 0.5, 0.6, and the value
    // about 0.42, 0.83, 1: the clamp makes the sweep end exactly at 1. A SlideTime of 0 skips the
    // loop and with it the division.
    for (float elapsed = 0; elapsed < SlideTime;) {
        elapsed = std::min(elapsed + Time::Delta(), SlideTime);
        material->SetFloat(PropertyName, elapsed / SlideTime);
        co_await NextFrame();
    }
    BeginPause();
}

} // namespace VQX
