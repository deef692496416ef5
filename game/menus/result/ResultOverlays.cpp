/*
 * Drives the overlays that cover the result screen: a promotion notice that is switched on and off
 * directly, and two emergency banners that share one opening sequence. SetData fills a banner's
 * texts, Open starts PlayOpen as a task on the parent screen, and Close gives the screen back once
 * canClose is set. While a banner is up, the parent's widget animator is off and its background
 * alpha is 0, so what PlayOpen changes there must be undone in Close. The component at the end
 * turns a named animation event into a sound.
 */
#include "game/menus/result/ResultOverlays.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/RunningBattle.h"
#include "game/battle/units/BattleVoices.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/League.h"
#include "game/menus/result/BattleResultQuest.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

namespace {

constexpr int SE_CHANNEL = 1;
constexpr const char* WarningOpenCue = "SE_OUI_RAID_WARNING_00";
constexpr const char* WarningLoopCue = "SE_OUI_RAID_WARNING_01";
// Both tables are indexed by the numeric value of ResultEmergencyType, so they must keep the same
// order and cover its values. Indexes 0 and 1 share one pair of states; index 2 has its own.
constexpr std::array<const char*, 3> SuddenOpenStates = {"SuddenQuest0_Open", "SuddenQuest0_Open", "SuddenQuest1_Open"};
constexpr std::array<const char*, 3> SuddenLoopStates = {"SuddenEmergency_0_Loop", "SuddenEmergency_0_Loop",
                                                         "SuddenEmergency_1_Loop"};

} // namespace

PromotionEffect::PromotionEffect(Ref<GameObject> top, Ref<GameObject> effect)
    : topGO(std::move(top)), effectGO(std::move(effect))
{
    const Ref<GameObject> body = topGO->Find("Anchor_Float/anim_Float_Kaikyu");
    imgGrd = body->Find<ImageAssetController>("ICN_04_GRD");
    textComment = body->Find<TextController>("Asset_Comment/Text_Comment");
    body->Find("RawImage_particle")->SetActive(true);
    // The callback holds its own reference to the top object and tests it before Close touches the
    // members.
    topGO->Find<ButtonController>("ButtonTap")
        ->SetPushCallback([top = topGO, this](const std::string&, const std::string&) {
            if (top)
                Close();
        });
}

void PromotionEffect::SetData(const std::string& leagueID)
{
    // An ID without a league record leaves the picture as it was; the comment below is still
    // written.
    if (const auto league = GameManager::GetMasterData_PvERank(leagueID)) {
        const std::string icon = league->IconPictureMasterID();
        imgGrd->LoadImage(UIDefine::CreateRankPvEBundleName(icon), icon);
    }
    std::string comment = "「$1」に昇格しました！";
    // The template above contains the mark, so find succeeds; without it, replace would throw for
    // a position out of range.
    comment.replace(comment.find("$1"), 2, GameManager::GetMasterStr_PvERankName(leagueID));
    textComment->SetText(std::move(comment));
}

void PromotionEffect::Open()
{
    topGO->SetActive(true);
    effectGO->SetActive(true);
}

void PromotionEffect::Close()
{
    topGO->SetActive(false);
    effectGO->SetActive(false);
}

bool PromotionEffect::IsOpen() const
{
    return topGO->IsActiveSelf();
}

void PromotionEffect::SetActive(bool isActive)
{
    // Leaves effectGO as it is, whereas Open and Close switch both objects.
    topGO->SetActive(isActive);
}

EmergencyBanner::EmergencyBanner(Ref<GameObject> top, Ref<BattleResultQuest> parent)
    : topGO(std::move(top)), parentMenu(std::move(parent))
{
    anim = topGO->Find<Animator>("anchor");
    tapAnim = topGO->GetComponent<Animator>();
    if (tapAnim)
        tapAnim->SetEnabled(false);
    questName = topGO->Find<TextController>("anchor/Window/Text_QuestName");
    assetOperation = topGO->Find("Asset_Operation");
    assetOperation->SetActive(false);
    // The banner lives as long as the screen that holds it.
    topGO->Find<ButtonController>("ButtonTap")
        ->SetPushCallback([menu = parentMenu, this](const std::string&, const std::string&) {
            if (menu)
                Close();
        });
    topGO->SetActive(false);
}

