#pragma once

#include "engine/assets/Asset.h"
#include "game/core/define/LeagueTypes.h"
#include "game/menus/dressup/miniCharaCreate.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <map>

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class UserProfilePvEData;
class UserPvEEventData;
} // namespace VQX

namespace VQX::Menu {

class PvEMenuControler;
class scoreImage;

// The first league's top: the season and its open term with their periods, the player's points, grade and place by
// term or by season, the characters whose bonus raises or lowers them, and the ways to the opponents, the rankings,
// the bonus and the rule and reward pages. It remembers for the run which season and term it showed, so that a later
// visit after they have changed says so and leaves for home.
class PveMenuTop : public MenuScene {
public:
    static constexpr int miniCharaNum = 5;

    // The season and term shown last; the league's notices name them.
    static const std::string& seasonName();
    static const std::string& turmName();
    // Forgets them: the way in to the league does this.
    static void resetOldValue();

    Task StartUp(SceneArgs inArg) override;
    Task OpenAnimation() override;

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct BonusSides;

    Ref<PvEMenuControler> Controler() const;
    Ref<GameObject> W1(std::string_view path) const;
    Ref<GameObject> W2(std::string_view path) const;
    void SetText(const Ref<GameObject>& from, std::string_view path, const std::string& text) const;

    bool HasPeriodChanged() const;
    Task ShowPeriodEnded(bool isSeason);
    void Remember() const;
    void BindButtons();
    void ShowPeriods();
    void ShowHeadings(bool isSeason);
    void ShowGrade(const std::shared_ptr<UserProfilePvEData>& record);
    void LoadGradeImage(const std::shared_ptr<UserProfilePvEData>& record);
    void ShowPlace(int place, int points, int needPoints);
    void FindNeedRankingRank();
    void ShowTermView();
    void ShowSeasonView();
    void ShowTabs(bool isSeason);
    BonusSides SortBonus() const;
    Task LoadBonusPictures(BonusSides sides);
    void FillBonusSlots(const BonusSides& sides);
    void FillBonusSlot(const Ref<ButtonController>& button, const std::string& id, bool isUp);
    void ShowBonusPeriod();
    Task FadeInGrade();

    void OnDecision();
    void OnRanking(bool isSeason);
    void OnWebPage(const std::string& text, const std::string& label);
    void OnSeasonTab();
    void OnTermTab();
    void OnBonusTab(bool isUp);
    void OnBonusCharacter(const std::string& label, bool isUp);
    void Guarded(std::function<void()> action);
    void OnBonusAnswer(std::function<void()> action, bool isRunning);

    std::shared_ptr<UserPvEEventData> eventData;
    std::shared_ptr<UserProfilePvEData> myProfile;
    std::shared_ptr<UserProfilePvEData> seasonProfile;
    int seasonPoint = 0;
    GameDefine::EPvERank needRankingRank = GameDefine::EPvERank::Champion;

    Ref<ImageAssetController> kaikyu;
    Ref<Engine::Image> gauge;
    Ref<TextController> kaikyuAtoText;
    Ref<TextController> remainPointText;
    Ref<TextController> seasonAndTurmText;
    Ref<TextController> scoreText;
    Ref<TextController> rankingText;
    Ref<scoreImage> score;
    Ref<scoreImage> ranking;
    Ref<GameObject> outOfRanking;
    std::map<std::string, Asset<ResourceImage>> miniCharaImage;
    miniCharaCreate::miniCharaOffsetList offsetBank;
    Ref<Engine::Animator> top_Animator;
    Ref<ButtonController> Button_Decision;
    Ref<ButtonController> Button_TotalPoint;
    Ref<ButtonController> Button_RankingSeason;
    Ref<ButtonController> Button_RankingTurm;

    bool nowClick = true;
    bool nowStart = false;
    float timer = 0;
};

} // namespace VQX::Menu
