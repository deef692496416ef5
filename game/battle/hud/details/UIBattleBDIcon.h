#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/core/define/EffectType.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VQX {
class ImageAssetController;
} // namespace VQX

namespace VQX::ResourceUtil {
struct ResourceImage;
}

namespace VQX::Battle {

class BattleUnit;
class BtlEffectToken;

// One buff or debuff icon. Its owner supplies the pictures by name.
class UIBattleBDIcon : public Component {
public:
    using GetImage = std::function<Asset<ResourceUtil::ResourceImage>(const std::string&)>;

    // Stands in for an icon that the owner cannot supply.
    static constexpr const char* FallbackIcon = "ICN_10_100S";

    void Init();
    void SetActive(bool isOn);
    void SetData() { SetActive(true); }
    // An empty name hides the icon. The number is not shown.
    void SetIcon(const std::string& iconName, int number);

    GetImage funcGetResourceImagePrefab;

private:
    Ref<GameObject> top;
    Ref<ImageAssetController> image;
};

// A unit's buffs and debuffs, and which one of each is shown: each list shows its tokens in turn, a second each.
class UIBattleBDInfo {
public:
    static constexpr float intervalTime = 1;

    struct Shown {
        EBtlEffectType buffType;
        int buffLevel;
        EBtlEffectType debuffType;
        int debuffLevel;
    };

    void UpdateTokens(const BattleUnit& unit);
    // Whether the owner must redraw: new tokens, a forced redraw, or a turn to the next token.
    bool Update(bool isInDirty);
    Shown GetDispBuffDebuff() const;

private:
    using Tokens = std::vector<std::shared_ptr<BtlEffectToken>>;

    static bool Advance(const Tokens& tokens, int& index, float& seconds);

    Tokens dispTokensBuff;
    Tokens dispTokensDebuff;
    int indexBuff = 0;
    int indexDebuff = 0;
    float secondsBuff = 0;
    float secondsDebuff = 0;
    bool isDirty = false;
};

} // namespace VQX::Battle
