/*
 * Fetches the list of movie titles as JSON and shows it as two linked scroll lists, the titles and
 * the episodes of the selected title. StartUp turns the reply into row data in a fixed order, and
 * titleItemData, prevDate, episodeItemData and qualities all share the title's index in the reply.
 * Buttons carry their index as label text, and the click handlers parse it back. Tapping a title
 * rebuilds the episode list, tapping an episode opens the viewer with the chosen quality, and
 * OnUpdate keeps the remaining viewing periods current.
 */
#include "game/menus/movie/MenuMovieList.h"

#include "engine/base/JsonValue.h"
#include "engine/base/Outcome.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/define/MenuType.h"
#include "game/data/player/UserData.h"
#include "game/menus/movie/MovieCallEnd.h"
#include "game/network/calls/HomeCalls.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/dialogs/confirmations/SysCmnSelectQualityDialogWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"
#include "game/ui/toolkit/text/TextController.h"

#include <charconv>

namespace VQX::Menu {

VQX_COMPONENT(MenuMovieList, "VQX.Menu.MenuMovieList");

namespace {

using namespace Network::HttpDefine;

constexpr int DefaultQuality = 1;
constexpr std::string_view WindowPath = "anchor_main/anim_main/Asset_QuestBase/Img_Window001";
constexpr std::string_view PeriodPrefix = "視聴期間 あと";

// The period texts and the test for refreshing them both use this clock, so they can't disagree
// about whether a title has ended.
DateTime Now()
{
    return GameManager::GetUserData().LocalNowTime();
}

// The whole label has to be a number: "3" gives 3, while "3a" and an empty label give nothing. A
// minus sign is accepted, so a result still needs a range check before it is used as an index.
std::optional<int> ParseIndex(const std::string& label)
{
    int index = 0;
    const auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), index);
    if (error != std::errc() || end != label.data() + label.size())
        return std::nullopt;
    return index;
}

// Each element of a title's list wraps its episode: the first entry of an array, or the first member of an object.
const JsonValue& Unwrapped(const JsonValue& element)
{
    // The typed zero selects access by position. A bare 0 could also be taken as a null pointer
    // for a text key.
    if (element.IsArray())
        return element[std::size_t{0}];
    // Static because the function returns a reference, which must stay valid after the call. It
    // stands in for an empty object and for anything that is neither array nor object.
    static const JsonValue none;
    return element.IsObject() && !element.Members().empty() ? element.Members().front().second : none;
}

ResponseMovieData ReadEpisode(const JsonValue& node)
{
    ResponseMovieData episode;
    episode.movie_id = node["movie_id"].AsText();
    episode.name = node["name"].AsText();
    for (const JsonValue& url : node["movie_url"].Items())
        episode.movie_url.push_back(url.AsText());
    episode.thumbnail_img = node["thumbnail_img"].AsText();
    episode.list_thumbnail_img = node["list_thumbnail_img"].AsText();
    episode.information = node["information"].AsText();
    return episode;
}

ResponseMovieTitleData ReadTitle(const JsonValue& node)
{
    ResponseMovieTitleData title;
    title.type = node["type"].AsText();
    title.name = node["name"].AsText();
    title.thumbnail_img = node["thumbnail_img"].AsText();
    title.start_date = node["start_date"].AsText();
    // Dates stay text here. The period code parses the end date whenever it needs it.
    title.end_date = node["end_date"].AsText();
    title.description = node["description"].AsText();
    for (const JsonValue& element : node["list"].Items())
        title.list.push_back(ReadEpisode(Unwrapped(element)));
    return title;
}

// The whole units of what is left, all at or below zero once the end has passed.
struct Remaining {
    int days;
    int hours;
    int minutes;
    int seconds;
    int milliseconds;

    explicit Remaining(TimeSpan span)
        : days(span.Days()), hours(span.Hours()), minutes(span.Minutes()), seconds(span.Seconds()),
          milliseconds(span.Milliseconds())
    {}
};

} // namespace

