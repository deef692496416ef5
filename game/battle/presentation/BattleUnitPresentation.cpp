// What the battle's units ask of the presentation, answered from the running controller: their sequence parameters,
// sounds and voices, the camera's idle, and the background's render configuration.
#include "game/battle/presentation/BattleUnitPresentation.h"

#include "engine/assets/Template.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/loading/BattleCommonResource.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/battle/presentation/params/BattleSeqParam.h"
#include "game/battle/presentation/sequence/BattleFCMDWork.h"
#include "game/battle/presentation/sequence/BattleSequencePlayer.h"
#include "game/battle/stage/BattleBackground.h"
#include "game/battle/stage/BattleCameraCtrl.h"
#include "game/battle/units/BattleUnit.h"

namespace VQX::Battle {
namespace {

const BattleSeqParam::Data* SeqParams()
{
    const auto controller = BattleCtrlNx::Instance();
    if (!controller || !controller->CommonResource())
        return nullptr;
    return controller->CommonResource()->seqParam.Get();
}

const BattleSeqParam::UnitParam* FindUnitParam(const BattleSeqParam::Data& params, const std::string& code)
{
    for (const auto& entry : params.units) {
        if (!code.empty() && entry.code == code)
            return &entry;
    }
    return nullptr;
}

// A unit's entry by its model, else by its character; any other object, or a unit without one, the first entry.
const BattleSeqParam::UnitParam* UnitParamOf(BattleObject& object)
{
    const BattleSeqParam::Data* params = SeqParams();
    if (!params || params->units.empty())
        return nullptr;
    if (const auto* unit = dynamic_cast<const BattleUnit*>(&object); unit && unit->DataPtr()) {
        if (const auto* found = FindUnitParam(*params, unit->Data().ModelMasterID()))
            return found;
        if (const auto* found = FindUnitParam(*params, unit->Data().CharacterMasterID()))
            return found;
    }
    return &params->units.front();
}

const BattleSeqParam::SpringBoneParam* SpringBoneParamOf(int clipNameHash)
{
    const BattleSeqParam::Data* params = SeqParams();
    if (!params)
        return nullptr;
    for (const auto& entry : params->springs) {
        if (entry.codeHash == clipNameHash)
            return &entry;
    }
    return nullptr;
}

// From its Play step to its end a cutscene films with its own camera, while the battle camera's idle rig may still run
// beneath it (the battle camera counts as taken only from the cutscene's end task on).
bool IsCutscenePlaying(const BattleCtrlNx& controller)
{
    const BattleFCMDWork* work = controller.currentFCMDWork.get();
    const BattleFCMDCutsceneInfo* cut = work ? work->cutsceneInfo.get() : nullptr;
    return cut && cut->cutscene && !cut->isCutsceneEnd;
}

// What the player sees is the idle camera: not an action's camera, nor a cutscene's.
bool IsCameraPlayBase()
{
    const auto controller = BattleCtrlNx::Instance();
    return controller && controller->CameraCtrl() && controller->CameraCtrl()->IsPlayBase() &&
           !IsCutscenePlaying(*controller);
}

const AvatarRenderConfig* BackgroundRenderConfig()
{
    const auto controller = BattleCtrlNx::Instance();
    return controller && controller->BGCtrl() ? controller->BGCtrl()->RenderConfig() : nullptr;
}

void PlayVoice(BattleDefine::EVoiceType voiceType, BattleObject& speaker)
{
    if (const auto controller = BattleCtrlNx::Instance())
        controller->PlayVoice(voiceType, Ref<BattleObject>(&speaker));
}

OstrelEffectManager* EffectPool()
{
    const auto controller = BattleCtrlNx::Instance();
    return controller ? controller->EffMan().Get() : nullptr;
}

Ref<GameObject> InstantiateShadow(const Ref<GameObject>& parent)
{
    const auto controller = BattleCtrlNx::Instance();
    return controller && controller->ShadowPrefab() ? controller->ShadowPrefab()->Instantiate(parent) : nullptr;
}

void UpdateTokens(const Ref<BattleUnit>& unit)
{
    if (const auto controller = BattleCtrlNx::Instance(); controller && unit)
        controller->Presenter().OnUpdateTokens(*unit);
}

Asset<Resource> LoadedAsset(std::string_view code)
{
    const BattleResourceLoader* loader = BattleResourceLoader::Instance();
    return loader ? loader->GetPrefab(code) : Asset<Resource>();
}

void DescribeAction(BattleFCMDWork& work, const PlayedAction& action)
{
    if (action.sourceMasterId)
        work.sourceMasterId = *action.sourceMasterId;
    if (action.skill)
        work.skillDesc = *action.skill;
    if (action.motionId)
        work.skillMotionMasterId = *action.motionId;
    if (action.soundId)
        work.skillSoundMasterId = *action.soundId;
}

} // namespace

BattleObjectPresentation UnitPresentation()
{
    return {
        .unitParam = &UnitParamOf,
        .springBoneParam = &SpringBoneParamOf,
        .playSE = [](const std::string& bank, const std::string& cue) { BattleCtrlNx::PlaySE(bank, cue); },
        .playStepSE = [] { BattleCtrlNx::PlaySE(BattleDefine::ESECue::UNIT_STEP); },
        .playSound = [](const std::string& bank, const std::string& cue,
                        int channel) { BattleCtrlNx::PlaySound(bank, cue, channel); },
        .playVoice = &PlayVoice,
        .isCameraPlayBase = &IsCameraPlayBase,
        .renderConfig = &BackgroundRenderConfig,
        .effects = &EffectPool,
        .instantiateShadow = &InstantiateShadow,
        .updateTokens = &UpdateTokens,
        .loadedAsset = &LoadedAsset,
        .newSequenceWork = [](bool isNeedCutsceneWork) { return std::make_shared<BattleFCMDWork>(isNeedCutsceneWork); },
        .playSequence = &BattleSequencePlayer::ProcFCMD,
        .resetSequenceWork = &BattleSequencePlayer::ResetWork,
        .lateSequenceStep = &BattleSequencePlayer::LateStep,
        .describeAction = &DescribeAction,
    };
}
} // namespace VQX::Battle
