#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <array>
#include <string>

namespace VQX {
class ButtonController;
}

namespace VQX::Battle {

// Auto battle: off, auto, auto with re-battle. The state lives in the hand-over record.
class UIBattleAutoButton : public Component {
public:
    void Init();
    void SetNo(int state);
    void SetActive(bool isOn);

private:
    void OnPush();

    Ref<GameObject> top;
    Ref<ButtonController> button;
    std::array<Ref<GameObject>, 3> states;
};

// The battle's speed: normal, high, very high. Locked while an order is built and played.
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
    void Init();
    // A weak request only hides a shown button. In a tutorial it is always hidden.
    void SetActive(bool isOn, bool isWeak);
    static bool IsUseQuestDetail();
    void OnPushOptionButton();

private:
    Ref<GameObject> top;
    Ref<ButtonController> button;
};

} // namespace VQX::Battle