void MenuMovieList::OnCreate()
{
    MenuScene::OnCreate();
    const Ref<GameObject> window = Find(WindowPath);
    blankText = window->Find<TextController>("Text_Blank");
    blankText->SetActive(false);
    // The text lies in the window with the lists, so it must not catch taps meant for them.
    window->Find<Graphic>("Text_Blank")->SetRaycastTarget(false);
    informationText = window->Find<TextController>("Episode_BG/Txt_Info_001");
    window->Find<Graphic>("Episode_BG/Txt_Info_001")->SetRaycastTarget(false);

    titleScrollRect = window->Find<ScrollRect>("Title_BG/Mask/Scroll View");
    titleItemBase = titleScrollRect->Content()->GetGameObject()->Find("Btn_Title_Widget");
    // The scene's own item is just the pattern handed to SetBaseObject, so it is hidden itself.
    titleItemBase->SetActive(false);
    titleScrollSet = titleScrollRect->GetGameObject()->GetOrAddComponent<UIScrollSet>();

    episodeScrollRect = window->Find<ScrollRect>("Episode_BG/Scroll View");
    episodeItemBase = episodeScrollRect->Content()->GetGameObject()->Find("Btn_Episode_Widget");
    episodeItemBase->SetActive(false);
    episodeScrollSet = episodeScrollRect->GetGameObject()->GetOrAddComponent<UIScrollSet>();
}

Task MenuMovieList::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    // Set before the request goes out, so that the way back also works when the request fails.
    ctrl->SetCallbackPushLeftButton([] { MenuSceneCtrl::Instance()->BackMenu(); });
    // Input stays off until the lists are built and the opening animation is over.
    SetRaycastEnable(false, false, true);

    Outcome<ContactResult> result;
    co_await GameManager::GetMovieTitleList(MovieCallEnd(Bind(this, &MenuMovieList::CreateResponseData), result));
    // A result that was never set counts as a failure, just like one that reports an error.
    if (!result || result->IsError()) {
        // Nothing to show: only the way back works.
        ctrl->SetIsStatusBarRaycaster(true);
        co_return;
    }

    // The order matters: the quality table takes its sizes from the episode data, and the episode
    // rows read the quality table while they are built.
    co_await CreateTitleItemData();
    co_await CreateEpisodeItemData();
    CreateQualityData();
    RefreshTitleList();
    RefreshEpisodeList();
    co_await MenuTitleAnimation::inAnim(top_GO);
    SetIsStartUpEndFadeIn(true);
    SetRaycastEnable(true, false, true);
    // Set only at the end of a successful start. UpdateTitleItemPeriod reads movieListResponse
    // without a null check, so it must not run after a failed request.
    initialized = true;
}

void MenuMovieList::OnUpdate()
{
    MenuScene::OnUpdate();
    if (initialized)
        UpdateTitleItemPeriod();
}

void MenuMovieList::CreateResponseData(const std::string& jsonString)
{
    // Text that can't be parsed is replaced by an empty value, so movieListResponse is set either
    // way.
    const JsonValue reply = JsonValue::Parse(jsonString).value_or(JsonValue());
    movieListResponse = std::make_shared<ResponseMovieList>();
    // movie_info is written through at once, and error_data further down, so a new
    // ResponseMovieList has to come with both already created.
    ResponseMovieInfo& info = *movieListResponse->movie_info;
    for (const JsonValue& title : reply["movie_info"]["movie_title"].Items())
        info.movie_title.push_back(ReadTitle(title));
    movieListResponse->return_status = reply["return_status"].AsInt();
    movieListResponse->time = reply["time"].AsInt();
    movieListResponse->date = reply["date"].AsText();
    movieListResponse->master_data_url_time = reply["master_data_url_time"].AsInt();
    movieListResponse->master_data_resource_sound_time = reply["master_data_resource_sound_time"].AsInt();
    const JsonValue& error = reply["error_data"];
    movieListResponse->error_data->title = error["title"].AsText();
    movieListResponse->error_data->body = error["body"].AsText();
    movieListResponse->error_data->buttonBitFlag = error["buttonBitFlag"].AsInt();
}

Task MenuMovieList::CreateTitleItemData()
{
    if (!movieListResponse)
        co_return;
    titleItemData.clear();
    // Cleared and filled together with titleItemData. UpdateTitleItemPeriod checks an index
    // against titleItemData and then uses it for prevDate too.
    prevDate.clear();
    for (const ResponseMovieTitleData& title : movieListResponse->movie_info->movie_title) {
        titleItemData.push_back(
            {.titleName = title.name,
             .description = title.description,
             .period = CreateMovieViewingPeriod(title.end_date),
             .thumbnail_ID = title.thumbnail_img.empty() ? std::nullopt : std::optional(title.thumbnail_img)});
        // Remembers when the period text was written. The refresh test measures the elapsed time
        // from here.
        prevDate.push_back(Now());
    }
}

