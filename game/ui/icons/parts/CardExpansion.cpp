/*
 * Opens an enlarged card and closes it again with an animation. A derived class calls
 * BindExpansion while binding and names its two triggers through GetStates. CardOpen shows the
 * card and keeps the callback; CardClose starts a task that waits for the closing animation, runs
 * the callback and then hides the card.
 */
#include "game/ui/icons/parts/CardExpansion.h"

#include "engine/animation/Animator.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/ui/icons/parts/Parts.h"

namespace VQX {

using namespace Parts;

void CardExpansion::CardOpen(std::function<void()> endCallback)
{
    Awake();
    SetActive(true);
    endCallBack = std::move(endCallback);
    for (const Ref<GameObject>& effect : hiddenEffects)
        Show(effect, false);
    if (!animator)
        return;
    animator->SetEnabled(true);
    animator->SetTrigger(GetStates().open);
}

void CardExpansion::CardClose()
{
    // A second push while a close is held, or a close of a card that is not on screen, does
    // nothing.
    if (!closing && IsActiveInHierarchy())
        closing = Start(Close());
}

void CardExpansion::BindExpansion(std::vector<Ref<GameObject>> effects)
{
    hiddenEffects = std::move(effects);
    animator = Find<Animator>("anim_Expansion");
    // The animator stays off until the first CardOpen, which enables it before it sets the
    // trigger.
    if (animator)
        animator->SetEnabled(false);
    if (const auto closeButton = FindOrAdd<ButtonController>(*this, "BtnClose"))
        closeButton->SetPushCallback(Bind(this, &CardExpansion::CardClose));
    SetActive(false);
}

Task CardExpansion::Close()
{
    co_await TriggerAndWait(animator, GetStates().close);
    // A copy, since the callback may replace itself.
    if (const std::function<void()> callback = endCallBack)
        callback();
    // The callback may have destroyed the card, so it is touched again only if it still lives.
    if (IsAlive())
        SetActive(false);
}

} // namespace VQX
