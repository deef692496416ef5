#pragma once

#include "engine/base/Outcome.h"
#include "game/data/master/MasterFwd.h"
#include "game/data/player/party/UserPartySack.h"
#include "game/menus/party/MenuLevelHost.h"
#include "game/menus/party/PartySettings.h"
#include "game/menus/party/PartyStatusBar.h"

namespace VQX::Menu {

class MenuPartyTop;

// The root of the party menu. It keeps a short history of working copies of the presets, one for each level shown,
// newest first: every level edits the newest, and leaving a level keeps or drops what it changed. Nothing reaches the
// player's own presets but an accepted defence deck.
class MenuPartyCtrl : public MenuLevelHost {
public:
    using SMenuPartySettings = Menu::SMenuPartySettings;
    using EMenuPartyMode = Menu::EMenuPartyMode;
    using StatusBar = PartyStatusBar;

    enum class EPartyMenuHierarchy {
        None = -1,
        Top,
        FormationSelect,
        BattleUnit,
        Support,
        MainUnitSelect,
        EquipUnitSelect,
        EquipWeaponSelect,
        EquipAmuletSelect,
        Bounus,
    };

    enum class EStep {
        None = -1,
        StartUp,
        RequestWait,
        ChangeHierarchy_Ready,
        ChangeHierarchy_Main,
        BackHierarchy_Ready,
        BackHierarchy_Main,
        BackMenuHome_Ready,
        BackMenuHome_Main,
        BackMenu_Ready,
        BackMenu_Main,
        StartQuest_Ready,
        StartQuest_Main,
        StartNestInv_Ready,
        StartPvE_Ready,
        StartPvE_Main,
        StartNewPvE_Ready,
        StartNewPvE_Main,
        StartDefenseDeck_Ready,
        StartRaid_Ready,
        StartRaid_Main,
        StartTower_Ready,
        StartTower_Main,
        EndMenu = 24,
    };

    using EViewType = EPartyTopViewType;

    struct SHierarchyInfo {
        EPartyMenuHierarchy hierarchy = EPartyMenuHierarchy::None;
        std::string sceneName;
        std::string bundleName; // empty for a built-in scene
        SceneNodeType codeType;
        std::string rootObjectName;
    };

    struct SHistoryInfo {
        EPartyMenuHierarchy hierarchy = EPartyMenuHierarchy::None;
        std::shared_ptr<UserPartySack> memoryPartySack;
    };

    static constexpr int HISTORY_MAX = 3;

    static Ref<MenuPartyCtrl> Instance();
    static SHierarchyInfo GetHierarchyInfo(EPartyMenuHierarchy hierarchy);

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    const SMenuPartySettings& PatryMenuSettings() const { return patryMenuSettings; }
    const std::shared_ptr<UserProfileData>& FriendData() const { return friendData; }
    const std::string& BoostID() const { return boostID; }
    const MasterList<MASTERDATA_EVENT_BOOST_EFFECT>& BoostEffectMasterList() const { return boostEffectMasterList; }
    // The event boost explanation for a boost id, over the whole party menu; its close control closes it.
    void bonusWindowOpen(const std::string& boostEffectMasterID);
    void bonusWindowClose();
    // The first league's character bonus, opened on the raised values; it closes itself and is then unloaded.
    void ovraBonusWindowOpen(const std::vector<pveEffectOvra>& data);
    void ovraBonusWindowClose();
    StatusBar& PartyMenuStatusBar() { return statusBar; }
    bool IsDefenseDeck() const { return patryMenuSettings.mode == EMenuPartyMode::PvE_Defense; }
    bool IsIdle() const { return step == EStep::RequestWait; }
    EStep Step() const { return step; }

    EPartyMenuHierarchy NowHierarchy() const;
    std::shared_ptr<UserPartySack> NowPartySack() const;
    std::shared_ptr<UserPartySack> PreviousPartySack() const;
    int HistoryCount() const { return static_cast<int>(historyList.size()); }
    // True when the level shown has changed nothing, and when nothing is left to save.
    bool CompareWithPrevious() const;
    bool CompareWithSaveSack() const;

    int SettingTargetPartyIndex() const;
    void SetSettingTargetPartyIndex(int index);
    std::shared_ptr<UserPartyData> SettingTargetPartyData_Actual() const;
    std::shared_ptr<UserPartyData> SettingTargetPartyData_Clone() const;
    int SettingTargetPartyUnitIndex() const { return targetPartyUnitIndex; }
    std::shared_ptr<UserPartyUnitData> SettingTargetUnitData_Actual() const;
    std::shared_ptr<UserPartyUnitData> SettingTargetUnitData_Clone() const;