Task MenuMovieList::CreateEpisodeItemData()
{
    if (!movieListResponse)
        co_return;
    episodeItemData.clear();
    for (const ResponseMovieTitleData& title : movieListResponse->movie_info->movie_title) {
        // A title without episodes still gets its empty list, so that the indexes stay in step
        // with the titles.
        auto& episodes = episodeItemData.emplace_back();
        for (const ResponseMovieData& episode : title.list)
            episodes.push_back({.episodeName = episode.name, .thumbnail_ID = episode.list_thumbnail_img});
    }
}

void MenuMovieList::CreateQualityData()
{
    qualities.clear();
    // One entry per episode, each at the default: a title with three episodes gets 1, 1, 1.
    // Choices made earlier are lost when this runs.
    for (const auto& episodes : episodeItemData)
        qualities.emplace_back(episodes.size(), DefaultQuality);
}

std::string MenuMovieList::CreateMovieViewingPeriod(const std::string& endDateString)
{
    // An end date that can't be parsed becomes the earliest time and so counts as long past, which
    // gives "0秒".
    const Remaining left(DateTime::ParseOrMin(endDateString) - Now());
    std::string text(PeriodPrefix);
    // Only the largest unit that is at least 1 is shown: 2 days and 5 hours give "2日", 45 minutes
    // give "45分". Under one second, or past the end, the text is "0秒".
    if (left.days >= 1)
        text += std::to_string(left.days) + "日";
    else if (left.hours >= 1)
        text += std::to_string(left.hours) + "時間";
    else if (left.minutes >= 1)
        text += std::to_string(left.minutes) + "分";
    else if (left.seconds >= 1)
        text += std::to_string(left.seconds) + "秒";
    else
        text += "0秒";
    return text;
}

// Tells whether the text is due for rewriting. It waits for one whole unit of the size now shown,
// so a title with days left isn't rewritten on each frame.
bool MenuMovieList::IsEnableUpdatePeriod(DateTime inEndDate, DateTime inPrevDate)
{
    const Remaining left(inEndDate - Now());
    const Remaining elapsed(Now() - inPrevDate);
    if (left.days >= 1)
        return elapsed.days > 0;
    // With 3 hours 10 minutes left, 59 minutes since the last writing are not enough, but 60 are.
    if (left.hours >= 1)
        return elapsed.hours > 0;
    if (left.minutes >= 1)
        return elapsed.minutes > 0;
    if (left.seconds >= 1)
        return elapsed.seconds > 0;
    // In the last second any measurable time is enough, which lets the text move on to "0秒".
    if (left.milliseconds >= 1)
        return elapsed.milliseconds > 0;
    // After the end there is nothing left to count down. The caller sees to the last rewriting
    // itself.
    return false;
}

// Only rows on screen are refreshed. A row that was off screen while its period ended is brought up to date once, as
// soon as it shows again: its stored text would otherwise never reach the end.
void MenuMovieList::UpdateTitleItemPeriod()
{
    const auto& titles = movieListResponse->movie_info->movie_title;
    for (std::size_t index = 0; index < titles.size() && index < titleItemData.size(); ++index) {
        const Ref<MovieListTitleItem> row = GetTitleItemByIndex(static_cast<int>(index));
        if (!row)
            continue;
        const DateTime end = DateTime::ParseOrMin(titles[index].end_date);
        // True only if the last writing was before the end. With an end at 12:00, a text from
        // 11:50 and a row that shows again at 12:05, it is true once; prevDate then becomes 12:05
        // and it stays false.
        const bool isPastEndUnseen = prevDate[index] < end && Now() >= end;
        if (!isPastEndUnseen && !IsEnableUpdatePeriod(end, prevDate[index]))
            continue;
        // The stored record is updated along with the row, because RefreshTitleItem fills rows
        // from the record when they are scrolled or reset.
        titleItemData[index].period = CreateMovieViewingPeriod(titles[index].end_date);
        row->SetPeriodText(titleItemData[index]);
        prevDate[index] = Now();
    }
}

void MenuMovieList::RefreshTitleList()
{
    const int count = static_cast<int>(titleItemData.size());
    // Two callbacks share the work: BindTitleItem connects a row's button, and RefreshTitleItem
    // fills the row for the index it stands for.
    titleScrollSet->SetBaseObject<MovieListTitleItem>(titleItemBase, count, Bind(this, &MenuMovieList::BindTitleItem));
    if (count > 0)
        titleScrollSet->callBackMoveObj = Bind(this, &MenuMovieList::RefreshTitleItem);
    titleScrollSet->SetContentArea(count);
    titleScrollSet->ResetObject();
}

