#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <array>
#include <functional>
#include <string>

namespace Engine {
class Animator;
}

namespace VQX {
class ImageAssetController;
class TextController;
class UINumberTexture;
class UINumberTextureSingle;
} // namespace VQX

namespace VQX::Battle {

// One banner of the battle's productions. Each kind's animation states come from one row of a table; a single effect
// task plays them, and the banner is showing exactly while that task runs.
class UIBattleProSimple : public Component {
public:
    enum class EInfo {
        Invalid = -1,
        Victory,
        VictoryPvE,
        WaveNormal,
        WaveFinal,
        StartAct,
        StartMatch,
        Lose,
        LosePvE,
        SupIncrease,
        Reinforce,
        AutoSkill,
        Turn,
        SupCostCharge,
        SupFull,
        Zenmetsu,
        SkillName,
        Break,
        Pullout,
        VictoryRaid,
        Count
    };
    enum class EAnimType { Invalid, In, Out };

    struct INFO {
        std::string animPath; // empty in every row: the banner's own animator plays
        std::string animIn;
        std::string animOut;
        std::string animLoop;
        bool isKeepInLastFrame = false;

        bool HasOut() const { return !animOut.empty(); }
        bool HasLoop() const { return !animLoop.empty(); }
    };

    using SupCostChargeCallback = std::function<void(int)>;

    static const INFO& Info(EInfo info);

    void Init(EInfo inInfoType);
    // The object and its animator together.
    void SetActive(bool flg);
    // Ignored while the effect plays. A negative duration holds the in-animation's last frame; otherwise the
    // out-animation starts that many seconds after the start.
    void StartEffect(EAnimType inAnimType, float inDurationSeconds);
    bool IsPlaying() const { return isPlaying; }
    EInfo InfoType() const { return infoType; }

    void SetWaveNormalNumber(int num);
    void SetWaveFinalImage(int inAssetIndex);
    void SetSkillName(std::string inName);
    // The callback is called once, with 0, when the effect ends or the banner is hidden; a newer one replaces it, and
    // the one replaced is called at once.
    void SetSupCostCharge(int num, bool isUser, SupCostChargeCallback callback);

    static constexpr Color SupCostEnemyColor = Color::FromBytes(174, 76, 255);
    static constexpr Color SupCostGainColor = Color::FromBytes(25, 205, 193);
    static constexpr Color SupCostLossColor = Color::FromBytes(169, 33, 28);

private:
    Task _effect(float inDurationSeconds);
    // Plays a state from its start and waits for its end, counting the hold time down meanwhile.
    Task _playState(std::string state);
    bool TickHold();
    void BindParts();
    void EndEffect();
    void CallSupCostCharge();

    Ref<GameObject> topGO;
    Ref<Animator> topAnimator;
    bool isPlaying = false;
    EAnimType animTypeToPlay = EAnimType::Invalid;
    EInfo infoType = EInfo::Invalid;
    float durationSeconds = -1;
    float holdSeconds = -1;

    Ref<UINumberTextureSingle> numWaveNormalSingleNumber;
    Ref<TextController> titleText;
    std::array<Ref<ImageAssetController>, 2> waveFinalImages;
    Ref<UINumberTexture> numTexObj;
    Ref<UINumberTexture> numTexObj_Bg;
    Ref<ImageAssetController> plusMinus;
    Ref<ImageAssetController> plusMinus_Bg;

    SupCostChargeCallback supCostChargeCb;
    int supFullNum = 0; // nothing sets it: the callback always gets 0
};

} // namespace VQX::Battle
