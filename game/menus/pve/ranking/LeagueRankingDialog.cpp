/*
 * Shows a ranking of any length with a small set of row objects that the scroll reuses. OnCreate
 * finds the parts and hides the template row; ShowRows keeps the records, builds the items, fills
 * the first ones and hands FillItem to the scroll set for those that come into view later.
 * LeagueRankingRow writes one record into one item. As items are refilled, the records and the
 * grade callback stay in members for as long as the list is shown.
 */
#include "game/menus/pve/ranking/LeagueRankingDialog.h"

#include "engine/base/DateTime.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/data/player/profile/UserPlayerMixedData.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/data/records/league/UserPvERankingSack.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/players/UITitlePlate.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(LeagueRankingRow, "VQX.Menu.LeagueRankingRow");

namespace {

// The first three places have ornaments of their own and no number; the rest share the fourth.
constexpr int OrnamentedPlaces = 3;
// An image index, not a place: places 1 to 3 use images 0 to 2, which makes the shared one number
// 3.
constexpr int PlainOrnament = 3;
constexpr int PlainWindow = 0;
constexpr int OrnamentedWindow = 1;
constexpr const char* StampFormat = "yyyy/MM/dd HH:mm";

// Lets the lookups below pass their result straight on, without testing each text first.
void Write(const Ref<TextController>& text, const std::string& value)
{
    ExtTextController::SetText_Safe(text, value);
}

void Show(const Ref<GameObject>& object, bool isShown)
{
    if (object)
        object->SetActive(isShown);
}

} // namespace

// The item may have shown another place before, so parts that depend on the place are set both
// ways, hidden as well as shown. Place 2 gets ornament 1 and no number; place 4 gets ornament 3
// and the number 4. A place below 1 is treated as plain too.
void LeagueRankingRow::Fill(const UserPvERankingData& row, const std::string& gradeImageId)
{
    const Ref<GameObject> self = GetGameObject();
    const int place = row.Ranking();
    const bool isOrnamented = place >= 1 && place <= OrnamentedPlaces;
    if (const auto ornament = self->Find<ImageAssetController>("Rank/PvE_Ornament_000"))
        ornament->SetImage(isOrnamented ? place - 1 : PlainOrnament);
    Show(self->Find("Rank/Text_Ornament_003_Grade"), !isOrnamented);
    Show(self->Find("Rank/Text_Ornament_003_Num"), !isOrnamented);
    Write(self->Find<TextController>("Rank/Text_Ornament_003_Num"), std::to_string(place));
    if (const auto window = self->Find<ImageAssetController>("PL_Window"))
        window->SetImage(isOrnamented ? OrnamentedWindow : PlainWindow);

    // Either the profile or its player data may be absent. The name then comes from the ranking
    // record itself and the rank reads 0.
    const auto& profile = row.ProfileData();
    const auto& player = profile ? profile->PlayerMixiedData() : nullptr;
    Write(self->Find<TextController>("Text_PLv_Name"), player ? player->UserName() : row.UserName());
    Write(self->Find<TextController>("Text_PLv_Label"), fmt::format("Rank.{}", player ? player->Rank() : 0));
    Write(self->Find<TextController>("Asset_Power/Text_Label"),
          GameManager::GetResidentText("PVE_RANKING_CONBAT_POINT") + std::to_string(row.MatchingBaseCombatPower()));
    Write(self->Find<TextController>("Asset_Point/Text_power"), fmt::format("{}pt", row.PvE_Point()));
    Write(self->Find<TextController>("Asset_Point/Text_Label"), GameManager::GetResidentText("PVE_RANKING_POINT"));
    if (const Ref<UIUnitIcon2> icon = self->Find<UIUnitIcon2>("Asset_mainIcon2")) {
        icon->GetGameObject()->SetActive(true);
        icon->SetData(profile ? profile->UnitCardData() : nullptr);
    }
    if (const Ref<UITitlePlate> plate = self->Find<UITitlePlate>("resize_Title/Title"); plate && player)
        plate->SetData(player);
    if (const auto grade = self->Find<ImageAssetController>("resize_Kaikyu/Title/Base")) {
        // Turned on again as well as off, since a reused item may have been hidden by a row
        // without a grade image.
        grade->GetGameObject()->SetActive(!gradeImageId.empty());
        if (!gradeImageId.empty())
            grade->LoadImage(UIDefine::CreateRankPvEBundleName(gradeImageId), gradeImageId);
    }
}

// Text that cannot be read as a date gives the earliest date instead of an error. Seconds are cut:
// 07:08:59 shows as 07:08.
std::string LeagueRankingDialog::dateTimeParseText(const std::string& text)
{
    return DateTime::ParseOrMin(text).ToString(StampFormat);
}

