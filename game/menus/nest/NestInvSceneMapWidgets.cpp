/*
 * Shows the map's state through triggers, pictures and active flags on child objects that each
 * widget looks up by name when it is built. A panel first gets its place, then its look from the
 * panel record; later changes play a motion and settle through the same SetState that sets a look
 * directly. The figure keeps a shared hold on the panel it stands on and moves between that
 * panel's attach point and its own first parent. Which look, star picture or digits to show is
 * worked out in NestInvMapFigures, so the widgets only apply the answer. Child animators and
 * pictures may be missing, and a part without one is skipped, whereas each widget's top object
 * must exist.
 */
#include "game/menus/nest/NestInvSceneMapWidgets.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/records/nest/NestInvMapData.h"
#include "game/menus/nest/NestInvDefine.h"
#include "game/menus/nest/NestInvSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"

#include <optional>

namespace VQX::NestInvSceneMapParts {
namespace {

// The panel's resting looks, its changes and its markers' states.
const int PanelOutStay = Animator::StringToHash("NOR_MAP_PANEL_OUT_STAY");
const int PanelNormalStay = Animator::StringToHash("NOR_MAP_PANEL_NORMAL_STAY");
const int PanelLvStay = Animator::StringToHash("NOR_MAP_PANEL_LV_STAY");
// The four motions that TransitionOf picks from. One hash serves both as the trigger to set and as
// the state to wait for, so trigger and state must bear the same name in the animator.
const int PanelLvIn = Animator::StringToHash("NOR_MAP_PANEL_LV_IN");
const int PanelOut = Animator::StringToHash("NOR_MAP_PANEL_OUT");
const int PanelNormalIn = Animator::StringToHash("NOR_MAP_PANEL_NORMAL_IN");
const int PanelLvOut = Animator::StringToHash("NOR_MAP_PANEL_LV_OUT");
const int BoxStay = Animator::StringToHash("NOR_MAP_BOX_STAY");
const int FirstaidStay = Animator::StringToHash("NOR_MAP_FIRSTAID_STAY");
const int BossLockStay = Animator::StringToHash("NOR_MAP_BOSS_LOCK_STAY");
const int BossUnlockStay = Animator::StringToHash("NOR_MAP_BOSS_UNLOCK_STAY");

// The screen effects' states and their objects, by kind.
constexpr std::array<const char*, 4> EffectObjectNames = {"anim_Start", "anim_Heal", "anim_Battle", "anim_Unlock"};
// Indexed by EUIScreenAnimType, in step with EffectObjectNames: Heal is 1 and gives "anim_Heal"
// and NOR_EFF_HEAL. A new or moved kind has to change in the enum and in both tables.
const std::array<int, 4> EffectStates = {
    Animator::StringToHash("NOR_EFF_START"), Animator::StringToHash("NOR_EFF_HEAL"),
    Animator::StringToHash("NOR_EFF_BATTLE"), Animator::StringToHash("NOR_EFF_UNLOCK")};

// Enables the animator component but hides its object, so a marker stays out of sight until
// ShowMarker activates it. A missing child comes back as an empty reference, which ShowMarker
// skips.
Ref<Animator> BindMarker(const Ref<GameObject>& top, const char* name)
{
    const Ref<Animator> marker = top->Find<Animator>(name);
    if (marker) {
        marker->SetEnabled(true);
        marker->GetGameObject()->SetActive(false);
    }
    return marker;
}

void ShowMarker(const Ref<Animator>& marker, bool isShown, int state)
{
    if (!marker)
        return;
    // The object is activated before its trigger is set, so the trigger goes to an active marker.
    // A marker being hidden gets no trigger, and its state argument is then ignored.
    marker->GetGameObject()->SetActive(isShown);
    if (isShown)
        marker->SetTrigger(state);
}

// Only four changes have a motion, such as Normal to Search with PanelLvIn. Leaving Empty has
// none, and the caller then goes straight to the resting look.
std::optional<int> TransitionOf(EUIPanelState from, EUIPanelState to)
{
    if (from == EUIPanelState::Normal && to == EUIPanelState::Search)
        return PanelLvIn;
    if (from == EUIPanelState::Normal && to == EUIPanelState::Empty)
        return PanelOut;
    if (from == EUIPanelState::Search && to == EUIPanelState::Normal)
        return PanelNormalIn;
    if (from == EUIPanelState::Search && to == EUIPanelState::Empty)
        return PanelLvOut;
    return std::nullopt;
}

// The arguments are taken by value because the task outlives the call: its own copies last through
// the wait. Without an animator it ends at once, so the caller still reaches its final SetState.
Task PlayPanelAnim(Ref<Animator> inAnimator, int inAnimHash)
{
    if (!inAnimator)
        co_return;
    inAnimator->SetTrigger(inAnimHash);
    inAnimator->SetSpeed(NestInvDefine::GetPanelAnimSpeed());
    co_await WaitForAnimatorPlay(inAnimator, inAnimHash);
}

} // namespace

// Panel

UIPanel::UIPanel(Ref<GameObject> inTopGO)
    : top_GO(std::move(inTopGO)), panel_Anim(top_GO->Find<Animator>("anim_Panels")),
      box_Anim(BindMarker(top_GO, "anim_Box")), firstaid_Anim(BindMarker(top_GO, "anim_firstaid")),
      boss_Anim(BindMarker(top_GO, "anim_boss")), enemy_Anim(BindMarker(top_GO, "anim_enemy")),
      level_Image(top_GO->Find<ImageAssetController>("anim_Panels/Button_LevelPanels/gfx/ICN_04_NOR_LEVEL")),
      normalPanel_Image(top_GO->Find<ImageAssetController>("anim_Panels/Button_Panels/gfx/Panel_Normal")),
      playerAttach_Trans(top_GO->Find("playerAttach")), trap_Button(top_GO->Find<ButtonController>("Trap")),
      defaultSiblingIndex(top_GO->SiblingIndex())
{
    if (panel_Anim)
        panel_Anim->SetEnabled(true);
}

// The place is kept in the panel and also written into the button's label, so it should change
// only through here; otherwise the two would disagree.
void UIPanel::SetPositionID(int x, int y)
{
    posID_X = x;
    posID_Y = y;
    if (trap_Button)
        trap_Button->SetLabel(NestInvMapFigures::PanelLabel(x, y));
    if (normalPanel_Image)
        normalPanel_Image->SetImage(NestInvMapFigures::PanelFacePicture(x, y));
}

// Sets the look at once, without a motion. Treasure, recovery and boss markers are each set on or
// off every time, so a marker from earlier data does not linger. The stars come straight from the
// record, not from the computed look.
void UIPanel::SetPanelData(const NestInvMapPanelData& inData, bool inbAdjacentPlayer, bool inbLock)
{
    const NestInvMapFigures::PanelLook look = NestInvMapFigures::PanelLookOf(inData, inbAdjacentPlayer, inbLock);
    SetState(look.state);
    SetDiscover_Treasure(look.treasure);
    SetDiscover_Recover(look.recover);
    SetDiscover_Boss(look.boss, look.bossLocked);
    SetLevel(inData.StarNum());
}

void UIPanel::SetState(EUIPanelState inState)
{
    // Recorded before the animator check, so NowState and later changes stay right even on a panel
    // without an animator.
    nowState = inState;
    if (!panel_Anim)
        return;
    switch (inState) {
    case EUIPanelState::Empty:
        panel_Anim->SetTrigger(PanelOutStay);
        break;
    case EUIPanelState::Normal:
        panel_Anim->SetTrigger(PanelNormalStay);
        break;
    case EUIPanelState::Search:
        panel_Anim->SetTrigger(PanelLvStay);
        break;
    }
}

void UIPanel::SetDiscover_Treasure(bool inbSwitch)
{
    ShowMarker(box_Anim, inbSwitch, BoxStay);
}

void UIPanel::SetDiscover_Recover(bool inbSwitch)
{
    ShowMarker(firstaid_Anim, inbSwitch, FirstaidStay);
}

void UIPanel::SetDiscover_Boss(bool inbSwitch, bool inbLock)
{
    ShowMarker(boss_Anim, inbSwitch, inbLock ? BossLockStay : BossUnlockStay);
}

void UIPanel::SetLevel(int inLevel)
{
    if (!level_Image)
        return;
    // A level without a picture hides the star object instead of leaving the previous stars on
    // show.
    const std::optional<int> picture = NestInvMapFigures::StarPicture(inLevel);
    level_Image->GetGameObject()->SetActive(picture.has_value());
    if (picture)
        level_Image->SetImage(*picture);
}

void UIPanel::SetTouchActive(bool bActive)
{
    if (trap_Button)
        trap_Button->SetEnable(bActive);
}

// Returns to the index read in the constructor, so the panel must already stand in its proper
// place among its siblings when the widget is built.
void UIPanel::SetSiblingIndex_Default()
{
    top_GO->SetSiblingIndex(defaultSiblingIndex);
}

void UIPanel::SetSiblingIndex_Last()
{
    top_GO->SetAsLastSibling();
}

Task UIPanel::PlayStateChange_Coroutine(EUIPanelState inNextState)
{
    // Keeps the panel alive until the motion ends, even if the map drops it meanwhile. This needs
    // a panel owned by a shared_ptr; otherwise shared_from_this throws.
    const std::shared_ptr<UIPanel> keep = shared_from_this();
    if (inNextState == nowState)
        co_return;
    if (const std::optional<int> motion = TransitionOf(nowState, inNextState))
        co_await PlayPanelAnim(panel_Anim, *motion);
    else
        Log::Info("PlayStateChange_Coroutine: no motion");
    // The state changes only after the motion. Going from Normal to Search triggers PanelLvIn,
    // waits while NowState still says Normal, then stores Search and triggers PanelLvStay. A
    // second change should therefore start after the first has ended, or it picks its motion from
    // the old state.
    SetState(inNextState);
}

// Player figure

UIPlayer::UIPlayer(Ref<GameObject> inTopGO)
    : top_GO(std::move(inTopGO)), player_Anim(top_GO->Find<Animator>("anim_chara")),
      char_Image(top_GO->Find<ImageAssetController>("anim_chara/Asset_chara/Chara/Image")),
      defaultParent_Trans(top_GO->Parent())
{}

void UIPlayer::SetCharImage(const std::string& inCharMasterID)
{
    const Ref<NestInvSceneCtrl> ctrl = NestInvSceneCtrl::Instance();
    if (!char_Image || !ctrl)
        return;
    // The bank is emptied first because the pictures are added in the order of EMiniCharImageType
    // and then chosen by that value as an index. Leftovers from an earlier leader would shift the
    // indices.
    char_Image->ClearImageAssetBank();
    for (int type = 0; type < static_cast<int>(NestInvDefine::EMiniCharImageType::Num); ++type) {
        const auto kind = static_cast<NestInvDefine::EMiniCharImageType>(type);
        char_Image->AddImageAsset(
            ctrl->GetResourceLoader().GetImageAsset(NestInvDefine::CreateMiniCharImageName(inCharMasterID, kind)));
    }
    char_Image->SetImage(static_cast<int>(NestInvDefine::EMiniCharImageType::Normal));
}

// A null panel changes nothing: the figure stays on the panel it had.
void UIPlayer::AttachPanel(std::shared_ptr<UIPanel> inPanel, bool inbDeep)
{
    if (!inPanel)
        return;
    attach_Panel = std::move(inPanel);
    ChangeAttachType(inbDeep);
}

void UIPlayer::ChangeAttachType(bool inbDeep)
{
    if (!attach_Panel)
        return;
    const Ref<GameObject> attach = attach_Panel->PlayerAttach();
    if (!attach)
        return;
    // The parent is switched before the position is written, so the change of parent cannot
    // disturb the final place. Outside the panel the position is copied just once; if the panel
    // moves later, this must be called again.
    top_GO->SetParent(inbDeep ? attach : defaultParent_Trans);
    top_GO->GetTransform()->SetPosition(attach->GetTransform()->Position());
    top_GO->SetActive(true);
}

// Item pop-up

UIItemPopup::UIItemPopup(Ref<GameObject> inTopGO)
    : top_GO(std::move(inTopGO)), pop_Anim(top_GO->Find<Animator>("anim_reward")),
      center_Trans(top_GO->Find("anim_reward/EFF_REWARD")),
      pop_Image(top_GO->Find<ImageAssetController>("anim_reward/EFF_REWARD/ICN_04_NOR_BOX2_After")),
      popEff_Image(top_GO->Find<ImageAssetController>("anim_reward/EFF_REWARD/ICN_04_NOR_BOX2_EFF"))
{
    if (!pop_Anim)
        return;
    pop_Anim->GetGameObject()->SetActive(false);
    pop_Anim->SetEnabled(true);
}

// Screen effects

UIScreenEffect::UIScreenEffect(Ref<GameObject> inTopGO) : top_GO(std::move(inTopGO))
{
    // The array has Num entries, matching the two tables above, so one index serves all three. An
    // effect that is not found stays empty, and PlayAnim_Coroutine passes over it.
    for (std::size_t kind = 0; kind < animators.size(); ++kind) {
        animators[kind] = top_GO->Find<Animator>(EffectObjectNames[kind]);
        if (animators[kind])
            animators[kind]->GetGameObject()->SetActive(false);
    }
}

Task UIScreenEffect::PlayAnim_Coroutine(EUIScreenAnimType inType)
{
    const int kind = static_cast<int>(inType);
    // Num itself, cast to 4, is refused here along with negative values, before the index reaches
    // the arrays.
    if (kind < 0 || kind >= static_cast<int>(animators.size()) || !animators[kind])
        co_return;
    // From here on the task uses this local reference and not the widget's members, also after the
    // wait. The object is active only while its state plays.
    const Ref<Animator> effect = animators[kind];
    effect->GetGameObject()->SetActive(true);
    effect->Play(EffectStates[kind]);
    co_await WaitForAnimatorPlay(effect, EffectStates[kind]);
    effect->GetGameObject()->SetActive(false);
}

// Counters

UIMapInfomation::UIMapInfomation(Ref<GameObject> inTopGO)
    : top_GO(std::move(inTopGO)), treasureTop_GO(top_GO->Find("RewardBox")), keyTop_GO(top_GO->Find("RewardKey"))
{
    // Both counters use the same child names for their digits, so each search has to start from
    // its own top object.
    if (treasureTop_GO) {
        treasureNum10_ImageAsset = treasureTop_GO->Find<ImageAssetController>("Contents/ImageText_number_00");
        treasureNum01_ImageAsset = treasureTop_GO->Find<ImageAssetController>("Contents/ImageText_number_01");
    }
    if (keyTop_GO) {
        keyNum10_ImageAsset = keyTop_GO->Find<ImageAssetController>("Contents/ImageText_number_00");
        keyNum01_ImageAsset = keyTop_GO->Find<ImageAssetController>("Contents/ImageText_number_01");
    }
}

void UIMapInfomation::RefreshTreasureNum(int num)
{
    ShowDigits(treasureNum10_ImageAsset, treasureNum01_ImageAsset, num);
}

void UIMapInfomation::RefreshKeyNum(int num)
{
    ShowDigits(keyNum10_ImageAsset, keyNum01_ImageAsset, num);
}

void UIMapInfomation::ShowDigits(const Ref<ImageAssetController>& tens, const Ref<ImageAssetController>& ones, int num)
{
    // Both digits or neither: a single updated digit beside an old one would read as a wrong
    // number.
    if (!tens || !ones)
        return;
    const NestInvMapFigures::CounterDigits digits = NestInvMapFigures::DigitsOf(num);
    tens->SetImage(digits.tens);
    ones->SetImage(digits.ones);
}

} // namespace VQX::NestInvSceneMapParts
