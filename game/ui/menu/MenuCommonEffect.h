#pragma once

#include "game/ui/menu/MenuScene.h"

#include <array>

namespace Engine {
class Graphic;
}

namespace VQX::Menu {

// Lights that drift up from the foot of the screen, behind the menus that have the plain background.
class MenuCommonEffect : public MenuScene {
public:
    static constexpr int EFFECT_MAX = 15;
    static constexpr int GROUP_MAX_NUM = 5; // columns

    // Both start from an empty screen.
    void EffectOn();
    void EffectOff();

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct Effect {
        void Begin(int column, Vector2 area);
        void Advance(float seconds);
        void Stop();
        bool IsUsed() const { return groupID >= 0; }

        Ref<GameObject> top_GO;
        Ref<Graphic> image;
        int groupID = -1;
        float duration = 0;
        float elapsedTimeSecond = 0;
        Vector2 startPos{};
        Vector2 endPos{};
    };

    void Reset(bool runs);
    void Spawn();
    int EmptiestColumn() const;

    std::array<Effect, EFFECT_MAX> effectList;
    float createSeconds = 0; // until the next one
    bool isOn = false;
};

} // namespace VQX::Menu
