#pragma once

#include "game/menus/lists/ListRules.h"
#include "game/ui/menu/MenuScene.h"

namespace Engine {
class Animator;
}

namespace VQX {
class ImageAssetController;
class RectTransformGroup;
class TextController;
class UIScrollSet;
} // namespace VQX

namespace VQX::Menu {

// The base of the full-screen lists. It has the header with its order, sort and refine buttons, the tabs and the
// animations; a list says by which rules it is sorted, and how it shows the result. See docs/lists.md.
class MenuListAll2 : public MenuScene {
public:
    // Where the template "screen/list" has the header, the tabs and the pages.
    static constexpr std::string_view ListGroupPath = "anchor_main/anim_main/GroupSet_list";

    // A list that stands directly under the menu root awaits the first of these in its own StartUp.
    Task OpenAnimation() override;
    Task CloseAnimation() override;

    // Selects the tabs with that label and shows their pages, hides the others, and reports the label.
    void ChangeTabPage(const std::string& label);
    int GetTabPageNum() const { return static_cast<int>(tabList.size()); }

    // Whether the header last showed a refinement.
    bool isRefine() const { return doRefine; }

    // Active copies of the pattern in the view's content, for a list that is not recycled.
    static std::vector<Ref<GameObject>> CreateItem(Ref<ScrollRect> view, Ref<GameObject> pattern, int count);

    template <class T>
    static std::vector<Ref<T>> CreateItem(Ref<ScrollRect> view, Ref<GameObject> pattern, int count)
    {
        std::vector<Ref<T>> items;
        for (const Ref<GameObject>& item : CreateItem(view, pattern, count))
            items.push_back(item->GetOrAddComponent<T>());
        return items;
    }

protected:
    void OnCreate() override;

    // The rules of the list, or of the tab that is shown.
    virtual ListRules Rules() const = 0;
    // Sorts by those rules, and shows the result in the rows, the counts and the header.
    virtual void _UpdateSort() = 0;

    // The header's buttons. Each changes the slot of Rules() and then calls _UpdateSort.
    virtual void OnLifting();
    virtual void OnSortOrder();
    virtual void OnSortRefine();

    Ref<GameObject> ListGroup() const { return Find(ListGroupPath); }

    // The texts "leftValue" and "rightValue" of the template "list/count".
    Ref<RectTransformGroup> CountGroup() const;
    void ShowCounts(int left, int right) const;

    // Binds the header below that object. Call it once, in OnCreate.
    void SetSortButton(Ref<GameObject> inTopGO);
    void ShowSortBtn(MenuDefine::EListOrderType inOrder, MenuDefine::EListSortType inSort, int inRefine);
    void ShowSortBtn(const ListRules& rules) { ShowSortBtn(rules.Order(), rules.Key(), rules.AllBits()); }
    void ShowSortBtnInv();
    void SetLiftingEnable(bool flg);
    // Keeps the order button off until the pictures of that list have come, so that toggling cannot pile up loads.
    Task LockLiftingWhileLoading(Ref<UIScrollSet> list);

    void AddTabPage(Ref<ButtonController> inBtnCtrl, std::string inLabel, Ref<GameObject> inPageGO);
    // The same for the next button of the group's tab bar, "BUTTON_TAB", "BUTTON_TAB (1)" and so on, with its text.
    void AddTabPage(std::string text, std::string inLabel, Ref<GameObject> inPageGO);

    std::function<void(const std::string& label)> callbackChangeTab;
    Ref<Animator> top_Animator;
    Ref<Animator> btn_Animator; // none on a screen without a button set

private:
    // A tab's button and the page that it shows.
    struct TabPage {
        void SetSelect(bool flg) const;

        Ref<ButtonController> btnCtrl;
        Ref<GameObject> pageGO;
    };

    void OnTab(const std::string& label);
    void BindDialogButton(ButtonController& button, void (MenuListAll2::*open)());
    void TriggerAnimators(const char* mainState, const char* buttonState) const;
    Task WaitForAnimators(const char* mainState, const char* buttonState);

    Ref<ButtonController> btnLifting;
    Ref<ButtonController> btnSortOrder;
    Ref<ButtonController> btnSortRefine;
    Ref<ImageAssetController> imgLifting;
    Ref<TextController> textLifting;
    Ref<TextController> textSortOrder;
    Ref<TextController> textSortRefine;
    bool doRefine = false;
    std::vector<TabPage> tabList;
};

} // namespace VQX::Menu
