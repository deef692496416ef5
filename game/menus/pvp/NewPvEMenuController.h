#pragma once

#include "game/core/Obscured.h"
#include "game/menus/pve/LeagueControler.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <functional>
#include <set>
#include <string>

namespace VQX {
class ButtonController;
class UserNewPvEBattleResultLogData;
class UserNewPvEBattleResultLogSack;
class UserNewPvEDataSack;
class UserNewPvERankingSack;
class UserPartyPvEData;
using UserPartyNewPvEData = UserPartyPvEData;
} // namespace VQX

namespace VQX::Menu {

// The second league: its sub-screens, one full screen at a time with dialogs over it, the league's records, which the
// sub-screens fetch through it, and the way out to the party screen, for a battle or for the defence deck.
class NewPvEMenuController : public MenuScene, public LeagueControler {
public:
    enum class PVE_MODE {
        NON = -1,
        MAIN,
        BATTLE_RESULT_LOG,
        PARTY,
        STATUS,
        SUPPORT,
        FORMATION,
        RANKING,
    };

    struct scene_setting {
        std::string name;
        SceneNodeType type;
        int order = 0;
        bool dlgmode = false;
    };

    struct SMovePartySettings {
        EncInt userPvEOpponentID;
        EncInt userPvETargetID;
        EncInt userPvEOpponentPower;

        void Clear() { *this = {}; }
    };

    using getContactDelegate = std::function<void(bool)>;
    using openDele = std::function<void(const std::string&, const std::string&, Ref<MenuScene>)>;
    using battleLogDetailOpenDele = openDele;

    // The object name that the opponent detail carries, and the history argument that reopens it.
    static constexpr const char* EnemyPlayerHistoryArg = "Canvas_PvE_EnemyPlayerData";
    static constexpr const char* BattleLogDetailScene = "New_PvE_BattleResultDetail";

    // The opponent team last chosen on the top screen; it outlives the controller.
    static std::shared_ptr<UserPartyNewPvEData>& selectPvePartyBack();
    static const scene_setting& SceneOf(PVE_MODE mode);

    NewPvEMenuController();

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    // Mode requests, from the sub-screens.
    void SetNextMode(PVE_MODE mode);
    void SetNextMode(int mode) override { SetNextMode(static_cast<PVE_MODE>(mode)); }
    bool nowSceneChange() const { return modeChangeInterbal >= 1 || change; }
    bool NowSceneChange() const override { return nowSceneChange(); }
    void rayCast(const std::string& sender, bool isEnabled) override;
    void statusBtnRayCast(bool isEnabled);
    // The second league has no period checks.
    bool checkCanNext() const { return true; }

    void RequestMovePartyMenu(const SMovePartySettings& settings);
    void RequestMoveDefensePartyMenu();
    void RequestMoveGameTitle();

    // The server calls, each a routine that the caller runs and that reports success.
    Task getNewPvEDataContact(getContactDelegate callback);
    Task updateMyRankingDisplayParam(getContactDelegate callback);
    Task reloadNewPveEnemyTeamListContact(getContactDelegate callback);
    // The same refresh, run by the controller.
    void reloadNewPvEContact(getContactDelegate callback);
    Task getNewPveBattleResultLogContact(getContactDelegate callback);
    Task getNewPveRankingContact(bool isNow, getContactDelegate callback);

    Task battleLogDetailOpen(std::shared_ptr<UserNewPvEBattleResultLogData> data, battleLogDetailOpenDele callback);
    Task battleLogDetailClose();

    PVE_MODE NowMode() const { return nowMode; }
    PVE_MODE retMode() const { return retModeValue; }
    int RetMode() const override { return static_cast<int>(retModeValue); }
    int ModeChangeInterbal() const override { return modeChangeInterbal; }
    bool IsChanging() const { return change; }
    bool IsChange() const override { return change; }
    std::shared_ptr<UserPartyPvEData> SelectPveParty() const override { return selectPveParty; }
    void SetSelectPvePartyUnit(int index) override { selectPvePartyUnit = index; }
    int SelectPvePartyUnit() const override { return selectPvePartyUnit; }
    bool HasFailed() const { return err; }
    std::string EventMasterID() const;

    std::shared_ptr<UserPartyNewPvEData> selectPveParty;
    int selectPvePartyUnit = 0;

    const std::shared_ptr<UserNewPvEDataSack>& newPveDataSack() const { return dataSack; }
    const std::shared_ptr<UserNewPvEBattleResultLogSack>& newPveBattleResultLogSack() const { return logSack; }
    const std::shared_ptr<UserNewPvERankingSack>& newPvENowRankingSack() const { return nowRankingSack; }
    const std::shared_ptr<UserNewPvERankingSack>& newPvEOldRankingSack() const { return oldRankingSack; }

protected:
    void OnUpdate() override;

private:
    // How long the controller holds a touch, and how many frames a mode change holds the next one back.
    static constexpr float HoldSeconds = 0.3f;
    static constexpr int ChangeIntervalFrames = 4;

    void MovePartyMenu();
    void MoveDefensePartyMenu();
    bool StepModeChange();
    void StepTouchLock();
    Task sceneOpen(PVE_MODE mode, openDele callback);
    Task sceneClose();
    Task upDatePvpTopSceneAndCloseDialogScene();
    void OnSubScreenLoaded(PVE_MODE mode, openDele callback, Ref<MenuScene> screen);
    void SetBackButton(PVE_MODE mode);
    void PushBack(PVE_MODE target);
    bool IsBackBlocked() const;
    Task errContact(ContactResult result);
    Task Finish(ContactResult result, getContactDelegate callback);

    Ref<MenuScene> nowScene;
    PVE_MODE nowMode = PVE_MODE::NON;
    PVE_MODE nextMod = PVE_MODE::NON;
    PVE_MODE retModeValue = PVE_MODE::NON;
    int modeChangeInterbal = 0;
    bool change = false;
    bool nowClick = true;
    bool err = false;
    float timer = 0;
    std::set<std::string> cantRaycast;
    Ref<ButtonController> homeBtn;
    Ref<ButtonController> backBtn;
    bool requestMovePartyMenu = false;
    SMovePartySettings requestMovePartyMenuSettings;
    bool requestMoveDefensePartyMenu = false;
    bool requestMoveGameTitle = false;
    std::shared_ptr<UserNewPvEDataSack> dataSack;
    std::shared_ptr<UserNewPvEBattleResultLogSack> logSack;
    std::shared_ptr<UserNewPvERankingSack> nowRankingSack;
    std::shared_ptr<UserNewPvERankingSack> oldRankingSack;
};

} // namespace VQX::Menu
