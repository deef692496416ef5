#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class Canvas;
} // namespace Engine

namespace VQX {
class ImageAssetController;
}

namespace VQX::Battle {
class BattleResourceLoader;
class BattleUnit;
} // namespace VQX::Battle

namespace VQX::Battle {

// One chain cut-in of the scene "Battle_Pro_Collabo": for 2, 3 or 4 units, by the end of its object's name.
class UIBattleProChainCutin : public Component {
public:
    enum class EType { Invalid = -1, Collbao2, Collbao3, Collbao4, Num };
    enum class EImageType { UnitMain, UnitSub01, UnitSub02, UnitSub03, Player, Enemy, Num };

    // The members' pictures load from the battle's registry; without one the chain shows none.
    void Init(BattleResourceLoader* inLoader);
    // Ignored while it plays. The callback is not used.
    void StartEffect(std::vector<Ref<BattleUnit>> units, std::function<void()> endCallbac);
    bool IsPlaying() const { return static_cast<bool>(effect); }
    EType ChainType() const { return type; }

    void ListFields(Fields& fields) override;

private:
    static constexpr int UnitImageCount = 4;

    Task _effect(std::vector<Ref<BattleUnit>> units);
    Task _loadCutImages(std::vector<Ref<BattleUnit>> units);
    void PlayVoices(const std::vector<Ref<BattleUnit>>& units);

    EType type = EType::Invalid;
    BattleResourceLoader* loader = nullptr; // the hand-over's, which outlives every HUD
    Ref<Canvas> canvas;
    Ref<Animator> topAnimator;
    std::array<Ref<ImageAssetController>, static_cast<int>(EImageType::Num)> imageAssetCtrls;
    std::vector<float> voiceDelays{0, 1};
    std::string seBankName = "SE_CMN_BTL";
    std::string seCueName = "SE_MIN_0015";
    TaskHandle effect;
};

} // namespace VQX::Battle
