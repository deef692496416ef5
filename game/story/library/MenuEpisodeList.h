#pragma once

#include "game/data/records/sorting/ListSlots.h"
#include "game/menus/lists/SysCmnSortRefineDialogWindow.h"
#include "game/story/library/MenuEpisodeBase.h"

#include <vector>

namespace VQX {
class ButtonController;
class ImageAssetController;
struct AdvScriptStoryData;
} // namespace VQX

namespace VQX::Menu {

// A list page of the episode library: the chapters of one kind of story, and the episodes of the chapter chosen,
// which the player can narrow down to those in which chosen characters appear. The four pages differ in what
// `Traits` says and in the few hooks that they override.
class MenuEpisodeList : public MenuEpisodeBase {
public:
    struct Traits {
        int kind = 0;
        GameManager::ESceneUseSort refinementSlot = GameManager::ESceneUseSort::EpisodeMain;
        const char* titleTextId = EPISODE_MAIN_TEXT_ID;
        // Below "anchor_main/anim_main"; empty for a page without a chapter list.
        const char* chapterListPath = "GroupSet_episodeList/Scroll View_chapter";
        const char* episodeListPath = "GroupSet_episodeList/Scroll View_episode";
        bool isBlankWithoutRefinement = false; // the blank text shows for an empty list, refined or not
    };

    struct ChapterItem {
        Ref<GameObject> topGO;
        Ref<ButtonController> button;
        Ref<TextController> textTitle;
        Ref<ImageAssetController> imgCtrl; // on the character page only
    };

    struct EpisodeItem {
        Ref<GameObject> topGO;
        Ref<ButtonController> button;
        Ref<TextController> textTitle;
        std::shared_ptr<AdvScriptStoryData> data;
    };

    static constexpr const char* BLANK_TEXT_ID = "BLANK_CHARACTER_EPISODE";
    static constexpr const char* REFINE_ON = "ON";
    static constexpr const char* REFINE_OFF = "OFF";

    explicit MenuEpisodeList(Traits traits) : traits(traits) {}

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;
    Task OpenAnimation() override { return {}; }
    Task CloseAnimation() override;

    void OnSortRefine() override;
    void _OnChapter(const std::string& label);

    const std::vector<ChapterItem>& ChapterItems() const { return chapterItemList; }
    const std::vector<EpisodeItem>& EpisodeItems() const { return episodeItemList; }

protected:
    void OnCreate() override;
    void _CreateChapter(std::shared_ptr<AdvScriptKindData> inData) override;
    void _CreateEpisode(std::shared_ptr<AdvScriptClassificationData> inClassData) override;

    // Hooks of the pages.
    virtual std::string LongTitle() const;
    virtual bool IsChapterListed(const AdvScriptClassificationData&) const { return true; }
    virtual void PrepareChapters(AdvScriptKindData&) {}
    virtual void FillChapterRow(ChapterItem&, const AdvScriptClassificationData&) {}
    // The first list that the page shows.
    virtual Task OpenFirstList(std::string replayedEpisode);
    virtual void BindBackFromEpisodes();

    std::shared_ptr<AdvScriptKindData> KindData() const;
    // The chapter whose episodes are listed.
    virtual std::shared_ptr<AdvScriptClassificationData> ShownChapter() const;
    void _OnSortRefine();
    void _UpdateSort();

    Traits traits;
    Ref<TextController> textTitleLong;
    Ref<TextController> blankText;
    std::vector<ChapterItem> chapterItemList;
    std::vector<EpisodeItem> episodeItemList;

private:
    Task RunRefineDialog(SysCmnSortRefineDialogWindow::Settings settings);
    int RefinementBits() const;
    void ShowBlankText(bool isShown);
    static std::string RowName(const Ref<GameObject>& pattern, int position);
};

} // namespace VQX::Menu
