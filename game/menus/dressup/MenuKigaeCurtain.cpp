/*
 * Closes and opens a two-part stage curtain by playing one state on each half and waiting for the
 * left one to finish. Closing shows the object before playing and leaves it shown; opening plays
 * first and hides it afterwards. Opening does not show the curtain itself, so it has to follow a
 * close.
 */
#include "game/menus/dressup/MenuKigaeCurtain.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"

namespace VQX::Menu {
namespace {

constexpr std::string_view CurtainPath = "Curtain";
constexpr std::string_view LeftHalfPath = "MDL_CURTAIN_0000";
constexpr std::string_view RightHalfPath = "MDL_CURTAIN_0000 (1)";
constexpr int BaseLayer = 0;

Ref<Animator> AnimatorOf(const Ref<GameObject>& parent, std::string_view path)
{
    const Ref<GameObject> half = parent ? parent->Find(path) : Ref<GameObject>{};
    return half ? half->GetComponent<Animator>() : Ref<Animator>{};
}

void PlayFromStart(const Ref<Animator>& half, const std::string& state)
{
    // The last 0 is the start time, so a state that is already current plays again from its
    // beginning.
    if (half)
        half->Play(state, BaseLayer, 0);
}

} // namespace

VQX_COMPONENT(MenuKigaeCurtain, "VQX.Menu.MenuKigaeCurtain");

void MenuKigaeCurtain::OnCreate()
{
    curtainGO = GetGameObject()->Find(CurtainPath);
    curtainAnimL = AnimatorOf(curtainGO, LeftHalfPath);
    curtainAnimR = AnimatorOf(curtainGO, RightHalfPath);
    if (curtainGO)
        curtainGO->SetActive(false);
}

Task MenuKigaeCurtain::CoroutineClose()
{
    if (curtainGO)
        curtainGO->SetActive(true);
    co_await Play(std::string(CURTAIN_ANIM_NAMES[0]), std::string(CURTAIN_ANIM_NAMES[1]));
}

Task MenuKigaeCurtain::CoroutineOpen()
{
    co_await Play(std::string(CURTAIN_ANIM_NAMES[2]), std::string(CURTAIN_ANIM_NAMES[3]));
    if (curtainGO)
        curtainGO->SetActive(false);
}

Task MenuKigaeCurtain::Play(std::string left, std::string right)
{
    isMove = true;
    PlayFromStart(curtainAnimL, left);
    PlayFromStart(curtainAnimR, right);
    const AnimatorName leftState{left};
    const auto IsPlaying = [this, leftState] {
        return curtainAnimL && curtainAnimL->GetCurrentAnimatorStateInfo(BaseLayer).IsName(leftState);
    };
    // A curtain without its left half has nothing to wait for.
    if (curtainAnimL) {
        // Play does not change the reported state at once, so the end is awaited only after the
        // new state is seen; the previous state's time could otherwise pass for this one's end.
        co_await WaitUntil(IsPlaying);
        co_await WaitUntil([this, IsPlaying] {
            return !IsPlaying() || curtainAnimL->GetCurrentAnimatorStateInfo(BaseLayer).normalizedTime >= 1;
        });
    }
    co_await NextFrame();
    isMove = false;
}

} // namespace VQX::Menu
