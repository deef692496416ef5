/*
 * Gives each list page its differences from MenuEpisodeList: constructor settings for kind,
 * refinement slot, title and list paths, plus a few overridden hooks. The main page filters
 * chapters by the part chosen on the quest screens, and the character page sorts its chapters and
 * puts a card on each row. The home page has no chapter list and opens straight on one chapter's
 * episodes. The base StartUp drives the hooks: it asks for the title first, then sets the kind,
 * then opens the first list, so an override may rely on no more than what is set by then.
 */
#include "game/story/library/EpisodePages.h"

#include "engine/base/Strings.h"
#include "game/core/define/Ids.h"
#include "game/data/records/story/AdvScriptOptimization.h"
#include "game/story/library/MenuEpisodeCtrl.h"
#include "game/ui/menu/MenuDefine.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/images/ImageAssetController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuEpisodeMain, "VQX.Menu.MenuEpisodeMain");
VQX_COMPONENT(MenuEpisodeCharacter, "VQX.Menu.MenuEpisodeCharacter");
VQX_COMPONENT(MenuEpisodeEvent, "VQX.Menu.MenuEpisodeEvent");
VQX_COMPONENT(MenuEpisodeHome, "VQX.Menu.MenuEpisodeHome");

namespace {

using GameManager::ESceneUseSort;

constexpr const char* FirstPartId = "KND_0001";
constexpr const char* PartTitleSpace = "\u3000";
constexpr const char* CardImagePath = "gfx/Episode_CARD";
constexpr const char* HomeSceneTitlePath = "anchor_main/Asset_SceneTitle";

struct Part {
    const char* id;
    const char* name;
    const char* subtitle;
};

constexpr Part Parts[] = {
    {"KND_0001", "第１部", "長い夜のはじまり"}, {"KND_0012", "第２部", "常夜の底へ"},
    {"KND_0013", "第３部", "星詠みの塔"},       {"KND_0014", "第４部", "藤影の約束"},
    {"KND_0015", "第５部", "水鏡の向こう"},     {"KND_0016", "第６部", "暁を呼ぶ刃"},
};

std::map<std::string, std::string> PartNames()
{
    std::map<std::string, std::string> names;
    for (const Part& part : Parts)
        names.emplace(part.id, part.name);
    return names;
}

std::map<std::string, std::string> PartTitles()
{
    std::map<std::string, std::string> titles;
    for (const Part& part : Parts)
        titles.emplace(part.id, std::string(part.name) + PartTitleSpace + part.subtitle);
    return titles;
}

bool Contains(const std::string& text, const std::string& word)
{
    return text.find(word) != std::string::npos;
}

} // namespace

// The base gets empty braces, so the main page runs on the default settings of the list. The
// tables are const and filled once per page object.
MenuEpisodeMain::MenuEpisodeMain()
    : MenuEpisodeList({}), episodeTable(PartNames()), episodeTitleTable(PartTitles()), episode{"序章", "第１部"}
{}

Task MenuEpisodeMain::StartUp(SceneArgs arguments)
{
    // The base StartUp ends after the first list has played its in animation, so the title
    // animation follows the list instead of running beside it.
    co_await MenuEpisodeList::StartUp(std::move(arguments));
    co_await MenuTitleAnimation::inAnim(top_GO);
}

Task MenuEpisodeMain::CloseAnimation()
{
    // This is not awaited; the end of the list's own out animation decides when the page counts as
    // closed.
    MenuTitleAnimation::outAnim(top_GO);
    co_await CloseAnime();
}

// Empty where the scene's own text stays.
std::string MenuEpisodeMain::LongTitle() const
{
    // Without a choice of a part from the quest screens the usual title applies. With one, an id
    // missing from the table gives an empty title, and StartUp then leaves the text alone.
    if (!MenuDefine::RecordTransition())
        return MenuEpisodeList::LongTitle();
    const auto title = episodeTitleTable.find(MenuDefine::SelectEpisode());
    return title == episodeTitleTable.end() ? std::string() : title->second;
}

bool MenuEpisodeMain::IsChapterListed(const AdvScriptClassificationData& chapter) const
{
    if (!MenuDefine::RecordTransition())
        return true;
    const std::string& part = MenuDefine::SelectEpisode();
    // The first part matches either of two words, so its prologue chapters are listed too. The
    // other parts match their name alone: for KND_0013 a chapter is listed if its name contains
    // "第３部", with the same full-width digit.
    if (part == FirstPartId)
        return std::ranges::any_of(episode,
                                   [&chapter](const std::string& word) { return Contains(chapter.chapterName, word); });
    // A part id that the table lacks lists no chapter at all.
    const auto name = episodeTable.find(part);
    return name != episodeTable.end() && Contains(chapter.chapterName, name->second);
}

