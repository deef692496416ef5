/*
 * Plays a title plate's entrance after the screen's fade and its exit on request. Both look the
 * plate up under the screen they are given, and a flag common to all screens keeps an exit from
 * starting during an entrance's wait.
 */
#include "game/ui/menu/MenuTitleAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/base/PerRun.h"
#include "game/ui/menu/Entrance.h"
#include "game/ui/menu/MenuDefine.h"
#include "game/ui/overlays/Fade.h"

namespace VQX::Menu::MenuTitleAnimation {
namespace {

constexpr const char* PlatePath = "anchor_main/Asset_SceneTitle";
constexpr const char* InState = "FOR_TOP_MAIN_IN";
constexpr const char* OutState = "FOR_TOP_MAIN_OUT";

PerRun<bool> doInAnim;

Ref<Animator> EnablePlate(const Ref<GameObject>& screen)
{
    const Ref<Animator> plate = screen ? screen->Find<Animator>(PlatePath) : nullptr;
    if (plate)
        plate->SetEnabled(true);
    return plate;
}

} // namespace

Task inAnim(Ref<GameObject> screen)
{
    *doInAnim = true;
    // Clears the flag however the task ends. Left set, it would make every later outAnim return at
    // once.
    const ScopeExit endWait([] { *doInAnim = false; });

    // Visible at rest, the plate would show during the fade and then vanish to make its entrance.
    Entrance::Hold(screen ? screen->Find<Animator>(PlatePath) : nullptr, InState);
    co_await GameManager::FadeIn(MenuDefine::SCREEN_FADE_TIME);
    co_await WaitWhile(GameManager::IsFadeRunning);

    // Looked up afresh after the waits, not kept across them. A plate that is inactive by now is
    // left alone.
    const Ref<Animator> plate = EnablePlate(screen);
    if (plate && plate->IsActiveSelf())
        Entrance::Play(plate, InState);
}

void outAnim(Ref<GameObject> screen)
{
    if (*doInAnim)
        return;
    if (const Ref<Animator> plate = EnablePlate(screen))
        plate->Play(OutState);
}

} // namespace VQX::Menu::MenuTitleAnimation
