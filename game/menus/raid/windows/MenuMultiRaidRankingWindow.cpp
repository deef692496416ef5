/*
 * Fills and drives the raid event's ranking list, where a row can open the party of the player it
 * shows. SetData takes the fetched ranking and picks the first kind of quest, and must run before
 * Open, which reads both. Tabs, kind buttons and Open all go through SetTab, which stores the
 * selection, sets the titles and the place limit, and then has ShowRows load the matching rows.
 * The scroll list calls FillRow for a row's content, so userDataList, rowScoreTitle and
 * rowInfoRankLimit have to be current before the list is reset. A push on a row's button carries
 * the user id as its label to CoroutineInfo.
 */
#include "game/menus/raid/windows/MenuMultiRaidRankingWindow.h"

#include "engine/base/Strings.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/data/player/UserData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/menus/raid/MenuMultiRaidMain.h"
#include "game/ui/icons/players/UIMultiRaidRankingUserDataItem.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/scroll/UIScrollSet.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuMultiRaidRankingWindow, "VQX.Menu.MenuMultiRaidRankingWindow");

namespace {

using Kind = EMultiRaidQuestKind;
using Attr = GameDefine::EAttributeType;
using RankingType = EMultiRaidRankingType;
using SoundDefine::ESECommonUI;
using Step = MenuSceneCtrl::EStep;

constexpr std::string_view MainPath = "anchor_main/anim_main/Window";
// In the order of TabScore, since an index here is cast straight to that enum; the names serve
// both as object names under "Tabs" and as push labels.
constexpr std::array<const char*, 3> TabNames = {"High", "Total", "Attribute"};
constexpr std::string_view UpdateFormat = "yyyy/MM/dd H:mm";

// The name is the label a button sends when pushed, and is looked up again to find the kind; the
// attribute only chooses the word shown in texts.
struct KindButton {
    Kind kind;
    const char* name;
    Attr attribute;
};
// Quest kinds by their attribute; "Quest" goes with the Chi word.
constexpr std::array<KindButton, MenuMultiRaidRankingWindow::KindNum> KindButtons = {{
    {Kind::Quest, "Quest", Attr::Chi},
    {Kind::QuestZan, "QuestZan", Attr::Zan},
    {Kind::QuestTotu, "QuestTotu", Attr::Totu},
    {Kind::QuestKai, "QuestKai", Attr::Kai},
    {Kind::QuestTen, "QuestTen", Attr::Ten},
    {Kind::QuestJin, "QuestJin", Attr::Jin},
    {Kind::QuestChi, "QuestChi", Attr::Chi},
    {Kind::AttrZan, "AttrZan", Attr::Zan},
    {Kind::AttrTotu, "AttrTotu", Attr::Totu},
    {Kind::AttrKai, "AttrKai", Attr::Kai},
    {Kind::AttrTen, "AttrTen", Attr::Ten},
    {Kind::AttrJin, "AttrJin", Attr::Jin},
    {Kind::AttrChi, "AttrChi", Attr::Chi},
}};

// Relies on the attribute kinds standing together in the enum from AttrMu to AttrChi. AttrMu
// counts as one, though it has no entry in KindButtons.
bool IsAttrKind(Kind kind)
{
    return kind >= Kind::AttrMu && kind <= Kind::AttrChi;
}

// An attribute without a case gives an empty string, so a "$1" replaced by it just disappears from
// the text.
std::string AttrWord(Attr attribute)
{
    switch (attribute) {
    case Attr::Zan:
        return MenuText("MULTIRAID_REFINE_BTN_ZAN");
    case Attr::Totu:
        return MenuText("MULTIRAID_REFINE_BTN_TOTSU");
    case Attr::Kai:
        return MenuText("MULTIRAID_REFINE_BTN_KAI");
    case Attr::Ten:
        return MenuText("MULTIRAID_REFINE_BTN_TEN");
    case Attr::Jin:
        return MenuText("MULTIRAID_REFINE_BTN_JIN");
    case Attr::Chi:
        return MenuText("MULTIRAID_REFINE_BTN_CHI");
    default:
        return {};
    }
}

// The place of a kind in KindButtons, for example 3 for QuestKai. A kind without an entry gives
// -2, which AttrStr answers with an empty word.
int KindIndex(Kind kind)
{
    const auto found = std::ranges::find(KindButtons, kind, &KindButton::kind);
    return found == KindButtons.end() ? -2 : static_cast<int>(found - KindButtons.begin());
}

} // namespace

