#pragma once

#include "engine/assets/Asset.h"
#include "engine/base/Outcome.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"
#include "game/battle/hud/HudBattle.h"
#include "game/core/define/EffectType.h"
#include "game/core/define/UnitTypes.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
class Canvas;
class GameObject;
class Scene;
} // namespace Engine

namespace VQX::ResourceUtil {
struct ResourceImage;
} // namespace VQX::ResourceUtil

namespace VQX {
class ButtonController;
class TextController;
class TextEx;
class UserSupportCardData;
} // namespace VQX

namespace VQX::Menu {
class SysCmnForcedUseDialogWindow;
class SysCmnRetireDialogWindow;
enum class PUSH_BUTTON;
} // namespace VQX::Menu

namespace VQX::Battle {

struct BattleCommands;
struct BattleOrder;
class BattleResourceLoader;
class BattleUnit;
struct BattleUnitCmdSelWork;
enum class EDoneCmdSel;
class UIBattleAutoButton;
class UIBattleBossDetail;
class UIBattleCommandButtonCtrl;
class UIBattleEnemyDetail;
class UIBattleFFButton;
class UIBattleMessage;
class UIBattleOptionButton;
class UIBattleOvraButton;
class UIBattleOvraButtonCtrl;
class UIBattlePlayerDetail;
class UIBattlePopupCtrl;
class UIBattleProduction;
class UIBattleStageInfoCtrl;
class UIBattleSupportCtrl;
class UIBattleSupportDetail;
class UIBattleSupportIcon;
class UIBattleUpperInfoCtrl;

// The one object through which the battle reaches its HUD. The HUD lives in several scenes that load one after the
// other; the facade sets up each part when its scene has loaded, steps the parts every frame, passes on what the
// battle changes, switches groups of the HUD, blocks input and opens the battle's windows. Input comes back as the
// turn's commands, handed to the command phase that waits for them, and as the orders the support hand queues.
//
// The battle's presenter makes one as the battle opens, handed what the HUD shows of the battle (`HudBattle`), which
// the facade hands its parts as it sets them up, and the battle's registry of assets, from which the cut-ins and the
// windows load their scenes and pictures (none in a HUD shown without a battle: they load nothing). The facade hands
// each part itself as it sets it up, and the parts reach one another through it, holding it by a handle, which tests
// false once the battle has closed its HUD (a part shown without a facade, in a gallery, holds none). The battle's
// controller holds the one it shows (`BattleCtrlNx::Hud`).
class BattleUICtrl : public Engine::Object {
public:
    static constexpr int OvraUIMax = 4;
    static constexpr int SupportButtonMax = 5;
    static constexpr int SupportButtonAvaiableMax = 3;
    static constexpr int SupportNext1Button = 3;
    static constexpr int SupportNext2Button = 4;
    static constexpr int BufDebufMax = 12;
    static constexpr int BufDebufPopupMax = 24;
    static constexpr int DamagePoupuMax = 8;

    // How the command input ended: anything but `None` ends the command phase.
    using EDoneCmdSel = Battle::EDoneCmdSel;
    enum class EOpenRetire { Option, Lose };
    enum class ESelectWindowMode { ContinueConfirm, PvERetireConfirm, CancelSupConfrim };
    // Of all three dialogs: the left button refuses, the right agrees.
    using PUSH_BUTTON = Menu::PUSH_BUTTON;

    explicit BattleUICtrl(HudBattle inBattle = {}, BattleResourceLoader* inLoader = nullptr);
    ~BattleUICtrl();
    BattleUICtrl(const BattleUICtrl&) = delete;
    BattleUICtrl& operator=(const BattleUICtrl&) = delete;

    // Sets up the HUD part of a loaded scene; false for a scene that is not one of the nine of the HUD.
    bool Init(const std::string& code);
    void Term();
    void UpdateSelf();
    void LateUpdateSelf();

    // The parts; each is none until its scene is set up.
    const Ref<UIBattleStageInfoCtrl>& StageInfo() const { return stageInfo; }
    const Ref<UIBattleMessage>& Message() const { return message; }
    const Ref<UIBattleOvraButtonCtrl>& OvraButtonCtrl() const { return ovraButtonCtrl; }
    const Ref<UIBattleSupportCtrl>& SupportCtrl() const { return supportCtrl; }
    const Ref<UIBattleUpperInfoCtrl>& UpperCtrl() const { return upperCtrl; }
    const Ref<UIBattlePopupCtrl>& PopCtrl() const { return popupCtrl; }
    const Ref<UIBattleAutoButton>& AutoButton() const { return autoButton; }
    const Ref<UIBattleFFButton>& FFButton() const { return ffButton; }
    const Ref<UIBattleProduction>& Production() const { return production; }
    const Ref<UIBattleCommandButtonCtrl>& CmdCtrl() const { return btlCmdBtn; }
    // The raid's in a multi-raid battle.
    const Ref<UIBattleOptionButton>& OptionButton() const;
    const Ref<ButtonController>& BlockButton_Block() const { return blockButton_Block; }
    const Ref<Canvas>& CanvasUnderPop() const { return canvasUnderPop; }
    const Ref<Canvas>& CanvasResident() const { return canvasResident; }
    const Ref<Canvas>& CanvasUpperPop() const { return canvasUpperPop; }
    const Ref<Canvas>& CanvasProUpper() const { return canvasProUpper; }
    const Ref<Canvas>& CanvasProUpper2() const { return canvasProUpper2; }
    bool IsInitialized() const { return isInitialized; }
    const HudBattle& Battle() const { return battle; }
    // A picture of the registry that the HUD was handed, by its name; none without the registry or the name.
    Asset<ResourceUtil::ResourceImage> Image(std::string_view name) const;