void MenuMovieList::BindTitleItem(int, Ref<GameObject> item)
{
    // The same handler serves all title rows. Which title was tapped comes from the label that
    // RefreshTitleItem writes.
    item->GetComponent<MovieListTitleItem>()->TopButton()->SetPushCallback(
        Bind(this, &MenuMovieList::OnClickTitleItemButton));
}

void MenuMovieList::UpdateTitleList()
{
    titleScrollSet->ResetObject();
}

void MenuMovieList::RefreshTitleItem(int inDataIndex, Ref<GameObject> inTargetItem)
{
    if (!inTargetItem)
        return;
    const Ref<MovieListTitleItem> row = inTargetItem->GetComponent<MovieListTitleItem>();
    const MovieListTitleItem::MovieListTitleItemData* record = GetTitleItemDataByIndex(inDataIndex);
    // A row whose index has no title is hidden, and shown again once it gets a valid one.
    inTargetItem->SetActive(record != nullptr);
    if (!record)
        return;
    row->SetData(*record);
    row->SetButtonLabel(std::to_string(inDataIndex));
    // The mark is set on each filling, because a row object may have shown the selected title
    // before and now stand for another.
    RefreshSelectingTitleItem(row, inDataIndex);
}

void MenuMovieList::RefreshSelectingTitleItem(Ref<MovieListTitleItem> inTargetItem, int inDataIndex) const
{
    if (inTargetItem)
        inTargetItem->SetSelect(inDataIndex == selectingTitleIndex);
}

Ref<MovieListTitleItem> MenuMovieList::GetTitleItemByIndex(int index) const
{
    return titleScrollSet->GetContentObjectByIndex<MovieListTitleItem>(index);
}

const MovieListTitleItem::MovieListTitleItemData* MenuMovieList::GetTitleItemDataByIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(titleItemData.size()))
        return nullptr;
    // Points into the vector, so it holds only until titleItemData is next cleared or filled.
    return &titleItemData[index];
}

void MenuMovieList::OnClickTitleItemButton(const std::string&, const std::string& label)
{
    const std::optional<int> index = ParseIndex(label);
    // A tap on the selected title does nothing, which spares its episode list a rebuild.
    if (!index || *index == selectingTitleIndex)
        return;
    const int old = selectingTitleIndex;
    selectingTitleIndex = *index;
    // Runs after selectingTitleIndex has changed, since the mark is found by comparing with it:
    // the old row loses it and the new one gains it. A row that isn't on screen gives null, which
    // the callee skips.
    RefreshSelectingTitleItem(GetTitleItemByIndex(old), old);
    RefreshSelectingTitleItem(GetTitleItemByIndex(selectingTitleIndex), selectingTitleIndex);
    UpdateTitleList();
    RefreshEpisodeList();
    UpdateEpisodeList();
    // The information text gives way once a title has been chosen.
    informationText->SetActive(false);
}

void MenuMovieList::RefreshEpisodeList()
{
    // Clears before the range check, so that no rows of a former title remain when no valid title
    // is selected.
    episodeScrollSet->AllClearItem();
    if (selectingTitleIndex < 0 || selectingTitleIndex >= static_cast<int>(episodeItemData.size()))
        return;
    const int count = static_cast<int>(episodeItemData[selectingTitleIndex].size());
    // The rows are made anew for the selected title, with its number of episodes. The title must
    // be set in selectingTitleIndex beforehand, because the callbacks read their data through it.
    episodeScrollSet->SetBaseObject<MovieListEpisodeItem>(episodeItemBase, count,
                                                          Bind(this, &MenuMovieList::BindEpisodeItem));
    episodeScrollSet->callBackMoveObj = Bind(this, &MenuMovieList::RefreshEpisodeItem);
    episodeScrollSet->SetContentArea(count);
    episodeScrollSet->ResetObject();
}

void MenuMovieList::BindEpisodeItem(int index, Ref<GameObject> item)
{
    const Ref<MovieListEpisodeItem> row = item->GetComponent<MovieListEpisodeItem>();
    row->TopButton()->SetPushCallback(Bind(this, &MenuMovieList::OnClickEpisodeButton));
    row->QualityButton()->SetPushCallback(Bind(this, &MenuMovieList::OnClickQualityButton));
    // RefreshEpisodeItem shows the quality again later, since a row can come to stand for another
    // episode.
    ShowEpisodeQuality(*row, index);
}