// The result is compared with a row's place, not its index, so players who share a place are
// treated alike. Total gives 3; the attribute tab, and None as well, fall through to 1.
int MenuMultiRaidRankingWindow::InfoRankLimit(TabScore score)
{
    constexpr int HighLimit = 10;
    constexpr int TotalLimit = 3;
    constexpr int KindLimit = 1;
    return score == TabScore::High ? HighLimit : score == TabScore::Total ? TotalLimit : KindLimit;
}

void MenuMultiRaidRankingWindow::OnCreate()
{
    MenuScene::OnCreate();
    // The flag is set and tested in one step, so a second call returns here and nothing is looked
    // up or bound twice.
    if (std::exchange(isAwake, true))
        return;
    const Ref<GameObject> main = Find(MainPath);
    BindFadeGroups();
    btnClose = BindCloseButton(main);
    btnReward = main->Find<ButtonController>("Btn_Reward");
    // The label pushed is the address SetData stored on the button, so this one binding serves
    // whichever ranking is shown later.
    btnReward->SetPushCallback(
        Bind(this, [](MenuMultiRaidRankingWindow& window, const std::string&, const std::string& label) {
            window.parentMenu->Start(window.parentMenu->OpenWebView(label));
        }));
    BindScoreTabs(main);
    // Hidden only after BindScoreTabs has bound it, so all three entries of btnTabScore are filled
    // and the loops over them need no exception for this tab.
    btnTabScore[static_cast<std::size_t>(TabScore::Total)]->GetGameObject()->SetActive(false);
    imtTabTitle = main->Find<ImageAssetController>("Head/Img_Title");
    textInfoDateStr = main->Find<TextController>("Head/Update/Text_Label");
    textInfoDate = main->Find<TextController>("Head/Update/Text_Value");
    textInfoRankStr = main->Find<TextController>("Head/Rank/Text_Label");
    textInfoRank = main->Find<TextController>("Head/Rank/Text_Value");
    objTitleScore = main->Find("ScoreTitle");
    textTitle = objTitleScore->Find<TextController>("Text");
    textTitleSub = main->Find<TextController>("Text_Sub");
    objTitleAttr = main->Find("Kinds");
    BindKindButtons();
    const Ref<GameObject> list = main->Find("Scroll View");
    scroll = list->GetOrAddComponent<UIScrollSet>();
    // The first child of the content is the pattern for the rows. It is switched off so that it
    // does not appear as a row itself, and BuildList hands it to the scroll list.
    scrollBase = list->Find("Viewport/Content")->Child(0);
    scrollBase->SetActive(false);
    textBlank = main->Find<TextController>("Text_Blank");
}

void MenuMultiRaidRankingWindow::BindScoreTabs(const Ref<GameObject>& main)
{
    for (std::size_t i = 0; i < TabNames.size(); ++i) {
        btnTabScore[i] = main->Find<ButtonController>(fmt::format("Tabs/{}", TabNames[i]));
        btnTabScore[i]->SetLabel(TabNames[i]);
        btnTabScore[i]->SetPushCallback(
            Bind(this, [](MenuMultiRaidRankingWindow& window, const std::string&, const std::string& label) {
                // Only the score changes; the view and the kind are passed on as they stand, so a
                // player who was looking at her own place stays there when switching tabs.
                for (std::size_t tab = 0; tab < TabNames.size(); ++tab)
                    if (label == TabNames[tab])
                        window.SetTab(static_cast<TabScore>(tab), window.nowTabType, window.selKind);
            }));
    }
}

// The kinds' children that are buttons take the known kinds in order; any further ones stay unbound.
void MenuMultiRaidRankingWindow::BindKindButtons()
{
    for (const Ref<GameObject>& child : objTitleAttr->Children()) {
        const Ref<ButtonController> button = child->GetComponent<ButtonController>();
        // The index is the number of buttons bound so far, not the child's position, so a child
        // that is no button takes up no kind. This keeps cateBtnList[i] matched to KindButtons[i],
        // which StartUp, SetData and SetTab rely on. With a plain label as first child, the second
        // child still becomes "Quest".
        const std::size_t index = cateBtnList.size();
        if (!button || index >= KindButtons.size())
            continue;
        button->SetLabel(KindButtons[index].name);
        button->SetPushCallback(Bind(this, [](MenuMultiRaidRankingWindow& window, const std::string&,
                                              const std::string& label) {
            const auto found = std::ranges::find_if(KindButtons, [&](const auto& kind) { return label == kind.name; });
            if (found != KindButtons.end())
                window.SetKind(found->kind);
        }));
        cateBtnList.push_back(button);
    }
}

