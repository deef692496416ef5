#pragma once

#include "game/battle/presentation/BattleSoundParam.h"

namespace VQX {
class OstrelAvatarParam;
}

namespace VQX::Battle {

class BattleData;
class BattleResourceLoader;

// The kinds of asset that a battle loads.
enum class BattleLoadKind {
    Invalid = -1,
    Sequence,
    Motion,
    Model,
    Trail,
    Texture,
    SceneFromBundle,
    SceneFromBuiltIn,
    AssetBundle,
    Sound,
    UIOvraIcon,
    UIOvraCut,
    UISupIcon,
    UISupCut,
    Prefab,
    Count,
};

// What must be known of battles before one is loaded.
class BattleResidentResource : public Resource {
public:
    // An asset that a battle also needs when it has a certain background or model.
    struct EXTRADATA {
        enum class ECond { BG, MODEL };

        std::string assetName;
        std::string bundleName;
        BattleLoadKind assetKind = BattleLoadKind::Prefab;
        ECond cond = ECond::BG;
        std::string condPrm;

        void ListFields(Fields& fields);
    };

    // Registers in the battle's registry the extra assets whose condition the battle meets; it runs after everything
    // else is registered.
    void RegisterResident(const BattleData& battleData, BattleResourceLoader& loader) const;

    void ListFields(Fields& fields);

    Asset<OstrelAvatarParam> avatarParam;
    Asset<BattleSoundParam> soundParam;
    std::vector<EXTRADATA> extraDataList;
};

} // namespace VQX::Battle
