#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/core/define/UnitTypes.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Animator;
class CanvasGroup;
} // namespace Engine

namespace VQX {
class ButtonController;
class UserPartyUnitData;
class ColorGroupSimple;
class ImageAssetController;
class TextController;
class UINumberTexture;
} // namespace VQX

namespace VQX::ResourceUtil {
struct ResourceImage;
}

namespace VQX::Battle {

class BattleUnit;
class UIBattleBDIcon;
class UIBattleCommandButton_Chain;
class UIBattleSelectCursor3;

// The look of one unit button: portrait, attack type, line, friend and limit-break marks, HP and special gauges, the
// chosen command, status labels, buff and debuff icons, highlight and target cursor. The nest-invasion map shows its
// party with it too.
class UIBattleOvraBtnItem {
public:
    enum class EStatus { None, Death, NoAction };
    using GetImage = std::function<Asset<ResourceUtil::ResourceImage>(const std::string&)>;

    // Two bars, each of two segments: the first fills over the first half, the second to 0.26 over the other.
    struct HpGauge {
        static constexpr int INDEX_G = 0; // jumps to the value
        static constexpr int INDEX_R = 1; // follows it
        static constexpr float FollowPerSecond = 1;

        // How full each segment is for a ratio.
        static std::array<float, 2> SegmentFills(float ratio);
        void SetBar(int index, float ratio) const;
        void SetBlink(bool isOn) const;

        Ref<GameObject> top;
        Ref<Animator> animator;
        Ref<CanvasGroup> canvasGroup;
        std::array<std::array<Ref<ImageAssetController>, 2>, 2> gaugeImages;
        float ratioRTarget = 0;
        float ratioRCur = 0;
    };

    struct OhgiGauge {
        static constexpr float FillPerSecond = 1;

        void ShowFor(float ratio) const;

        Ref<GameObject> top;
        Ref<ImageAssetController> imageGauge;
        float ratioTarget = 0;
        float ratioCur = 0;
        Ref<GameObject> fullGaugeGO;
    };

    struct CommandIcon {
        enum class CmdType { Atk, Ohgi, Chain, Num, None };

        void Show(CmdType type) const;

        Ref<GameObject> top;
        std::array<Ref<GameObject>, 3> iconGOList;
        Ref<UIBattleCommandButton_Chain> cmdChain;
    };

    void Init(const Ref<GameObject>& object);
    void RegisterGetResouceImageFunc(GetImage func);
    void SetData(const BattleUnit& unit);
    // A party member outside a battle, as the nest map shows one: no command and an empty special gauge.
    void SetData_ByNestInv(const UserPartyUnitData& partyUnit);
    // Whether the gauge rises.
    bool SetOhgi(int now, int max);
    void ResetOhgiGauge();
    // True in the frame the gauge arrives full.
    bool UpdateOhgiGauge();
    void SetHp(int now, int max, bool isNotify);
    void UpdateHpGauge();
    void ResetHpGauge();
    void SetCharaImageState(EStatus status);
    void SetCommandSelect(bool isOn);
    void SetCommand_None();
    void SetCommand_Attack();
    void SetCommand_Ohgi();
    void SetCommand_Chain(const Ref<BattleUnit>& inChainAlly);
    // Icons 0 (buff) and 1 (debuff); the number is not shown.
    void SetStateEffectIcon(int index, const std::string& iconName, int num);
    void SetLine(GameDefine::ELine line);

    const Ref<ButtonController>& Button() const { return btnCtrl; }
    const Ref<UIBattleSelectCursor3>& SelCursor() const { return selCursor; }

private:
    void FindGauges(const Ref<GameObject>& gfx);
    void FindCommandIcons(const Ref<GameObject>& gfx);
    void FindMarks(const Ref<GameObject>& gfx);
    void _setDataImpl(const std::string& cardPicture, int attribute, bool isLimitBreakMark, GameDefine::ELine line,
                      bool isFriend);

    Ref<GameObject> top;
    Ref<ButtonController> btnCtrl;
    Ref<Animator> topAnimator;
    Ref<ColorGroupSimple> colorGroup;
    Ref<ImageAssetController> imgCharaIcon;
    Ref<ImageAssetController> imgAttackTypeIcon;
    OhgiGauge ohgiGauge;
    Ref<GameObject> ohgiNumberAssetGO;
    Ref<UINumberTexture> ohgiNumberCur;
    Ref<UINumberTexture> ohgiNumberMax;
    HpGauge hpGauge;
    Ref<UINumberTexture> hpNumbers;
    CommandIcon cmdIcon;
    std::array<Ref<TextController>, 2> positionTexts;
    Ref<GameObject> imgFriend;
    std::array<Ref<UIBattleBDIcon>, 2> bdIconList;
    Ref<UIBattleSelectCursor3> selCursor;
    std::array<Ref<ImageAssetController>, 2> statusTextImages;
    std::array<Ref<GameObject>, 2> commandSelectObjs;
    GetImage getImage;
    Ref<GameObject> limitBreakIcon;
};

} // namespace VQX::Battle
