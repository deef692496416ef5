/*
 * Shows a long grid with a limited set of objects. A build plans the grid, clones or rents the
 * objects, sizes the content through SetContentArea and then lets a few frames pass. From then on
 * OnUpdate compares the scroll position with that of the frame before and moves objects from one
 * edge to the other. childList stays in the order of the indices, while each object's name holds
 * its index, which the passes read back. When the list comes to rest, the objects are all filled
 * again.
 */
#include "game/ui/toolkit/scroll/UIScrollSet.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/canvas/KeptDrawing.h"
#include "engine/canvas/layout/GridLayout.h"
#include "engine/canvas/layout/SizeFitter.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/run/Hosting.h"
#include "game/core/util/ScrollUtil.h"
#include "game/ui/toolkit/Callback.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"

#include <algorithm>
#include <ranges>

namespace VQX {

VQX_COMPONENT(UIScrollSet, "VQX.UIScrollSet");

namespace {

// Rows beyond those that fit into the view, so that some can wait out of sight.
constexpr int SpareRows = 4;
// A list keeps still for so many frames after a build.
constexpr int SettlingFrames = 3;
constexpr Vector2 Middle{0.5f, 0.5f};

std::optional<int> IndexOf(const Ref<RectTransform>& item)
{
    // An empty reference or a name that is no number gives nullopt, and such an object is neither
    // filled nor found by index.
    return item ? Strings::ParseInt(item->Name()) : std::nullopt;
}

int RowsFor(int count, int columns)
{
    // Rounds up, so a part-filled last row counts: 7 items in 3 columns give (7 + 2) / 3 = 3 rows.
    // A negative count gives 0.
    return (std::max(count, 0) + columns - 1) / columns;
}

// Items are placed by their middle, from the middle of the content.
void Centre(RectTransform& item, Vector2 size)
{
    item.SetAnchors(Middle, Middle);
    item.SetPivot(Middle);
    item.SetSizeDelta(size);
}

// Takes its parameters by value, since the coroutine goes on after its caller has returned.
Task ScrollWhenReady(int index, Ref<UIScrollSet> list)
{
    // A list that is destroyed meanwhile ends the wait too, hence the second check below.
    co_await WaitUntil([&] { return !list || list->IsReady(); });
    if (list)
        Util::SetScrollPosition(index, list->GetScrollRect(), list->ContentItemNum());
}

} // namespace

void UIScrollSet::SetBaseObject(Ref<GameObject> pattern, int maxNum)
{
    BuildFromPattern(pattern, maxNum, nullptr, {});
}

void UIScrollSet::InitListByObjPool(ScrollItemPool::ItemType type, Ref<GameObject> pattern, int maxNum)
{
    Awake();
    itemType = type;
    const Ref<RectTransform> patternRect = pattern->GetComponent<RectTransform>();
    // Only the size and scale of the pattern are used here; it is neither cloned nor hidden.
    const int count = PlanGrid(patternRect->Size(), patternRect->LocalScale(), maxNum);

    const Ref<ScrollItemPool> pool = ScrollItemPool::Current();
    // Without a pool, or once it has run out, the list makes do with fewer objects and the build
    // still finishes.
    while (pool && std::ssize(childList) < itemTotalNum) {
        const Ref<GameObject> item = pool->RentItem(type);
        if (!item)
            break;
        ExtScrollRect::VQX_AddContent(scrRect, item);
        // The pitch was planned with the pattern's scale, so each rented object must have the
        // same.
        item->GetTransform()->SetLocalScale(patternRect->LocalScale());
        Append(item);
    }
    FinishBuild(count);
}

void UIScrollSet::SetContentArea(int count)
{
    Awake();
    // An unchanged count keeps the scroll position and the objects as they are.
    if (std::exchange(contentAreaItemNum, count) == count)
        return;
    listBeginIndex = 0;
    listEndIndex = itemTotalNum - 1;

    // With 10 items in 3 columns, a pitch of 100 and a margin of 20, this is 4 * 100 + 2 * 20 =
    // 440.
    const float height = pitch.y * static_cast<float>(RowsFor(count, itemWidthNum)) + 2 * itemPosOffsetH;
    scrRect->StopMovement();
    contentRect->SetAnchoredPosition({});
    // The content is stretched over its parent, so the delta is only the difference: a height of
    // 440 in a view of 300 gives 140. This must come before the loop, as Assign reads the
    // content's size.
    contentRect->SetSizeDelta({0, height - viewSize.y});
    // Numbers the objects from 0 again but does not fill them, so they show their old items until
    // ResetObject.
    for (int place = 0; place < std::ssize(childList); ++place) {
        if (IndexOf(childList[place]))
            Assign(*childList[place], place);
    }
}

void UIScrollSet::ResetObject()
{
    // A copy, since the screen may build the list again from its callback.
    for (const Ref<RectTransform>& item : std::vector(childList)) {
        if (const std::optional<int> index = IndexOf(item))
            Fill(*item, *index);
    }
}

void UIScrollSet::ResetPos()
{
    // Puts each object where its name says, without filling it.
    for (const Ref<RectTransform>& item : childList) {
        if (const std::optional<int> index = IndexOf(item))
            Assign(*item, *index);
    }
}

bool UIScrollSet::IsItemLoading() const
{
    // Without a callback nothing counts as loading.
    return callBackCheckLoading && std::ranges::any_of(childList, [this](const Ref<RectTransform>& item) {
               const std::optional<int> index = IndexOf(item);
               return index && callBackCheckLoading(*index, item->GetGameObject());
           });
}

Ref<GameObject> UIScrollSet::GetContentObjectByIndex(int index) const
{
    // Compares optionals, so an object without a valid index never matches.
    const auto item = std::ranges::find(childList, std::optional(index), IndexOf);
    return item != childList.end() ? (*item)->GetGameObject() : nullptr;
}

void UIScrollSet::AllClearItem()
{
    Awake();
    // Copies are destroyed before ReturnRentItem, which would only let go of them. Rented objects
    // are left for it to give back.
    if (itemType == ScrollItemPool::ItemType::None || !ScrollItemPool::Current())
        DestroyItems();
    ReturnRentItem();
    SetContentArea(0);
    // SetContentArea returns early if the count was 0 already, so the position is reset here as
    // well.
    contentRect->SetAnchoredPosition({});
}

void UIScrollSet::ReturnRentItem()
{
    callBackMoveObj = nullptr;
    callBackCheckLoading = nullptr;
    const Ref<ScrollItemPool> pool = ScrollItemPool::Current();
    // Empties childList first, so a second call finds nothing to return.
    for (const Ref<RectTransform>& item : std::exchange(childList, {})) {
        if (!item || !pool || itemType == ScrollItemPool::ItemType::None)
            continue;
        // The scroll view must let go of the object before the pool can rent it to another list.
        ExtScrollRect::VQX_UnRegistContent(scrRect, item->GetGameObject());
        // The pool's other users keep nothing of it.
        if (const Ref<KeptDrawing> kept = item->GetComponent<KeptDrawing>())
            kept->DestroyComponentNow();
        pool->ReturnItem(itemType, item->GetGameObject());
    }
}

Ref<ScrollRect> UIScrollSet::GetScrollRect()
{
    Awake();
    return scrRect;
}

void UIScrollSet::ListFields(Fields& fields)
{
    RectComponent::ListFields(fields);
    FIELDS(fields, spacing, itemPosOffsetH);
}

void UIScrollSet::OnCreate()
{
    Awake();
}

void UIScrollSet::OnEnable()
{
    // Before the first build childList is empty, so this touches nothing.
    ResetPos();
}

void UIScrollSet::OnUpdate()
{
    const Vector2 position = scrRect->NormalizedPosition();
    // Stored even while settling, so that the first frame afterwards is not taken for a jump.
    const Vector2 before = std::exchange(oldNormalizedPos, position);
    if (isSettling) {
        CountSettlingFrame();
        return;
    }
    if (!ready)
        return;

    // The first still frame after a movement settles the list: both directions are checked and
    // every object is filled once. Further still frames do nothing.
    const bool isStill = position == before;
    const bool settles = isStill && isReadyReset;
    const bool isOverstretched = position.y < 0 || position.y > 1;
    // A fling can cross the last rows and the end within one frame, and must not leave those rows empty.
    const bool hasJustOverstretched = isOverstretched && before.y >= 0 && before.y <= 1;
    // While the list is pulled past an end, objects stay put, except in the frame that crosses the
    // end.
    if (settles || (!isStill && (!isOverstretched || hasJustOverstretched)))
        kurukuru(before.y - position.y, settles);
    if (settles)
        ResetObject();
    isReadyReset = !settles && (isReadyReset || !isStill);
}

void UIScrollSet::OnDestroy()
{
    ReturnRentItem();
}

void UIScrollSet::Awake()
{
    // Runs once, from OnCreate or from whichever build or public call comes earlier.
    if (std::exchange(isAwake, true))
        return;
    scrRect = GetComponent<ScrollRect>();
    contentRect = scrRect->Content();

    // The list places its objects and sizes the content itself.
    for (const Ref<LayoutGroup>& layout : contentRect->GetComponents<LayoutGroup>())
        layout->SetEnabled(false);
    if (const Ref<SizeFitter> fitter = contentRect->GetComponent<SizeFitter>())
        fitter->SetEnabled(false);
    // With the pivot at the top, a change of height grows the content downwards and the anchored y
    // tells how far it has scrolled.
    contentRect->SetPivot({0.5f, 1});
    contentRect->FillParent();
}

void UIScrollSet::BuildFromPattern(Ref<GameObject> pattern, int maxNum, Preparation prepare,
                                   const CallBackCreateObj& onCreate)
{
    Awake();
    pattern->SetActive(false);
    const Ref<RectTransform> patternRect = pattern->GetOrAddComponent<RectTransform>();
    const Ref<GridLayout> grid = contentRect->GetComponent<GridLayout>();
    Layout::Flush();
    Centre(*patternRect, patternRect->Size());
    // A grid's cell size goes before the pattern's own size. The grid still gives it, though Awake
    // has switched its layout off.
    const int count = PlanGrid(grid ? grid->CellSize() : patternRect->Size(), patternRect->LocalScale(), maxNum);

    DestroyItems();
    itemType = ScrollItemPool::ItemType::None;
    while (std::ssize(childList) < itemTotalNum)
        Append(ExtScrollRect::AddPreparedClone(scrRect, pattern, prepare));
    // Runs after the last copy is made, so a callback can already find its neighbours in
    // ChildList.
    for (int index = 0; index < std::ssize(childList); ++index)
        CallIfSet(onCreate, index, childList[index]->GetGameObject());
    FinishBuild(count);
}

// Works out the columns and the number of objects, and returns the number of items.
int UIScrollSet::PlanGrid(Vector2 itemSize, Vector2 itemScale, int maxNum)
{
    viewSize = scrRect->Viewport()->Size();
    // At least 1, so that the divisions below never meet a zero pitch.
    pitch = glm::max(itemScale * (itemSize + spacing), 1.0f);
    itemWidthNum = std::max(FloorToInt(viewSize.x / pitch.x), 1);

    // A view of 600 by 500 with a pitch of 100 has 6 columns and 5 + 4 = 9 rows, thus 54 objects.
    // For 20 items, 4 rows or 24 objects are enough.
    int rows = std::max(FloorToInt(viewSize.y / pitch.y), 0) + SpareRows;
    if (maxNum != FillView)
        rows = std::min(rows, RowsFor(maxNum, itemWidthNum));
    itemTotalNum = rows * itemWidthNum;
    return maxNum == FillView ? itemTotalNum : maxNum;
}

// Each item is kept as one picture while the list moves, and drawn anew only when what it shows changes.
void UIScrollSet::Append(Ref<GameObject> item)
{
    item->GetOrAddComponent<KeptDrawing>();
    const Ref<RectTransform> rect = item->GetOrAddComponent<RectTransform>();
    // The current size is the new object's index, so this comes before push_back. The place is
    // provisional until SetContentArea has sized the content.
    Assign(*rect, static_cast<int>(childList.size()));
    childList.push_back(rect);
}

void UIScrollSet::DestroyItems()
{
    // Emptied before the objects go, so childList never holds those being destroyed.
    for (const Ref<RectTransform>& item : std::exchange(childList, {})) {
        if (item)
            item->GetGameObject()->Destroy();
    }
}

void UIScrollSet::FinishBuild(int count)
{
    isSettling = true;
    listBeginIndex = 0;
    listEndIndex = itemTotalNum - 1;
    // Reset so that a build with the same count as before gets past the early return of
    // SetContentArea.
    contentAreaItemNum = 0;
    SetContentArea(count);
    Log::Info("Scroll Setting: {} columns, {} objects, {} items", itemWidthNum, itemTotalNum, count);
}

void UIScrollSet::Assign(RectTransform& item, int index) const
{
    // Columns are counted from the middle: 3 give -1, 0 and 1, and 2 give -0.5 and 0.5.
    const float column = static_cast<float>(index % itemWidthNum) - static_cast<float>(itemWidthNum - 1) / 2;
    const float row = static_cast<float>(index / itemWidthNum) + 0.5f;
    item.GetGameObject()->SetName(std::to_string(index));
    // With 3 columns, a pitch of 100, a margin of 20 and a content height of 440, index 4 lies at
    // x = 0 and y = 220 - 150 - 20 = 50.
    item.SetAnchoredPosition({column * pitch.x, contentRect->Size().y / 2 - row * pitch.y - itemPosOffsetH});
}

void UIScrollSet::Fill(const RectTransform& item, int index) const
{
    CallIfSet(callBackMoveObj, index, item.GetGameObject());
}

void UIScrollSet::CountSettlingFrame()
{
    if (settlingFrames >= SettlingFrames) {
        isSettling = false;
        settlingFrames = 0;
        ready = true;
        // The view may have been moved meanwhile.
        isReadyReset = contentRect->AnchoredPosition().y != 0;
    }
    ++settlingFrames;
}

// Moves the objects that have left the view to its other side. After a jump they go round several times, and are
// filled only where they end.
void UIScrollSet::kurukuru(float direction, bool settles)
{
    // Objects destroyed from outside leave empty references, which the recycling below would
    // dereference.
    std::erase(childList, nullptr);
    if (childList.empty())
        return;
    const int oldBegin = listBeginIndex;
    const int oldEnd = listEndIndex;
    if (direction > 0 || settles)
        RecycleForward();
    if (direction < 0 || settles)
        RecycleBackward();
    // The range has not moved, so no object shows a new item.
    if (listBeginIndex == oldBegin)
        return;

    tmpList = childList;
    for (const Ref<RectTransform>& item : tmpList) {
        // Only indices outside the old range are new: when 0 to 11 becomes 3 to 14, just 12, 13
        // and 14 are filled.
        if (const std::optional<int> index = IndexOf(item); index && (*index < oldBegin || *index > oldEnd))
            Fill(*item, *index);
    }
    tmpList.clear();
}

// There is no end to this: past the data, the screen hides the objects.
void UIScrollSet::RecycleForward()
{
    // A middle more than one pitch above the top means that the whole item is out of sight. Needs
    // a list that is not empty.
    while (DepthInView(*childList.front()) < -pitch.y) {
        ++listBeginIndex;
        Assign(*childList.front(), ++listEndIndex);
        // The front object now has the highest index, so turning it to the back keeps the order.
        std::ranges::rotate(childList, childList.begin() + 1);
    }
}

void UIScrollSet::RecycleBackward()
{
    // Stops at index 0, so no object gets a negative index.
    while (listBeginIndex > 0 && DepthInView(*childList.back()) > viewSize.y + pitch.y) {
        --listEndIndex;
        Assign(*childList.back(), --listBeginIndex);
        std::ranges::rotate(childList, childList.end() - 1);
    }
}

// How far the item's middle lies below the top of the view.
float UIScrollSet::DepthInView(const RectTransform& item) const
{
    // For a content height of 440 and an item at y = 50 this is 170 at the top of the list, and
    // -30 after scrolling by 200.
    return contentRect->Size().y / 2 - item.AnchoredPosition().y - contentRect->AnchoredPosition().y;
}

void Util::SetUIScrollPosition(int index, Ref<UIScrollSet> list)
{
    GameManager::StartTask(ScrollWhenReady(index, list));
}

} // namespace VQX
