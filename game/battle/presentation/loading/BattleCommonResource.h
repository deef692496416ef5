#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"
#include "game/battle/presentation/params/BattleSeqParam.h"

#include <vector>

namespace Engine {
class AnimatorController;
class Material;
class Sprite;
class Template;
} // namespace Engine

namespace VQX {
class OstrelAnimatorOverrideController;
}

namespace VQX::ResourceUtil {
struct ResourceImage;
struct ResourceTextBankAsset;
} // namespace VQX::ResourceUtil

namespace VQX::Battle {

class BattleResourceLoader;
class BattleSeqAsset;
class BattleSkillParam;

// The assets every battle shares: common sequences, images, effects, controllers and materials, the presentation
// parameters and the battle's texts. It is loaded as the element "btlcmnres".
class BattleCommonResource : public Resource {
public:
    ~BattleCommonResource() override;

    // Files the assets in the battle's registry by their names.
    void Setup(BattleResourceLoader& loader);

    void ListFields(Fields& fields);

    std::vector<Asset<ResourceUtil::ResourceImage>> resourceImages;
    std::vector<Asset<Sprite>> sprites;
    std::vector<Asset<Template>> effects;
    std::vector<Asset<Template>> prefabs;
    std::vector<Asset<BattleSeqAsset>> sequences;
    std::vector<Asset<AnimatorController>> animCtrls;
    std::vector<Asset<OstrelAnimatorOverrideController>> animParams;
    std::vector<Asset<Material>> materials;
    Asset<BattleSeqParam::Data> seqParam;
    Asset<BattleSkillParam> skillParam;
    Asset<Resource> cmdCamParam; // the command phase's camera parameters
    Asset<ResourceUtil::ResourceTextBankAsset> textBankAsset;
};

} // namespace VQX::Battle
