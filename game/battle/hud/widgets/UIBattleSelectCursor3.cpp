/*
 * Switches a cursor between two child objects, one for each look, and keeps it over a unit. Init
 * finds the children and leaves the cursor hidden in its unselected look; SetActive and the
 * callback setters run it themselves, while the remaining methods do nothing useful before it. The
 * current state is not stored: State reads it back from which child is active, and PlayState
 * changes it by switching the children.
 */
#include "game/battle/hud/widgets/UIBattleSelectCursor3.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Time.h"
#include "game/battle/hud/HudProjection.h"
#include "game/core/util/FindOrAdd.h"

namespace VQX::Battle {

VQX_COMPONENT(UIBattleSelectCursor3, "VQX.Battle.UI.UIBattleSelectCursor3");

const int UIBattleSelectCursor3::BTL_TargetCursor_00_IN = Animator::StringToHash("BTL_TargetCursor_00_IN");
const int UIBattleSelectCursor3::BTL_TargetCursor_00_Loop = Animator::StringToHash("BTL_TargetCursor_00_Loop");
const int UIBattleSelectCursor3::BTL_TargetCursor_01_IN = Animator::StringToHash("BTL_TargetCursor_01_IN");

namespace {
constexpr const char* LookPaths[] = {"anim_TargetCursor_01", "anim_TargetCursor_02"};
}

void UIBattleSelectCursor3::OnCreate()
{
    Init();
}

void UIBattleSelectCursor3::Init()
{
    // Later calls stop here, so a setter that runs before OnCreate does the setup and OnCreate
    // then changes nothing.
    if (topGO)
        return;
    topGO = GetGameObject();
    button = topGO->GetOrAddComponent<ButtonController>();
    button->SetEnable(true);
    button->SetActive(true);
    button->SetBlockButtonAnim(true); // the cursor plays its own looks
    for (int look = 0; look < LookCount; ++look) {
        gos[look] = topGO->Find(LookPaths[look]);
        anims[look] = FindOrAdd<Animator>(*topGO, LookPaths[look]);
    }
    // Passing true skips the same-state check, so both children are set whatever they were before.
    PlayState(EState::Unselect, true);
    // Hidden last. When SetActive(true) is the call that triggers Init, it shows the object again
    // straight after.
    topGO->SetActive(false);
}

void UIBattleSelectCursor3::SetActive(bool isOn)
{
    Init();
    topGO->SetActive(isOn);
}

UIBattleSelectCursor3::EState UIBattleSelectCursor3::State() const
{
    const bool unselected = gos[Unselected] && gos[Unselected]->IsActiveSelf();
    const bool selected = gos[Selected] && gos[Selected]->IsActiveSelf();
    // Both shown, both hidden or both missing gives Invalid. PlayState then matches neither state
    // and sets the children afresh.
    if (unselected == selected)
        return EState::Invalid;
    return unselected ? EState::Unselect : EState::Select;
}

void UIBattleSelectCursor3::PlayState(EState inState, bool isInAnim)
{
    const auto show = [this](Look look, bool on) {
        if (gos[look])
            gos[look]->SetActive(on);
    };
    switch (inState) {
    case EState::Select:
        // Without this a repeated request would restart the clip from time 0. Unlike Unselect,
        // this state has one clip, so isInAnim only forces a replay here.
        if (!isInAnim && State() == EState::Select)
            return;
        show(Unselected, false);
        show(Selected, true);
        if (anims[Selected])
            anims[Selected]->Play(BTL_TargetCursor_01_IN, 0, 0);
        return;
    case EState::Unselect:
        if (!isInAnim && State() == EState::Unselect)
            return;
        show(Unselected, true);
        show(Selected, false);
        // Every unselected cursor starts at the running time, so that they all pulse in step.
        if (anims[Unselected])
            anims[Unselected]->PlayInFixedTime(isInAnim ? BTL_TargetCursor_00_IN : BTL_TargetCursor_00_Loop, 0,
                                               static_cast<float>(Time::Elapsed()));
        return;
    case EState::Invalid:
        return;
    }
}

void UIBattleSelectCursor3::SetCbPush(ButtonController::PushCallback callback)
{
    Init();
    button->SetPushCallback(std::move(callback));
}

void UIBattleSelectCursor3::SetCbHold(ButtonController::HoldStartCallback callback)
{
    Init();
    button->SetHoldStartCallback(std::move(callback));
}

void UIBattleSelectCursor3::LateUpdateSelf()
{
    if (!assignedUnit || !topGO)
        return;
    // Applied only when the projection succeeds; otherwise the cursor keeps its last position.
    Vector3 local;
    if (HudProjection::UnitPointOnCanvas(local, *assignedUnit, HudProjection::EUnitPoint::Selection, *topGO))
        topGO->GetTransform()->SetLocalPosition(local);
}

Vector2 UIBattleSelectCursor3::GetAnchoredPos() const
{
    if (!topGO)
        return {};
    const Ref<RectTransform> rect = topGO->GetTransform().As<RectTransform>();
    return rect ? rect->AnchoredPosition() : Vector2{};
}

void UIBattleSelectCursor3::SetSiblingIndex(int index)
{
    if (topGO)
        topGO->SetSiblingIndex(index);
}

} // namespace VQX::Battle
