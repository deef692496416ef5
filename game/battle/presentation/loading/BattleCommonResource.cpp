/*
 * Hands the shared battle assets to the loader's registry under their own names, and unloads the
 * three parameter assets when the resource itself is destroyed.
 */
#include "game/battle/presentation/loading/BattleCommonResource.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/assets/Template.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Sprite.h"
#include "game/avatar/OstrelAvatarParam.h"
#include "game/battle/presentation/BattleSeq_Base.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/battle/skills/BattleSkillParam.h"
#include "game/resources/ResourceImage.h"
#include "game/resources/ResourceTextBank.h"

namespace VQX::Battle {
namespace {

// The asset's name is its key in the registry, so empty slots and nameless assets are passed over.
template <class T>
void RegisterAllByName(BattleResourceLoader& loader, const std::vector<Asset<T>>& assets)
{
    for (const Asset<T>& asset : assets)
        if (asset && !asset->Name().empty())
            loader.RegisterPrefab(asset->Name(), asset);
}

// Unloads the asset itself and then drops this reference; a null one is left alone.
template <class T>
void Destroy(Asset<T>& asset)
{
    if (asset)
        asset->Unload();
    asset = nullptr;
}

} // namespace

ENGINE_DATA_ASSET(BattleCommonResource, "BattleCommonResource");

BattleCommonResource::~BattleCommonResource()
{
    Destroy(seqParam);
    Destroy(skillParam);
    Destroy(cmdCamParam);
}

// Effects that only a hit or a skill entry refers to are registered as well, so they can be found
// by name like those in `effects`. The sprites, the camera parameters and the text bank are not
// registered here.
void BattleCommonResource::Setup(BattleResourceLoader& loader)
{
    RegisterAllByName(loader, sequences);
    for (const auto& image : resourceImages)
        if (image)
            loader.RegisterResourceImagePrefab(image->Name(), image);
    RegisterAllByName(loader, animCtrls);
    RegisterAllByName(loader, animParams);
    RegisterAllByName(loader, effects);
    if (seqParam)
        for (const auto& hit : seqParam->hits)
            if (hit.eff_prefab)
                loader.RegisterPrefab(hit.eff_prefab->Name(), hit.eff_prefab);
    if (skillParam)
        for (const auto& sed : skillParam->seds)
            for (const auto* effect : {&sed.res_eff0, &sed.res_eff1})
                if (*effect)
                    loader.RegisterPrefab((*effect)->Name(), *effect);
    RegisterAllByName(loader, prefabs);
    RegisterAllByName(loader, materials);
}

void BattleCommonResource::ListFields(Fields& fields)
{
    FIELDS(fields, resourceImages, sprites, effects, prefabs, sequences, animCtrls, animParams, materials, seqParam,
           skillParam, cmdCamParam, textBankAsset);
}

} // namespace VQX::Battle
