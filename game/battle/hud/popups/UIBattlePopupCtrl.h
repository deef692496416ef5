#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/battle/hud/popups/UIBattlePopup_Damage.h"
#include "game/battle/hud/popups/UIBattlePopup_Take.h"
#include "game/battle/hud/popups/UIBattlePopup_TakeNum.h"

#include <optional>
#include <vector>

namespace Engine {
class Canvas;
class Scene;
} // namespace Engine

namespace VQX::Battle {

// The pools of damage, effect and number pop-ups over the units. They are sized when the parties are made and only
// grow, so that no pop-up is made while a battle plays.
class UIBattlePopupCtrl : public Component {
public:
    static constexpr int UNITNUMMAX = 8;
    static constexpr int DAMAGEMAX_PER_UNIT = 5;
    static constexpr int TAKEMAX_PER_UNIT = 13;
    static constexpr int TAKENUMMAX_PER_UNIT = 2;

    // The first canvas of the pop-up scene; the scene's other canvases are hidden. None without the scene.
    static Ref<UIBattlePopupCtrl> Create(const Ref<Scene>& scene);

    void Init();
    void CreateItems(int unitCount);
    void SetActive(bool isOn);
    bool PlayDamage(int value, UIBattlePopup_Damage::EDamageSz size, int attribute, bool isCrit, bool isBreak,
                    Ref<Transform> target, Vector3 offset, float delay);
    bool PlayHeal(int value, Ref<Transform> target, Vector3 offset, float delay);
    bool PlayActivateSkillEffect(EBtlEffectType effectType, int value, Ref<Transform> target, Vector3 offset,
                                 float delay, int arg);
    bool PlayTakeSkillEffect(EBtlEffectType effectType, Ref<Transform> target, Vector3 offset, float delay);
    bool PlayTakeSkillEffectWithHeal(EBtlEffectType effectType, int value, Ref<Transform> target, Vector3 offset,
                                     float delay, int arg);
    bool PlaySys(EBtlEffSysType type, Ref<Transform> target, Vector3 offset, float delay, Vector2 offset2D);
    bool IsDisp() const;
    void UpdateSelf() {}
    // Places the playing pop-ups over their targets, and keeps the damage numbers of different targets apart.
    void LateUpdateSelf();

    int DamageCount() const { return static_cast<int>(damages.size()); }
    int TakeCount() const { return static_cast<int>(takes.size()); }
    int TakeNumCount() const { return static_cast<int>(takeNums.size()); }

private:
    template <class Popup>
    static void Grow(std::vector<Ref<Popup>>& pool, const Ref<GameObject>& templateObject, int count, int cap);
    template <class Popup>
    static Ref<Popup> FirstIdle(const std::vector<Ref<Popup>>& pool);
    // A value below 1 shows the effect alone; any other its number too, as `playNumber` shows it. `caller` names the
    // request in the warning when no pop-up is free.
    using PlayNumber = void (UIBattlePopup_TakeNum::*)(EBtlEffectType, int, Ref<Transform>, Vector3, float);
    // Damage numbers over different targets that would lie over one another, as over two enemies that stand one
    // behind the other from the camera, are set one above the other: each above those shown before it, which stay
    // over their targets, or below them where the column would climb off the canvas. A target's own numbers keep
    // their place.
    void KeepDamagesApart();
    // Every shown pop-up lies whole within the room, from side to side.
    void KeepShownInside();
    // Where the pop-ups must stay, in the space of their places: their panel's rect, which holds them all.
    std::optional<Rect> DamageRoom() const;

    bool PlayEffectOrNumber(EBtlEffectType effectType, int value, Ref<Transform> target, Vector3 offset, float delay,
                            int arg, PlayNumber playNumber, const char* caller);

    Ref<GameObject> top;
    Ref<Canvas> canvas;
    Ref<GameObject> damageTemplate;
    Ref<GameObject> takeTemplate;
    Ref<GameObject> takeNumTemplate;
    std::vector<Ref<UIBattlePopup_Damage>> damages;
    std::vector<Ref<UIBattlePopup_Take>> takes;
    std::vector<Ref<UIBattlePopup_TakeNum>> takeNums;
    // The damage numbers on screen, in the order in which they showed.
    std::vector<Ref<UIBattlePopup_Damage>> shownDamages;
    bool isInitialized = false;
};

} // namespace VQX::Battle
