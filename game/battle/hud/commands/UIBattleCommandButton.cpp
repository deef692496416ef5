/*
 * Builds the pieces of the command panel: the buttons, their status line, the "cannot use" cover
 * and the selection cursor. InitBase finds a button's parts, and until it has run the button's
 * other calls quietly do nothing. The chain button adds a partner's card and friend mark on top of
 * that. The cover and the cursor set themselves up in OnCreate and start hidden.
 */
#include "game/battle/hud/commands/UIBattleCommandButton.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/units/BattleUnit.h"
#include "game/resources/ResourceImage.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <array>

namespace VQX::Battle {
namespace {

// Indexed by ENotUseType: DisableOhgi is 0, NoTarget 1 and DisableChain 2. A new reason needs its
// text at the matching place.
constexpr std::array<const char*, 3> NotUseTextIds = {"BATTLE_CMDSTAT_NOHGI", "BATTLE_CMDSTAT_NTARGET",
                                                      "BATTLE_CMDSTAT_NCHAIN"};

std::string NotUseText(UIBattleCommandButton::ENotUseType type)
{
    using Type = UIBattleCommandButton::ENotUseType;
    // Select is 3, past the end of the table, so it has to be answered before the range check,
    // which would give it an empty line.
    if (type == Type::Select)
        return UIBattleCommandButton::SelectText;
    const int index = static_cast<int>(type);
    // Invalid is -1 and ends here; its empty line is what makes SetNotUseType hide the text.
    if (index < 0 || index >= static_cast<int>(NotUseTextIds.size()))
        return {};
    return HudLinks::Text(NotUseTextIds[index]);
}

} // namespace

VQX_COMPONENT(UIBattleCommandButton, "VQX.Battle.UIBattleCommandButton");
VQX_COMPONENT(UIBattleCommandButton_Attack, "VQX.Battle.UIBattleCommandButton_Attack");
VQX_COMPONENT(UIBattleCommandButton_Ohgi, "VQX.Battle.UIBattleCommandButton_Ohgi");
VQX_COMPONENT(UIBattleCommandButton_Chain, "VQX.Battle.UIBattleCommandButton_Chain");
VQX_COMPONENT(UIBattleCommandButton_NotUse, "VQX.Battle.UIBattleCommandButton_NotUse");
VQX_COMPONENT(UIBattleCommandButton_SelectCursor, "VQX.Battle.UIBattleCommandButton_SelectCursor");

void UIBattleCommandButton_NotUse::OnCreate()
{
    top = GetGameObject();
    animator = GetComponent<Animator>();
    // Comes after the animator lookup, so the first hide switches the animator off as well.
    SetDisp(false);
}

void UIBattleCommandButton_NotUse::SetDisp(bool isOn)
{
    top->SetActive(isOn);
    if (animator)
        animator->SetEnabled(isOn);
}

void UIBattleCommandButton_SelectCursor::OnCreate()
{
    top = GetGameObject();
    if (const Ref<GameObject> animated = Find("anim_selectCursor"))
        animator = animated->GetComponent<Animator>();
    SetActive(false);
}

void UIBattleCommandButton_SelectCursor::SetActive(bool isOn)
{
    top->SetActive(isOn);
    if (animator)
        animator->SetEnabled(isOn);
    // IsShown answers from this flag, so the cursor has to be shown and hidden through this method
    // for the answer to hold.
    isShown = isOn;
}

void UIBattleCommandButton::InitBase()
{
    // Only the first call looks up the parts and enables the button. A repeated Init of a chain
    // button still runs its own lookups and clears the partner.
    if (isBaseInitialized)
        return;
    isBaseInitialized = true;
    top = GetGameObject();
    button = GetComponent<ButtonController>();
    if (button) {
        button->SetEnable(true);
        button->SetActive(true);
    }
    textGroup = Find("gfx/Asset_Command_Text");
    text = Find<TextController>("gfx/Asset_Command_Text/Text_status");
}

void UIBattleCommandButton::Init()
{
    InitBase();
}

void UIBattleCommandButton::SetActive(bool isOn)
{
    if (top)
        top->SetActive(isOn);
}

bool UIBattleCommandButton::IsActive() const
{
    return top && top->IsActiveSelf();
}

void UIBattleCommandButton::SetNotUseType(ENotUseType type)
{
    if (!textGroup || !text)
        return;
    const std::string line = NotUseText(type);
    text->SetText(line);
    // The whole group goes with the line, so a usable button shows no empty text box.
    textGroup->SetActive(!line.empty());
}

void UIBattleCommandButton_Chain::Init()
{
    InitBase();
    icon = Find<ImageAssetController>("gfx/ICN_02_CARD");
    friendMark = Find("gfx/Image_friend");
    ClearChainUnit();
}

void UIBattleCommandButton_Chain::ClearChainUnit()
{
    if (friendMark)
        friendMark->SetActive(false);
    if (icon)
        icon->UnLoadImage();
}

void UIBattleCommandButton_Chain::SetChainUnit(const Ref<BattleUnit>& unit, const GetImage& images)
{
    if (!unit) {
        ClearChainUnit();
        return;
    }
    // Set before the picture is looked up, so the mark is right even when there is no icon or no
    // lookup function.
    if (friendMark)
        friendMark->SetActive(unit->Data().is_friend != 0);
    if (!icon || !images)
        return;
    const std::string image =
        UIDefine::CreateUnitCardImageID(UIDefine::EUnitCardImageType::Icon, unit->CardPictureMasterID());
    if (const auto picture = images(image))
        icon->SetImage(picture);
}

} // namespace VQX::Battle
