#pragma once

#include "game/data/player/rewards/UserMissionSack.h"
#include "game/menus/lists/ListPage.h"
#include "game/menus/missions/MissionListSettings.h"
#include "game/ui/menu/MenuScene.h"

#include <array>

namespace Engine {
class Animator;
}

namespace VQX {
class ButtonController;
class TextEx;
} // namespace VQX

namespace VQX::Menu {

// The missions, on five tabs, with the rewards that can be claimed and the way to the present box. See
// docs/rewards.md.
class MenuMissionList : public MenuScene {
public:
    using Settings = MissionListSettings;
    using ETabType = UserMissionData::ETabType;

    enum class EStep {
        StartUp,
        UpdateList_Ready,
        UpdateList_Main,
        WatchList_Main,
        ReturnTitle_Ready,
        ReturnTitle_Main,
        ChangeMenuPresent_Ready,
        ChangeMenuPresent_Main,
        RecvRewardSingle_Ready,
        RecvRewardSingle_Main,
        RecvRewardMulti_Ready,
        RecvRewardMulti_Main,
        RecvErroCheck_Ready,
        RecvErroCheck_Main,
        End,
        None,
    };

    static constexpr int TabNum = static_cast<int>(ETabType::Num);

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;
    Task OpenAnimation() override;

    EStep Step() const { return _step; }
    // Input is on exactly while the player looks at the list.
    void SetStep(EStep step);

    // The screen's own missions. Nothing fills them in this edition.
    UserMissionSack& MissionSack() { return missionSack; }
    // The missions of that tab that wait for their reward to be claimed.
    int GetCompretMissionNum(ETabType tab) const;
    const RecordList<UserMissionData>& PendingClaim() const { return requestRecvMissionUserDataList; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void SetUpTabs();
    void SetUpButtons();

    void OnTab(const std::string& text, const std::string& label);
    void OnClaim(const std::string& text, const std::string& label);
    void OnClaimAll();
    void OnPresentBox();
    void StartClaim(RecordList<UserMissionData> missions, EStep step);
    Task Claim();
    Task UpdateList();

    void RebuildList();
    void UpdateUI();
    void ShowTabSelection();
    void ShowBadges() const;
    void FillRow(int index, Ref<GameObject> row);

    Ref<Animator> top_Animator;
    Ref<Animator> topBtn_Animator;
    UserMissionSack missionSack;
    ListPage page;
    Ref<TextEx> missionNowNum_Text;
    std::array<Ref<ButtonController>, TabNum> tab_btnList;
    Ref<ButtonController> presentMenu_Btn;
    Ref<ButtonController> recvMulti_Btn;
    RecordList<UserMissionData> dataList;
    ETabType nowTabType = ETabType::None;
    ETabType oldTabType = ETabType::None;
    EStep _step = EStep::StartUp;
    RecordList<UserMissionData> requestRecvMissionUserDataList;
    TaskHandle stepTask;
};

} // namespace VQX::Menu