Task MenuMultiRaidRankingWindow::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    btnClose->SetText(MenuText("MULTIRAID_BTN_CLOSE"));
    btnReward->SetText(MenuText("MULTIRAID_BTN_RANKING_REWARD"));
    btnTabScore[0]->SetText(MenuText("MULTIRAID_RANKING_TAB_HIGH_SCORE"));
    btnTabScore[1]->SetText(MenuText("MULTIRAID_RANKING_TAB_TOTAL_SCORE"));
    btnTabScore[2]->SetText(MenuText("MULTIRAID_RANKING_TAB_ATTR_SCORE"));
    for (std::size_t i = 0; i < cateBtnList.size(); ++i) {
        const KindButton& kind = KindButtons[i];
        // Attribute kinds put their own word into the text, while all the quest kinds share one
        // text without a word.
        cateBtnList[i]->SetText(
            IsAttrKind(kind.kind)
                ? Strings::Replace(MenuText("MULTIRAID_RANKING_CATEGORY_TAB_ATTR"), "$1", AttrWord(kind.attribute))
                : MenuText("MULTIRAID_RANKING_CATEGORY_TAB_QUEST"));
    }
    co_await NextFrame();
    BuildList();
}

// Only the rows in view exist; each is filled again by its index as the list scrolls.
void MenuMultiRaidRankingWindow::BuildList()
{
    scroll->SetBaseObject<UIMultiRaidRankingUserDataItem>(
        scrollBase, UIScrollSet::FillView, Bind(this, [](MenuMultiRaidRankingWindow& window, int, Ref<GameObject> row) {
            // Bound when the row object is made, not when it is filled. The label is read at the
            // push, so a reused row sends the id FillRow last gave it.
            row->GetComponent<UIMultiRaidRankingUserDataItem>()->BtnInfo()->SetPushCallback(
                Bind(&window, [](MenuMultiRaidRankingWindow& owner, const std::string&, const std::string& label) {
                    owner.Start(owner.CoroutineInfo(label));
                }));
        }));
    scroll->callBackMoveObj = Bind(this, &MenuMultiRaidRankingWindow::FillRow);
}

// Bound again at every opening, so that the kinds and the time follow the ranking just fetched.
void MenuMultiRaidRankingWindow::SetData(Settings settings)
{
    // The button's label doubles as storage for the address; with no address there is nothing to
    // open, and the button is hidden.
    btnReward->SetLabel(settings.infoUrl);
    btnReward->GetGameObject()->SetActive(!settings.infoUrl.empty());
    parentMenu = settings.parentMenu;
    // Must not be null, as the loop below already reads it. The pointer is kept without ownership
    // and read again at every change of tab, so the ranking has to outlive its use here.
    rankingData = settings.rankingData;
    bool isFirstListed = true;
    for (std::size_t i = 0; i < cateBtnList.size(); ++i) {
        const bool isListed = rankingData->HasQuestKindType(KindButtons[i].kind);
        cateBtnList[i]->GetGameObject()->SetActive(isListed);
        // The first listed kind in button order becomes the selection. If only QuestKai and
        // AttrJin are listed, QuestKai is taken, and the exchange keeps AttrJin from replacing it.
        // If none is listed, the earlier selection stays.
        if (isListed && std::exchange(isFirstListed, false))
            selKind = KindButtons[i].kind;
    }
    textInfoDateStr->SetText(MenuText("MULTIRAID_RANKING_UPDATE_DATE"));
    textInfoDate->SetText(rankingData->GetUpdateTime().ToString(UpdateFormat));
    // Shows "-" for now; ShowRows puts in the real place once a tab is chosen.
    ShowRank(0);
}

// Places count from 1, so 0, which ShowRows passes when there is no ranking block, is shown as
// "-".
void MenuMultiRaidRankingWindow::ShowRank(int rank)
{
    textInfoRankStr->SetText(MenuText("MULTIRAID_RANKING_YOU_RANK"));
    textInfoRank->SetText(
        Strings::Replace(MenuText("MULTIRAID_RANKING_RANK_NUM"), "$1", rank >= 1 ? std::to_string(rank) : "-"));
}

