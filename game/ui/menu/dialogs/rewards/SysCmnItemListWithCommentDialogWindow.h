#pragma once

#include "game/core/define/RewardTypes.h"
#include "game/ui/menu/windows/RowList.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX::Menu {

// Lists received things, a page at a time. A screen loads it with LoadSysWindow and opens it as often as it needs.
class SysCmnItemListWithCommentDialogWindow : public SysCmnDialogWindow {
public:
    static constexpr int MAX_DRAWITEMLIST = 5;

    // A list of costumes has a button that leads to the dress-up screen.
    enum class EDialogType { PresentItem, Costume, Max };
    enum class EChangePage { UP, DOWN };

    struct Setting {
        EDialogType dialogType = EDialogType::Max;
        std::string dialogTitle;
        std::string dialogComment;
    };

    struct ItemParam {
        GameDefine::EPresentType presentType = GameDefine::EPresentType::None;
        int num = 0;
        std::string masterID;
    };

    void Open(std::vector<ItemParam> newItems, const Setting& setting);
    void _Close();
    void ClearItem();

protected:
    void OnCreate() override;

private:
    int PageLimit() const;
    void ShowHeadings(const Setting& setting) const;
    void ShowPage(int page);
    void OnChangePage(EChangePage direction);

    RowList rows;
    std::vector<ItemParam> items;
    EDialogType dialogType = EDialogType::Max;
    int nowPage = 1;
};

} // namespace VQX::Menu
