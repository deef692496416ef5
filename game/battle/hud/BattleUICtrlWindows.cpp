// The battle's windows: retire, the select questions, the forced use of a support card, the quest detail and the
// four detail windows. A window is open while its task runs; the caller polls and then reads the button.
#include "engine/base/Fault.h"
#include "engine/base/Format.h"
#include "engine/base/ScopeExit.h"
#include "game/battle/hud/BattleUICtrl.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/hud/QuestDetailHooks.h"
#include "game/battle/hud/details/UIBattleUnitDetails.h"
#include "game/battle/hud/support/UIBattleSupportDetail.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/battle/units/BtlConst.h"
#include "game/battle/units/RaidLocalData.h"
#include "game/core/run/Hosting.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/menu/dialogs/confirmations/SysCmnForcedUseDialogWindow.h"
#include "game/ui/menu/dialogs/confirmations/SysCmnRetireDialogWindow.h"
#include "game/ui/menu/windows/WindowLoader.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/menu/windows/WindowTable.h"

namespace VQX::Battle {
namespace {

using Menu::ESysWindowType;
using PUSH_BUTTON = Menu::PUSH_BUTTON;

using HudLinks::Text;

// The battle's format texts take one number.
std::string TextWith(std::string_view id, int number)
{
    return Format(Text(id), number);
}

Menu::AutoButton AutoButtonOf(int autoretry)
{
    // The cast checks no range, so callers must pass a number that Menu::AutoButton defines.
    return static_cast<Menu::AutoButton>(autoretry);
}

// Reached only from a RIGHT answer, and both callers close the quest detail first. Outside a
// battle nothing happens.
void RetireBattle()
{
    HudLinks::Retire();
}

} // namespace

// One instance serves the whole program, built on the first call and handed out by mutable
// reference so that it can be filled from elsewhere. A hook may be empty, so test it before
// calling.
QuestDetailHooks& InstalledQuestDetailHooks()
{
    static QuestDetailHooks hooks;
    return hooks;
}

// Retire

void BattleUICtrl::OpenRetireConfirm(EOpenRetire mode, int autoretry)
{
    // Two cases meet here. While the retire question itself is up, the call is dropped and the
    // stored answer left alone, since that window will still write it. When another system window
    // is in the way, the answer becomes LEFT.
    if (GameManager::IsSystemWindowOpenReqest() || retireTask) {
        // A question never asked is answered as refused, so that nobody reads an older yes.
        if (!retireTask)
            retireWindowRet = PUSH_BUTTON::LEFT;
        return;
    }
    retireTask = GameManager::StartTask(RetireTask(mode, autoretry));
}

Task BattleUICtrl::RetireTask(EOpenRetire mode, int autoretry)
{
    // Runs on every way out, also after a failed load. If the handle stayed set, later openings
    // would be dropped and CloseRetireWindowCoroutine would wait for ever.
    const ScopeExit clearTask([this] { retireTask = {}; });
    if (!cmnRetireWindow) {
        const auto load = GameManager::LoadSysWindow(ESysWindowType::CmnRetire, {}, -1);
        co_await load;
        cmnRetireWindow = load->LoadedWindow().As<Menu::SysCmnRetireDialogWindow>();
    }
    // If the load yields no retire window, the caller still finds an answer once the task is over:
    // a refusal.
    if (!cmnRetireWindow) {
        retireWindowRet = PUSH_BUTTON::LEFT;
        co_return;
    }
    // The counts are read once, as the window opens, and are not refreshed while it is up.
    const DropBoxes drops = HudLinks::DropBoxesTotal();
    Menu::SysCmnRetireDialogWindow::Settings settings;
    settings.title = Text("BATTLE_RETIRE_TITLE");
    settings.text = Text("BATTLE_RETIRE_MESSAGE");
    settings.autobutton = AutoButtonOf(autoretry);
    settings.normalDropNum = drops.normal;
    settings.rareDropNum = drops.rare;
    // The answer is stored before the mode is looked at, so a polling caller can read it in either
    // case. Outside Option mode the callback stops there and leaves unloading and retiring to
    // others. In Option mode it acts itself: LEFT only unloads the window, while RIGHT unloads it,
    // closes the quest detail and retires.
    settings.endCallback = [this, mode](PUSH_BUTTON button) {
        retireWindowRet = button;
        if (mode != EOpenRetire::Option)
            return;
        GameManager::UnloadSysWindow(ESysWindowType::CmnRetire, false);
        if (button == PUSH_BUTTON::RIGHT) {
            CloseHeldQuestDetail();
            RetireBattle();
        }
    };
    // The wait holds its own reference instead of reading the member. It tests the reference first
    // because the window can be unloaded, as the Option answer does, before IsEnd is seen; that
    // ends the wait too.
    const Ref<Menu::SysCmnRetireDialogWindow> window = cmnRetireWindow;
    window->Set(std::move(settings));
    window->SetMenuActive(true);
    co_await WaitWhile([window] { return window && !window->IsEnd(); });
}

// Closes an open retire question as refused and returns only when its task has ended, so the
// caller may open another afterwards.
Task BattleUICtrl::CloseRetireWindowCoroutine()
{
    if (!retireTask)
        co_return;
    // The task may still be loading its window, with nothing yet to close. If that load fails, the
    // task clears itself and the wait ends without a window.
    co_await WaitUntil([this] { return cmnRetireWindow || !retireTask; });
    // Both are tested because a window can stay held after its question is over, and then there is
    // nothing to close.
    if (cmnRetireWindow && retireTask)
        cmnRetireWindow->ReqClose(PUSH_BUTTON::LEFT);
    co_await WaitUntil([this] { return !retireTask; });
}

// The select questions

void BattleUICtrl::OpenSelectWindow(ESelectWindowMode mode, int autoretry)
{
    // As with the retire question, a running select question keeps its answer; any other open
    // system window makes this one a refusal.
    if (GameManager::IsSystemWindowOpenReqest() || selectTask) {
        if (!selectTask)
            selectWindow_Ret = PUSH_BUTTON::LEFT;
        return;
    }
    selectTask = GameManager::StartTask(SelectTask(mode, autoretry));
}

Task BattleUICtrl::SelectTask(ESelectWindowMode mode, int autoretry)
{
    // SetBlockButton gives back the earlier state, which is restored at the end instead of a plain
    // false. If the buttons were already blocked, they stay blocked after this question, and the
    // outer holder lifts the block.
    const bool wasBlocked = SetBlockButton(true);
    const ScopeExit restore([this, wasBlocked] {
        SetBlockButton(wasBlocked);
        selectTask = {};
    });
    Menu::SysCmnSelectDialogWindow::Settings settings;
    // The PvE question sets no title, and only the continue question renames its right button and
    // puts a number, the price of continuing, into its text.
    switch (mode) {
    case ESelectWindowMode::CancelSupConfrim:
        settings.title = Text("BATTLE_SUPCANCEL_CONFRIM_TITLE");
        settings.text = Text("BATTLE_SUPCANCEL_CONFRIM_MESSAGE");
        break;
    case ESelectWindowMode::ContinueConfirm:
        settings.title = Text("BATTLE_CONTINUE_CONFIRM_TITLE");
        settings.text = TextWith("BATTLE_CONTINUE_CONFIRM_MESSAGE", BtlConst::GetContinueZelvoMoney());
        settings.rightButtonText = Text("BATTLE_CONTINUE_CONFIRM_YES");
        break;
    case ESelectWindowMode::PvERetireConfirm:
        settings.text = Text("BATTLE_RETIRE_PVE_MESSAGE");
        break;
    }
    settings.autobutton = AutoButtonOf(autoretry);
    // Only the PvE retire is carried out here. For the other two modes the button is just stored,
    // and whoever polls must act on it.
    settings.endCallback = [this, mode](Menu::SysCmnSelectDialogWindow::Result result) {
        selectWindow_Ret = result.pushButton;
        if (mode == ESelectWindowMode::PvERetireConfirm && result.pushButton == PUSH_BUTTON::RIGHT) {
            CloseHeldQuestDetail();
            RetireBattle();
        }
    };
    // An answer the dialog never gives counts as a refusal.
    selectWindow_Ret = PUSH_BUTTON::LEFT;
    // Awaiting the dialog keeps selectTask set and the buttons blocked until it is done.
    co_await GameManager::CreateSelectWindow(std::move(settings));
}

// Forced use

void BattleUICtrl::OpenForcedUse(std::shared_ptr<UserSupportCardData> card, int useGauge)
{
    if (GameManager::IsSystemWindowOpenReqest() || forcedUseTask) {
        if (!forcedUseTask)
            forcedUseWindowRet = PUSH_BUTTON::LEFT;
        return;
    }
    forcedUseTask = GameManager::StartTask(ForcedUseTask(std::move(card), useGauge));
}

// The card is taken by value so that the coroutine owns a share of it across the load, whatever
// the caller does with its own pointer meanwhile.
Task BattleUICtrl::ForcedUseTask(std::shared_ptr<UserSupportCardData> card, int useGauge)
{
    const bool wasBlocked = SetBlockButton(true);
    const ScopeExit restore([this, wasBlocked] {
        SetBlockButton(wasBlocked);
        forcedUseTask = {};
    });
    if (!cmnForcedUseWindow) {
        const auto load = GameManager::LoadSysWindow(ESysWindowType::BtlForcedUse, {}, -1);
        co_await load;
        cmnForcedUseWindow = load->LoadedWindow().As<Menu::SysCmnForcedUseDialogWindow>();
    }
    // Without a window the card counts as declined; the scope exit still restores the buttons and
    // clears the task.
    if (!cmnForcedUseWindow) {
        forcedUseWindowRet = PUSH_BUTTON::LEFT;
        co_return;
    }
    Menu::SysCmnForcedUseDialogWindow::Settings settings;
    settings.title = TextWith("BATTLE_FORCEDUSE_TITLE", useGauge);
    settings.text = TextWith("BATTLE_FORCEDUSE_MESSAGE", useGauge);
    // The card is moved into the settings, so the parameter is empty from here on.
    settings.supportCardData = std::move(card);
    settings.endCallback = [this](PUSH_BUTTON button) {
        forcedUseWindowRet = button;
        // Unloaded after either answer, unlike the retire window, which unloads itself only in
        // Option mode.
        GameManager::UnloadSysWindow(ESysWindowType::BtlForcedUse, false);
    };
    const Ref<Menu::SysCmnForcedUseDialogWindow> window = cmnForcedUseWindow;
    window->Set(std::move(settings));
    window->SetMenuActive(true);
    co_await WaitWhile([window] { return window && !window->IsEnd(); });
}

// Quest detail

void BattleUICtrl::OpenQuestDetail()
{
    const QuestDetailHooks& hooks = InstalledQuestDetailHooks();
    // The open and applies hooks are required, and applies must agree. isOpen is optional: without
    // it the detail counts as not open, and only questDetailTask guards against a second one.
    if (questDetailTask || !hooks.open || (hooks.isOpen && hooks.isOpen()) || !hooks.applies || !hooks.applies())
        return;
    questDetailTask = GameManager::StartTask(QuestDetailTask(battle.mode == HudBattle::EMode::Tower));
}

Task BattleUICtrl::QuestDetailTask(bool isTower)
{
    const bool wasBlocked = SetBlockButton(true);
    const ScopeExit restore([this, wasBlocked] {
        SetBlockButton(wasBlocked);
        questDetailTask = {};
    });
    const QuestDetailHooks& hooks = InstalledQuestDetailHooks();
    // The task ends only once the detail calls endCallback. Until then the buttons stay blocked
    // and questDetailTask stays set, so each way of closing the detail has to reach that callback.
    const Outcome<bool> closed;
    hooks.open({.battle = HudLinks::BattleNode(),
                .isTower = isTower,
                .onBattleButton =
                    [self = Ref<BattleUICtrl>(this)] {
                        // The detail may outlive the HUD, hence the check. Option mode is used
                        // because nobody polls this question: its callback must unload and retire
                        // by itself.
                        if (self)
                            self->OpenRetireConfirm(EOpenRetire::Option, 0);
                    },
                .endCallback = closed.Setter()});
    co_await WaitUntil([closed] { return closed.IsDone(); });
}

void BattleUICtrl::CloseHeldQuestDetail()
{
    const QuestDetailHooks& hooks = InstalledQuestDetailHooks();
    if (hooks.close)
        hooks.close();
}

// Asks the detail to close, then waits for its task, so the button state is already restored when
// this returns.
Task BattleUICtrl::CloseQuestDetailCoroutine()
{
    if (!questDetailTask)
        co_return;
    CloseHeldQuestDetail();
    co_await WaitUntil([this] { return !questDetailTask; });
}

// Detail windows: each is made from its scene the first time it is opened, then reused.

namespace {

// Null outside a battle, and null too while the raid data names no boss.
Ref<BattleUnit> RaidBoss()
{
    const RaidLocalData* raid = HudLinks::Raid();
    return raid ? raid->bossUnit : nullptr;
}

} // namespace

// Shared by the unit windows; the member pointer says which one. A window already held opens at
// once. Otherwise its scene is loaded, prepare runs Init on it, and open shows it. For a boss the
// unit argument is ignored and the boss is looked up at the moment of opening, so a boss that
// changes during the load is still the right one.
template <class Window>
void BattleUICtrl::OpenDetail(Ref<Window> BattleUICtrl::* window, std::string sceneName, Ref<BattleUnit> unit,
                              bool isBoss)
{
    if (this->*window) {
        (this->*window)->Open(isBoss ? RaidBoss() : unit);
        return;
    }
    // The lambdas carry the member pointer, not the window, because the window does not exist yet.
    // If the load leaves the member empty, prepare returns false and nothing is opened.
    StartDetailCreation(
        std::move(sceneName),
        [self = Ref<BattleUICtrl>(this), window] {
            if (!self || !(self.Get()->*window))
                return false;
            (self.Get()->*window)->Init();
            return true;
        },
        [self = Ref<BattleUICtrl>(this), window, unit, isBoss] {
            if (self && self.Get()->*window)
                (self.Get()->*window)->Open(isBoss ? RaidBoss() : unit);
        });
}

void BattleUICtrl::PlayerDetail_Open(const Ref<BattleUnit>& unit)
{
    OpenDetail(&BattleUICtrl::playerDetail, BattleDefine::SCENENAME_UI_PLAYERDETAIL, unit, false);
}

void BattleUICtrl::PlayerDetail_Close()
{
    if (playerDetail)
        playerDetail->Close();
}

bool BattleUICtrl::PlayerDetail_IsDispWindow() const
{
    // False until the first opening has created the window, so it also reads false while the scene
    // loads.
    return playerDetail && playerDetail->IsDispWindow();
}

void BattleUICtrl::EnemyDetail_Open(const Ref<BattleUnit>& unit)
{
    OpenDetail(&BattleUICtrl::enemyDetail, BattleDefine::SCENENAME_UI_ENEMYDETAIL, unit, false);
}

void BattleUICtrl::EnemyDetail_Close()
{
    if (enemyDetail)
        enemyDetail->Close();
}

bool BattleUICtrl::EnemyDetail_IsDispWindow() const
{
    return enemyDetail && enemyDetail->IsDispWindow();
}

void BattleUICtrl::BossDetail_Open()
{
    // No unit is passed, as the flag makes OpenDetail ask the raid data for the boss.
    OpenDetail(&BattleUICtrl::bossDetail, BattleDefine::SCENENAME_UI_BOSSDETAIL, nullptr, true);
}

void BattleUICtrl::BossDetail_Close()
{
    if (bossDetail)
        bossDetail->Close();
}

bool BattleUICtrl::BossDetail_IsDispWindow() const
{
    return bossDetail && bossDetail->IsDispWindow();
}

// Follows the same steps as OpenDetail, written out because this window opens on an icon instead
// of a unit.
void BattleUICtrl::SupportDetail_Open(const Ref<UIBattleSupportIcon>& icon)
{
    if (supportDetail) {
        supportDetail->Open(icon);
        return;
    }
    StartDetailCreation(
        BattleDefine::SCENENAME_UI_SUPPORTDETAIL,
        [self = Ref<BattleUICtrl>(this)] {
            if (!self || !self->supportDetail)
                return false;
            self->supportDetail->Init();
            return true;
        },
        [self = Ref<BattleUICtrl>(this), icon] {
            if (self && self->supportDetail)
                self->supportDetail->Open(icon);
        });
}

bool BattleUICtrl::SupportDetail_IsDispWindow() const
{
    return supportDetail && supportDetail->IsDispWindow();
}

// The creation runs on the battle and ends with it. No handle is kept, so callers can only ask the
// window's IsDispWindow.
void BattleUICtrl::StartDetailCreation(std::string sceneName, std::function<bool()> prepare, std::function<void()> open)
{
    HudLinks::Start(CreateDetailTask(std::move(sceneName), std::move(prepare), std::move(open)));
}

// The blocker swallows further taps while the window's scene loads, so a second creation cannot start.
Task BattleUICtrl::CreateDetailTask(std::string sceneName, std::function<bool()> prepare, std::function<void()> open)
{
    SetBlockButton(true);
    // The coroutine may be torn down after the HUD has gone, so the unblocking goes through a
    // checked reference.
    const ScopeExit unblock([self = Ref<BattleUICtrl>(this)] {
        if (self)
            self->SetBlockButton(false);
    });
    // Init must see the loaded scene before prepare runs, since prepare looks for the window in
    // its member. Without a loader nothing is loaded, and prepare ends the task unless the member
    // is already filled.
    if (loader)
        co_await loader->LoadResourceCoroutineSingle(sceneName, BattleLoadKind::SceneFromBuiltIn,
                                                     [self = Ref<BattleUICtrl>(this)](BattleLoadElem& element) {
                                                         if (self)
                                                             self->Init(element.code);
                                                         return 0;
                                                     });
    if (!prepare || !prepare())
        co_return;
    // Init and Open fall in different frames. The HUD or the window may go in between, which is
    // why the open callbacks test their references again.
    co_await NextFrame();
    if (open)
        open();
}

} // namespace VQX::Battle
