/*
 * Switches the image filters on a camera's object to suit the battle quality. Awake lists the
 * filters with their initial state, has UpdateFilterFromConfig give them modes, and applies these.
 * UpdateFilterFromConfig only records modes, so a later change of quality needs ApplyFilters after
 * it. ApplyFilters wakes the component itself if that has not happened yet.
 */
#include "game/ui/scenes/OstrelFilterConfig.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/filters/Antialiasing.h"
#include "engine/graphics/filters/Bloom.h"
#include "engine/graphics/filters/ColorCorrectionCurves.h"
#include "engine/graphics/filters/ContrastEnhance.h"
#include "engine/graphics/filters/GradientFog.h"
#include "engine/graphics/filters/Tonemapping.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/save/Config.h"
#include "game/ui/scenes/NotClearCamera.h"

namespace VQX {
namespace {

using EMode = OstrelFilterConfig::EMode;

} // namespace

VQX_COMPONENT(OstrelFilterConfig, "VQX.OstrelFilterConfig");

// The filter must not be null, since it is dereferenced for its type. A type_index has no default
// value, so it starts as Component and then takes the filter's dynamic type.
OstrelFilterConfig::CameraFilterInfo::CameraFilterInfo(Ref<Component> filter, bool isEnabled)
    : isInitialEnabled(isEnabled), behaviour(std::move(filter)), filterType(typeid(Component))
{
    const Component& target = *behaviour;
    filterType = typeid(target);
}

bool OstrelFilterConfig::CameraFilterInfo::Apply(const Ref<Camera>& inCamera) const
{
    if (!inCamera)
        return false;
    if (!behaviour)
        return true;
    behaviour->SetEnabled(IsEnabled());
    const Ref<ImageEffect> effect = behaviour.As<ImageEffect>();
    // Only a filter that is now on is checked. If its resources fail, it is switched off again,
    // whatever its mode asks for.
    if (behaviour->IsEnabled() && effect && !effect->CheckResources()) {
        behaviour->SetEnabled(false);
        return false;
    }
    return true;
}

void OstrelFilterConfig::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, AAQuality);
}

void OstrelFilterConfig::OnStart()
{
    Awake();
}

void OstrelFilterConfig::Awake()
{
    if (isAwake)
        return;
    // Set before the work, because ApplyFilters calls Awake again and would otherwise recurse
    // without end.
    isAwake = true;
    targetCamera = GetComponent<Camera>();
    _initFilterList();
    UpdateFilterFromConfig();
    ApplyFilters();
}

void OstrelFilterConfig::_initFilterList()
{
    filterInfos.clear();
    for (const Ref<Component>& component : GetGameObject()->GetComponents<Component>()) {
        // The camera and the object's own transform are no filters either.
        if (!component || component.As<OstrelFilterConfig>() || component.As<NotClearCamera>() ||
            component.As<Camera>() || component.As<Transform>())
            continue;
        // The initial state must be read before any filter is switched, because Def goes back to
        // it. Listing again after ApplyFilters would record switched states as initial ones.
        filterInfos.emplace_back(component, component->IsEnabled());
    }
}

void OstrelFilterConfig::SetMode(std::type_index inType, EMode inMode)
{
    for (CameraFilterInfo& info : filterInfos) {
        // Matches the exact type, so a derived filter needs its own call. A type that the camera
        // lacks changes nothing.
        if (info.filterType == inType)
            info.SetMode(inMode);
    }
}

void OstrelFilterConfig::UpdateFilterFromConfig()
{
    const EBattleQuality quality = GameManager::ConfigData().BattleQuality();
    // Def leaves a filter as its scene set it, so these levels never turn on one that was off at
    // the start.
    if (quality == EBattleQuality::Middle || quality == EBattleQuality::High) {
        SetMode<Bloom>(EMode::Def);
        SetMode<BloomOptimized>(EMode::Def);
        SetMode<Antialiasing>(EMode::Def);
        SetMode<GradientFog>(EMode::Def);
        SetMode<ContrastEnhance>(EMode::Def);
    } else if (quality == EBattleQuality::Low) {
        SetMode<Bloom>(EMode::Off);
        // On ignores the initial state: at low quality this bloom runs in place of the other even
        // if the scene had it off.
        SetMode<BloomOptimized>(EMode::On);
        SetMode<Antialiasing>(AAQuality == EAntialiasingQuality::High ? EMode::Def : EMode::Off);
        SetMode<GradientFog>(EMode::Def);
        SetMode<ContrastEnhance>(EMode::Off);
    }
    SetMode<Tonemapping>(EMode::Def);
    SetMode<ColorCorrectionCurves>(EMode::Def);
}

void OstrelFilterConfig::ApplyFilters()
{
    Awake();
    if (!targetCamera)
        return;
    for (const CameraFilterInfo& info : filterInfos)
        info.Apply(targetCamera);
    const auto antialiasing =
        std::ranges::find(filterInfos, std::type_index(typeid(Antialiasing)), &CameraFilterInfo::filterType);
    // Asks for the wanted state from the mode, not for whether the device could run the filter.
    if (antialiasing == filterInfos.end() || !antialiasing->IsEnabled())
        return;
    if (const Ref<Antialiasing> filter = antialiasing->behaviour.As<Antialiasing>()) {
        const EBattleQuality quality = GameManager::ConfigData().BattleQuality();
        const bool isHigher = quality == EBattleQuality::Middle || quality == EBattleQuality::High;
        filter->SetMode(isHigher ? Antialiasing::Mode::FastPresetB : Antialiasing::Mode::SuperSample);
    }
}

} // namespace VQX
