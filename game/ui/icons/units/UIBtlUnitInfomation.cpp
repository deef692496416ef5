/*
 * Drives a unit's battle panel: its picture, attribute images, HP numbers and gauge, and the
 * switches for its single parts. The main widgets are bound once in `BindParts`, and the methods
 * that use them call `Awake` first; other parts are looked up by path when they are switched.
 * Pictures come from the functions that the owner has set, and the unit's picture can also be
 * loaded from its bundle. `SetHP` chooses between two bars and then moves the gauge.
 */
#include "game/ui/icons/units/UIBtlUnitInfomation.h"

#include "game/data/master/tables/UnitCard.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/gauges/GaugeController.h"
#include "game/ui/toolkit/gauges/ValueController.h"
#include "game/ui/toolkit/images/ImageController.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIBtlUnitInfomation, "VQX.UIBtlUnitInfomation");

namespace {

// The limit itself still counts as normal: 30 of 100 HP keeps the normal bar, 29 of 100 brings the
// dying one.
constexpr float DyingRatio = 0.3f;
constexpr float GaugeSpeed = 0.5f;

std::string PartPath(std::string_view name)
{
    return fmt::format("Asset_btl_ovra/gfx/{}", name);
}

// None hides the widget.
void ShowSprite(Ref<ImageController> widget, Asset<Sprite> sprite)
{
    if (!widget)
        return;
    // The sprite has to be tested before the next line moves it away.
    widget->SetEnable(static_cast<bool>(sprite));
    widget->SetImage(std::move(sprite));
}

} // namespace

void UIBtlUnitInfomation::SetVisible_HP(bool isShown)
{
    Awake();
    if (hpGauge)
        hpGauge->SetVisible(isShown);
    Show(hpValues, isShown);
}

void UIBtlUnitInfomation::SetVisible_AP(bool isShown)
{
    // Two separate objects make up this display, so both are switched together.
    ShowPart("Asset_apIcon", isShown);
    ShowPart("ApBase", isShown);
}

void UIBtlUnitInfomation::SetVisible_CoolDown(bool isShown)
{
    Awake();
    if (coolDownGauge)
        coolDownGauge->SetVisible(isShown);
    ShowPart("coolDownEnd", isShown);
}

void UIBtlUnitInfomation::SetVisible_Balloon(bool isShown)
{
    ShowPart("Asset_Balloon", isShown);
}

void UIBtlUnitInfomation::SetVisible_PositionArrow(bool isShown)
{
    // The arrow is searched from the view itself, not below the path that `PartPath` adds.
    Show(Find("positionArrow"), isShown);
}

void UIBtlUnitInfomation::SetVisible_Reservation(bool isShown)
{
    ShowPart("Asset_Reservation", isShown);
}

void UIBtlUnitInfomation::SetMasterData(const std::shared_ptr<MASTER_DATA_CHARACTER>& /*character*/,
                                        const std::shared_ptr<MASTER_DATA_UNIT_CARD>& card)
{
    // Without a card, the empty ID hides the picture and the attribute images stay as they are.
    SetUnitImage(card ? card->CardMasterID() : "");
    if (card)
        SetAttribute(card->UnitAttributeType());
}

void UIBtlUnitInfomation::SetUnitImage(const std::string& unitMasterId)
{
    Awake();
    if (!picture)
        return;
    // `LoadImage` is not preceded by any other switch, so the picture is enabled here. If the
    // owner's function returns no sprite, `ShowSprite` turns it off again.
    picture->SetEnable(!unitMasterId.empty());
    if (unitMasterId.empty())
        return;
    constexpr auto Icon = UIDefine::EUnitCardImageType::Icon;
    if (unitImageSource)
        ShowSprite(picture, unitImageSource(unitMasterId));
    else
        picture->LoadImage(UIDefine::CreateUnitCardBundleName(Icon, unitMasterId),
                           UIDefine::CreateUnitCardImageID(Icon, unitMasterId));
}

void UIBtlUnitInfomation::SetAttribute(GameDefine::EAttributeType attribute)
{
    Awake();
    // There is no bundle to fall back on here: without a source, the image stays hidden as
    // `BindParts` left it.
    if (attributeSource)
        ShowSprite(attributeMark, attributeSource(attribute));
    if (attributeBaseSource)
        ShowSprite(attributeBase, attributeBaseSource(attribute));
}

void UIBtlUnitInfomation::SetHP(int now, int max, bool isReset)
{
    Awake();
    if (hpValues) {
        hpValues->SetLeftValue(now);
        hpValues->SetRightValue(max);
    }
    // The numbers are written before this point, so they appear even on a panel that lacks the
    // gauge or a bar.
    if (!hpGauge || !normalBar || !dyingBar)
        return;
    // A maximum below 1 gives 0 and avoids the division. The clamp affects the gauge alone: 120 of
    // 100 fills it, while the numbers still read 120 and 100.
    const float ratio = max >= 1 ? std::clamp(static_cast<float>(now) / static_cast<float>(max), 0.0f, 1.0f) : 0;
    const bool isDying = ratio < DyingRatio;
    dyingBar->SetActive(isDying);
    normalBar->SetActive(!isDying);
    // The gauge must be given the visible bar before its ratio is set, or the new ratio would go
    // to the bar used before.
    hpGauge->SetSlider((isDying ? dyingBar : normalBar)->ImageSystem());
    if (isReset)
        hpGauge->SetRatio(ratio);
    else
        hpGauge->SetRatioWithAnim(ratio, GaugeSpeed);
}

void UIBtlUnitInfomation::BindParts()
{
    hpGauge = FindOrAdd<GaugeController>(*this, PartPath("Asset_Gauges"));
    normalBar = FindOrAdd<ImageController>(hpGauge, "Slider_hp");
    dyingBar = FindOrAdd<ImageController>(hpGauge, "Slider_hp_dying");
    hpValues = FindOrAdd<ValueController>(*this, PartPath("ValueObj_hp"));
    coolDownGauge = FindOrAdd<GaugeController>(*this, PartPath("Eff_coolDown"));
    attributeBase = FindOrAdd<ImageController>(*this, PartPath("Image_base/ATTRI_M"));
    attributeMark = FindOrAdd<ImageController>(*this, PartPath("Image_base/ICON_ATTRI_M"));
    picture = FindOrAdd<ImageController>(*this, PartPath("ICN_02_CARD"));
    // These images have no sprite yet, so they stay disabled until one is set.
    for (const Ref<ImageController>& widget : {attributeBase, attributeMark, picture})
        ShowSprite(widget, {});
}

void UIBtlUnitInfomation::ShowPart(std::string_view path, bool isShown)
{
    Show(Find(PartPath(path)), isShown);
}

} // namespace VQX
