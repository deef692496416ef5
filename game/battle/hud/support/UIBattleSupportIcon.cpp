/*
 * Drives the look of a single card in the support hand: its pictures and cost, its slide between
 * places, and the plate, highlight and shadow that show its state. SetData assigns a card and
 * shows the icon, or hides it when given none. The state flags and reservation numbers are public
 * fields written from outside; they reach the screen when UpdateState runs. Movement is separate:
 * SetPosMove compares the wanted place with the one last set and plays an animator state forwards
 * or backwards.
 */
#include "game/battle/hud/support/UIBattleSupportIcon.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/battle/handover/BtlPartyDesc.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/hud/widgets/UIBattleSelectCursor3.h"
#include "game/battle/units/BattleSupport.h"
#include "game/core/util/FindOrAdd.h"
#include "game/data/master/tables/Skill.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/images/UINumberTexture.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>

namespace VQX::Battle {

VQX_COMPONENT(UIBattleSupportIcon, "VQX.Battle.UI.UIBattleSupportIcon");

const int UIBattleSupportIcon::BTL_SUPPORT_MOVE1 = Animator::StringToHash("BTL_SUPPORT_MOVE1");
const int UIBattleSupportIcon::BTL_SUPPORT_MOVEIN = Animator::StringToHash("BTL_SUPPORT_MOVEIN");
const int UIBattleSupportIcon::BTL_SUPPORT_MOVEOUT = Animator::StringToHash("BTL_SUPPORT_MOVEOUT");

namespace {

constexpr const char* SpeedParameter = "Speed";
// With a skipped move the state starts at its finishing end and runs at this speed, so no slide is
// seen.
constexpr float SkipSpeed = 256;
constexpr int LeverageLevels = 5;
constexpr int NoRarityImage = 1;
constexpr int ReducedCostColor = 1;

// Places run from 1 to 4 and the table from 0 to 3. Anything outside is clamped, so 0 gives MOVE1
// and 5 gives MOVE4. The hashes are computed once, on the first call.
int MoveStateOf(int index)
{
    static const int states[] = {
        Animator::StringToHash("BTL_SUPPORT_MOVE1"),
        Animator::StringToHash("BTL_SUPPORT_MOVE2"),
        Animator::StringToHash("BTL_SUPPORT_MOVE3"),
        Animator::StringToHash("BTL_SUPPORT_MOVE4"),
    };
    return states[std::clamp(index, 1, 4) - 1];
}

// Looks at skills 0 and 1; a slot without a skill is passed over.
bool HasLeverageSkill(const BattleSupport& card)
{
    for (int no = 0; no < 2; ++no) {
        if (const std::shared_ptr<MASTER_DATA_SKILL> skill = card.Data().skill(no); skill && skill->IsLeverage())
            return true;
    }
    return false;
}

} // namespace

void UIBattleSupportIcon::OnCreate()
{
    Init();
}

void UIBattleSupportIcon::Init()
{
    // SetData calls Init too, so an icon can be given a card before OnCreate has run. The flag
    // keeps a later OnCreate from hiding that icon again, as the setup ends with the object
    // switched off.
    if (std::exchange(isInit, true))
        return;
    topGO = GetGameObject();
    topAnimator = topGO->GetOrAddComponent<Animator>();
    topAnimator->SetEnabled(true);
    btnCtrl = topGO->GetOrAddComponent<ButtonController>();
    btnCtrl->SetEnable(true);
    btnCtrl->SetBlockButtonAnim(true);
    canvasGroup = topGO->GetComponent<CanvasGroup>();
    blinkGO = topGO->Find("gfx/anim_blink");
    blinkImage = FindOrAdd<ImageAssetController>(*topGO, "gfx/anim_blink/Image_Blink");
    base_Image = FindOrAdd<ImageAssetController>(*topGO, "gfx/Asset_supportIcon/Image_base");
    charIcon_Image = FindOrAdd<ImageAssetController>(*topGO, "gfx/Asset_supportIcon/Mask/ICN_02_SUP");
    frame_Image = FindOrAdd<ImageAssetController>(*topGO, "gfx/Asset_supportIcon/Image_frame");
    numTexCost = FindOrAdd<TextController>(*topGO, "gfx/Asset_cost/Text_cost", Part::Optional);
    plusCostGO = topGO->Find("gfx/Asset_cost/Image_Plus");
    costEffectGO = topGO->Find("gfx/anim_Cost_Effect");
    skillIcon = FindOrAdd<ImageAssetController>(*topGO, "gfx/Asset_skillIcon/Image_skill");
    numTexForce = FindOrAdd<UINumberTexture>(*topGO, "gfx/Asset_skillIcon/Contents");
    shadowGO = topGO->Find("gfx/Shadow");
    if (const Ref<GameObject> plates = topGO->Find("gfx/Asset_status")) {
        for (int plate = 0; plate < 2; ++plate) {
            status.plates[plate] = plates->Find(plate == 0 ? "Image_base1" : "Image_base2");
            status.texts[plate] = FindOrAdd<TextController>(status.plates[plate], "Text");
            if (status.plates[plate])
                status.plates[plate]->SetActive(false);
        }
    }
    selCursor = FindOrAdd<UIBattleSelectCursor3>(*topGO, "gfx/Asset_TargetCursor");
    if (selCursor) {
        selCursor->Init();
        selCursor->SetActive(false);
    }
    leverageGO = topGO->Find("gfx/Asset_Support_Effect");
    leverageImage = FindOrAdd<ImageAssetController>(leverageGO, "Image_Text (1)");
    if (blinkGO)
        blinkGO->SetActive(false);
    if (leverageGO)
        leverageGO->SetActive(false);
    if (costEffectGO)
        costEffectGO->SetActive(false);
    if (numTexForce)
        numTexForce->SetZeroPadding(true);
    posIndex = NotPlaced;
    // Without a new number ctrlNo keeps its default of 0.
    if (const std::optional<int> number = HudLinks::NewCtrlNo())
        ctrlNo = *number;
    topGO->SetActive(false);
}

void UIBattleSupportIcon::SetData(Ref<BattleSupport> data)
{
    Init();
    assignedSupport = data;
    if (data) {
        const int rarity = data->Data().Rarity();
        // A rarity below 1 skips the GameManager lookups and uses the same fixed image number for
        // frame and base.
        if (rarity < 1) {
            frame_Image->SetImage(NoRarityImage);
            base_Image->SetImage(NoRarityImage);
        } else {
            frame_Image->SetImage(GameManager::GetSupportIconFrameImage(rarity));
            base_Image->SetImage(GameManager::GetSupportIconBaseImage(rarity));
        }
        const std::string picture = data->CardPictureMasterID();
        // The picture is switched off when the card has none, so that an icon used before does not
        // keep showing the earlier card's picture.
        charIcon_Image->SetActive(!picture.empty());
        if (!picture.empty())
            charIcon_Image->SetImage(
                HudLinks::Image(UIDefine::CreateSupportCardImageID(UIDefine::ESupportCardImageType::Icon, picture)));
        // Colour 0 puts back the normal cost colour in case the icon last showed a reduced cost,
        // which also ends the cost effect.
        SetCost(data->GetUseGauge(), 0);
        if (plusCostGO)
            plusCostGO->SetActive(HasLeverageSkill(*data));
        skillIcon->SetImage(HudLinks::Image(data->SkillIconMasterID()));
        const std::shared_ptr<MASTER_DATA_SKILL> skill = data->SkillData();
        // The number is shown only for a skill whose main effect displays one. Otherwise it is
        // hidden, and the old value stays unseen.
        const bool isForceShown = skill && MASTER_DATA_SKILL::IsDispForceNum(skill->EffMain());
        if (numTexForce) {
            numTexForce->SetActive(isForceShown);
            if (isForceShown)
                numTexForce->SetNum(data->SkillForceValue());
        }
    }
    topGO->SetActive(static_cast<bool>(data));
}

void UIBattleSupportIcon::PlayMove(int state, float normalizedTime, float speed)
{
    topAnimator->SetFloat(SpeedParameter, speed);
    topAnimator->Play(state, MoveLayer, normalizedTime);
}

// Needs Init to have run, for the animator. Each state leads into the place of its number, so a
// step back replays the state of the place after the target from its end. From 0 to 1 plays MOVE1
// forwards, with MOVEIN on the second layer; from 3 to 2 plays MOVE3 from time 1 at speed -1; from
// 1 to 0 plays MOVE1 backwards.
int UIBattleSupportIcon::SetPosMove(int idx, bool isSkip)
{
    if (idx == posIndex)
        return 0;
    const bool isForward = idx > posIndex;
    if (isForward) {
        PlayMove(MoveStateOf(idx), isSkip ? 1.0f : 0.0f, isSkip ? SkipSpeed : 1.0f);
        if (idx == 1)
            topAnimator->Play(BTL_SUPPORT_MOVEIN, EnterExitLayer, 0);
    } else {
        // Back along the state of the place it leaves towards, played backwards.
        PlayMove(MoveStateOf(idx + 1), isSkip ? 0.0f : 1.0f, isSkip ? -SkipSpeed : -1.0f);
    }
    posIndex = idx;
    return isForward ? 1 : -1;
}

// Only the stored place is reset and no move is played, so the next SetPosMove to 1 counts as a
// fresh entry and plays MOVEIN again. The numbers are cleared before UpdateState, which reads
// dispReservedNo to decide on the plate.
void UIBattleSupportIcon::ResetState()
{
    posIndex = NotPlaced;
    reservedNo = -1;
    dispReservedNo = -1;
    reservedTarget = nullptr;
    UpdateState();
}

bool UIBattleSupportIcon::IsHighlighted() const
{
    return !isLackSp;
}

// Colour 0 when the card's skill condition is met, 1 when it is not.
int UIBattleSupportIcon::HighlightColorIndex() const
{
    return isSklUseCond ? 0 : 1;
}

// Being selected wins over being reserved, so a reserved card that is selected shows the select
// text. The number 0 already counts as reserved; only negative values mean none.
std::string UIBattleSupportIcon::PlateText() const
{
    if (isSelect)
        return HudLinks::Text("BATTLE_SUPPORTSTATE_SELECT");
    if (dispReservedNo >= 0)
        return Format(HudLinks::Text("BATTLE_SUPPORTSTATE_RESERVED"), dispReservedNo);
    return "";
}

void UIBattleSupportIcon::UpdateState()
{
    // Same condition as in PlateText, so the plate is never shown with the empty text returned
    // there. The two have to change together.
    const bool isPlateShown = isSelect || dispReservedNo >= 0;
    if (status.plates[0]) {
        status.plates[0]->SetActive(isPlateShown);
        if (isPlateShown && status.texts[0])
            status.texts[0]->SetText(PlateText());
    }
    if (status.plates[1])
        status.plates[1]->SetActive(false);
    if (blinkGO)
        blinkGO->SetActive(IsHighlighted());
    // The colour is written only while the highlight is on; it is set afresh by the UpdateState
    // that turns it on again.
    if (blinkImage && IsHighlighted())
        blinkImage->SetImageColor(HighlightColorIndex(), true);
    if (shadowGO)
        shadowGO->SetActive(isSealed);
}

int UIBattleSupportIcon::CostColorIndex() const
{
    return numTexCost ? numTexCost->UseTextColorIndex() : 0;
}

// The text is rewritten on every call, but colour and effect change only when the colour index
// differs. Going from colour 0 to 1 starts the effect; a further call with colour 1 and another
// cost changes the number and leaves the effect alone. Without a cost text nothing happens, and
// shownCost keeps its old value.
void UIBattleSupportIcon::SetCost(int cost, int col_index)
{
    if (!numTexCost)
        return;
    shownCost = cost;
    numTexCost->SetText(std::to_string(cost));
    if (col_index == numTexCost->UseTextColorIndex())
        return;
    numTexCost->SetTextColor(col_index, true);
    if (costEffectGO)
        costEffectGO->SetActive(col_index == ReducedCostColor);
}

// Level 0 hides the effect, and levels 1 to 5 use images 0 to 4. A value of 7 is clamped to 5 and
// shows image 4; a negative one counts as 0.
void UIBattleSupportIcon::SetLeverageAlpha(int inValue)
{
    leverageLevel = std::clamp(inValue, 0, LeverageLevels);
    if (leverageGO)
        leverageGO->SetActive(leverageLevel > 0);
    if (leverageImage && leverageLevel > 0)
        leverageImage->SetImage(leverageLevel - 1);
}

} // namespace VQX::Battle
