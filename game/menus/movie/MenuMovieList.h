#pragma once

#include "engine/base/DateTime.h"
#include "game/data/wire/menus/NewsRecords.h"
#include "game/menus/movie/MovieListEpisodeItem.h"
#include "game/menus/movie/MovieListTitleItem.h"
#include "game/ui/menu/MenuScene.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine {
class ScrollRect;
}

namespace VQX {
class TextController;
class UIScrollSet;
} // namespace VQX

namespace VQX::Menu {

// The streamed movies that the server offers: every title with its picture, description and viewing time left, and
// for the selected title its episodes, each with a quality of its own. A tap on an episode plays it. Nothing is kept:
// the list is asked for at each start, and the qualities last as long as the screen.
class MenuMovieList : public MenuScene {
public:
    using ResponseMovieList = Network::HttpDefine::ResponseMovieList;

    Task StartUp(SceneArgs arguments) override;

    void CreateResponseData(const std::string& jsonString);
    Task CreateTitleItemData();
    Task CreateEpisodeItemData();
    void CreateQualityData();
    static std::string CreateMovieViewingPeriod(const std::string& endDateString);
    static bool IsEnableUpdatePeriod(DateTime inEndDate, DateTime inPrevDate);

    void OnClickTitleItemButton(const std::string& text, const std::string& label);
    void OnClickEpisodeButton(const std::string& text, const std::string& label);
    void OnClickQualityButton(const std::string& text, const std::string& label);

    int SelectingTitleIndex() const { return selectingTitleIndex; }
    const std::vector<std::vector<int>>& Qualities() const { return qualities; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void UpdateTitleItemPeriod();
    void RefreshTitleList();
    void UpdateTitleList();
    void RefreshTitleItem(int inDataIndex, Ref<GameObject> inTargetItem);
    void RefreshSelectingTitleItem(Ref<MovieListTitleItem> inTargetItem, int inDataIndex) const;
    void BindTitleItem(int index, Ref<GameObject> item);
    Ref<MovieListTitleItem> GetTitleItemByIndex(int index) const;
    const MovieListTitleItem::MovieListTitleItemData* GetTitleItemDataByIndex(int index) const;

    void RefreshEpisodeList();
    void UpdateEpisodeList();
    void RefreshEpisodeItem(int inDataIndex, Ref<GameObject> inTargetItem);
    void BindEpisodeItem(int index, Ref<GameObject> item);
    void ShowEpisodeQuality(MovieListEpisodeItem& item, int index) const;
    const MovieListEpisodeItem::MovieListEpisodeItemData* GetEpisodeItemDataByIndex(int index) const;
    Task OpenSelectQualityDialog(int episodeIndex);

    Ref<TextController> blankText;
    Ref<TextController> informationText;
    Ref<ScrollRect> episodeScrollRect;
    Ref<GameObject> episodeItemBase;
    Ref<UIScrollSet> episodeScrollSet;
    int selectingEpisodeIndex = -1;
    Ref<ScrollRect> titleScrollRect;
    Ref<GameObject> titleItemBase;
    Ref<UIScrollSet> titleScrollSet;
    int selectingTitleIndex = -1;

    std::shared_ptr<ResponseMovieList> movieListResponse;
    std::vector<MovieListTitleItem::MovieListTitleItemData> titleItemData;
    std::vector<std::vector<MovieListEpisodeItem::MovieListEpisodeItemData>> episodeItemData;
    std::vector<std::vector<int>> qualities;
    bool initialized = false;
    std::vector<DateTime> prevDate;
};

} // namespace VQX::Menu
