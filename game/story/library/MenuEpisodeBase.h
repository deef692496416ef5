#pragma once

#include "game/ui/menu/MenuScene.h"

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Animator;
class ScrollRect;
} // namespace Engine

namespace VQX {
class AdvScriptClassificationData;
class AdvScriptKindData;
class TextController;
} // namespace VQX

namespace VQX::Menu {

class MenuEpisodeCtrl;

// What the four list pages of the episode library share: a chapter list, the episode list of one chapter, the
// switch between them with its animations, the gate that lets one press through at a time, and the replay.
class MenuEpisodeBase : public MenuScene {
public:
    enum class CategoryType { None, Chapter, Episode };
    enum class Step { None, RequestWait, OpenCapture, OpenEpisode, OpenSort, EpisodeStart };

    static constexpr const char* EPISODE_MAIN_TEXT_ID = "EPISODE_MAIN";
    static constexpr const char* EPISODE_EVENT_TEXT_ID = "EPISODE_EVENT";
    static constexpr const char* EPISODE_CHARACTER_TEXT_ID = "EPISODE_CHARACTER";
    static constexpr const char* EPISODE_HOME_TEXT_ID = "EPISODE_HOME";

    // Presses count only while both the page and the menu root are idle.
    bool CheckInput() const;

    Task _SetChapter(std::shared_ptr<AdvScriptKindData> inData, std::function<void()> endCallBack = {});
    Task _SetEpisode(std::shared_ptr<AdvScriptClassificationData> inData, std::function<void()> endCallBack = {});

    virtual void OnSortRefine();
    void CloseSortRefine();

    Task OpenAnime();
    Task CloseAnime();

    // Replays the episode with this master id.
    void _OnEpisode(const std::string& label);

    CategoryType Category() const { return category; }
    Step CurrentStep() const { return step; }

protected:
    void OnCreate() override;

    virtual void _CreateChapter(std::shared_ptr<AdvScriptKindData>) {}
    virtual void _CreateEpisode(std::shared_ptr<AdvScriptClassificationData>) {}

    // Takes a list's scroll view, its content and its row pattern, which it hides.
    static void BindList(const Ref<GameObject>& top, Ref<ScrollRect>& scrollRect, Ref<GameObject>& topGO,
                         Ref<GameObject>& rootGO, Ref<GameObject>& itemGO);

    static const std::array<int, 2> TOP_ANIM_HASH;    // in, out
    static const std::array<int, 2> BUTTON_ANIM_HASH; // in, out

    Ref<Animator> top_Animator;
    Ref<Animator> btn_Animator; // none on a page without buttons
    Ref<ScrollRect> scrollRectChapter;
    Ref<GameObject> topGOChapter;
    Ref<GameObject> rootGOChapter;
    Ref<GameObject> itemGOChapter; // the pattern of the rows
    Ref<ScrollRect> scrollRectEpisode;
    Ref<GameObject> topGOEpisode;
    Ref<GameObject> rootGOEpisode;
    Ref<GameObject> itemGOEpisode;
    Ref<MenuEpisodeCtrl> epiCtrl;
    Ref<GameObject> sortRefineGO;
    Ref<TextController> textSortRefine;
    int kind = 0;
    CategoryType category = CategoryType::None;
    std::string selChapterId;
    Step step = Step::None;

private:
    Task SwitchList(CategoryType next, std::function<void()> build, std::function<void()> endCallBack);
    Task PlayPageAnimation(int direction);
};

} // namespace VQX::Menu
