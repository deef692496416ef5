/*
 * Fills the chapter and episode lists with rows cloned from a pattern in the scene, and applies
 * the player's refinement to the episodes. Each row's button carries an id as its label: a
 * chapter's id leads through _OnChapter to its episode list, an episode's id to the replay in the
 * base class. StartUp opens either the chapter of the episode just replayed or the chapter list,
 * and every list built binds the back button to its own way out. The refinement bits live in
 * GameManager under the page's slot, and _UpdateSort reads them anew each time it runs.
 */
#include "game/story/library/MenuEpisodeList.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/run/HubValues.h"
#include "game/core/util/ScrollUtil.h"
#include "game/data/records/story/AdvScriptOptimization.h"
#include "game/menus/lists/SysCmnSortRefineDialogWindow.h"
#include "game/story/library/MenuEpisodeCtrl.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

constexpr const char* MainPath = "anchor_main/anim_main";
constexpr const char* LongTitlePath = "GroupSet_episodeList/Asset_titleLong/Text_label";
constexpr const char* RowLabelPath = "gfx/Text_text";
constexpr const char* BlankTextPath = "Text_Blank";

// The press of a row hands its label on.
template <class Page>
ButtonController::PushCallback LabelCallback(Page* page, void (Page::*handler)(const std::string&))
{
    // A press delivers two strings; the first is dropped and the second, the button's label, goes
    // to the handler.
    return Bind(page,
                [handler](Page& owner, const std::string&, const std::string& label) { (owner.*handler)(label); });
}

} // namespace

void MenuEpisodeList::OnCreate()
{
    MenuEpisodeBase::OnCreate();
    const Ref<GameObject> main = Find(MainPath);
    textTitleLong = main->Find<TextController>(LongTitlePath);
    // An empty path marks a page without a chapter list; its chapter members stay null, and the
    // code below checks for that.
    if (*traits.chapterListPath)
        BindList(main->Find(traits.chapterListPath), scrollRectChapter, topGOChapter, rootGOChapter, itemGOChapter);
    BindList(main->Find(traits.episodeListPath), scrollRectEpisode, topGOEpisode, rootGOEpisode, itemGOEpisode);

    blankText = topGOEpisode->Find<TextController>(BlankTextPath);
    if (blankText) {
        blankText->GetGameObject()->SetActive(false);
        // The text lies within the list, so it must not catch the touches meant for what is under
        // it.
        blankText->TextSystem()->SetRaycastTarget(false);
    }
    if (topGOChapter)
        topGOChapter->SetActive(false);
    // Both lists start hidden; SwitchList shows the one it opens.
    topGOEpisode->SetActive(false);
}

Task MenuEpisodeList::StartUp(SceneArgs arguments)
{
    co_await MenuEpisodeBase::StartUp(std::move(arguments));
    // Needed by KindData and ShownChapter, so it must be set before the first list opens, and so
    // must the kind below.
    epiCtrl = parentMenu.As<MenuEpisodeCtrl>();
    if (const std::string title = LongTitle(); !title.empty())
        textTitleLong->SetText(title);
    kind = traits.kind;

    // Takes the id and clears it in one step, so a replay steers one opening only; the next visit
    // starts at the chapter list again.
    co_await OpenFirstList(std::exchange(GameManager::GetHubValues().EpisodeSelectScriptMasterId, {}));
}

// The chapter of the episode just replayed, or else the chapter list: an id that the index lacks, which the top page
// has passed on, would leave an empty page without a way back.
Task MenuEpisodeList::OpenFirstList(std::string replayedEpisode)
{
    const auto chapter =
        replayedEpisode.empty() ? nullptr : epiCtrl->advScriptOptData->GetClassificationById(replayedEpisode);
    if (!chapter) {
        co_await _SetChapter(KindData());
        co_return;
    }
    // Set before the switch because _UpdateSort finds the chapter through it while the rows are
    // built. It also lets the chapter list scroll to this chapter when the player goes back.
    selChapterId = chapter->classificationId;
    co_await _SetEpisode(chapter);
}

Task MenuEpisodeList::CleanUp(SceneArgs arguments)
{
    co_await MenuEpisodeBase::CleanUp(std::move(arguments));
    // The handlers bound by the lists belong to this page, so the button gets its default back
    // when the page goes.
    ctrl->SetCallbackPushLeftButtonDefault();
}

Task MenuEpisodeList::CloseAnimation()
{
    co_await CloseAnime();
}

