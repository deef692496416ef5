/*
 * Fills three kinds of status panel by writing one text per parameter through ForEachValue. The
 * unit panel's SetData overloads differ in where the numbers come from, while the type and combat
 * power go through ShowSummary, and missing input leads to ShowNothing. The other two panels hand
 * a pair of values to each label, the one compared from and then the one compared to.
 */
#include "game/ui/icons/units/UnitStatusPanels.h"

#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/toolkit/UIDefine.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIStatusInfomationUnit, "VQX.UIStatusInfomationUnit");
VQX_COMPONENT(UIStatusInfomationEquipUnit, "VQX.UIStatusInfomationEquipUnit");
VQX_COMPONENT(UIStatusInfomationUnitBasic, "VQX.UIStatusInfomationUnitBasic");

void UIStatusInfomationUnit::SetData(const std::shared_ptr<UserUnitCardData>& card)
{
    if (UserUnitCardData::IsNullOrEmpty(card)) {
        ShowNothing();
        return;
    }
    ShowSummary(card, card->CalcCombatPower());
    ForEachValue([&](Parameter parameter, Ref<TextController> label) {
        WritePlain(label, std::to_string(card->CalcParameter(parameter)));
    });
}

void UIStatusInfomationUnit::SetData(const std::shared_ptr<UserProfileData>& profile)
{
    if (!profile) {
        ShowNothing();
        return;
    }
    // A profile without a card still shows its own power and parameters; only the special type
    // falls back to the dash.
    ShowSummary(profile->UnitCardData(), profile->CalcCombatPower());
    ForEachValue([&](Parameter parameter, Ref<TextController> label) {
        WritePlain(label, std::to_string(profile->CalcUnitParameter(parameter)));
    });
}

void UIStatusInfomationUnit::SetData(const std::shared_ptr<UserPartyUnitData>& slot,
                                     const ParamCalculator::SFormationParamElement& formation,
                                     const std::shared_ptr<UserPartyUnitData>& leader)
{
    // An empty slot and a slot without a card end the same way, so below this check both slot and
    // card can be used.
    const auto card = UserPartyUnitData::IsNullOrEmpty(slot) ? nullptr : slot->readUserUnitCardData;
    if (!card) {
        ShowNothing();
        return;
    }
    ShowSummary(card, slot->CalcCombatPower(formation, leader));
    ForEachValue([&](Parameter parameter, Ref<TextController> label) {
        // A card value of 100 that the formation raises to 130 is passed as 100, then 130.
        label->SetDiffernceParam(card->CalcParameter(parameter), slot->CalcParameter(parameter, formation, leader));
    });
}

void UIStatusInfomationUnit::BindParts()
{
    ParameterPanel::BindParts();
    specialTypeText = FindOrAdd<TextController>(*this, "PRA_QUALITY/Text_Num");
    powerText = FindOrAdd<TextController>(*this, "PRA_POWER/Text_Num");
}

void UIStatusInfomationUnit::ShowSummary(const std::shared_ptr<UserUnitCardData>& card, int combatPower)
{
    // The two labels written below are set only in BindParts, so Awake has to come first.
    Awake();
    const auto master = card ? card->readMasterUnitCard : nullptr;
    Write(specialTypeText, master ? GameManager::GetUnitSpecialTypeName(master->SpecialType()) : Dash);
    Write(powerText, combatPower);
}

void UIStatusInfomationUnit::ShowNothing()
{
    ForEachValue([](Parameter, Ref<TextController> label) { WritePlain(label, Dash); });
    Write(specialTypeText, Dash);
    Write(powerText, Dash);
}

void UIStatusInfomationEquipUnit::SetCompareData(const std::shared_ptr<UserUnitCardData>& /*inEquipperUnitData*/,
                                                 const std::shared_ptr<UserUnitCardData>& inTargetEquipUnitData,
                                                 const std::shared_ptr<UserUnitCardData>& inCompareUnitData)
{
    // What an auxiliary unit gives does not depend on who carries her.
    const auto shareOf = [](const std::shared_ptr<UserUnitCardData>& unit, Parameter parameter) {
        // The unit is passed as her own carrier, which is why the equipper parameter stays
        // unnamed.
        return unit ? unit->CalcEquipUnitParameter(parameter, unit) : 0;
    };
    ForEachValue([&](Parameter parameter, Ref<TextController> label) {
        // The order matters: the compared unit comes first. With 40 from her and 55 from the
        // target the label gets 40 and 55; without a compared unit it gets 0 and 55.
        label->SetDiffernceParam(shareOf(inCompareUnitData, parameter), shareOf(inTargetEquipUnitData, parameter));
    });
}

void UIStatusInfomationUnitBasic::RefreshDisp()
{
    ForEachValue([this](Parameter parameter, Ref<TextController> label) {
        // The empty check comes before the value callbacks, so those are not asked about a
        // parameter that shows a dash.
        if (DelegateCheckEmptyParam && DelegateCheckEmptyParam(parameter)) {
            WritePlain(label, Dash);
            // Set explicitly, so that the dash does not depend on the colour the label had before.
            label->SetTextColor(UIDefine::VIEW_STATUS_FONT_COLOR);
            return;
        }
        const int before = DelegateGetCompParam ? DelegateGetCompParam(parameter) : 0;
        const int after = DelegateGetNowParam ? DelegateGetNowParam(parameter) : 0;
        label->SetDiffernceParam(before, after);
    });
}

} // namespace VQX