bool EmergencyBanner::IsOpen() const
{
    return topGO->IsActiveSelf();
}

Task EmergencyBanner::PlayOpen(std::string openState, std::string loopState)
{
    // Locks Close during the opening, so a tap before the loop is ignored.
    canClose = false;
    parentMenu->WidgetAnim()->SetEnabled(false);
    parentMenu->BgCanvasGroup()->SetAlpha(0); // the screen hides behind the banner
    topGO->SetActive(true);
    anim->Play(AnimatorName(openState), 0, 0);
    SoundManager::PlaySound(BattleResultQuest::SE_BANK_RAID, WarningOpenCue, SE_CHANNEL);
    const Ref<Animator> animator = anim;
    const AnimatorName loop(loopState);
    // A missing animator also ends the wait, which could otherwise not finish. A loop name that
    // the animator does not enter would keep the banner locked.
    co_await WaitUntil([animator, loop] { return !animator || animator->GetCurrentAnimatorStateInfo(0).IsName(loop); });
    SoundManager::PlaySound(BattleResultQuest::SE_BANK_RAID, WarningLoopCue, SE_CHANNEL);
    if (tapAnim)
        tapAnim->SetEnabled(true);
    assetOperation->SetActive(true);
    canClose = true;
}

void EmergencyBanner::Close()
{
    if (!canClose)
        return;
    // Runs before the screen is restored, as the hook for what a derived banner has to end.
    // canClose stays set until the next PlayOpen clears it.
    OnClosed();
    parentMenu->WidgetAnim()->SetEnabled(true);
    parentMenu->BgCanvasGroup()->SetAlpha(1);
    topGO->SetActive(false);
}

RaidEmergencyEffect::RaidEmergencyEffect(Ref<GameObject> top, Ref<BattleResultQuest> parent)
    : EmergencyBanner(std::move(top), std::move(parent))
{
    lv = topGO->Find<TextController>("anchor/Window/Text_Lv");
}

void RaidEmergencyEffect::SetData(int level, const std::string& name)
{
    questName->SetText(name);
    // Level 0 is still shown, as the label text followed by 0; a negative level hides the field
    // and empties it.
    lv->SetActive(level >= 0);
    lv->SetText(level >= 0 ? GameManager::GetResidentText("RESULT_EMERGENCY_LV") + std::to_string(level) : "");
}

void RaidEmergencyEffect::Open()
{
    parentMenu->Start(PlayOpen("RaidEmergency_Open", "RaidEmergency_Loop"));
    // The voice does not wait for the banner to reach its loop.
    Battle::PlayRunningBattleVoice(Battle::BattleDefine::EVoiceType::Navi_OpenEmergency);
}

void SuddenEmergencyEffect::SetData(const std::string& name)
{
    questName->SetText(name);
}

void SuddenEmergencyEffect::Open(ResultEmergencyType type)
{
    const auto index = static_cast<std::size_t>(type);
    parentMenu->Start(PlayOpen(SuddenOpenStates[index], SuddenLoopStates[index]));
}

void SuddenEmergencyEffect::OnClosed()
{
    // PlayOpen started the warning loop cue on this same channel.
    SoundManager::StopSound(SE_CHANNEL);
}

VQX_COMPONENT(BattleResultAnimePlaySE, "VQX.Battle.BattleResultAnimePlaySE");

void BattleResultAnimePlaySE::PlaySE_FriendlyRate()
{
    Log::Info("* PlaySE_FriendlyRate");
    SoundManager::PlaySound(BattleResultQuest::SE_BANK, "SE_OUI_RESULT_0003", SE_CHANNEL);
}

bool BattleResultAnimePlaySE::OnAnimationEvent(const AnimationEvent& event)
{
    // The name must match the call name in the clip's event; other events are reported as not
    // handled.
    if (event.call != "PlaySE_FriendlyRate")
        return false;
    PlaySE_FriendlyRate();
    return true;
}

} // namespace VQX::Menu
