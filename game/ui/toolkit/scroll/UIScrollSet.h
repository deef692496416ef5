#pragma once

#include "engine/canvas/RectTransform.h"
#include "game/Prelude.h"
#include "game/ui/toolkit/scroll/ScrollItemPool.h"

#include <functional>
#include <vector>

namespace Engine {
class ScrollRect;
}

namespace VQX {

// A vertical list or grid of any length, on the ScrollRect of its object, shown with just enough objects to cover the
// view: those that scroll out at one edge are moved to the other and filled again. An object's name is its item's
// index.
//
//     list->SetBaseObject<Row>(pattern, count);
//     list->callBackMoveObj = Bind(this, &Screen::FillRow);   // hides the row when its index is past the data
//     list->ResetObject();
//
// After each change of the data: SetContentArea, then ResetObject.
class UIScrollSet : public RectComponent {
public:
    using CallBackMoveObj = std::function<void(int index, Ref<GameObject> object)>;
    using CallBackCreateObj = CallBackMoveObj;
    using CallBackCheckLoading = std::function<bool(int index, Ref<GameObject> object)>;

    // As many items as there are objects.
    static constexpr int FillView = -1;

    // Set these before the build: the gap between items, and the margin above the first row and below the last.
    Vector2 spacing{};
    float itemPosOffsetH = 0;

    CallBackMoveObj callBackMoveObj;
    CallBackCheckLoading callBackCheckLoading;

    // Builds the list from copies of the pattern, which it hides. No more objects are made than `maxNum` items need,
    // and none are added later.
    void SetBaseObject(Ref<GameObject> pattern, int maxNum);

    // The same, and each copy has a component of that class.
    template <class T>
    void SetBaseObject(Ref<GameObject> pattern, int maxNum, CallBackCreateObj onCreate = {})
    {
        BuildFromPattern(pattern, maxNum, [](GameObject& item) { item.GetOrAddComponent<T>(); }, onCreate);
    }

    // Builds the list from rented objects of the pattern's size.
    void InitListByObjPool(ScrollItemPool::ItemType type, Ref<GameObject> pattern, int maxNum);

    // Another count than before takes the list back to its top.
    void SetContentArea(int count);
    int ContentItemNum() const { return contentAreaItemNum; }

    // Fills every object again.
    void ResetObject();
    void ResetPos();
    bool IsItemLoading() const;

    // The objects, in the order of their indices.
    const std::vector<Ref<RectTransform>>& ChildList() const { return childList; }
    // Empty while no object shows that item.
    Ref<GameObject> GetContentObjectByIndex(int index) const;

    template <class T>
    Ref<T> GetContentObjectByIndex(int index) const
    {
        const Ref<GameObject> item = GetContentObjectByIndex(index);
        return item ? item->GetComponent<T>() : Ref<T>();
    }

    // Both forget the callbacks and the objects; the first also destroys the copies.
    void AllClearItem();
    void ReturnRentItem();

    // True from a few frames after the first build on.
    bool IsReady() const { return ready; }
    Ref<ScrollRect> GetScrollRect();

    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    using Preparation = void (*)(GameObject& item);

    void Awake();
    void BuildFromPattern(Ref<GameObject> pattern, int maxNum, Preparation prepare, const CallBackCreateObj& onCreate);
    int PlanGrid(Vector2 itemSize, Vector2 itemScale, int maxNum);
    void Append(Ref<GameObject> item);
    void DestroyItems();
    void FinishBuild(int count);
    void Assign(RectTransform& item, int index) const;
    void Fill(const RectTransform& item, int index) const;

    void CountSettlingFrame();
    void kurukuru(float direction, bool settles);
    void RecycleForward();
    void RecycleBackward();
    float DepthInView(const RectTransform& item) const;

    ScrollItemPool::ItemType itemType = ScrollItemPool::ItemType::None;
    Ref<ScrollRect> scrRect;
    Ref<RectTransform> contentRect;
    std::vector<Ref<RectTransform>> childList;
    // The copy of childList that a pass walks while it calls the screen.
    std::vector<Ref<RectTransform>> tmpList;

    Vector2 viewSize{};
    // From one item to the next.
    Vector2 pitch{1, 1};
    int itemWidthNum = 1;
    int itemTotalNum = 0;
    int contentAreaItemNum = 0;
    int listBeginIndex = 0;
    int listEndIndex = 0;

    bool isAwake = false;
    bool ready = false;
    bool isSettling = false;
    int settlingFrames = 0;

    Vector2 oldNormalizedPos{};
    // The list has moved since it last came to rest.
    bool isReadyReset = false;
};

namespace Util {

// Brings an item into the middle of the view, once the list is ready.
void SetUIScrollPosition(int index, Ref<UIScrollSet> list);

} // namespace Util
} // namespace VQX
