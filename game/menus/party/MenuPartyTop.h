#pragma once

#include "game/menus/party/MenuPartyCopyWindow.h"
#include "game/menus/party/PartySettings.h"
#include "game/ui/menu/MenuScene.h"

#include <array>

namespace Engine {
class Animator;
} // namespace Engine

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class UserPartyData;
class UserPartySack;
} // namespace VQX

namespace VQX::Menu {

class MenuPartyCtrl;
class UIMenuPartyTopData;

// The first level of the party menu: the selected preset's four unit rows, supports, formation and leader skill. From
// here the player steps through the presets, changes the view, moves units in formation mode and opens the editors.
class MenuPartyTop : public MenuScene {
public:
    using EViewType = EPartyTopViewType;

    enum class EStep {
        None = -1,
        StartUp,
        SelectList,
        BoostEffectWindow_Ready,
        BoostEffectWindow_Main,
        SelectPartyListWindow_Ready,
        SelectPartyListWindow_Main,
        CopyWindow_Ready,
        CopyWindow_Main,
        ReturnTitle_Ready,
        ReturnTitle_Main,
        ReturnHome_Ready,
        ReturnHome_Main,
        ReturnRaidMenu_Ready,
        ReturnRaidMenu_Main,
    };

    static constexpr const char* TOP_ANIM_HASH[] = {"FOR_TOP_MAIN_IN", "FOR_TOP_MAIN_OUT"};
    static constexpr const char* BUTTON_ANIM_HASH[] = {"FOR_TOP_BUTTON_IN", "FOR_TOP_BUTTON_OUT"};
    static constexpr const char* PARTY_TOP_NOT_SAVE_RETURN_QUESTION_TEXT_ID = "PARTY_TOP_NOT_SAVE_RETURN_QUESTION";
    static constexpr const char* PARTY_TOP_VIEW_MODE_FORMATION_ON_TEXT_ID = "PARTY_TOP_VIEW_MODE_FORMATION_ON";
    static constexpr const char* PARTY_TOP_VIEW_MODE_FORMATION_OFF_TEXT_ID = "PARTY_TOP_VIEW_MODE_FORMATION_OFF";
    // Frames in which a swap or a line change blocks the next.
    static constexpr int SWAP_LOCK_FRAMES = 16;

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;
    Task OnPreOpen() override;
    Task OnPostClose() override;
    Task OpenAnimation() override;
    Task CloseAnimation() override;

    EViewType PartyViewType() const;
    bool IsFormationMode() const { return isFormationMode; }
    // The tower's sortie shows on each filled row that the run takes one of its uses.
    void StartTowerUseEff();
    bool IsPlayTowerUseEff();
    // The first league's periods: an ended one opens its dialog, which leads home.
    bool checkPveCanNext();
    void checkOvraBonus(bool select, std::function<void(bool)> callback);
    EStep Step() const { return _step; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    static Ref<MenuPartyCtrl> Root();
    void SetStep(EStep next);
    void FindParts();
    void SetUpModeButtons();
    void BindRows();
    void ShowDecideLabels();

    std::shared_ptr<UserPartyData> ShownParty() const;
    void _refreshParty();
    void _refreshRows();
    void _refreshSupports();
    void _refreshViewType();

    void OnChangeView();
    void OnFormationMode();
    void OnLeader(int slot);
    void OnUnitIcon(int slot);
    void OnUnitHold(int slot);
    void OnEquip(int slot);
    void OnRowBase(int slot);
    void OnExchange(int first);
    void OnSupportHold(int slot);
    void OnAuto();
    void OnAutoConditions(bool isCancelled, std::array<int, 3> words);
    void OnDecide();
    static bool IsSortieReady(const std::shared_ptr<UserPartyData>& party);
    static bool IsTowerPartyReady(const UserPartyData& party, const SMenuPartySettings& settings);
    void StartPvE();
    void StartRaid();
    void OnRaidPrepared(int stamina, const ContactResult& result);
    void OnBack();
    void OnPresetStep(int delta);
    bool TakeSwapLock();
    Task ChangePreset(int index);
    Task _procCopyWindow();
    Task _procBoostEffectWindow();
    Task _procSelectPartyWindow();
    template <class Window>
    Task LoadWindow(std::string scene, std::string canvas);
    static void CopySelectedInto(UserPartySack& working, const MenuPartyCopyWindow::Result& result);

    Ref<UIMenuPartyTopData> partyItem;
    Ref<ButtonController> changeView_Button;
    Ref<TextController> changeViewButton_Text;
    Ref<ButtonController> formationMode_Button;
    Ref<TextController> formationModeButton_Text;
    Ref<ButtonController> decide_Button;
    Ref<TextController> decideButtonMain_Text;
    Ref<TextController> decideButtonSub_Text;
    Ref<ButtonController> bonus_Button;
    Ref<ButtonController> auto_Button;
    Ref<ButtonController> copy_Button;
    Ref<ImageAssetController> title_Image;
    Ref<Animator> top_Animator;
    Ref<Animator> topBtn_Animator;
    bool isFormationMode = false;
    bool nowMoveIcon = false;
    int count = 0;
    EStep _step = EStep::None;
};

} // namespace VQX::Menu
