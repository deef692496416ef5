#pragma once

#include "game/data/records/RecordCounts.h"
#include "game/menus/pvp/LeagueDialog.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class ScrollRect;
}

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class UIScrollSet;
class UserPvERankingData;
} // namespace VQX

namespace VQX::Menu {

// One ranked player's row: the place with its ornament, the name, rank, power, points, leader, titles and grade.
class LeagueRankingRow : public Component {
public:
    // An empty grade image id hides the grade, so that a recycled row shows none of an earlier player's.
    void Fill(const UserPvERankingData& row, const std::string& gradeImageId);
};

// What both leagues' rankings share: the list, which makes only the items that fit and refills them by index, the
// header with the player's place and the update stamp, the message line over the list, the title and the close button.
class LeagueRankingDialog : public LeagueDialog {
public:
    static constexpr const char* ScrollRectPath = "anchor_main/anim_Main/Asset_Ranking/Scroll View";
    static constexpr const char* RankItemPath = "/Viewport/Content/Group_PlayerRank";
    static constexpr const char* HeaderPath = "anchor_main/anim_Main/Asset_Ranking/Asset_UserData/";
    static constexpr const char* TabsPath = "anchor_main/anim_Main/Asset_RankButtonTab/Content/";
    static constexpr const char* RankTabsPath = "anchor_main/anim_Main/Asset_CMNButtonTab2/Content/";

    using GradeOf = std::function<std::string(const UserPvERankingData&)>;

    // "yyyy/MM/dd HH:mm"; an unreadable or empty text is year 1, 1 January, 00:00.
    static std::string dateTimeParseText(const std::string& text);

    void contactListClear() { partsList.clear(); }
    const std::vector<Ref<LeagueRankingRow>>& PartsList() const { return partsList; }
    int ShownRowCount() const { return CountOf(shownRows); }

protected:
    void OnCreate() override;

    // Copies of the row template, each with this league's row component.
    virtual void BuildItems(const Ref<UIScrollSet>& list, const Ref<GameObject>& pattern) = 0;

    // Back to the top of the list, standing still.
    void ResetScroll();
    // The list shows `rows`, each with the grade that `gradeOf` gives it.
    void ShowRows(RecordList<UserPvERankingData> rows, GradeOf gradeOf);
    // The header's place and stamp, and the message over the list, which shows only with a text.
    void ShowHeader(const std::string& place, const std::string& stamp, const std::string& message);
    Ref<ButtonController> BindTab(const std::string& path, std::function<void()> press);
    // The tab's look: selected or normal.
    static void Select(const Ref<ButtonController>& tab, bool isSelected);

    Ref<TextController> myRankText;
    Ref<TextController> modifiText;
    Ref<TextController> noText;
    Ref<ImageAssetController> title;

private:
    void FillItem(int index, const Ref<GameObject>& item);

    Ref<ScrollRect> scrollRect;
    Ref<UIScrollSet> scrollSet;
    Ref<GameObject> RankItemBase;
    std::vector<Ref<LeagueRankingRow>> partsList;
    RecordList<UserPvERankingData> shownRows;
    GradeOf shownGrade;
};

} // namespace VQX::Menu
