/*
 * Runs the window that shows a single support card: it is found in its scene, set up hidden, then
 * filled and shown whenever a card is opened. Create attaches the component to the window object,
 * Init looks up the parts, and Open fills them from the card's user record before switching the
 * window on. The window and its black layer are switched together, and both the close button and
 * an Open without a card end in Close.
 */
#include "game/battle/hud/support/UIBattleSupportDetail.h"

#include "engine/canvas/Canvas.h"
#include "game/battle/handover/BtlPartyDesc.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/hud/support/UIBattleSupportIcon.h"
#include "game/battle/hud/widgets/UISimpleBlack.h"
#include "game/battle/units/BattleSupport.h"
#include "game/core/util/FindOrAdd.h"
#include "game/core/util/SceneUtil.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/skills/UISkillInfomationSimple2.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Battle {

VQX_COMPONENT(UIBattleSupportDetail, "VQX.Battle.UI.UIBattleSupportDetail");

namespace {
// The canvas is looked up by this exact text, so the spelling has to match the object in the
// scene.
constexpr const char* CanvasName = "Canvas_Battle_Win_SupportDatail";
constexpr const char* WindowPath = "panel/anchor_main/anim_main";
} // namespace

// Inactive objects are included in the search, so a canvas that starts switched off is still
// found. Its sort order is set before the window is looked up, and so even when the result is
// none.
Ref<UIBattleSupportDetail> UIBattleSupportDetail::Create(Ref<Scene> scene)
{
    const Ref<GameObject> canvasObject = Util::FindDeepInScene(scene, CanvasName, Inactive::Include);
    if (!canvasObject)
        return nullptr;
    if (const Ref<Canvas> canvas = canvasObject->GetComponent<Canvas>())
        BattleUICtrl::SetCanvasOrder(canvas, RENDER_SORT_ORDER_BTL_UPPER_PRO);
    const Ref<GameObject> window = canvasObject->Find(WindowPath);
    return window ? window->GetOrAddComponent<UIBattleSupportDetail>() : nullptr;
}

void UIBattleSupportDetail::OnCreate()
{
    Init();
}

void UIBattleSupportDetail::Init()
{
    // The flag is raised before the work, so the parts are set up once, whichever of OnCreate and
    // Open comes first. Without it an OnCreate running after Open would hide the window again,
    // because the setup ends by switching it off.
    if (std::exchange(isInit, true))
        return;
    topGO = GetGameObject();
    // Two levels up from the window: with the path panel/anchor_main/anim_main this is panel,
    // which makes the black layer panel/anchor_black/anim_black.
    const Ref<GameObject> grandparent = topGO->Parent() ? topGO->Parent()->Parent() : nullptr;
    black = grandparent ? FindOrAdd<UISimpleBlack>(*grandparent, "anchor_black/anim_black") : nullptr;
    if (black)
        black->Init();
    buttonClose = FindOrAdd<ButtonController>(*topGO, "Image_base/Button_Close");
    if (buttonClose) {
        buttonClose->SetEnable(true);
        buttonClose->SetPushCallback(Bind(this, &UIBattleSupportDetail::OnPushClose));
    }
    name_Asset.Init(topGO->Find("Group_Support/Asset_Name"));
    sup_Icon = FindOrAdd<UISupIcon2>(*topGO, "Group_Support/Asset_supportIcon2");
    groupSkillData = FindOrAdd<UISkillInfomationSimple2>(*topGO, "Group_Skill_Data_Ohgi");
    for (const char* path : {"Button_Use", "Button_Stop"}) {
        if (const Ref<GameObject> button = topGO->Find(path))
            button->SetActive(false);
    }
    // Comes after the lookup of the black layer, so that the layer is switched off along with the
    // window.
    SetActive(false);
    // An empty text leaves the title as the scene has it.
    const std::string title = HudLinks::Text("BATTLE_SUPPORTDETAIL_TITLE");
    if (const Ref<TextController> titleText =
            FindOrAdd<TextController>(*topGO, "Image_base/Text_Title", Part::Optional);
        titleText && !title.empty())
        titleText->SetText(title);
}

// Needs Init to have run, since topGO is set there; the black layer may be absent.
void UIBattleSupportDetail::SetActive(bool isOn)
{
    topGO->SetActive(isOn);
    if (black)
        black->SetActive(isOn);
}

void UIBattleSupportDetail::SetData(const UIBattleSupportIcon& icon)
{
    const Ref<BattleSupport> card = icon.AssignedSupport();
    const std::shared_ptr<UserSupportCardData> record = card ? card->Data().GetUserSupportCardData() : nullptr;
    if (!record)
        return;
    name_Asset.SetNameText(record->CharaName_FromMaster());
    name_Asset.SetSchoolText(GameManager::GetAffiliationName(record->Affiliation_FromMaster()));
    if (groupSkillData) {
        groupSkillData->SetTitle(GameDefine::ESkillType::Support);
        groupSkillData->SetDataSupport(record, 0);
    }
    if (sup_Icon)
        sup_Icon->SetData(record);
}

void UIBattleSupportDetail::Open(Ref<UIBattleSupportIcon> data)
{
    Init();
    // None takes the whole close path, so the close sound plays even if the window was already
    // hidden.
    if (!data) {
        Close();
        return;
    }
    SetData(*data);
    SetActive(true);
    SoundManager::PlaySECmnUI(SoundDefine::ESECommonUI::OpenWindow);
}

void UIBattleSupportDetail::Close()
{
    SetActive(false);
    SoundManager::PlaySECmnUI(SoundDefine::ESECommonUI::CloseWindow);
}

void UIBattleSupportDetail::OnPushClose(const std::string& /*inText*/, const std::string& /*inLabel*/)
{
    Close();
}

} // namespace VQX::Battle