    // The command phase hands the HUD the cell for the turn's commands and the HUD starts a new draft; when the input
    // ends the HUD fills the cell with the drafted commands of the units on the unit buttons, once. `DoneCmdSel` says
    // how the last input ended, `None` while it runs.
    void BeginCommandInput(Outcome<BattleCommands> commands);
    void FinishCommandInput(EDoneCmdSel how);
    EDoneCmdSel DoneCmdSel() const;
    // The commands as the player has chosen them so far, which the unit buttons and the command panel show: the HUD's
    // own, never the units' records, which the battle alone writes.
    // None for a unit without a command in the draft.
    const BattleUnitCmdSelWork* DraftOf(const BattleUnit& unit) const;
    void PutDraft(const Ref<BattleUnit>& unit, const BattleUnitCmdSelWork& work);
    // The unit buttons show the commands that the battle took (with its automatic ones), and the panel empties.
    void ShowCommands(const BattleCommands& commands);

    // What the battle changes.
    void OnChangeHp(const Ref<BattleUnit>& unit, bool isNotify);
    void OnChangeOhgi(const Ref<BattleUnit>& unit);
    void OnChangeLine(const Ref<BattleUnit>& unit);
    void OnKilledUnit(const Ref<BattleUnit>& unit);
    void OnReinforceUnit(const Ref<BattleUnit>& unit, GameDefine::ESlot inJoinSlot);
    void OnUpdateTurn();
    void OnUpdateTokens(const Ref<BattleUnit>& unit);
    void OnExecOrder(const std::shared_ptr<BattleOrder>& order);
    void SetActionEnd(const Ref<BattleUnit>& unit, bool isOn);

    // Binding and the command being chosen.
    void ResetOvras(int clientTeam);
    void ResetCmdOvra(const Ref<BattleUnit>& unit, bool isForce = false);
    Ref<BattleUnit> GetCmdOvraNext(const Ref<BattleUnit>& ignoreUnit) const;
    void GetCmdOvrasBy(std::vector<Ref<BattleUnit>>& units,
                       const std::function<bool(const Ref<BattleUnit>&)>& fnCheck) const;
    Ref<BattleUnit> GetOvraButtonAssingedUnit(GameDefine::ESlot slot) const;
    UIBattleOvraButton* GetOvraButtonFromUnit(const Ref<BattleUnit>& unit) const;

    // Switches, blocking and locks.
    void SetDispOffAllPop(bool isOff, bool isForce, bool isNotify);
    bool IsDispOffAllPop() const { return isDispOffAllPop; }
    void SetDispOffResident(bool isOff, bool isForce);
    bool IsDispOffResident() const { return isDispOffResident; }
    void SetBlackLettersEnable(bool isEnable);
    // Whether the blocker was shown before: hand it back when done, so that blocks nest.
    bool SetBlockButton(bool isOn);
    void SetLockFF(bool isLock);
    void SetLimitTurn();
    void SetMultiRaidLimitTurn();
    void SetPvpLimitTurn();

    static void SetCanvasOrder(const Ref<Canvas>& canvas, int order);
    static void SetCanvasOrderEx(const Ref<Canvas>& canvas, int order);
    // The small icon of a status effect; empty for one without display parameters.
    static std::string GetBDIconName(EBtlEffectType effectType);

    // The battle's windows (BattleUICtrlWindows.cpp). A window is open while its task runs.
    void OpenRetireConfirm(EOpenRetire mode, int autoretry);
    bool IsOpenRetireWindow() const { return static_cast<bool>(retireTask); }
    PUSH_BUTTON GetRetireWindowRet() const { return retireWindowRet; }
    Task CloseRetireWindowCoroutine();
    void OpenSelectWindow(ESelectWindowMode mode, int autoretry);
    bool IsOpenSelectWindow() const { return static_cast<bool>(selectTask); }
    PUSH_BUTTON GetSelectWindowRet() const { return selectWindow_Ret; }
    void OpenForcedUse(std::shared_ptr<UserSupportCardData> card, int useGauge);
    bool IsOpenForcedUseWindow() const { return static_cast<bool>(forcedUseTask); }
    PUSH_BUTTON GetForcedUsedWindowRet() const { return forcedUseWindowRet; }
    void OpenQuestDetail();
    bool IsOpenQuestDetail() const { return static_cast<bool>(questDetailTask); }
    Task CloseQuestDetailCoroutine();

