// What the battle's units ask of the presentation, answered from the running battle through the show's links: their
// sequence parameters, sounds and voices, the camera's idle, the background's render configuration, and their models'
// animation events and effects.
#include "game/battle/presentation/BattleUnitPresentation.h"

#include "engine/assets/Template.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/handover/BtlPartyCharaDesc.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/ShowLinks.h"
#include "game/battle/presentation/effects/BattleAnimEvent.h"
#include "game/battle/presentation/effects/OstrelEffectManager.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/battle/presentation/params/BattleSeqParam.h"
#include "game/battle/presentation/sequence/BattleFCMDWork.h"
#include "game/battle/presentation/sequence/BattleSequencePlayer.h"
#include "game/battle/stage/BattleCameraCtrl.h"
#include "game/battle/units/BattleSoundCues.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitAssets.h"

namespace VQX::Battle {
namespace {

constexpr std::string_view FootEffect = "PS_CMN_FOOT";
constexpr std::string_view BrillianceEnemy = "ENEMY_0900";
constexpr std::string_view BrillianceEffect = "PS_ENE_BRILLIANCE";
constexpr int DeathEffectPlace = 99;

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
    const BattleSeqParam::Data* params = ShowLinks::SeqParams();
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
    const BattleSeqParam::Data* params = ShowLinks::SeqParams();
    if (!params)
        return nullptr;
    for (const auto& entry : params->springs) {
        if (entry.codeHash == clipNameHash)
            return &entry;
    }
    return nullptr;
}

// What the player sees is the idle camera: not an action's camera, nor a cutscene's. From its Play step to its end a
// cutscene films with its own camera, while the battle camera's idle rig may still run beneath it (the battle camera
// counts as taken only from the cutscene's end task on).
bool IsCameraPlayBase()
{
    BattleCameraCtrl* camera = ShowLinks::Camera();
    return camera && camera->IsPlayBase() && !BattleSequencePlayer::IsCutscenePlaying();
}

void PlayVoice(BattleDefine::EVoiceType voiceType, BattleObject& speaker)
{
    ShowLinks::PlayVoice(voiceType, Ref<BattleObject>(&speaker));
}

OstrelEffectManager* EffectPool()
{
    return ShowLinks::EffectPool().Get();
}

void UpdateTokens(const Ref<BattleUnit>& unit)
{
    if (BattlePresenter* presenter = ShowLinks::Presenter(); presenter && unit)
        presenter->OnUpdateTokens(*unit);
}

Asset<Resource> LoadedAsset(std::string_view code)
{
    const BattleResourceLoader* loader = ShowLinks::Registry();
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

Ref<BattleAnimEvent> AttachAnimEvent(GameObject& animated, BattleUnit& unit)
{
    const Ref<BattleAnimEvent> receiver = animated.GetOrAddComponent<BattleAnimEvent>();
    receiver->parentUnit = &unit;
    return receiver;
}

void SpawnFootEffect(BattleUnit& unit, bool hasCostumeBody, const std::string& modelId)
{
    OstrelEffectManager* pool = EffectPool();
    if (!pool)
        return;
    if (hasCostumeBody) {
        OstrelEffectInstance* foot =
            pool->AddEffect(BattleUnitAssets::LoadedTemplate(FootEffect), Ref<BattleObject>(&unit), true, nullptr,
                            Vector3{0}, Vector3{0}, 1);
        if (!foot)
            return;
        // Only under the idle camera: the close-ups of an action leave the feet bare.
        foot->cbIsDisp = [](const OstrelEffectInstance& instance) {
            return OstrelEffectInstance::_isDispDefault(instance) && IsCameraPlayBase();
        };
    } else if (modelId == BrillianceEnemy) {
        pool->AddEffect(BattleUnitAssets::LoadedTemplate(BrillianceEffect), Ref<BattleObject>(&unit), true, nullptr,
                        Vector3{0}, Vector3{0}, 1);
    }
}

// Spawned detached, for the whole of its length and through the battle's pause.
std::function<bool()> SpawnDeathEffect(BattleUnit& unit, const BattleSeqParam::UnitParam& unitParam)
{
    OstrelEffectManager* pool = EffectPool();
    if (!unitParam.dead_eff_prefab || !pool)
        return {};
    Ref<Transform> bone;
    Vector3 position{0};
    Vector3 rotation{0};
    float scale = 1;
    unitParam.GetEffTr(DeathEffectPlace, Ref<BattleObject>(&unit), bone, position, rotation, scale);
    OstrelEffectInstance* effect =
        pool->AddEffect(unitParam.dead_eff_prefab, Ref<BattleObject>(&unit), false, bone, position, rotation, scale);
    if (effect) {
        effect->isRestrictDuration = false;
        effect->isNoPause = true;
    }
    ShowLinks::PlaySE(unitParam.dead_sebank, unitParam.dead_secue);
    if (!effect)
        return {};
    // The wait outlasts the frame: it asks the pool about this spawn, and ends with the pool.
    return [pool = Ref<OstrelEffectManager>(pool), spawn = effect->Spawn()] { return pool && pool->IsPlaying(spawn); };
}

void StopEffects(BattleUnit& unit)
{
    if (OstrelEffectManager* pool = EffectPool())
        pool->StopEffect(&unit, false);
}

} // namespace

BattleUnitShow UnitShow()
{
    return {
        .attachAnimEvent = &AttachAnimEvent,
        .spawnFootEffect = &SpawnFootEffect,
        .spawnDeathEffect = &SpawnDeathEffect,
        .stopEffects = &StopEffects,
    };
}

BattleObjectPresentation UnitPresentation()
{
    return {
        .unitParam = &UnitParamOf,
        .springBoneParam = &SpringBoneParamOf,
        .playSE = [](const std::string& bank, const std::string& cue) { ShowLinks::PlaySE(bank, cue); },
        .playStepSE = [] { ShowLinks::PlaySE(BattleDefine::ESECue::UNIT_STEP); },
        .playSound = [](const std::string& bank, const std::string& cue,
                        int channel) { ShowLinks::PlaySound(bank, cue, channel); },
        .playVoice = &PlayVoice,
        .isCameraPlayBase = &IsCameraPlayBase,
        .renderConfig = &ShowLinks::BackgroundRenderConfig,
        .instantiateShadow = &ShowLinks::InstantiateShadow,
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