std::string MenuEpisodeList::LongTitle() const
{
    return ctrl->GetText(traits.titleTextId);
}

std::shared_ptr<AdvScriptKindData> MenuEpisodeList::KindData() const
{
    return epiCtrl->advScriptOptData->GetDataByKind(kind);
}

std::shared_ptr<AdvScriptClassificationData> MenuEpisodeList::ShownChapter() const
{
    return epiCtrl->advScriptOptData->GetClassificationDataById(kind, selChapterId);
}

// Pads the position to three digits: a pattern "Row" at position 7 gives "Row_007", and from 1000
// on the number just grows longer.
std::string MenuEpisodeList::RowName(const Ref<GameObject>& pattern, int position)
{
    return fmt::format("{}_{:03}", pattern->Name(), position);
}

void MenuEpisodeList::_CreateChapter(std::shared_ptr<AdvScriptKindData> inData)
{
    // The member is emptied before the rows are destroyed, so it does not hold on to dead ones.
    for (const ChapterItem& item : std::exchange(chapterItemList, {}))
        item.topGO->Destroy();

    // Coming back from a chapter's episodes, the list shows that chapter again instead of its top.
    int shownChapterRow = -1;
    if (inData && itemGOChapter) {
        PrepareChapters(*inData);
        for (int c = 0; c < inData->ClassNum(); ++c) {
            const auto chapter = inData->GetDataByIndex(c);
            if (!IsChapterListed(*chapter))
                continue;
            // Counts the rows made so far, not the chapters. If chapter 1 of 0 to 3 is filtered
            // out and chapter 3 was selected, it sits in row 2, and scrolling to 3 would miss it.
            // The row's name still uses the chapter's index.
            if (chapter->classificationId == selChapterId)
                shownChapterRow = static_cast<int>(chapterItemList.size());
            const Ref<GameObject> row = ExtScrollRect::VQX_AddCloneContent(scrollRectChapter, itemGOChapter);
            row->SetName(RowName(itemGOChapter, c));
            ChapterItem& item = chapterItemList.emplace_back(row, row->GetComponent<ButtonController>(),
                                                             row->Find<TextController>(RowLabelPath));
            item.textTitle->SetText(chapter->chapterName);
            // _OnChapter gets this id back on a press and looks the chapter up by it, so it must
            // be the id and not the shown name.
            item.button->SetLabel(chapter->classificationId);
            item.button->SetPushCallback(LabelCallback(this, &MenuEpisodeList::_OnChapter));
            FillChapterRow(item, *chapter);
        }
    }
    // Done after the loop, when all the rows are in place. It is skipped if no chapter was
    // selected or the selected one is not listed.
    if (shownChapterRow >= 0)
        Util::SetScrollPosition(shownChapterRow, scrollRectChapter);
    if (sortRefineGO)
        sortRefineGO->SetActive(false);
    // Bound even when there is no data, so an empty list still has a way back. A press during an
    // animation or a dialog is dropped.
    ctrl->SetCallbackPushLeftButton(Bind(this, [](MenuEpisodeList& page) {
        if (page.CheckInput())
            page.epiCtrl->BackTopMenu();
    }));
}

void MenuEpisodeList::_OnChapter(const std::string& label)
{
    if (!CheckInput())
        return;
    // Stored before the switch, since _UpdateSort looks the chapter up by it during the build.
    selChapterId = label;
    Start(_SetEpisode(epiCtrl->advScriptOptData->GetClassificationDataById(kind, label)));
}

void MenuEpisodeList::_CreateEpisode(std::shared_ptr<AdvScriptClassificationData> inClassData)
{
    for (const EpisodeItem& item : std::exchange(episodeItemList, {}))
        item.topGO->Destroy();

    // Without a pattern no rows are made. Each item keeps its episode's data, by which _UpdateSort
    // later matches rows to the refined order.
    for (int e = 0; e < inClassData->StoryNum() && itemGOEpisode; ++e) {
        const auto episode = inClassData->GetDataByIndex(e);
        const Ref<GameObject> row = ExtScrollRect::VQX_AddCloneContent(scrollRectEpisode, itemGOEpisode);
        row->SetName(RowName(itemGOEpisode, e));
        const EpisodeItem& item = episodeItemList.emplace_back(row, row->GetComponent<ButtonController>(),
                                                               row->Find<TextController>(RowLabelPath), episode);
        item.textTitle->SetText(episode->storyName);
        // This master id is what _OnEpisode looks up to start the replay.
        item.button->SetLabel(episode->advScriptMasterId);
        item.button->SetPushCallback(LabelCallback<MenuEpisodeBase>(this, &MenuEpisodeBase::_OnEpisode));
    }
    if (sortRefineGO)
        sortRefineGO->SetActive(true);
    // Rows are cloned in the order of the index; this then hides and reorders them by the stored
    // refinement, so it must follow the loop.
    _UpdateSort();
    BindBackFromEpisodes();
}