    void PlayerDetail_Open(const Ref<BattleUnit>& unit);
    void PlayerDetail_Close();
    bool PlayerDetail_IsDispWindow() const;
    void EnemyDetail_Open(const Ref<BattleUnit>& unit);
    void EnemyDetail_Close();
    bool EnemyDetail_IsDispWindow() const;
    void BossDetail_Open();
    void BossDetail_Close();
    bool BossDetail_IsDispWindow() const;
    void SupportDetail_Open(const Ref<UIBattleSupportIcon>& icon);
    bool SupportDetail_IsDispWindow() const;

private:
    void InitMain(const Ref<Scene>& scene);
    void ConfigureMainRoots(const Ref<Scene>& scene);
    void FindMainParts(const Ref<Scene>& scene);
    void FindPanels(const Ref<GameObject>& resident, const Ref<GameObject>& upperPop, const Ref<GameObject>& proUpper);
    void FindSystemButtons(const Ref<GameObject>& resident);
    void FindTurnLimits(const Ref<GameObject>& resident);
    void ClearChain(const Ref<BattleUnit>& source);
    static void SetLimitTurnOf(const Ref<TextEx>& left, const Ref<TextEx>& right, const Ref<TextController>& label,
                               const Ref<Animator>& animator, int turn, int limit, int remain);

    Task RetireTask(EOpenRetire mode, int autoretry);
    Task SelectTask(ESelectWindowMode mode, int autoretry);
    Task ForcedUseTask(std::shared_ptr<UserSupportCardData> card, int useGauge);
    Task QuestDetailTask(bool isTower);
    void CloseHeldQuestDetail();
    template <class Window>
    void OpenDetail(Ref<Window> BattleUICtrl::* window, std::string sceneName, Ref<BattleUnit> unit, bool isBoss);
    void StartDetailCreation(std::string sceneName, std::function<bool()> prepare, std::function<void()> open);
    Task CreateDetailTask(std::string sceneName, std::function<bool()> prepare, std::function<void()> open);

    bool isDispOffAllPop = false;
    bool isDispOffResident = false;
    bool isInitialized = false;
    HudBattle battle;
    BattleResourceLoader* loader = nullptr;                // the hand-over's, which outlives every HUD
    Ref<Scene> mainScene;                                  // whose renderers' materials go with the HUD
    std::unique_ptr<Outcome<BattleCommands>> commandInput; // the cell of the open input, or of the last one
    std::unique_ptr<BattleCommands> draft;                 // the open input's choices, or those the battle took

    Ref<UIBattleStageInfoCtrl> stageInfo;
    Ref<UIBattleMessage> message;
    Ref<UIBattleOvraButtonCtrl> ovraButtonCtrl;
    Ref<UIBattleSupportCtrl> supportCtrl;
    Ref<UIBattlePlayerDetail> playerDetail;
    Ref<UIBattleEnemyDetail> enemyDetail;
    Ref<UIBattleBossDetail> bossDetail;
    Ref<UIBattleSupportDetail> supportDetail;
    Ref<UIBattleUpperInfoCtrl> upperCtrl;
    Ref<UIBattlePopupCtrl> popupCtrl;
    Ref<UIBattleAutoButton> autoButton;
    Ref<UIBattleFFButton> ffButton;
    Ref<UIBattleOptionButton> optionButtonRaid;
    Ref<UIBattleOptionButton> optionButton;
    Ref<UIBattleProduction> production;
    Ref<UIBattleCommandButtonCtrl> btlCmdBtn;

    Ref<GameObject> raidGO;
    Ref<GameObject> limitTurnGO;
    Ref<TextEx> turnLeftValue;
    Ref<TextEx> turnRightValue;
    Ref<TextController> turnText;
    Ref<Animator> finalTurnAnim;
    Ref<GameObject> pvpRoot;
    Ref<GameObject> pvpLimitTurn;
    Ref<TextEx> pvpTurnLeftValue;
    Ref<TextEx> pvpTurnRightValue;
    Ref<TextController> pvpTurnText;
    Ref<Animator> pvpFinalTurnAnim;

    Ref<ButtonController> blockButton_Block;
    Ref<Canvas> canvasUnderPop;
    Ref<Canvas> canvasResident;
    Ref<Canvas> canvasUpperPop;
    Ref<Canvas> canvasProUpper;
    Ref<Canvas> canvasProUpper2;
    std::array<Ref<GameObject>, 2> blackLetterGOs;

    // The windows: a handle is set while its task runs; a result keeps the last button.
    Ref<Menu::SysCmnRetireDialogWindow> cmnRetireWindow;
    TaskHandle retireTask;
    PUSH_BUTTON retireWindowRet{}; // left
    Ref<Menu::SysCmnForcedUseDialogWindow> cmnForcedUseWindow;
    TaskHandle forcedUseTask;
    PUSH_BUTTON forcedUseWindowRet{};
    TaskHandle questDetailTask;
    TaskHandle selectTask;
    PUSH_BUTTON selectWindow_Ret{};
};

} // namespace VQX::Battle