void MenuMovieList::UpdateEpisodeList()
{
    episodeScrollSet->ResetObject();
}

void MenuMovieList::RefreshEpisodeItem(int inDataIndex, Ref<GameObject> inTargetItem)
{
    if (!inTargetItem)
        return;
    const Ref<MovieListEpisodeItem> row = inTargetItem->GetComponent<MovieListEpisodeItem>();
    const MovieListEpisodeItem::MovieListEpisodeItemData* record = GetEpisodeItemDataByIndex(inDataIndex);
    inTargetItem->SetActive(record != nullptr);
    if (!record)
        return;
    row->SetData(*record);
    row->SetButtonLabel(std::to_string(inDataIndex));
    ShowEpisodeQuality(*row, inDataIndex);
}

void MenuMovieList::ShowEpisodeQuality(MovieListEpisodeItem& item, int index) const
{
    // The label tells OnClickQualityButton which episode is meant.
    item.SetQualityButtonLabel(std::to_string(index));
    // Only the lower end of the title index is tested here. Episode rows are built after
    // RefreshEpisodeList has checked the upper end, and qualities has as many titles as
    // episodeItemData.
    if (selectingTitleIndex >= 0 && index >= 0 && index < static_cast<int>(qualities[selectingTitleIndex].size()))
        item.SetQualityImage(qualities[selectingTitleIndex][index]);
}

const MovieListEpisodeItem::MovieListEpisodeItemData* MenuMovieList::GetEpisodeItemDataByIndex(int index) const
{
    if (selectingTitleIndex < 0 || selectingTitleIndex >= static_cast<int>(episodeItemData.size()))
        return nullptr;
    const auto& episodes = episodeItemData[selectingTitleIndex];
    return index >= 0 && index < static_cast<int>(episodes.size()) ? &episodes[index] : nullptr;
}

void MenuMovieList::OnClickQualityButton(const std::string&, const std::string& label)
{
    // A label that can't be read counts as episode 0. The dialog's own range check follows in the
    // task.
    Start(OpenSelectQualityDialog(ParseIndex(label).value_or(0)));
}

Task MenuMovieList::OpenSelectQualityDialog(int episodeIndex)
{
    if (selectingTitleIndex < 0 || episodeIndex < 0 ||
        episodeIndex >= static_cast<int>(qualities[selectingTitleIndex].size()))
        co_return;
    struct Choice {
        int quality = DefaultQuality;
        // Cancelled is the default, so a choice counts only when the dialog says so.
        bool isCancelled = true;
    };
    Outcome<Choice> choice;
    co_await GameManager::CreateCmnSelectQualityWindow(
        {.selectedQuality = qualities[selectingTitleIndex][episodeIndex],
         .endCallback = [setter = choice.Setter()](int quality, bool isCancelled) {
             setter(Choice{quality, isCancelled});
         }});
    // A dialog that ended without calling back leaves choice unset, which is treated like a
    // cancel.
    if (!choice || choice->isCancelled)
        co_return;
    // The wait can last many frames and selectingTitleIndex is a member, so the episode index is
    // checked again, against the title that is selected now.
    if (selectingTitleIndex < 0 || episodeIndex >= static_cast<int>(qualities[selectingTitleIndex].size()))
        co_return;
    qualities[selectingTitleIndex][episodeIndex] = choice->quality;
    // Rebuilds the episode rows, which then read the new quality from the table.
    RefreshEpisodeList();
}

void MenuMovieList::OnClickEpisodeButton(const std::string&, const std::string& label)
{
    const std::optional<int> index = ParseIndex(label);
    if (!index || !movieListResponse || selectingTitleIndex < 0)
        return;
    const auto& titles = movieListResponse->movie_info->movie_title;
    // The indexes are checked against the reply, and the same pair is used for qualities below.
    // That works because the table was built from the reply with equal counts.
    if (selectingTitleIndex >= static_cast<int>(titles.size()) ||
        *index >= static_cast<int>(titles[selectingTitleIndex].list.size()) || *index < 0)
        return;
    selectingEpisodeIndex = *index;
    // The viewer gets the record by value: this screen is gone by the time it starts.
    ctrl->RequestChangeMenu(MenuDefine::EMenuType::MovieViewing, true,
                            {titles[selectingTitleIndex].list[selectingEpisodeIndex],
                             qualities[selectingTitleIndex][selectingEpisodeIndex]});
}

} // namespace VQX::Menu
