#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/battle/hud/details/UIBattleBDIcon.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {
class Animator;
}

namespace VQX {
class ButtonController;
class UINumberTextureSingle;
} // namespace VQX

namespace VQX::Battle {
class BattleUICtrl;
class BattleUnit;
} // namespace VQX::Battle

namespace VQX::Battle {

class UIBattleMultiHPGauge;
class UIBattleSimpleHPGauge;

// The info panel over one opposing unit: its HP gauge, limit-break mark, one buff and one debuff icon, and up to three
// countdowns, the remaining waits of the acts its AI has planned.
class UIBattleUpperInfo : public Component {
public:
    // The countdowns.
    class NoticeItem {
    public:
        enum class Notice { Number1, Number2, Number3, Num };

        class NoticeNumberItem {
        public:
            enum class NumSize { S, M, L, XL, Num };

            explicit NoticeNumberItem(Ref<GameObject> top);
            void SetValue(int value);
            static NumSize SizeOf(int value);
            NumSize ShownSize() const;

            Ref<GameObject> topGO;
            std::array<Ref<GameObject>, static_cast<int>(NumSize::Num)> numGOList;
            std::array<Ref<Animator>, static_cast<int>(NumSize::Num)> numAnimators;
            std::array<std::vector<Ref<UINumberTextureSingle>>, static_cast<int>(NumSize::Num)> numbers;
        };

        explicit NoticeItem(Ref<GameObject> top);
        void SetValues(const std::array<int, 3>& values);

        Ref<GameObject> topGO;
        std::vector<NoticeNumberItem> noticeNumber;
    };

    static constexpr float HoldStartSeconds = 1.0f;

    virtual void Init();
    // The HUD that the panel shows under (it hides with the pop-ups) and whose enemy detail a hold opens.
    void SetHud(const Ref<BattleUICtrl>& inHud) { hud = inHud; }
    virtual void SetActive(bool isOn);
    virtual void UpdateSelf();
    virtual void LateUpdateSelf();

    void ResetOvra(Ref<BattleUnit> unit);
    Ref<BattleUnit> AssignedUnit() const { return assignedUnit; }
    void SetDispNoticeNumber(bool isOn);
    void SetEnableBtnCb(bool isInEnable);
    void OnChangeHp(bool isNotify);
    void OnKilledUnit();
    void OnUpdateTokens();
    void OpenEnemyDetail();

    bool UsesBossGauge() const { return m_bUseBossGauge; }
    Ref<UIBattleSimpleHPGauge> HpGauge() const { return hpGauge; }
    Ref<UIBattleMultiHPGauge> HpBossGauge() const { return hpBossGauge; }
    const std::array<std::int32_t, 3>& NoticeNumberValue() const { return noticeNumberValue; }
    const NoticeItem* Notices() const { return noticeNumber.get(); }
    Ref<ButtonController> Button() const { return buttonCtrl; }
    Ref<UIBattleBDIcon> BDIcon(int index) const;

    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;
    // Whether the panel shows this frame.
    bool IsDispCheck() const;
    bool IsGaugeDead() const;
    void SetNoticeValues(const std::array<int, 3>& values);
    void _updateBDIcon(bool isDisp);
    void SetBDIconsShown(bool isOn);
    void ShowGauge(bool isOn);

    Ref<GameObject> topGO;
    Ref<ButtonController> buttonCtrl;
    bool m_bUseBossGauge = false;
    Ref<UIBattleMultiHPGauge> hpBossGauge;
    Ref<UIBattleSimpleHPGauge> hpGauge;
    std::unique_ptr<NoticeItem> noticeNumber;
    std::array<std::int32_t, 3> noticeNumberValue{-1, -1, -1};
    std::array<Ref<UIBattleBDIcon>, 2> bdIconList;
    Ref<GameObject> limitBreak_Icon;
    UIBattleBDInfo bdInfo;
    Ref<BattleUnit> assignedUnit;
    Ref<BattleUICtrl> hud; // none in a gallery
    bool isPrevDisp = false;
    bool isInit = false;
};

// A template may carry it in place of the base class; it adds nothing.
class UIRaidBattleUpperInfo : public UIBattleUpperInfo {};

} // namespace VQX::Battle
