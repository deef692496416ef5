/*
 * Runs the episode library: registers its pages, builds the story index on each start, and opens
 * the first page. The id of the episode just replayed, kept in the hub values, is looked up in the
 * index to find its kind and so its page; without a match the top page opens. The id is only read
 * here, because the list page still needs it to find the chapter.
 */
#include "game/story/library/MenuEpisodeCtrl.h"

#include "engine/base/Log.h"
#include "game/core/define/Ids.h"
#include "game/core/run/HubValues.h"
#include "game/ui/menu/MenuSceneCtrl.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuEpisodeCtrl, "VQX.Menu.MenuEpisodeCtrl");

namespace {

using EStep = MenuSceneCtrl::EStep;
using Page = EEpisodeMenuHierarchy;

// Derives the names from two short ones: "Episode_main" and "MenuEpisodeMain" give the root object
// "Canvas_Episode_main" and the class "VQX.Menu.MenuEpisodeMain". The class name has to equal the
// one under which the page registers itself as a component.
MenuHierarchyCtrl::SHierarchyInfo PageRow(Page page, const char* scene, const char* pageClass)
{
    return {.hierarchy = static_cast<int>(page),
            .sceneName = scene,
            .bundleName = MenuEpisodeCtrl::PAGE_BUNDLE,
            .codeType = SceneNodeType::Named(std::string("VQX.Menu.") + pageClass),
            .rootObjectName = std::string("Canvas_") + scene};
}

// Each row carries its own page number, so the events standing before the characters, unlike in
// the enum, does no harm.
std::vector<MenuHierarchyCtrl::SHierarchyInfo> HIERARCHY_INFO_LIST()
{
    return {
        PageRow(Page::Top, "Episode_top", "MenuEpisodeTop"),
        PageRow(Page::MainEpisode, "Episode_main", "MenuEpisodeMain"),
        PageRow(Page::EventEpisode, "Episode_event", "MenuEpisodeEvent"),
        PageRow(Page::CharacterEpisode, "Episode_chara", "MenuEpisodeCharacter"),
        PageRow(Page::HomeEpisode, "Episode_home", "MenuEpisodeHome"),
    };
}

} // namespace

void MenuEpisodeCtrl::OnCreate()
{
    MenuHierarchyCtrl::OnCreate();
    AddHierarchyInfoList(HIERARCHY_INFO_LIST());
}

Task MenuEpisodeCtrl::StartUp(SceneArgs arguments)
{
    co_await MenuHierarchyCtrl::StartUp(std::move(arguments));
    requestChangeHierarchy = static_cast<int>(Page::Top);
    // Must come before the page is chosen, since PageOfReplayedEpisode searches this index.
    co_await UpdateEpisodeData();

    Log::Info("Episode selectScript:{}", GameManager::GetHubValues().EpisodeSelectScriptMasterId);
    // The menu root leaves the change to the host while it finishes its own.
    StartHierarchy(static_cast<int>(PageOfReplayedEpisode()));
}

Task MenuEpisodeCtrl::CleanUp(SceneArgs arguments)
{
    co_await MenuHierarchyCtrl::CleanUp(std::move(arguments));
}

Task MenuEpisodeCtrl::UpdateEpisodeData()
{
    // The sack is filled first because the index is built from it. The index is a new object each
    // time, so data fetched from the old one does not follow the update.
    advSack.SetData();
    advScriptOptData = std::make_shared<AdvScriptOptimization>(advSack);
    LogIndex();
    co_return;
}

void MenuEpisodeCtrl::LogIndex() const
{
    Log::Info("Episode kinds:{}", advScriptOptData->KindNum());
    for (int k = 0; k < advScriptOptData->KindNum(); ++k) {
        const auto kind = advScriptOptData->GetDataByIndex(k);
        Log::Info(" kind:{} chapters:{}", kind->kindId, kind->ClassNum());
        for (int c = 0; c < kind->ClassNum(); ++c) {
            const auto chapter = kind->GetDataByIndex(c);
            Log::Info("  chapter:{} episodes:{}", chapter->classificationId, chapter->StoryNum());
        }
    }
}

EEpisodeMenuHierarchy MenuEpisodeCtrl::PageOfKind(int kind)
{
    switch (kind) {
    case GameDefine::ADV_SCRIPT_KIND_MAIN:
        return Page::MainEpisode;
    case GameDefine::ADV_SCRIPT_KIND_CHARA:
        return Page::CharacterEpisode;
    case GameDefine::ADV_SCRIPT_KIND_EVENT:
        return Page::EventEpisode;
    case GameDefine::ADV_SCRIPT_KIND_HOME:
        return Page::HomeEpisode;
    default:
        return Page::None;
    }
}

// The top page unless the episode just replayed is one of the index.
EEpisodeMenuHierarchy MenuEpisodeCtrl::PageOfReplayedEpisode() const
{
    const std::string& replayed = GameManager::GetHubValues().EpisodeSelectScriptMasterId;
    if (replayed.empty())
        return Page::Top;
    // An id that the index lacks has no kind data and ends at the top page, as does a kind without
    // a page. An episode of the character kind gives CharacterEpisode.
    const auto kind = advScriptOptData->GetKindDataById(replayed);
    const Page page = kind ? PageOfKind(kind->kindId) : Page::None;
    return page == Page::None ? Page::Top : page;
}

void MenuEpisodeCtrl::OpenAfterThisPage(EEpisodeMenuHierarchy page)
{
    StartHierarchy(static_cast<int>(page));
}

void MenuEpisodeCtrl::BackTopMenu()
{
    // The quest screens opened the library, so going back changes the whole menu and leaves the
    // page request untouched.
    if (MenuDefine::RecordTransition()) {
        ctrl->RequestChangeMenu(MenuDefine::EMenuType::Quest_Move);
        return;
    }
    // The target is stored before the step announces the change, so whatever acts on the step
    // finds the right page.
    requestChangeHierarchy = static_cast<int>(Page::Top);
    ctrl->SetStep(EStep::ChangeHierarchy_Ready);
}

} // namespace VQX::Menu
