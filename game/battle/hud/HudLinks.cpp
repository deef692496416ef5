#include "game/battle/hud/HudLinks.h"

#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/effects/BattleAnimEvent.h"
#include "game/battle/presentation/loading/BattleLoadElem.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/resources/ResourceTextBank.h"
#include "game/resources/resident/SkillEffectDetail.h"

namespace VQX::Battle::HudLinks {

bool InBattle()
{
    return static_cast<bool>(BattleCtrlNx::Instance());
}

std::optional<BattleStep> Step()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    if (!battle)
        return std::nullopt;
    return BattleStep{.isCommandSelect = battle->IsStep_WaveCommandSelect(),
                      .isPerform = battle->IsStep_WavePerform(),
                      .isJunction = battle->IsStep_Junction()};
}

std::optional<TurnLimits> Turns()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    if (!battle)
        return std::nullopt;
    return TurnLimits{.turn = battle->WaveTurnCount(),
                      .startLimit = battle->StartLimitTurn(),
                      .remain = battle->RemainTurn(),
                      .pvpStartLimit = battle->PvpStartLimitTurn(),
                      .pvpRemain = battle->PvpRemainTurn()};
}

int WaveIndex()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    return battle ? battle->WaveIndex() : 0;
}

RaidLocalData* Raid()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    return battle ? &battle->GetRaidLocalData() : nullptr;
}

bool IsPerfSkip()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    return battle && battle->IsPerfSkip();
}

Ref<OstrelEffectManager> EffectPool()
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    return battle ? battle->EffMan() : nullptr;
}

std::string Text(std::string_view id)
{
    const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance();
    return battle ? battle->GetText(ResourceTextBank::StringToHash(id)) : std::string();
}

Asset<ResourceImage> Image(std::string_view name)
{
    const BattleResourceLoader* loader = BattleResourceLoader::Instance();
    return loader && !name.empty() ? loader->GetResourceImagePrefab(name) : Asset<ResourceImage>{};
}

const SEDParam* Sed(EBtlEffectType type)
{
    return FindSkillEffectDetail(type);
}

void PlaySE(const std::string& bankName, const std::string& cueName)
{
    BattleCtrlNx::PlaySE(bankName, cueName);
}

void PlaySE(BattleDefine::ESECue cue)
{
    BattleCtrlNx::PlaySE(cue);
}

void PlayVoice(BattleDefine::EVoiceType type, const Ref<BattleObject>& speaker)
{
    if (const Ref<BattleCtrlNx> battle = BattleCtrlNx::Instance(); battle && speaker)
        battle->PlayVoice(type, speaker);
}

std::function<int(BattleLoadElem&)> SceneLoadedCallback()
{
    return [](BattleLoadElem& elem) {
        if (BattleUICtrl* facade = BattleUICtrl::Instance(); facade && elem.IsScene())
            facade->Init(elem.code);
        return 0;
    };
}

void AttachAnimEventReceiver(GameObject& object)
{
    object.GetOrAddComponent<BattleAnimEvent>();
}

} // namespace VQX::Battle::HudLinks
