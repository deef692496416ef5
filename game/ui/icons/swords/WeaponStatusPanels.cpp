/*
 * Shows what a sword adds to each parameter, either as plain values or as the change between two
 * swords. The `SetData` overloads walk the rows with `ForEachValue` and differ in what they write
 * to each label. `UIStatusInfomationWeaponInLimitBreak` clones its rows from a pattern when it
 * binds, and picks between the two displays in `SetDataLvup`.
 */
#include "game/ui/icons/swords/WeaponStatusPanels.h"

#include "game/data/master/tables/Weapon.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/toolkit/UIDefine.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIStatusInfomationWeapon, "VQX.UIStatusInfomationWeapon");
VQX_COMPONENT(UIStatusInfomationWeaponInLimitBreak, "VQX.UIStatusInfomationWeaponInLimitBreak");

namespace {

// A missing sword counts as 0, so a target worth 120 compared with none shows a change from 0 to
// 120.
int ValueOf(const std::shared_ptr<UserWeaponData>& sword, GameDefine::EUnitParameterType parameter)
{
    return sword ? sword->CalcParameter(parameter) : 0;
}

void WriteValue(Ref<TextController> label, int value)
{
    // The test is for 0 and not for positive values, so a negative value would still be written as
    // a number.
    WritePlain(label, value != 0 ? std::to_string(value) : Dash);
    label->SetTextColorRGB(UIDefine::VIEW_STATUS_FONT_COLOR);
}

} // namespace

void UIStatusInfomationWeapon::SetData(const std::shared_ptr<UserWeaponData>& sword)
{
    ForEachValue([&](Parameter parameter, Ref<TextController> label) { WriteValue(label, ValueOf(sword, parameter)); });
}

void UIStatusInfomationWeapon::SetData(const std::shared_ptr<MASTER_DATA_WEAPON>& master)
{
    ForEachValue([&](Parameter parameter, Ref<TextController> label) {
        WriteValue(label, master ? master->CalcParameter(parameter, 1) : 0);
    });
}

void UIStatusInfomationWeapon::SetData(const std::shared_ptr<UserWeaponData>& target,
                                       const std::shared_ptr<UserWeaponData>& compared)
{
    ForEachValue([&](Parameter parameter, Ref<TextController> label) {
        // The old value goes first and the new one second; swapping them would show a gain as a
        // loss.
        label->SetDiffernceParam(ValueOf(compared, parameter), ValueOf(target, parameter));
    });
}

void UIStatusInfomationWeapon::SetDataLvup(const std::shared_ptr<UserWeaponData>& target,
                                           const std::shared_ptr<UserWeaponData>& compared)
{
    SetData(target, compared);
}

void UIStatusInfomationWeaponInLimitBreak::SetDataLvup(const std::shared_ptr<UserWeaponData>& target,
                                                       const std::shared_ptr<UserWeaponData>& compared)
{
    // The plain values are written first and stay when both swords have the same level. Levels 40
    // and 41, or a missing sword, lead on to the comparison, which writes over the same labels.
    SetData(target);
    if (!target || !compared || target->Level() != compared->Level())
        SetData(target, compared);
}

void UIStatusInfomationWeaponInLimitBreak::BindParts()
{
    const Ref<GameObject> pattern = FindHidden(*this, "PRA");
    if (!pattern)
        return;
    pattern->SetName("moto");
    // One index picks the row's name, its value label, its image and its caption. `OBJ_NAMES` must
    // therefore keep the order of the values and of the listed images.
    for (int index = 0; index < ParameterCount; ++index) {
        const Ref<GameObject> row = pattern->Clone(GetGameObject());
        row->SetName(OBJ_NAMES[index]);
        // Only the copies are switched on here; the pattern serves for cloning and gets no value.
        row->SetActive(true);
        valueTexts[index] = FindOrAdd<TextController>(row, "Text_Num");
        ShowListedImage(FindOrAdd<ImageAssetController>(row, "ICN_04_PRM"), index);

        const auto label = FindOrAdd<TextController>(row, "Text_label");
        // The row's name is also the end of the text key, so renaming a row in `OBJ_NAMES` changes
        // which caption is looked up.
        Write(label, GameManager::GetResidentText(fmt::format("CMN_UNIT_PARAM_TYPE_{}", OBJ_NAMES[index])));
        ExtTextController::SetTextColorRGB_Safe(label, UIDefine::VIEW_STATUS_FONT_COLOR);
    }
}

} // namespace VQX
