#pragma once

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/Prelude.h"
#include "game/resources/sound/SoundDefine.h"

#include <functional>

namespace VQX {

// A scroll view that always comes to rest on a page: one of its content's active children, each as large as the view.
// It loops by moving the first or last child to the other end, so the content needs a layout group. With fewer than two
// pages, freeze it.
class PageScrollRect : public ScrollRect {
public:
    enum class ELayoutType { Horizontal, Vertical };
    enum class EMoveDir { None = -1, Return, Next, Previous };

    using DelegateMoveStart = std::function<void(EMoveDir direction)>;
    using DelegateMovePage = std::function<void(EMoveDir direction)>;
    using DelegateMoving = std::function<void(float distance)>;
    using DelegateMoveEnd = std::function<void()>;
    using DelegateChangeInnerIndex = std::function<void(int before, int now)>;

    // Turns the page by itself after so many seconds of rest.
    bool isAutoScroll = false;
    float autoScrollStartSecond = 5;

    int ContentNum();
    // The current page's place among the content's children, which looping reorders.
    int NowInnerIndex() const { return nowInnerIndex; }
    void SetNowInnerIndex(int index);
    void RefreshPagePosition();

    bool IsLoopPage() const { return isLoopPage; }
    void SetLoopPage(bool loops);
    void SetNotMove(bool isFrozen) { isNotMove = isFrozen; }
    // A drag turns the page once it has covered this share of one page in the count of pages.
    float PageChangeRatio() const { return pageChangeRatio; }
    void SetPageChangeRatio(float ratio) { pageChangeRatio = ratio; }
    // Anything but None makes a dragged turn play the sound of a swipe.
    SoundDefine::ESECommonUI PageChangeCmnSE() const { return pageChangeCmnSE; }
    void SetPageChangeCmnSE(SoundDefine::ESECommonUI sound) { pageChangeCmnSE = sound; }

    // Ignored while frozen or already moving.
    void StartMove(EMoveDir direction);
    // Ends the drag at its next event.
    void SetDragCancel() { isDragCancel = true; }

    bool IsDrag() const { return isDrag; }
    // Whether a page move is running.
    bool IsMove() const { return moveDir != EMoveDir::None; }
    // Whether it is anywhere but at rest.
    bool IsMoving() const;
    float GetMoveDistance();

    // The first also comes, with None, when a drag begins.
    void SetOnMoveStart(DelegateMoveStart callback) { onMoveStart = std::move(callback); }
    void SetOnMovePage(DelegateMovePage callback) { onMovePage = std::move(callback); }
    void SetOnMoving(DelegateMoving callback) { onMoving = std::move(callback); }
    void SetOnMoveEnd(DelegateMoveEnd callback) { onMoveEnd = std::move(callback); }
    void SetOnChangeInnerIndex(DelegateChangeInnerIndex callback) { onChangeInnerIndex = std::move(callback); }

    void ListFields(Fields& fields) override;
    void OnInitializePotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;
    void OnFocus(bool focused) override;

private:
    std::vector<Ref<GameObject>> Pages();
    // Along the paging axis, from 0 at the first page to 1 at the last.
    float Position();
    void SetPosition(float position);
    float PositionOfPage(int index);
    void SetDraggable(bool isDraggable);
    void WrapPages();

    void AdvanceMove();
    void FinishMove();
    void CountIdleTime();
    bool TakeDragCancel(PointerEvent& event);
    void FinishDrag();
    EMoveDir ChooseDirection();

    SoundDefine::ESECommonUI pageChangeCmnSE = SoundDefine::ESECommonUI::None;
    ELayoutType layoutType = ELayoutType::Horizontal;
    EMoveDir autoScrollDir = EMoveDir::Next;
    float pageChangeRatio = 0.2f;
    // The seconds that a page move takes.
    float moveSpeed = 0.3f;
    bool isLoopPage = false;
    bool isNotMove = false;

    int nowInnerIndex = 0;
    float nowCenterNormalizePos = 0;
    float autoScrollNowSecond = 0;
    EMoveDir moveDir = EMoveDir::None;
    float moveStartNormalize = 0;
    float moveTargrtNormalize = 0;
    float moveNowTime = 0;
    float dragMoveDis = 0;
    bool isDrag = false;
    bool isDragCancel = false;

    DelegateMoveStart onMoveStart;
    DelegateMovePage onMovePage;
    DelegateMoving onMoving;
    DelegateMoveEnd onMoveEnd;
    DelegateChangeInnerIndex onChangeInnerIndex;
};

EnumNames NamesOf(PageScrollRect::ELayoutType);
EnumNames NamesOf(PageScrollRect::EMoveDir);

} // namespace VQX