void MenuMultiRaidRankingWindow::Open(TabType view)
{
    isOpen = true;
    GetGameObject()->SetActive(true);
    SetInputEnable(true);
    for (const auto& group : topCanvasGroupList)
        group->SetAlpha(1);
    // Forgetting the last tab defeats the early return in SetTab. Without this, opening again on
    // the same tab, view and kind would leave the rows of the previous ranking in the list.
    nowTabScore = TabScore::None;
    nowTabType = TabType::None;
    SetTab(TabScore::High, view, selKind);
}

void MenuMultiRaidRankingWindow::Close()
{
    GetGameObject()->SetActive(false);
    isOpen = false;
    // The scene controller may already be gone, so it is asked for anew and the step is set only
    // if it exists.
    if (const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance())
        root->SetStep(Step::RequestWait);
}

// Takes an index into KindButtons rather than a kind, and accepts any number: 5 gives the Jin
// word, while -2 or 13 gives an empty string.
std::string MenuMultiRaidRankingWindow::AttrStr(int kindIndex) const
{
    return kindIndex >= 0 && kindIndex < KindNum ? AttrWord(KindButtons[static_cast<std::size_t>(kindIndex)].attribute)
                                                 : std::string();
}

void MenuMultiRaidRankingWindow::SetTab(TabScore score, TabType view, EMultiRaidQuestKind kind)
{
    // Pushing the tab or kind already shown does nothing, which also keeps the scroll position.
    // All three values have to match, so the same tab with another kind still reloads.
    if (score == nowTabScore && view == nowTabType && kind == selKind && nowTabScore != TabScore::None)
        return;
    // Stored before anything is shown, because ShowRows and FillRow read these members and not the
    // arguments.
    nowTabScore = score;
    nowTabType = view;
    selKind = kind;
    selKindIdx = KindIndex(kind);
    // The view's number picks the picture: 0 for the top, 1 for the player's own place.
    imtTabTitle->SetImage(static_cast<int>(view));
    for (std::size_t i = 0; i < btnTabScore.size(); ++i)
        btnTabScore[i]->SetSelect(static_cast<int>(i) == static_cast<int>(score));
    const bool isAttribute = score == TabScore::Attribute;
    objTitleScore->SetActive(!isAttribute);
    objTitleAttr->SetActive(isAttribute);
    std::string scoreTitle;
    if (isAttribute) {
        for (std::size_t i = 0; i < cateBtnList.size(); ++i)
            cateBtnList[i]->SetSelect(KindButtons[i].kind == kind);
        const int index = std::max(selKindIdx, 0);
        textTitleSub->SetText(
            Strings::Replace(MenuText(IsAttrKind(kind) ? "MULTIRAID_RANKING_CATEGORY_ATTR_SCORE_SUB_STR"
                                                       : "MULTIRAID_RANKING_CATEGORY_QUEST_SCORE_SUB_STR"),
                             "$1", AttrStr(index)));
        scoreTitle = Strings::Replace(MenuText("MULTIRAID_RANKING_HIGH_SCORE_ATTR"), "$1", AttrStr(selKindIdx));
    } else {
        textTitle->SetText({});
        const bool isHigh = score == TabScore::High;
        textTitleSub->SetText(
            MenuText(isHigh ? "MULTIRAID_RANKING_HIGH_SCORE_SUB_STR" : "MULTIRAID_RANKING_TOTAL_SCORE_SUB_STR"));
        scoreTitle = MenuText(isHigh ? "MULTIRAID_RANKING_TAB_HIGH_SCORE" : "MULTIRAID_RANKING_TAB_TOTAL_SCORE");
    }
    // Both values have to be in place before ShowRows resets the list, since FillRow reads them
    // for each row it fills.
    rowScoreTitle = scoreTitle;
    rowInfoRankLimit = InfoRankLimit(score);
    ShowRows(view);
}

void MenuMultiRaidRankingWindow::SetKind(EMultiRaidQuestKind kind)
{
    SetTab(nowTabScore, nowTabType, kind);
}

