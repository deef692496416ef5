/*
 * Turns free scrolling into page turns. The end of a drag, or enough idle time, leads to
 * StartMove, which records a start and a target; OnLateUpdate then advances the move until
 * FinishMove changes the index, snaps to the page and clears the move. Positions are shares of the
 * scroll range, so they depend on the number of active pages. Looping reorders the pages, and the
 * index then means a place in the new order.
 */
#include "game/ui/toolkit/scroll/PageScrollRect.h"

#include "engine/device/Input.h"
#include "engine/scene/Time.h"
#include "game/core/util/Util.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/toolkit/Callback.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"

#include <algorithm>

namespace VQX {

VQX_COMPONENT(PageScrollRect, "VQX.PageScrollRect");
ENUM_NAMES(PageScrollRect::ELayoutType, Horizontal, Vertical)
ENUM_NAMES(PageScrollRect::EMoveDir, None, Return, Next, Previous)

namespace {

int PagesTurnedBy(PageScrollRect::EMoveDir direction)
{
    using enum PageScrollRect::EMoveDir;
    return direction == Next ? 1 : direction == Previous ? -1 : 0;
}

} // namespace

int PageScrollRect::ContentNum()
{
    return Content() ? static_cast<int>(Pages().size()) : 0;
}

void PageScrollRect::SetNowInnerIndex(int index)
{
    const int before = std::exchange(nowInnerIndex, index);
    RefreshPagePosition();
    // The comparison comes after clamping or wrapping. Turning from 1 to 2 of three looping pages
    // wraps back to 1, so this callback stays silent, though onMovePage still reports the turn.
    if (nowInnerIndex != before)
        CallIfSet(onChangeInnerIndex, before, nowInnerIndex);
}

void PageScrollRect::RefreshPagePosition()
{
    // Without looping the index is clamped; the inner max keeps the upper bound at 0 when there
    // are no pages.
    if (isLoopPage && ContentNum() > 1)
        WrapPages();
    else
        nowInnerIndex = std::clamp(nowInnerIndex, 0, std::max(ContentNum() - 1, 0));
    SetPosition(PositionOfPage(nowInnerIndex));
    // Read back rather than computed, so that the distance from rest starts from what the view
    // really reports.
    nowCenterNormalizePos = Position();
}

void PageScrollRect::SetLoopPage(bool loops)
{
    isLoopPage = loops;
    if (loops)
        RefreshPagePosition();
}

void PageScrollRect::StartMove(EMoveDir direction)
{
    if (isNotMove || IsMove() || direction == EMoveDir::None)
        return;
    // Leftover inertia would pull against the move, and so would a drag, which stays disabled
    // until FinishMove.
    StopMovement();
    SetDraggable(false);
    moveDir = direction;
    moveStartNormalize = Position();
    // From page 1 of three, Next aims at 2 / 2 = 1, Previous at 0 and Return at 0.5.
    moveTargrtNormalize = PositionOfPage(nowInnerIndex + PagesTurnedBy(direction));
    moveNowTime = 0;
    autoScrollNowSecond = 0;
    CallIfSet(onMoveStart, direction);
}

bool PageScrollRect::IsMoving() const
{
    return dragMoveDis != 0 || (isDrag && !IsMove()) || moveTargrtNormalize != 0;
}

float PageScrollRect::GetMoveDistance()
{
    // Positive towards the first page, negative towards the last. Of three pages, one page is 0.5
    // of the range and gives 1; of five, it gives 0.5.
    return (nowCenterNormalizePos - Position()) * 2;
}

void PageScrollRect::ListFields(Fields& fields)
{
    ScrollRect::ListFields(fields);
    FIELDS(fields, pageChangeCmnSE, layoutType, isAutoScroll, autoScrollDir, autoScrollStartSecond, pageChangeRatio,
           moveSpeed);
}

void PageScrollRect::OnInitializePotentialDrag(PointerEvent& event)
{
    ScrollRect::OnInitializePotentialDrag(event);
    // A cancel left over from before this press must not end the new drag.
    isDragCancel = false;
}

void PageScrollRect::OnBeginDrag(PointerEvent& event)
{
    if (isNotMove || TakeDragCancel(event))
        return;
    // During a page move the base is not told of the drag, so the move keeps control of the
    // position.
    if (!IsMove())
        ScrollRect::OnBeginDrag(event);
    isDrag = true;
    autoScrollNowSecond = 0;
    CallIfSet(onMoveStart, EMoveDir::None);
}

void PageScrollRect::OnDrag(PointerEvent& event)
{
    if (!isNotMove && isDrag && !TakeDragCancel(event))
        ScrollRect::OnDrag(event);
}

void PageScrollRect::OnEndDrag(PointerEvent& event)
{
    ScrollRect::OnEndDrag(event);
    if (!isNotMove && !TakeDragCancel(event))
        FinishDrag();
    isDrag = false;
}

void PageScrollRect::OnCreate()
{
    ScrollRect::OnCreate();
    // The wheel would scroll without the end of a drag, and nothing would then bring the view to
    // rest on a page.
    SetWheelStep(0);
    SetDraggable(true);
    if (Content()) {
        // The pages are under the content already, so this just registers their active buttons.
        for (const Ref<GameObject>& page : Content()->GetGameObject()->Children())
            ExtScrollRect::VQX_AddContent(this, page);
    }
    // Its screen may have chosen a page already.
    RefreshPagePosition();
}

void PageScrollRect::OnLateUpdate()
{
    ScrollRect::OnLateUpdate();
    if (isNotMove)
        return;
    // The end of a drag is lost when the button that forwarded it is hidden.
    if (isDrag && Input::TouchCount() == 0)
        FinishDrag();

    dragMoveDis = GetMoveDistance();
    if (dragMoveDis != 0)
        CallIfSet(onMoving, dragMoveDis);
    if (IsMove())
        AdvanceMove();
    else if (isAutoScroll && !isDrag)
        CountIdleTime();
}

void PageScrollRect::OnFocus(bool focused)
{
    if (!focused && isDrag)
        FinishDrag();
}

std::vector<Ref<GameObject>> PageScrollRect::Pages()
{
    std::vector<Ref<GameObject>> pages = Content()->GetGameObject()->Children();
    std::erase_if(pages, [](const Ref<GameObject>& child) { return !child->IsActiveSelf(); });
    return pages;
}

float PageScrollRect::Position()
{
    // The vertical position is 1 at the top, so it is flipped to make the first page 0 on both
    // axes.
    return layoutType == ELayoutType::Horizontal ? HorizontalNormalizedPosition() : 1 - VerticalNormalizedPosition();
}

void PageScrollRect::SetPosition(float position)
{
    if (layoutType == ELayoutType::Horizontal)
        SetHorizontalNormalizedPosition(position);
    else
        SetVerticalNormalizedPosition(1 - position);
}

float PageScrollRect::PositionOfPage(int index)
{
    // The divisor is at least 1, so a single page lies at 0.
    return static_cast<float>(index) / static_cast<float>(std::max(ContentNum() - 1, 1));
}

void PageScrollRect::SetDraggable(bool isDraggable)
{
    SetHorizontal(isDraggable && layoutType == ELayoutType::Horizontal);
    SetVertical(isDraggable && layoutType == ELayoutType::Vertical);
}

// Gives the current page a neighbour on each side; of two pages, it rests on the first.
void PageScrollRect::WrapPages()
{
    const std::vector<Ref<GameObject>> pages = Pages();
    const int last = static_cast<int>(pages.size()) - 1;
    // Pages A B C at index 2 become B C A at index 1, which is still C. At index 0 they become C A
    // B, with A at index 1.
    if (last > 1 && nowInnerIndex < 1) {
        nowInnerIndex = 1;
        pages.back()->SetAsFirstSibling();
    } else if (nowInnerIndex < 0 || nowInnerIndex >= last) {
        nowInnerIndex = nowInnerIndex < 0 ? 1 : last - 1;
        pages.front()->SetAsLastSibling();
    }
}

void PageScrollRect::AdvanceMove()
{
    // Unscaled time lets a move finish even while the game's time stands still; the idle count
    // uses Time::Delta instead.
    moveNowTime += Time::UnscaledDelta();
    if (moveNowTime < moveSpeed)
        SetPosition(Util::InterBrk(moveStartNormalize, moveTargrtNormalize, moveNowTime, moveSpeed));
    else
        FinishMove();
}

void PageScrollRect::FinishMove()
{
    const bool swapsTwoPages = moveDir == EMoveDir::Return && isLoopPage && ContentNum() <= 2;
    const int turned = swapsTwoPages ? -1 : PagesTurnedBy(moveDir);
    // The index changes before the callbacks, so they see the new page. The move still counts as
    // running in them, so a StartMove from a callback is ignored.
    SetNowInnerIndex(nowInnerIndex + turned);
    if (turned != 0)
        CallIfSet(onMovePage, moveDir);
    CallIfSet(onMoveEnd);
    // A callback may have destroyed the view.
    if (!IsAlive())
        return;

    moveDir = EMoveDir::None;
    moveStartNormalize = 0;
    moveTargrtNormalize = 0;
    moveNowTime = 0;
    autoScrollNowSecond = 0;
    nowCenterNormalizePos = Position();
    SetDraggable(true);
}

void PageScrollRect::CountIdleTime()
{
    autoScrollNowSecond += Time::Delta();
    if (autoScrollNowSecond > autoScrollStartSecond)
        StartMove(autoScrollDir);
}

bool PageScrollRect::TakeDragCancel(PointerEvent& event)
{
    // The request is used up by the first event that sees it. Clearing the event's target below
    // detaches the view from the rest of this drag.
    if (!std::exchange(isDragCancel, false))
        return false;
    ScrollRect::OnEndDrag(event);
    event.dragTarget = {};
    isDrag = false;
    autoScrollNowSecond = 0;
    return true;
}

void PageScrollRect::FinishDrag()
{
    isDrag = false;
    isDragCancel = false;
    autoScrollNowSecond = 0;
    // One drag can end here more than once, through its event, the touch count or lost focus; a
    // move that already runs is left alone.
    if (IsMove())
        return;
    const EMoveDir direction = ChooseDirection();
    StartMove(direction);
    if (direction != EMoveDir::Return && pageChangeCmnSE != SoundDefine::ESECommonUI::None)
        SoundManager::PlaySECmnUI(SoundDefine::ESECommonUI::Swipe);
}

PageScrollRect::EMoveDir PageScrollRect::ChooseDirection()
{
    const int count = ContentNum();
    const float distance = nowCenterNormalizePos - Position();
    // Of four pages, 0.2 / 4 = 0.05, while neighbours lie 1 / 3 apart, so 15% of the way is enough
    // to turn.
    const float threshold = count > 0 ? pageChangeRatio / static_cast<float>(count) : 0;

    if (std::abs(distance) < threshold) {
        if (count > 2 || !isLoopPage)
            return EMoveDir::Return;
        // Of two looping pages, even a short drag brings the other one in, from the side of the previous.
        SetNowInnerIndex(nowInnerIndex - 1);
        // Pages A B at index 0 have just become B A at index 1, still showing A, so Previous
        // scrolls to B.
        return EMoveDir::Previous;
    }
    // A negative distance means the view went towards the last page. Without looping, the end
    // pages have no neighbour on that side and the view returns.
    if (distance < 0)
        return isLoopPage || nowInnerIndex < count - 1 ? EMoveDir::Next : EMoveDir::Return;
    return isLoopPage || nowInnerIndex >= 1 ? EMoveDir::Previous : EMoveDir::Return;
}

} // namespace VQX
