/*
 * Keeps one pop-up's target, offsets and play task, and measures and moves its top object on the
 * canvas. PlaceOverTarget sets the position afresh, so the shifts of KeepInside and Raise last
 * only until the next placing and have to be made after it.
 */
#include "game/battle/hud/popups/UIBattlePopup_Base.h"

#include "engine/canvas/RectTransform.h"
#include "game/battle/hud/HudProjection.h"
#include "game/battle/hud/popups/UIBattlePopupCtrl.h"

namespace VQX::Battle {

void UIBattlePopup_Base::SetDispPosTr(Ref<Transform> inTr, Vector3 inOfs3D, Vector2 inOfs2D)
{
    dispPosTr = inTr;
    dispPosOfs3D = inOfs3D;
    dispPosOfs2D = inOfs2D;
}

bool UIBattlePopup_Base::IsShown() const
{
    return IsPlaying() && topGO && topGO->IsActiveSelf();
}

void UIBattlePopup_Base::Raise(float by)
{
    if (topGO)
        topGO->GetTransform()->SetLocalPosition(topGO->GetTransform()->LocalPosition() + Vector3(0, by, 0));
}

// In the parent's space, without scale or rotation: at (100, 50), a rect from (-20, -10) to (20,
// 10) covers (80, 40) to (120, 60).
Rect UIBattlePopup_Base::Area() const
{
    const Ref<RectTransform> rect = topGO ? topGO->GetTransform().As<RectTransform>() : nullptr;
    if (!rect)
        return {};
    const Rect own = rect->GetRect();
    const Vector2 at(rect->LocalPosition());
    return Rect::FromCorners(at + own.Min(), at + own.Max());
}

void UIBattlePopup_Base::KeepInside(const Rect& room)
{
    const Rect own = Area();
    float by = 0;
    // With a room from 0 to 100, a pop-up from 90 to 120 moves by -20.
    if (own.x < room.x)
        by = room.x - own.x;
    else if (own.Max().x > room.Max().x)
        by = room.Max().x - own.Max().x;
    if (by != 0)
        topGO->GetTransform()->SetLocalPosition(topGO->GetTransform()->LocalPosition() + Vector3(by, 0, 0));
}

void UIBattlePopup_Base::UpdatePostion()
{
    if (IsPlaying())
        PlaceOverTarget();
}

void UIBattlePopup_Base::PlaceOverTarget()
{
    if (!topGO)
        return;
    Vector3 local = topGO->GetTransform()->LocalPosition();
    if (!HudProjection::TransformPointOnCanvas(local, dispPosTr.Get(), dispPosOfs3D, *topGO))
        return; // stays where it was
    topGO->GetTransform()->SetLocalPosition(local);
    // The flat offset is added after projection, so it is in canvas units and does not vary with
    // the target's distance.
    if (const Ref<RectTransform> rect = topGO->GetTransform().As<RectTransform>())
        rect->SetAnchoredPosition(rect->AnchoredPosition() + dispPosOfs2D);
}

void UIBattlePopup_Base::Hide()
{
    EndPlay();
    if (topGO)
        SetActive(false);
}

void UIBattlePopup_Base::StartPlay(Task play)
{
    // Takes the set host first, then the controller above, then the parent's transform. With none
    // of them the play is dropped.
    Ref<Component> host = taskHost;
    if (!host && topGO)
        host = topGO->GetComponentInParent<UIBattlePopupCtrl>();
    if (!host && topGO && topGO->Parent())
        host = topGO->Parent()->GetTransform();
    if (host)
        playTask = host->Start(std::move(play));
}

} // namespace VQX::Battle
