#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <array>
#include <string>
#include <vector>

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class UISkillIconSet;
class UISkillInfomationSimple2;
class UIUnitIcon2;
} // namespace VQX

namespace VQX::Battle {

class BattleUnit;
class BtlEffectToken;
class UIBattleBreakGauge;
class UIBattleMultiHPGauge;
class UISimpleBlack;

// One effect row of a detail window: its icon at its strength and how long it lasts.
class UIBattleBDDetailIcon {
public:
    void Init(const Ref<GameObject>& object);
    // None clears the row.
    void SetData(const BtlEffectToken* token);
    void SetClear();

private:
    Ref<GameObject> top;
    Ref<UISkillIconSet> icon;
    Ref<TextController> turnNum;
};

// A name plate: the name, the school, the attribute.
class UIAssetName {
public:
    void Init(const Ref<GameObject>& object);
    void SetActive(bool isOn);
    void SetNameText(const std::string& text);
    void SetSchoolText(const std::string& text);
    // Attributes 1 to 7 show their image; any other hides the group.
    void SetAttrib(int attribute);

private:
    Ref<GameObject> top;
    Ref<TextController> name;
    Ref<TextController> school;
    Ref<GameObject> element;
    Ref<ImageAssetController> elementImage;
};

// What the enemy, player and raid-boss windows share: the dimmer, the close button, the name plate and 32 effect rows.
class UIBattleUnitDetail : public Component {
public:
    static constexpr int EffectRows = 32;

    virtual void Init();
    void Open(const Ref<BattleUnit>& unit);
    void Close();
    bool IsDispWindow() const;
    virtual void SetData(const Ref<BattleUnit>& unit);

protected:
    // The window's canvas in its scene becomes a HUD canvas and gets the window on "panel/anchor_main/anim_main".
    template <class Window>
    static Ref<Window> CreateIn(const Ref<Scene>& scene, std::string_view canvasName);

    void SetFixedText(std::string_view path, std::string_view id, std::string_view fallback = {});
    void ShowEffects(const BattleUnit& unit);
    // The line that says the unit is under no effect, shown while the effects page is.
    void ShowEffectsBlank(bool isEffectsPage);

    Ref<GameObject> top;
    Ref<UISimpleBlack> black;
    Ref<ButtonController> closeButton;
    UIAssetName nameAsset;
    std::vector<UIBattleBDDetailIcon> effectIcons;
    Ref<GameObject> effectsBlank;
    bool hasEffects = false;
    bool isInitialized = false;
};

class UIBattleEnemyDetail : public UIBattleUnitDetail {
public:
    static Ref<UIBattleEnemyDetail> Create(const Ref<Scene>& scene);
    void Init() override;
};

// A player unit's details: besides the effects, its skills and the event bonuses it receives.
class UIBattlePlayerDetail : public UIBattleUnitDetail {
public:
    enum class ESkillInfo { Ohgi, Jingi_1, Jingi_2, Jingi_Plus, Sword, Count };
    static constexpr int BonusRows = 5;

    static Ref<UIBattlePlayerDetail> Create(const Ref<Scene>& scene);
    void Init() override;
    void SetData(const Ref<BattleUnit>& unit) override;
    void OnPushEffects();
    void OnPushEventBonus();

private:
    void ShowSkills(const BattleUnit& unit);
    void ShowBonuses(const BattleUnit& unit);
    void ShowPage(bool isEffects);

    Ref<ButtonController> effectsTab;
    Ref<ButtonController> bonusTab;
    Ref<UIUnitIcon2> unitIcon;
    std::array<Ref<UISkillInfomationSimple2>, static_cast<int>(ESkillInfo::Count)> skillRows;
    Ref<GameObject> effectsPage;
    Ref<GameObject> bonusPage;
    std::array<Ref<GameObject>, BonusRows> bonusRows;
};

// The raid boss's details: the raid's parameters, its gauges and its special attacks.
class UIBattleBossDetail : public UIBattleUnitDetail {
public:
    static constexpr int SpecialAttackSlots = 6;

    static Ref<UIBattleBossDetail> Create(const Ref<Scene>& scene);
    void Init() override;
    void SetData(const Ref<BattleUnit>& unit) override;
    void SetDangerData(int danger, int maximum);

private:
    Ref<TextController> power;
    Ref<TextController> level;
    Ref<TextController> hp;
    Ref<TextController> memo;
    Ref<TextController> danger;
    Ref<UIBattleMultiHPGauge> hpGauge;
    Ref<UIBattleBreakGauge> breakGauge;
    std::array<Ref<UISkillIconSet>, SpecialAttackSlots> specialAttacks;
};

} // namespace VQX::Battle
