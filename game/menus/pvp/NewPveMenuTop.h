#pragma once

#include "engine/base/DateTime.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class UserNewPvEDataSack;
class UserPartyData;
class UserPartyPvEData;
class UserPartyUnitData;
} // namespace VQX

namespace VQX::Menu {

class NewPvEMenuController;
class scoreImage;

// The second league's top: the stage and its periods, the player's grade and points or place, the defence deck, and
// three offered teams, each led by a character in 3D. The offers can be refreshed, some for free and the rest for
// premium currency.
class NewPveMenuTop : public MenuScene {
public:
    enum class CostumeType { Body, Acs1, Acs2, Acs3, Wep };

    // The running stage's end and names, for the battle's time-out message after a league battle.
    static DateTime& endTime();
    static std::string& seasonName();
    static std::string& turmName();

    Task StartUp(SceneArgs arguments) override;
    Task OpenAnimation() override;

    void UpdateRankUI();
    void UpdateReloadButtonDisplay();
    void EnemyTeamListUpdate();
    Task EnemyListReLoad();

    static std::string GetCostumeModelID(const std::shared_ptr<UserPartyUnitData>& unit, CostumeType type);
    // The four digits after a card id's fifth character, which name the leader's character; empty when there are none.
    static std::string CharacterNumberOf(const std::string& cardId);

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    static constexpr float HoldSeconds = 0.1f;
    static constexpr float GradeFadeSpeed = 3;

    Ref<NewPvEMenuController> Controller() const;
    std::string SenderName() const;
    Task ShowBackground();
    Task ShowTitleImage();
    void BindButtons();
    void ShowPeriods();
    void FindReloadButton();
    void ShowDefenseDeck();
    static std::string DefenseLeaderPictureId(const UserPartyData& deck);
    void ShowTeam(int index);
    void ShowMembers(const Ref<GameObject>& window, const std::shared_ptr<UserPartyPvEData>& team, int index);
    void BuildLeader(int index, const std::shared_ptr<UserPartyUnitData>& leader);
    Task FadeGradeIn();
    Task LeaveLeague();

    void Guarded(std::function<void(NewPveMenuTop&)> action);
    void OpenWebPage(std::string url);
    void PushReload();
    Task ChooseTeam(int index);
    Task RaycastTrueLater();
    void OnFreeReload(bool isSuccess);
    Ref<GameObject> Window() const;

    std::shared_ptr<UserNewPvEDataSack> newPveData;
    Ref<ImageAssetController> kaikyu;
    Ref<Image> gauge;
    Ref<TextController> kaikyuAtoText;
    Ref<TextController> remainPointText;
    Ref<scoreImage> score;
    Ref<scoreImage> ranking;
    Ref<scoreImage> defensePower;
    Ref<ButtonController> enemyListReLoadBtn;
    Ref<GameObject> enemyListReLoadBtn_Free;
    Ref<GameObject> enemyListReLoadBtn_Paid;
    Ref<TextController> enemyListReLoadFreePlayCostText;
    Ref<TextController> enemyListReLoadCostText;
    Ref<Animator> top_Animator;
    bool nowClick = true;
    bool nowStart = false;
    float timer = 0;
};

} // namespace VQX::Menu
