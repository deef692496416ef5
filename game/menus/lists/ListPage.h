#pragma once

#include "game/resources/sound/SoundDefine.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Engine {
class Text;
}

namespace VQX {
class ButtonController;
class IconRow;
} // namespace VQX

namespace VQX::Menu {

// The parts of one list of a screen, as the template "list/page" has them: the scroll view, the pattern of its rows
// and the message for no rows.
class ListPage {
public:
    // Finds the parts, and hides the pattern and the message.
    void Attach(Ref<GameObject> scrollView);
    // For a pattern that stands in a holder: it takes the holder's place and its scale.
    void UnwrapPattern();

    Ref<ScrollRect> View() const { return view; }
    Ref<GameObject> PageObject() const;
    Ref<GameObject> Pattern() const { return pattern; }

    // Shows that menu text, or hides the message.
    void ShowBlank(bool isEmpty, std::string_view textId) const;

private:
    Ref<ScrollRect> view;
    Ref<GameObject> pattern;
    Ref<Text> blankText;
};

// A page that shows any number of records in recycled rows.
template <class Record, class Row>
class RecycledPage : public ListPage {
public:
    using Records = std::vector<std::shared_ptr<Record>>;
    using Fill = std::function<void(Row& row, std::shared_ptr<Record> record)>;
    using LoadingTest = std::function<bool(Row& row)>;

    // Makes enough rows for `maxCount` records, from the pattern or from the icon pool. Call Show next.
    void Build(int maxCount, Fill fill, LoadingTest isLoading)
    {
        List()->template SetBaseObject<Row>(Pattern(), maxCount);
        Connect(std::move(fill), std::move(isLoading));
    }

    void BuildFromPool(ScrollItemPool::ItemType type, int maxCount, Fill fill, LoadingTest isLoading)
    {
        List()->InitListByObjPool(type, Pattern(), maxCount);
        Connect(std::move(fill), std::move(isLoading));
    }

    // Fills the rows anew. With no records, the page shows the menu text `blankTextId`.
    void Show(Records records, std::string_view blankTextId)
    {
        *shown = std::move(records);
        List()->SetContentArea(static_cast<int>(shown->size()));
        List()->ResetObject();
        ShowBlank(shown->empty(), blankTextId);
    }

    // Destroys the rows, or gives them back to the pool.
    void Clear()
    {
        shown->clear();
        List()->AllClearItem();
    }

    Ref<UIScrollSet> List() const { return PageObject()->template GetComponent<UIScrollSet>(); }
    const Records& Shown() const { return *shown; }

    // All rows, the hidden ones too.
    std::vector<Ref<Row>> Rows() const
    {
        std::vector<Ref<Row>> rows;
        for (const Ref<RectTransform>& item : List()->ChildList())
            rows.push_back(item->GetComponent<Row>());
        return rows;
    }

private:
    void Connect(Fill fill, LoadingTest isLoading)
    {
        List()->callBackMoveObj = [shown = shown, fill](int index, Ref<GameObject> item) {
            const bool hasRecord = index >= 0 && index < std::ssize(*shown);
            item->SetActive(hasRecord);
            if (hasRecord)
                fill(*item->GetComponent<Row>(), (*shown)[index]);
        };
        List()->callBackCheckLoading = [shown = shown, isLoading](int index, Ref<GameObject> item) {
            return index < std::ssize(*shown) && item->IsActiveSelf() && isLoading(*item->GetComponent<Row>());
        };
    }

    std::shared_ptr<Records> shown = std::make_shared<Records>(); // shared with the list's callbacks
};

// What a row's button does with the id of the row's record. Without a handler it does not react.
struct RowHandlers {
    std::function<void(int id)> onTap;
    std::function<void(int id)> onHold;
    SoundDefine::ESECommonUI sound = SoundDefine::ESECommonUI::TapButton;
};

// Labels the button with the id, and replaces whatever it did for the record that it showed before.
void BindRowButton(Ref<ButtonController> button, int id, const RowHandlers& handlers);
// The id that BindRowButton labelled the button with; 0 for no button or a label that is not a number.
int RowButtonID(const Ref<ButtonController>& button);
// The same for both buttons of a filled row: its own and its icon's.
void BindRowButtons(IconRow& row, int id, const RowHandlers& handlers);

// The badge of a tab of "list/badged-tabs": hidden without a count, and "99+" past 99.
void ShowTabBadge(const ButtonController& tab, int count);

// The picture bundles that a list's icons keep loaded while they are recycled, to be released when the list ends.
class KeptBundles {
public:
    void Add(std::string bundleName) { names.insert(std::move(bundleName)); }
    void Release();

private:
    std::set<std::string> names;
};

} // namespace VQX::Menu