MenuEpisodeCharacter::MenuEpisodeCharacter()
    : MenuEpisodeList({.kind = GameDefine::ADV_SCRIPT_KIND_CHARA,
                       .refinementSlot = ESceneUseSort::EpisodeChara,
                       .titleTextId = EPISODE_CHARACTER_TEXT_ID})
{}

void MenuEpisodeCharacter::PrepareChapters(AdvScriptKindData& kindData)
{
    // _CreateChapter calls this before it reads the chapters by index, so the rows come out in the
    // sorted order.
    kindData.sortCharaQuest();
}

std::string MenuEpisodeCharacter::CardImageId(const std::string& chapterId)
{
    // An id such as "A_B_7" splits into three fields, the third parses as 7, and the result is
    // "Episode_CARD_0007". Fewer than three fields, or a third one that is no number, gives an
    // empty id.
    const std::vector<std::string> fields = Strings::Split(chapterId, '_');
    const std::optional<int> number = fields.size() >= 3 ? Strings::ParseInt(fields[2]) : std::nullopt;
    return number ? fmt::format("Episode_CARD_{:04}", *number) : std::string();
}

void MenuEpisodeCharacter::FillChapterRow(ChapterItem& item, const AdvScriptClassificationData& chapter)
{
    item.imgCtrl = item.topGO->Find<ImageAssetController>(CardImagePath);
    const std::string image = CardImageId(chapter.classificationId);
    // Without an image component or a card id the row simply keeps the look of its pattern.
    if (item.imgCtrl && !image.empty())
        item.imgCtrl->LoadImage(UIDefine::CreateEpisodeHeadBundleName(image), image);
}

// Events differ from the shared list in these settings alone, so no hook is overridden.
MenuEpisodeEvent::MenuEpisodeEvent()
    : MenuEpisodeList({.kind = GameDefine::ADV_SCRIPT_KIND_EVENT,
                       .refinementSlot = ESceneUseSort::EpisodeEvent,
                       .titleTextId = EPISODE_EVENT_TEXT_ID})
{}

// The empty chapter path makes OnCreate skip the chapter list, whose members then stay null. The
// last flag shows the blank text for an empty list even when no refinement is set.
MenuEpisodeHome::MenuEpisodeHome()
    : MenuEpisodeList({.kind = GameDefine::ADV_SCRIPT_KIND_HOME,
                       .refinementSlot = ESceneUseSort::EpisodeHome,
                       .titleTextId = EPISODE_HOME_TEXT_ID,
                       .chapterListPath = "",
                       .episodeListPath = "GroupSet_episodeList/Scroll View_chapter",
                       .isBlankWithoutRefinement = true})
{}

void MenuEpisodeHome::OnCreate()
{
    MenuEpisodeList::OnCreate();
    if (const Ref<GameObject> plate = Find(HomeSceneTitlePath))
        plate->SetActive(true);
}

// The episode just replayed is in that chapter anyway.
Task MenuEpisodeHome::OpenFirstList(std::string)
{
    // This needs the kind, which StartUp sets just before it calls here.
    const auto chapter = ShownChapter();
    co_await _SetEpisode(chapter);
    // _SetEpisode builds nothing for a null chapter, so the blank text and the back button,
    // otherwise set up by _CreateEpisode, are set up here. Without this the page would have no
    // back handler of its own.
    if (!chapter) {
        _UpdateSort();
        BindBackFromEpisodes();
    }
}

// With no chapter list to return to, back leaves the page.
void MenuEpisodeHome::BindBackFromEpisodes()
{
    ctrl->SetCallbackPushLeftButton(Bind(this, [](MenuEpisodeHome& page) {
        if (page.CheckInput())
            page.epiCtrl->BackTopMenu();
    }));
}

// _UpdateSort asks for the chapter through this hook. The base version looks up selChapterId,
// which the home page does not set.
std::shared_ptr<AdvScriptClassificationData> MenuEpisodeHome::ShownChapter() const
{
    const auto kindData = KindData();
    return kindData ? kindData->GetDataByIndex(0) : nullptr;
}

} // namespace VQX::Menu