// From the episodes, back returns to the chapter list of the same kind. The home page overrides
// this because it has no such list.
void MenuEpisodeList::BindBackFromEpisodes()
{
    ctrl->SetCallbackPushLeftButton(Bind(this, [](MenuEpisodeList& page) {
        if (page.CheckInput())
            page.Start(page._SetChapter(page.KindData()));
    }));
}

int MenuEpisodeList::RefinementBits() const
{
    return GameManager::RefinementBitList(traits.refinementSlot)[0];
}

void MenuEpisodeList::_UpdateSort()
{
    const int bits = RefinementBits();
    const auto chapter = ShownChapter();
    // Without a chapter the display is empty, so the loop does nothing and the blank text may
    // show.
    const auto display = chapter ? chapter->GetSortInfo_ByCondition(bits) : AdvScriptClassificationData::SSortInfo{};
    if (textSortRefine)
        textSortRefine->SetText(bits != 0 ? REFINE_ON : REFINE_OFF);

    int shown = 0;
    for (int p = 0; p < display.ItemInfoNum(); ++p) {
        const auto info = display.GetItemInfo(p);
        const auto row = std::ranges::find_if(
            episodeItemList, [&info](const EpisodeItem& item) { return item.data->advScriptMasterId == info.id; });
        // An entry of the display that has no row is passed over.
        if (row == episodeItemList.end())
            continue;
        row->topGO->SetActive(info.isDisplay);
        // Places are given in ascending order, so a row already placed is not pushed back by a
        // later one: a display order of C, A, B puts C at 0, A at 1 and B at 2. Hidden rows take a
        // place too but are not counted as shown.
        row->topGO->SetSiblingIndex(p);
        shown += info.isDisplay ? 1 : 0;
    }
    // With no row shown and no refinement set, the text stays hidden unless the page asks for it,
    // as the home page does. With any bit set, an empty result shows it on every page that has
    // one.
    ShowBlankText(shown == 0 && (bits != 0 || traits.isBlankWithoutRefinement));
}

void MenuEpisodeList::ShowBlankText(bool isShown)
{
    if (!blankText)
        return;
    blankText->GetGameObject()->SetActive(isShown);
    if (isShown)
        blankText->SetText(ctrl->GetText(BLANK_TEXT_ID));
}

void MenuEpisodeList::OnSortRefine()
{
    // Checked before the base call, which sets the step without asking; otherwise a press during a
    // list switch would overwrite its step.
    if (!CheckInput())
        return;
    MenuEpisodeBase::OnSortRefine();
    _OnSortRefine();
}

void MenuEpisodeList::_OnSortRefine()
{
    SysCmnSortRefineDialogWindow::Settings settings;
    settings.Clear();
    // The dialog opens with the current choice already marked.
    settings.initSelectRefinementIDsBitList[0] = RefinementBits();
    settings.SetDefaultEpisodeItems();
    settings.endCallback = Bind(this, [](MenuEpisodeList& page, bool isCancelled, GameManager::RefinementLayers bits) {
        // A cancelled dialog leaves the stored bits and the rows as they were. Otherwise the bits
        // are stored first, because _UpdateSort reads them from there. In both cases the page has
        // to be released for input.
        if (!isCancelled) {
            GameManager::RefinementBitList(page.traits.refinementSlot)[0] = bits[0];
            page._UpdateSort();
        }
        page.CloseSortRefine();
    });
    Start(RunRefineDialog(std::move(settings)));
}

// A dialog that never answers leaves the page as a cancelled one does.
Task MenuEpisodeList::RunRefineDialog(SysCmnSortRefineDialogWindow::Settings settings)
{
    co_await GameManager::CreateCmnSortRefineWindow(std::move(settings));
    // After an answer the callback has already put the step back, and the player may have pressed
    // something since. Testing for OpenSort keeps this from overwriting a newer step, such as
    // EpisodeStart.
    if (step == Step::OpenSort)
        CloseSortRefine();
}

} // namespace VQX::Menu