    EViewType PartyTopViewType() const { return partyTopViewType; }
    void SetPartyTopViewType(EViewType type) { partyTopViewType = type; }
    void NextPartyTopViewType();
    bool HasPlayedVoice() const { return playVoice; }
    void SetPlayedVoice() { playVoice = true; }

    void RequestChangeHierarchy(EPartyMenuHierarchy hierarchy, bool isSaveRequest = false, bool isClearHistory = false,
                                SceneArgs arguments = {});
    void RequestChangeHierarchy_MainUnitSelect(int partyUnitIndex, bool isSaveRequest = false,
                                               SceneArgs arguments = {});
    void RequestChangeHierarchy_BattleUnit(int partyUnitIndex, bool isSaveRequest = false);
    void RequestBackHierarchy(bool isSaveRequest, bool isReturnDataRequest);
    void RequestBackMenu(bool isSaveRequest);
    // The sorties: each saves, reports its start and hands over to the battle or the story. Only taken while idle.
    void RequestStartQuest();
    void RequestStartNestInv();
    void RequestStartPvE();
    void RequestStartNewPvE();
    // After the raid's preparation, which has spent the rate's stamina on the meter ahead of the server.
    void RequestStartRaid();
    void RequestStartTower();
    // Uploads the defence deck when it changed, then goes back.
    void RequestStartDefenseDeck();
    void RequestReturnHome();
    void RequestReturnTitle();
    // Taken at any time.
    void RequestReturnRaidMenu();

    void SetEquipWeapon_SelectUnit(int userWeaponID);
    void SetEquipAmulet_SelectUnit(int userAmuletID);
    void SetEquipUnit_SelectUnit(int userUnitID);
    void SetMainUnit_SelectUnit(int userUnitID);

    // The jump menu's question while the party has changes.
    void JumpCheck(std::function<void(bool)> answer);

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void SetInputEnable(bool isEnabled);
    void SetStep(EStep next) { step = next; }
    void PlayModeMusic() const;

    Task _procChangeHierarchy(EPartyMenuHierarchy hierarchy);
    Task _procBackHierarchy();
    Task _procBackMenu();
    Task _procBackMenuHome();
    Task WaitForMenuRoot();
    Task SaveCheck(bool answer, std::function<void(bool)> callback);
    Task SaveIfRequested(Outcome<bool> isFailed, bool withDefenseDeck = false);
    Task ShowLevel(EPartyMenuHierarchy hierarchy);
    Task LoadLevel(SHierarchyInfo info);
    Task SaveParty(Outcome<ContactResult> result);
    Task SaveDefenseDeck(Outcome<ContactResult> result);
    bool RequestStart(EStep ready);
    Task _procStartQuest();
    Task ConfirmQuestConsumption(Outcome<bool> isCancelled);
    Task _procStartTower();
    Task _procStartRaid();
    void GiveBackRaidSpend();
    Task _procStartPvE();
    Task _procStartNewPvE();
    Task WaitForTutorial();
    void FinishStart(const ContactResult& result, bool isRaid, bool isLeague);
    void ChangeToRaidMenu();
    std::function<bool()> TowerStepWait();
    Ref<MenuPartyTop> ShownTop() const;
    int SortieCombatPower() const;
    void StartPager(bool isShown);
    void ClearLevelCallbacks();

    void AddHistory(EPartyMenuHierarchy hierarchy, const UserPartySack& source);
    void BackHistory(bool isDiscard);
    void ClearHistory();
    void ConnectHead();
    void ShowCombatPower();
    void OnPartyChange(int presetID, const UserPartyData& party);
    void _pushHomeButtonCallback();
    template <class Edit>
    void EditTargetSlot(Edit edit);

    EViewType partyTopViewType = EViewType::Param;
    EStep step = EStep::None;
    EPartyMenuHierarchy requestChangeHierarchy = EPartyMenuHierarchy::None;
    SceneArgs inArg;
    std::vector<SHistoryInfo> historyList;
    std::shared_ptr<UserProfileData> friendData;
    StatusBar statusBar;
    MasterList<MASTERDATA_EVENT_BOOST_EFFECT> boostEffectMasterList;
    std::string boostID;
    bool isSaveRequest = false;
    bool isClearHistory = false;
    bool isReturnDataRequest = false;
    int targetPartyUnitIndex = -1;
    SMenuPartySettings patryMenuSettings;
    bool playVoice = false;
    Subscription headSubscription;
    TaskHandle pagerTask;
};

} // namespace VQX::Menu
