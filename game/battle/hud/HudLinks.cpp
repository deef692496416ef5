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