void LeagueRankingDialog::OnCreate()
{
    LeagueDialog::OnCreate();
    scrollRect = Find<ScrollRect>(ScrollRectPath);
    if (scrollRect)
        scrollSet = scrollRect->GetGameObject()->GetOrAddComponent<UIScrollSet>();
    RankItemBase = Find(std::string(ScrollRectPath) + RankItemPath);
    // The template stays in the scene as the model for BuildItems but is not itself a row of the
    // list.
    Show(RankItemBase, false);
    const std::string header = HeaderPath;
    myRankText = Find<TextController>(header + "Header_Info_Base_1/Text_Num");
    modifiText = Find<TextController>(header + "Header_Info_Base_2/Text_Time");
    noText = Find<TextController>(std::string(ScrollRectPath) + "/Text_Info_00");
    title = Find<ImageAssetController>("anchor_main/anim_Main/Asset_QuestBase/Image_LineUp/FloatingTitle_Text");
    if (title)
        title->GetGameObject()->SetActive(false);
    // Clears the layout's own sample texts, so nothing stands there before ShowHeader has been
    // called.
    for (const Ref<TextController>& text : {noText, myRankText, modifiText})
        Write(text, "");
    if (noText)
        noText->GetGameObject()->SetActive(false);
}

void LeagueRankingDialog::ResetScroll()
{
    if (!scrollRect)
        return;
    // 1 is the top of the list. Stopping the movement as well keeps the momentum of an earlier
    // swipe from carrying it away again.
    scrollRect->SetVerticalNormalizedPosition(1);
    scrollRect->StopMovement();
}

void LeagueRankingDialog::ShowRows(RecordList<UserPvERankingData> rows, GradeOf gradeOf)
{
    if (!scrollSet || !RankItemBase)
        return;
    // Stored before any item is filled, because FillItem reads the records and the grade callback
    // from these members.
    shownRows = std::move(rows);
    shownGrade = std::move(gradeOf);
    contactListClear();
    BuildItems(scrollSet, RankItemBase);
    for (const Ref<RectTransform>& item : scrollSet->ChildList()) {
        // All items start hidden and FillItem shows those that have a record: with 3 records and 8
        // items, 5 stay hidden.
        item->GetGameObject()->SetActive(false);
        partsList.push_back(item->GetGameObject()->GetComponent<LeagueRankingRow>());
    }
    const int count = CountOf(shownRows);
    // Bounded by both counts: 100 records with 8 items fill the first 8, and the rest wait for
    // scrolling.
    for (int index = 0; index < std::min(count, static_cast<int>(partsList.size())); ++index)
        FillItem(index, partsList[static_cast<std::size_t>(index)]->GetGameObject());
    // Sized by the number of records, not of items, so the scroll range covers the whole ranking.
    scrollSet->SetContentArea(count);
    scrollSet->callBackMoveObj = Bind(this, &LeagueRankingDialog::FillItem);
}

void LeagueRankingDialog::FillItem(int index, const Ref<GameObject>& item)
{
    // An index outside the records hides the item, so one moved past either end of the list does
    // not keep its old row.
    const bool isShown = index >= 0 && index < CountOf(shownRows);
    item->SetActive(isShown);
    if (!isShown)
        return;
    const UserPvERankingData& row = *shownRows[static_cast<std::size_t>(index)];
    // Without a grade callback the id is empty, and the row hides its grade picture.
    if (const Ref<LeagueRankingRow> parts = item->GetComponent<LeagueRankingRow>())
        parts->Fill(row, shownGrade ? shownGrade(row) : std::string());
}

// The message takes the place of the list when there is something to say; an empty one hides its
// text object.
void LeagueRankingDialog::ShowHeader(const std::string& place, const std::string& stamp, const std::string& message)
{
    Write(myRankText, place);
    Write(modifiText, stamp);
    Write(noText, message);
    if (noText)
        noText->GetGameObject()->SetActive(!message.empty());
}

// Returns an empty reference if the layout has no such tab, which Select accepts, so callers can
// keep the result untested.
Ref<ButtonController> LeagueRankingDialog::BindTab(const std::string& path, std::function<void()> press)
{
    const Ref<ButtonController> tab = Find<ButtonController>(path);
    if (!tab)
        return {};
    tab->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    // The button passes two strings to its callback; they are dropped here, so the handler needs
    // no parameters.
    tab->SetPushCallback([press = std::move(press)](const std::string&, const std::string&) { press(); });
    return tab;
}

void LeagueRankingDialog::Select(const Ref<ButtonController>& tab, bool isSelected)
{
    if (tab)
        tab->SetSelect(isSelected);
}

} // namespace VQX::Menu
