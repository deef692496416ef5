#pragma once

#include "engine/base/Outcome.h"
#include "game/core/run/ContactResult.h"
#include "game/data/master/MasterFwd.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/menus/party/MenuLevelHost.h"
#include "game/menus/party/PartySettings.h"

namespace VQX::Menu {

// The editor of the unit lent to other players as friend support. It shows nothing of its own: it keeps a working copy
// of the stored record and shows one of its five sub-screens at a time. No choice made here is ever stored: every way
// out drops the copy, and the way back asks first when the copy differs from the stored record.
class MenuReliefCtrl : public MenuLevelHost {
public:
    enum class EStep {
        None = -1,
        StartUp,
        RequestWait,
        ChangeHierarchy_Ready,
        ChangeHierarchy_Main,
        BackHierarchy_Ready,
        BackHierarchy_Main,
        BackMenu_Ready,
        BackMenu_Main,
        Save_Request_Ready,
        Save_Request_Main,
        ReturnOtherMenuQuestion_Ready,
        ReturnOtherMenuQuestion_Main,
        EndMenu,
    };

    enum class EPartyMenuHierarchy {
        None = -1,
        ReliefTop,
        ReliefSelect,
        EquipUnitSelect,
        EquipWeaponSelect,
        EquipAmuletSelect,
    };

    struct SHierarchyInfo {
        EPartyMenuHierarchy hierarchy = EPartyMenuHierarchy::None;
        std::string sceneName;
        std::string bundleName;
        SceneNodeType codeType;
        std::string rootObjectName;
    };

    static constexpr const char* BUNDLE_NAME = "menu/friend-support/scnen-ui-friend-support";
    static constexpr const char* BackWindowText = "RELIEF_NOT_SAVE_RETURN_HOME_QUESTION";

    static Ref<MenuReliefCtrl> Instance();
    // The sub-screens' rows, made at the first use in a run. A run may change a row: a test makes a load fail so.
    static std::vector<SHierarchyInfo>& HIERARCHY_INFO_LIST();
    static SHierarchyInfo GetHierarchyInfo(EPartyMenuHierarchy hierarchy);

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    EStep Step() const { return step; }
    bool IsRequestWait() const { return step == EStep::RequestWait; }
    UserPartyUnitData& ReliefChangeData() const { return *reliefChangeData; }
    const SMenuPartySettings& PatryMenuSettings() const { return patryMenuSettings; }
    const MasterList<MASTERDATA_EVENT_BOOST_EFFECT>& BoostEffectMasterList() const { return boostEffectMasterList; }
    // The sub-screen shown now, and how many times one was loaded in this visit.
    Ref<MenuScene> NowScene() const { return nowScene; }
    int LoadCount() const { return loadCount; }

    void SetMainUnit_SelectUnit(int inUserUnitID);
    void SetEquipUnit_SelectUnit(int inUserUnitID);
    void SetEquipWeapon_SelectUnit(int inUserWeaponID);
    void SetEquipAmulet_SelectUnit(int inUserAmuletID);
    // The status bar's back button; none makes it do nothing.
    void SetBackButtonCallback(std::function<void()> callback);

    void RequestChangeHierarchy(EPartyMenuHierarchy hierarchy);
    void RequestBackHierarchy();
    void FinalDecision();
    void ReturnCheck();
    void JumpCheck(std::function<void(bool)> inCallJump);
    // Whether the working copy still equals the stored record.
    bool IsUnchanged() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void SetInputEnable(bool isEnabled, bool withChildren);
    Task _procChangeHierarchy(EPartyMenuHierarchy hierarchy);
    Task _procBackHierarchy();
    Task _procBackMenu();
    Task _procReturnQuestion();
    Task ShowNowScene();
    Task LoadScene(SHierarchyInfo info);
    Task RecoverFromLoadError(EPartyMenuHierarchy failed);
    void AskLeave(std::function<void(bool isLeaving)> answer);

    EStep step = EStep::None;
    EPartyMenuHierarchy requestChangeHierarchy = EPartyMenuHierarchy::None;
    SMenuPartySettings patryMenuSettings;
    MasterList<MASTERDATA_EVENT_BOOST_EFFECT> boostEffectMasterList;
    std::shared_ptr<UserPartyUnitData> reliefChangeData = std::make_shared<UserPartyUnitData>();
    int loadCount = 0;
    Outcome<ContactResult> loadFailure;
};

} // namespace VQX::Menu
