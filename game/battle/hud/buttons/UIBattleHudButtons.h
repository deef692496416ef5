#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/battle/hud/HudBattle.h"

#include <array>
#include <string>

namespace VQX {
class ButtonController;
}

namespace VQX::Battle {

class BattleUICtrl;

// Auto battle: off, auto, auto with re-battle. The battle keeps the choice; the button shows it and asks the battle
// to change it. A tutorial takes none, and a battle that refuses a re-battle none with it.
class UIBattleAutoButton : public Component {
public:
    void Init(const HudBattle& battle);
    void SetNo(int state);
    void SetActive(bool isOn);

private:
    void OnPush();

    Ref<GameObject> top;
    Ref<ButtonController> button;
    std::array<Ref<GameObject>, 3> states;
    bool isAutoRetryRefused = false;
};

// The battle's speed: normal, high, very high, which the battle keeps as the auto button's choice. Locked while an
// order is built and played.
class UIBattleFFButton : public Component {
public:
    void Init();
    void SetNo(int state);
    void SetActive(bool isOn);
    bool IsLock() const { return isLock; }
    void SetIsLock(bool isOn) { isLock = isOn; }

private:
    void OnPush();

    Ref<GameObject> top;
    Ref<ButtonController> button;
    std::array<Ref<GameObject>, 3> states;
    bool isLock = false;
};

// Opens the raid boss's details, the quest's details, the league's retire question or the retire question.
class UIBattleOptionButton : public Component {
public:
    // Set up by the HUD, whose windows the button opens.
    void Init(const HudBattle& inBattle, BattleUICtrl* inHud);
    // A weak request only hides a shown button. In a tutorial it is always hidden.
    void SetActive(bool isOn, bool isWeak);
    void OnPushOptionButton();

private:
    Ref<GameObject> top;
    Ref<ButtonController> button;
    HudBattle battle;
    Ref<BattleUICtrl> hud;
};

} // namespace VQX::Battle