void MenuMultiRaidRankingWindow::ShowRows(TabType view)
{
    // Outside the attribute tab the selected kind is kept but not used, and the ranking over all
    // kinds is asked for instead. The attribute tab ranks by best score, so it shares the High
    // type.
    const Kind kind = nowTabScore == TabScore::Attribute ? selKind : Kind::KindAll;
    const RankingType type = nowTabScore == TabScore::Total ? RankingType::Total : RankingType::High;
    const auto block = rankingData->GetRankingData(kind, type);
    const int rank = block ? block->GetMyRanking() : 0;
    ShowRank(rank);
    // Held in a member because rows are filled from it long after this call, whenever the list
    // scrolls. It is replaced before the list learns the new count, so the indexes it then asks
    // for fit the new rows.
    userDataList = rankingData->GetRankingUserDataList(kind, type, view == TabType::Top);
    scroll->SetContentArea(static_cast<int>(userDataList.size()));
    scroll->ResetObject();
    // The top view starts at the first row, the player's view at her own.
    const auto own = std::ranges::find(userDataList, GameManager::GetUserData().UserID(),
                                       &UserMultiRaidRanking::MultiRaidUserRankingData::user_id);
    // If the player is not in the list, her view starts at the first row too. If she is the fifth
    // entry, the list is moved to index 4.
    const bool isOwnShown = view == TabType::MyRank && own != userDataList.end();
    Util::SetUIScrollPosition(isOwnShown ? static_cast<int>(own - userDataList.begin()) : 0, scroll);
    textBlank->GetGameObject()->SetActive(userDataList.empty());
    if (!userDataList.empty())
        return;
    const auto& event = parentMenu->RaidData()->CurrentEventData();
    // An empty list in the player's view with no place names the minimum battle score needed, or 0
    // when there is no current event. Other empty lists get the general text.
    textBlank->SetText(view == TabType::MyRank && rank == 0
                           ? Strings::Replace(MenuText("MULTIRAID_NOT_MINI_SCORE"), "$1",
                                              std::to_string(event ? event->RaidEventMinimumBattlescoreValue() : 0))
                           : MenuText("MULTIRAID_NOT_RANKING"));
}

// A top row of a high enough place offers that player's party.
void MenuMultiRaidRankingWindow::FillRow(int index, const Ref<GameObject>& row)
{
    // The list may ask for an index outside the data; such a row is hidden and left unfilled, and
    // it is switched on again when it gets a valid index.
    const bool isShown = index >= 0 && index < static_cast<int>(userDataList.size());
    row->SetActive(isShown);
    if (!isShown)
        return;
    const auto& entry = userDataList[static_cast<std::size_t>(index)];
    const Ref<UIMultiRaidRankingUserDataItem> item = row->GetComponent<UIMultiRaidRankingUserDataItem>();
    item->SetData(&entry, false);
    item->SetScoreTitle(rowScoreTitle);
    // With the High tab's limit of 10, a row in place 10 gets the button and one in place 11 does
    // not. In the player's own view no row has it, whatever the place.
    const bool offersParty = nowTabType == TabType::Top && entry.raid_ranking <= rowInfoRankLimit;
    item->BtnInfo()->GetGameObject()->SetActive(offersParty);
    item->BtnInfo()->SetLabel(std::to_string(entry.user_id));
}

// The label is taken by value because the coroutine outlives the push callback that started it,
// and a reference could dangle after the first wait.
Task MenuMultiRaidRankingWindow::CoroutineInfo(std::string label)
{
    const std::optional<int> userId = Strings::ParseInt(label);
    // Checked before input is switched off, so that leaving early cannot leave the window locked.
    if (!userId || !parentMenu)
        co_return;
    SetInputEnable(false);
    RequestMultiRaidEventPartyData request;
    request.raid_event_master_id = parentMenu->RaidData()->CurrentEventData()->RaidEventMasterId();
    // The kind and type are chosen as in ShowRows, so the party fetched belongs to the ranking on
    // screen.
    request.raid_quest_kind_type =
        static_cast<int>(nowTabScore == TabScore::Attribute ? selKind : EMultiRaidQuestKind::KindAll);
    request.target_user_id = *userId;
    request.raid_ranking_type =
        static_cast<int>(nowTabScore == TabScore::Total ? RankingType::Total : RankingType::High);
    const auto party = std::make_shared<UserPartyData>();
    const Outcome<ContactResult> fetched;
    co_await MenuMultiRaidMain::ContactGetEventUserPartyInfo(request, party, fetched.Setter());
    co_await NextFrame();
    // If the request left no value, a default ContactResult is passed on with the party object.
    ShowFetchedParty(*parentMenu, fetched.ValueOr({}), party);
}

} // namespace VQX::Menu
