#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"

#include <array>
#include <string>
#include <string_view>

namespace Engine {
class Animator;
}

namespace VQX::Menu {

// The stage curtain that hides the character while she is rebuilt: two animated halves that close and open.
class MenuKigaeCurtain : public Component {
public:
    static constexpr std::array<std::string_view, 4> CURTAIN_ANIM_NAMES = {
        "curtain_animation_L_Close", "curtain_animation_R_Close", "curtain_animation_L_Open",
        "curtain_animation_R_Open"};

    // The curtain stays shown, closed.
    Task CoroutineClose();
    Task CoroutineOpen();
    bool IsMove() const { return isMove; }

protected:
    void OnCreate() override;

private:
    // Only the left half is waited for: both last equally long.
    Task Play(std::string left, std::string right);

    Ref<GameObject> curtainGO;
    Ref<Animator> curtainAnimL;
    Ref<Animator> curtainAnimR;
    bool isMove = false;
};

} // namespace VQX::Menu
