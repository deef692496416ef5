#include "game/battle/hud/HudLinks.h"

#include "engine/base/Fault.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/loading/BattleLoadElem.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/battle/units/BattleAnimEvent.h"
#include "game/resources/ResourceTextBank.h"
#include "game/resources/resident/SkillEffectDetail.h"
#include "game/resources/sound/SoundManager.h"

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
    SoundManager::PlaySound(bankName, cueName, SoundManager::CH_SE);
}

void PlaySE(BattleDefine::ESECue cue)
{
    std::string bankName;
    std::string cueName;
    if (BattleDefine::GetSECueName(bankName, cueName, cue))
        PlaySE(bankName, cueName);
}

void PlayVoice(BattleDefine::EVoiceType /*type*/, const Ref<BattleObject>& /*speaker*/)
{
    NotBuilt("battle voice pool");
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
