#pragma once

#include "game/story/library/MenuEpisodeList.h"

#include <map>

// The four list pages of the episode library.
namespace VQX::Menu {

// The main story. Entered from the quest screens' choice of a part, it lists only that part's chapters, under the
// part's title.
class MenuEpisodeMain : public MenuEpisodeList {
public:
    MenuEpisodeMain();

    Task StartUp(SceneArgs arguments) override;
    Task CloseAnimation() override;

    // Part ids and the words by which their chapters are known; the first part takes in the prologue.
    const std::map<std::string, std::string> episodeTable;
    const std::map<std::string, std::string> episodeTitleTable;
    const std::vector<std::string> episode; // the words of the first part's chapters

protected:
    std::string LongTitle() const override;
    bool IsChapterListed(const AdvScriptClassificationData& chapter) const override;
};

// The characters' stories, in the order in which the game lists the characters, each chapter with her card.
class MenuEpisodeCharacter : public MenuEpisodeList {
public:
    MenuEpisodeCharacter();

    // The card of a chapter whose id has her number as its third field; empty for any other.
    static std::string CardImageId(const std::string& chapterId);

protected:
    void PrepareChapters(AdvScriptKindData& kindData) override;
    void FillChapterRow(ChapterItem& item, const AdvScriptClassificationData& chapter) override;
};

class MenuEpisodeEvent : public MenuEpisodeList {
public:
    MenuEpisodeEvent();
};

// The home stories: one list, of the first chapter of its kind.
class MenuEpisodeHome : public MenuEpisodeList {
public:
    MenuEpisodeHome();

protected:
    void OnCreate() override;
    Task OpenFirstList(std::string replayedEpisode) override;
    void BindBackFromEpisodes() override;
    std::shared_ptr<AdvScriptClassificationData> ShownChapter() const override;
};

} // namespace VQX::Menu
