/*
 * Looks up the parts of the battle HUD in their loaded scenes, then relays frame steps, battle
 * events and show or hide switches to whichever parts exist so far. Init takes one scene at a
 * time, and the main scene has to come before the three cut-in scenes, because the production that
 * receives them is made there. The player's choices gather in the draft from BeginCommandInput
 * until FinishCommandInput copies them into the waiting cell, and ShowCommands later replaces the
 * draft with what the battle took. Turn counters are pulled from HudLinks whenever the turn
 * changes.
 */
#include "game/battle/hud/BattleUICtrl.h"

#include "engine/animation/Animator.h"
#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/battle/flow/turn/BattleCommands.h"
#include "game/battle/hud/HudLinks.h"
#include "game/battle/hud/buttons/UIBattleHudButtons.h"
#include "game/battle/hud/commands/UIBattleCommandButtonCtrl.h"
#include "game/battle/hud/details/UIBattleUnitDetails.h"
#include "game/battle/hud/messages/UIBattleMessage.h"
#include "game/battle/hud/ovras/UIBattleOvraButtonCtrl.h"
#include "game/battle/hud/popups/UIBattlePopupCtrl.h"
#include "game/battle/hud/production/UIBattleProduction.h"
#include "game/battle/hud/stage/UIBattleStageInfoCtrl.h"
#include "game/battle/hud/support/UIBattleSupportCtrl.h"
#include "game/battle/hud/support/UIBattleSupportDetail.h"
#include "game/battle/hud/upper/UIBattleUpperInfo.h"
#include "game/battle/hud/upper/UIBattleUpperInfoCtrl.h"
#include "game/battle/hud/widgets/UIBattleSelectCursor3.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/presentation/loading/BattleResourceLoader.h"
#include "game/battle/skills/BattleSkillParam.h"
#include "game/battle/units/BattleOrder.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleSupport.h"
#include "game/battle/units/BattleUnit.h"
#include "game/core/define/Display.h"
#include "game/core/util/SceneUtil.h"
#include "game/resources/ResourceImage.h"
#include "game/resources/resident/SkillEffectDetail.h"
#include "game/ui/toolkit/CanvasOrder.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"

namespace VQX::Battle {
namespace {

using CmdSelType = BattleUnit::CmdSelType;

// The canvases of the main scene, their cameras and their places in the drawing order.
struct CanvasPlace {
    const char* name;
    // A pointer to member, so one loop over the table can fill whichever canvas field belongs to
    // the name that matched.
    Ref<Canvas> BattleUICtrl::* field;
    // Chooses SetCanvasOrderEx over SetCanvasOrder when the canvas gets its place.
    bool isEffectCamera;
    int order;
};

constexpr int TransparentImagesCapacity = 256;
// An exclusive bound: 1 or 0 turns remaining count as final, 2 do not.
constexpr int RemainTurnsOfFinal = 2;
constexpr const char* FinalLabel = "FINAL";
constexpr const char* TurnLabel = "Turn";
// Both states are hashed once at start-up, and the turn counters then play them by hash.
const int FlashRed = Animator::StringToHash("BTL_Flash_Red");
const int FlashNormal = Animator::StringToHash("BTL_Flash_Normal");

// Takes an empty handle and does nothing with it, so callers can pass optional objects without a
// test of their own.
void Show(const Ref<GameObject>& object, bool isShown)
{
    if (object)
        object->SetActive(isShown);
}

// Fully transparent placeholders without a picture of their own are dropped once, so that they cost nothing later.
void DestroyTransparentPlaceholders(const GameObject& root)
{
    // Only an alpha of exactly 0 counts, and an image that has an ImageController stays even when
    // it is transparent and has no sprite. Empty handles in the list are passed over.
    std::vector<Ref<Image>> images;
    images.reserve(TransparentImagesCapacity);
    images = root.GetComponentsInChildren<Image>();
    for (const Ref<Image>& image : images)
        if (image && image->GetColor().a == 0 && !image->GetSprite() && !image->GetComponent<ImageController>())
            image->DestroyComponent();
}

// The part on that object, added when missing, set up with what it is handed.
template <class T, class... Handed>
Ref<T> InitPart(const Ref<GameObject>& object, const Handed&... handed)
{
    // The object itself is not tested here, so the path that the caller looked up has to exist in
    // the scene. Because an existing component is reused, a part already placed in the scene is
    // not doubled.
    const Ref<T> part = object->GetOrAddComponent<T>();
    part->Init(handed...);
    return part;
}

// Compares whole names among the top-level objects alone, and gives the first match or none.
Ref<GameObject> RootNamed(const Scene& scene, std::string_view name)
{
    for (const Ref<GameObject>& root : scene.Roots())
        if (root->Name() == name)
            return root;
    return nullptr;
}

} // namespace

// The draft exists from the start and is only ever overwritten, so the methods use it without a
// test. The command cell, by contrast, is empty until the first BeginCommandInput and is tested
// wherever it is read.
BattleUICtrl::BattleUICtrl(HudBattle inBattle, BattleResourceLoader* inLoader)
    : battle(std::move(inBattle)), loader(inLoader), draft(std::make_unique<BattleCommands>())
{}

// Defined here rather than in the header, because the unique pointers need the complete
// BattleCommands to delete it and the header only declares that type.
BattleUICtrl::~BattleUICtrl() = default;

Asset<ResourceImage> BattleUICtrl::Image(std::string_view name) const
{
    return loader && !name.empty() ? loader->GetResourceImagePrefab(name) : Asset<ResourceImage>{};
}

// Set-up

// The loaded element's code is the name of its scene, which each part is made in.
bool BattleUICtrl::Init(const std::string& code)
{
    const Ref<Scene> scene = Scenes::Find(code);
    if (code == BattleDefine::SCENENAME_UI_MAIN) {
        InitMain(scene);
    } else if (code == BattleDefine::SCENENAME_UI_POP) {
        popupCtrl = UIBattlePopupCtrl::Create(scene);
    } else if (code == BattleDefine::SCENENAME_UI_CHAIN) {
        // The production comes from the main scene. If a cut-in scene arrives before it, the
        // set-up of that cut-in is passed over, yet the scene still counts as one of the HUD's and
        // the result is true. The ohgi and support cut-ins below follow the same rule.
        if (production)
            production->InitChainCutin(scene);
    } else if (code == BattleDefine::SCENENAME_UI_OHGI) {
        if (production)
            production->InitOhgiCutin(scene);
    } else if (code == BattleDefine::SCENENAME_UI_SUPPORT) {
        if (production)
            production->InitSupCutin(scene);
    } else if (code == BattleDefine::SCENENAME_UI_SUPPORTDETAIL) {
        supportDetail = UIBattleSupportDetail::Create(scene);
    } else if (code == BattleDefine::SCENENAME_UI_ENEMYDETAIL) {
        enemyDetail = UIBattleEnemyDetail::Create(scene);
    } else if (code == BattleDefine::SCENENAME_UI_BOSSDETAIL) {
        bossDetail = UIBattleBossDetail::Create(scene);
    } else if (code == BattleDefine::SCENENAME_UI_PLAYERDETAIL) {
        playerDetail = UIBattlePlayerDetail::Create(scene);
    } else {
        // Only an unknown name gives false; a known scene gives true whether or not its part could
        // be set up.
        return false;
    }
    return true;
}

void BattleUICtrl::InitMain(const Ref<Scene>& scene)
{
    // Raised before the scene is tested, so the popups, which come from a scene of their own, are
    // still stepped when the main scene is missing. UpdateSelf tests each part for that reason.
    isInitialized = true;
    mainScene = scene;
    if (!scene) {
        Log::Error("no scene {}", BattleDefine::SCENENAME_UI_MAIN);
        return;
    }
    ConfigureMainRoots(scene);
    FindMainParts(scene);
    // Comes last because it writes to the texts and the animator that FindTurnLimits has just
    // looked up; any earlier, the counters would keep the scene's placeholder text until the next
    // turn.
    SetLimitTurn();
}

void BattleUICtrl::ConfigureMainRoots(const Ref<Scene>& scene)
{
    const std::array<CanvasPlace, 5> places = {{
        {"Canvas_underPop", &BattleUICtrl::canvasUnderPop, false, GameDefine::RENDER_SORT_ORDER_BTL_UNDER_POP},
        {"Canvas_resident", &BattleUICtrl::canvasResident, false, GameDefine::RENDER_SORT_ORDER_BTL_RESIDENT},
        {"Canvas_upperPop", &BattleUICtrl::canvasUpperPop, false, GameDefine::RENDER_SORT_ORDER_BTL_UPPER_POP},
        {"Canvas_pro_upper", &BattleUICtrl::canvasProUpper, false, GameDefine::RENDER_SORT_ORDER_BTL_UPPER_PRO},
        {"Canvas_pro_upper2", &BattleUICtrl::canvasProUpper2, true, GameDefine::RENDER_SORT_ORDER_BTL_UPPER2_PRO},
    }};
    // Every root is switched on except the scene's own camera and event system, which are switched
    // off and skipped. A root that is not in the table is still shown and cleared of placeholders,
    // but gets no drawing order.
    for (const Ref<GameObject>& root : scene->Roots()) {
        const bool isForeign = root->Name() == "Main Camera" || root->Name() == "EventSystem";
        root->SetActive(!isForeign);
        if (isForeign)
            continue;
        if (const Ref<Canvas> canvas = root->GetComponent<Canvas>())
            for (const CanvasPlace& place : places)
                if (root->Name() == place.name) {
                    this->*place.field = canvas;
                    place.isEffectCamera ? SetCanvasOrderEx(canvas, place.order) : SetCanvasOrder(canvas, place.order);
                }
        DestroyTransparentPlaceholders(*root);
    }
}

void BattleUICtrl::FindMainParts(const Ref<Scene>& scene)
{
    // These handles are used below without a test, so the main scene must contain the three
    // canvases under exactly these names.
    const Ref<GameObject> resident = RootNamed(*scene, "Canvas_resident");
    const Ref<GameObject> proUpper = RootNamed(*scene, "Canvas_pro_upper");
    const Ref<GameObject> underPop = RootNamed(*scene, "Canvas_underPop");
    FindPanels(resident, RootNamed(*scene, "Canvas_upperPop"), proUpper);
    FindSystemButtons(resident);
    // Set up on the upper production canvas and kept, since Init hands the cut-in scenes to this
    // same object later.
    production = InitPart<UIBattleProduction>(proUpper, battle, loader, this);
    btlCmdBtn = InitPart<UIBattleCommandButtonCtrl>(resident->Find("panel/anchor_command"), this);
    btlCmdBtn->SetActive(false);
    blackLetterGOs = {underPop->Find("panel/UpperLetter"), underPop->Find("panel/LowerLetter")};
    for (const auto& letter : blackLetterGOs)
        Show(letter, false);
    FindTurnLimits(resident);
}

// The stage's and the guide's panels, the unit buttons, the support cards, the upper information and the blocker
// over the productions, all hidden until the battle shows them.
void BattleUICtrl::FindPanels(const Ref<GameObject>& resident, const Ref<GameObject>& upperPop,
                              const Ref<GameObject>& proUpper)
{
    stageInfo = InitPart<UIBattleStageInfoCtrl>(resident->Find("panel/anchor_stage"), battle);
    stageInfo->SetActive(false);
    message = InitPart<UIBattleMessage>(resident->Find("panel/anchor_message"), this);
    message->SetActive(false);
    stageInfo->Reset();
    ovraButtonCtrl = InitPart<UIBattleOvraButtonCtrl>(resident->Find("panel/anchor_ovras"), this);
    ovraButtonCtrl->SetActive(false);
    supportCtrl = InitPart<UIBattleSupportCtrl>(resident->Find("panel/anchor_supports"), this);
    supportCtrl->SetActive(false);
    upperCtrl = InitPart<UIBattleUpperInfoCtrl>(upperPop->Find("panel"), battle, this);
    upperCtrl->SetActive(false, false);
    // The blocker is optional, unlike the panels above: without it SetBlockButton changes nothing
    // and reports false.
    if (const Ref<GameObject> blocker = proUpper->Find("blockButton_Block")) {
        blockButton_Block = blocker->GetComponent<ButtonController>();
        blocker->SetActive(false);
    }
}

// Auto, fast forward and the two option buttons (the raid's has a place of its own).
void BattleUICtrl::FindSystemButtons(const Ref<GameObject>& resident)
{
    autoButton =
        InitPart<UIBattleAutoButton>(resident->Find("panel/anchor_buttonSystems/Center/Buttons/Button_auto"), battle);
    autoButton->SetActive(false);
    // The one button here that set-up does not switch off; it first follows the others in
    // SetDispOffResident.
    ffButton = InitPart<UIBattleFFButton>(resident->Find("panel/anchor_buttonSystems/Center/Buttons/Button_FF"));
    optionButton =
        InitPart<UIBattleOptionButton>(resident->Find("panel/anchor_buttonSystems/Button_option"), battle, this);
    optionButton->SetActive(false, true);
    // Both option buttons are set up and hidden whatever the battle is, and OptionButton picks the
    // one that later switches act on.
    optionButtonRaid = InitPart<UIBattleOptionButton>(resident->Find("panel/anchor_raid/Button_option"), battle, this);
    optionButtonRaid->SetActive(false, true);
}

void BattleUICtrl::FindTurnLimits(const Ref<GameObject>& resident)
{
    // The raid's and the PvE counters are both looked up in every battle, and the mode decides
    // only what is visible. Both groups therefore have to exist in the scene even when neither is
    // shown.
    const bool isRaid = battle.IsMultiRaid();
    raidGO = resident->Find("panel/anchor_raid");
    Show(raidGO, isRaid);
    if (isRaid)
        Show(resident->Find("panel/anchor_stage/anim_main"), false);
    finalTurnAnim = raidGO->GetComponent<Animator>();
    limitTurnGO = raidGO->Find("Image_Turn_base");
    turnLeftValue = limitTurnGO->Find<TextEx>("ValueObj/leftValue");
    turnRightValue = limitTurnGO->Find<TextEx>("ValueObj/rightValue");
    turnText = limitTurnGO->Find<TextController>("Turn_text");

    const bool isPvE = battle.IsPvE();
    // Hides just the turn display inside the stage panel, whereas a raid hides the panel's whole
    // animated group above.
    if (isPvE)
        Show(resident->Find("panel/anchor_stage/anim_main/Asset_turn"), false);
    pvpRoot = resident->Find("panel/anchor_pvp");
    Show(pvpRoot, isPvE);
    pvpLimitTurn = pvpRoot->Find("Image_Turn_base");
    pvpTurnLeftValue = pvpLimitTurn->Find<TextEx>("ValueObj/leftValue");
    pvpTurnRightValue = pvpLimitTurn->Find<TextEx>("ValueObj/rightValue");
    pvpTurnText = pvpLimitTurn->Find<TextController>("Turn_text");
    pvpFinalTurnAnim = pvpRoot->GetComponent<Animator>();
}

void BattleUICtrl::Term()
{
    // Lowered first, so that the frame steps and ResetOvras do nothing from here on, although the
    // part handles stay set.
    isInitialized = false;
    if (production) {
        production->TermOhgiCutin();
        production->TermSupCutin();
        production->TermChainCutin();
    }
    if (mainScene)
        Util::DestroyRendererMaterials(mainScene);
}

void BattleUICtrl::UpdateSelf()
{
    // Each part is tested on its own because the scenes arrive one by one: the main parts can be
    // ready while the popups are still missing, and the other way round.
    if (!isInitialized)
        return;
    if (message)
        message->UpdateSelf();
    if (upperCtrl)
        upperCtrl->UpdateSelf();
    if (popupCtrl)
        popupCtrl->UpdateSelf();
    if (ovraButtonCtrl)
        ovraButtonCtrl->UpdateSelf();
    if (supportCtrl)
        supportCtrl->UpdateSelf();
    if (btlCmdBtn)
        btlCmdBtn->UpdateSelf();
}

void BattleUICtrl::LateUpdateSelf()
{
    if (!isInitialized)
        return;
    // Only the upper information and the popups have a late step; the other parts finish their
    // work in UpdateSelf.
    if (upperCtrl)
        upperCtrl->LateUpdateSelf();
    if (popupCtrl)
        popupCtrl->LateUpdateSelf();
}

const Ref<UIBattleOptionButton>& BattleUICtrl::OptionButton() const
{
    return battle.IsMultiRaid() ? optionButtonRaid : optionButton;
}

// What the battle changes

void BattleUICtrl::OnChangeHp(const Ref<BattleUnit>& unit, bool isNotify)
{
    if (ovraButtonCtrl)
        ovraButtonCtrl->OnChangeHp(unit, isNotify);
    if (upperCtrl)
        upperCtrl->OnChangeHp(unit, isNotify);
}

void BattleUICtrl::OnChangeOhgi(const Ref<BattleUnit>& unit)
{
    if (ovraButtonCtrl)
        ovraButtonCtrl->OnChangeOhgi(unit);
}

void BattleUICtrl::OnChangeLine(const Ref<BattleUnit>& unit)
{
    if (ovraButtonCtrl)
        ovraButtonCtrl->OnChangeLine(unit);
}

void BattleUICtrl::OnKilledUnit(const Ref<BattleUnit>& unit)
{
    if (ovraButtonCtrl)
        ovraButtonCtrl->OnKilledUnit(unit);
    if (upperCtrl)
        upperCtrl->OnKilledUnit(unit);
    if (stageInfo)
        stageInfo->OnKilledUnit(unit);
}

void BattleUICtrl::OnReinforceUnit(const Ref<BattleUnit>& unit, GameDefine::ESlot inJoinSlot)
{
    // Only the player's own team sits on the unit buttons, so an opponent who joins is ignored
    // here. The slot number is used directly as the button's index.
    if (unit && HudLinks::InBattle() && unit->Team() == BattleState::ClientTeam && ovraButtonCtrl)
        ovraButtonCtrl->ResetOvra(static_cast<int>(inJoinSlot), unit);
}

void BattleUICtrl::OnUpdateTurn()
{
    SetLimitTurn();
}

void BattleUICtrl::OnUpdateTokens(const Ref<BattleUnit>& unit)
{
    if (!unit)
        return;
    if (ovraButtonCtrl)
        ovraButtonCtrl->OnUpdateTokens(unit);
    if (upperCtrl)
        upperCtrl->OnUpdateTokens(unit);
}

void BattleUICtrl::OnExecOrder(const std::shared_ptr<BattleOrder>& order)
{
    if (!order)
        return;
    // The order's kind tells what its source is: a unit for an ohgi, a support for a support
    // order. Orders of other kinds change nothing in the HUD here.
    if (order->kind == BattleOrder::Kind::Ohgi) {
        if (const Ref<BattleUnit> unit = order->source.As<BattleUnit>(); unit && ovraButtonCtrl)
            ovraButtonCtrl->_onExecOhgi(unit);
    } else if (order->kind == BattleOrder::Kind::Support && supportCtrl) {
        supportCtrl->_onExecSupport(order->source.As<BattleSupport>());
    }
}

void BattleUICtrl::SetActionEnd(const Ref<BattleUnit>& unit, bool isOn)
{
    if (ovraButtonCtrl)
        ovraButtonCtrl->SetActionEnd(unit, isOn);
    if (upperCtrl)
        upperCtrl->SetActionEnd(unit, isOn);
}

// Binding and the command being chosen

void BattleUICtrl::ResetOvras(int clientTeam)
{
    if (!isInitialized || !HudLinks::InBattle()) {
        Log::Error("ResetOvra: not initialized ui.");
        return;
    }
    // Without a party the loop still runs and binds every unit button to none, so no unit of an
    // earlier binding stays on a button.
    const auto party = HudLinks::Party(clientTeam);
    for (int slot = 0; slot < OvraUIMax; ++slot)
        if (ovraButtonCtrl)
            ovraButtonCtrl->ResetOvra(slot, party ? party->GetUnitFromSlot(slot, static_cast<GameDefine::ELine>(-1))
                                                  : nullptr);
    if (!upperCtrl)
        return;
    // Benched and dead opponents are left out, so a panel's index is a position among those still
    // fighting and not a slot number.
    const std::vector<Ref<BattleUnit>> opponents = HudLinks::Units([clientTeam](const Ref<BattleUnit>& unit) {
        return unit->Team() != clientTeam && !unit->IsBench() && !unit->IsDead();
    });
    // Panels and cursors past the last opponent are unbound, so a smaller wave leaves none behind.
    const int count = std::max(upperCtrl->InfoNum(), static_cast<int>(opponents.size()));
    // With three panels and one opponent the count is 3: panel 0 is bound to the opponent, and
    // panels 1 and 2 to none. With more opponents than panels the loop runs on, and the tests on
    // the panel and the cursor skip the surplus.
    for (int i = 0; i < count; ++i) {
        const Ref<BattleUnit> unit = i < static_cast<int>(opponents.size()) ? opponents[i] : nullptr;
        if (const Ref<UIBattleUpperInfo> info = upperCtrl->GetInfo(i)) {
            info->ResetOvra(unit);
            // Binding leaves the panel hidden; showing it is a separate step, and the same goes
            // for the cursor.
            info->SetActive(false);
        }
        if (const Ref<UIBattleSelectCursor3> cursor = upperCtrl->GetCursor(i)) {
            cursor->Reset(unit);
            cursor->SetActive(false);
        }
    }
}

void BattleUICtrl::ResetCmdOvra(const Ref<BattleUnit>& inUnit, bool isForce)
{
    // While the support detail window is open, a request for a unit is treated as a request for
    // none, so the command panel empties instead of changing behind the window.
    const Ref<BattleUnit> unit = SupportDetail_IsDispWindow() ? nullptr : inUnit;
    if (!unit) {
        if (ovraButtonCtrl)
            ovraButtonCtrl->ClearSelectAll();
        if (btlCmdBtn)
            btlCmdBtn->ResetOvra(nullptr, false);
        return;
    }
    // Choosing the unit already on the panel is ignored unless forced; otherwise a repeated call
    // would wipe the command drafted for it.
    if (btlCmdBtn && btlCmdBtn->AssignedUnit() == unit && !isForce)
        return;
    // Reopening a unit's choice withdraws what depended on it: first the commands of units chained
    // to it, then its own. GetCmdOvraNext can then offer the chained units again.
    ClearChain(unit);
    draft->Put(unit, {});
    // All marks have to go before the new one is set further down, or the clearing would remove
    // that one too.
    if (ovraButtonCtrl)
        ovraButtonCtrl->ClearSelectAll();
    if (btlCmdBtn)
        btlCmdBtn->ResetOvra(unit, isForce);
    if (UIBattleOvraButton* button = GetOvraButtonFromUnit(unit))
        button->SetCommandSelect(true);
}

void BattleUICtrl::ClearChain(const Ref<BattleUnit>& source)
{
    // Each unit button has its own chain command, so the source's slot tells which command kind
    // means a chain to it. If the units in slots 1 and 2 have drafted the kind that belongs to
    // slot 0, reopening slot 0 resets both, while a unit with another command keeps it.
    const CmdSelType chainKind = ChainCommandOf(source->Slot());
    if (chainKind == CmdSelType::None)
        return; // a unit off the unit buttons has no chain to clear
    for (int slot = 0; slot < OvraUIMax; ++slot) {
        const Ref<BattleUnit> unit = GetOvraButtonAssingedUnit(static_cast<GameDefine::ESlot>(slot));
        if (!unit || draft->TypeOf(*unit) != chainKind)
            continue;
        draft->Put(unit, {});
        // The button keeps its own display of the command, so it is reset along with the draft
        // entry to stay in step.
        if (UIBattleOvraButton* button = GetOvraButtonFromUnit(unit))
            button->Item().SetCommand_None();
    }
}

Ref<BattleUnit> BattleUICtrl::GetCmdOvraNext(const Ref<BattleUnit>& ignoreUnit) const
{
    // Searches from slot 0 up and takes the first unit that has no drafted command and can accept
    // one. If slot 0 already has a command and slot 1 holds the ignored unit, slot 2 is the first
    // candidate. None means that nobody is left to ask.
    for (int slot = 0; slot < OvraUIMax; ++slot) {
        const Ref<BattleUnit> unit = GetOvraButtonAssingedUnit(static_cast<GameDefine::ESlot>(slot));
        if (unit && unit != ignoreUnit && draft->TypeOf(*unit) == CmdSelType::None && unit->IsCommandInputable(false))
            return unit;
    }
    return nullptr;
}

void BattleUICtrl::GetCmdOvrasBy(std::vector<Ref<BattleUnit>>& units,
                                 const std::function<bool(const Ref<BattleUnit>&)>& fnCheck) const
{
    for (int slot = 0; slot < OvraUIMax; ++slot) {
        const Ref<BattleUnit> unit = GetOvraButtonAssingedUnit(static_cast<GameDefine::ESlot>(slot));
        // The check is also called with none for an empty button, so it has to cope with that.
        // Matches are appended in slot order, and whatever the list held before stays in it.
        if (fnCheck(unit))
            units.push_back(unit);
    }
}

void BattleUICtrl::BeginCommandInput(Outcome<BattleCommands> commands)
{
    // The new cell replaces the last one, and with it the last result that DoneCmdSel reported.
    // The draft is emptied at the same moment, so no choice carries over from the previous turn.
    commandInput = std::make_unique<Outcome<BattleCommands>>(std::move(commands));
    *draft = {};
}

void BattleUICtrl::FinishCommandInput(EDoneCmdSel how)
{
    // Lets the cell be filled only once: a second finish, or one before any input was opened, is
    // ignored and the first result stands.
    if (!commandInput || commandInput->IsDone())
        return;
    // The way the input ended travels inside the commands themselves, which is where DoneCmdSel
    // reads it back.
    BattleCommands handed{.done = how};
    // Walks the unit buttons rather than the draft, so a drafted command whose unit is no longer
    // on a button is not handed over. A unit without an entry in the draft is simply absent from
    // the result.
    for (int slot = 0; slot < OvraUIMax; ++slot)
        if (const Ref<BattleUnit> unit = GetOvraButtonAssingedUnit(static_cast<GameDefine::ESlot>(slot)))
            if (const BattleUnit::CmdSelWork* work = draft->Find(*unit))
                handed.Put(unit, *work);
    // The draft is copied and not cleared, so the buttons can go on showing the choices until
    // ShowCommands or the next input replaces them.
    commandInput->Set(std::move(handed));
}

const BattleUnit::CmdSelWork* BattleUICtrl::DraftOf(const BattleUnit& unit) const
{
    return draft->Find(unit);
}

void BattleUICtrl::PutDraft(const Ref<BattleUnit>& unit, const BattleUnit::CmdSelWork& work)
{
    if (unit)
        draft->Put(unit, work);
}

void BattleUICtrl::ShowCommands(const BattleCommands& commands)
{
    *draft = commands;
    // Passing none takes the early way out of ResetCmdOvra, which clears the marks and the panel
    // but does not touch the draft that was just copied in.
    ResetCmdOvra(nullptr, false);
}

BattleUICtrl::EDoneCmdSel BattleUICtrl::DoneCmdSel() const
{
    // None also before the first input, when there is no cell yet.
    return commandInput && commandInput->IsDone() ? (*commandInput)->done : EDoneCmdSel::None;
}

Ref<BattleUnit> BattleUICtrl::GetOvraButtonAssingedUnit(GameDefine::ESlot slot) const
{
    return ovraButtonCtrl ? ovraButtonCtrl->GetAssignedUnitFromSlot(static_cast<int>(slot)) : nullptr;
}

UIBattleOvraButton* BattleUICtrl::GetOvraButtonFromUnit(const Ref<BattleUnit>& unit) const
{
    return ovraButtonCtrl ? ovraButtonCtrl->GetOvraButtonFromUnit(unit) : nullptr;
}

// Switches, blocking and locks

void BattleUICtrl::SetDispOffAllPop(bool isOff, bool isForce, bool isNotify)
{
    // The flag starts as shown although set-up hides the upper information, so the first call that
    // shows it has to be forced or it ends here. Force is also needed to bring a part that was set
    // up after the last switch into line.
    if (isOff == isDispOffAllPop && !isForce)
        return;
    isDispOffAllPop = isOff;
    if (upperCtrl)
        upperCtrl->SetActive(!isOff, isNotify);
    if (popupCtrl)
        popupCtrl->SetActive(!isOff);
}

void BattleUICtrl::SetDispOffResident(bool isOff, bool isForce)
{
    // As with the popups, the flag starts as shown while set-up leaves most of these parts hidden,
    // so the first showing has to be forced.
    if (isOff == isDispOffResident && !isForce)
        return;
    isDispOffResident = isOff;
    const bool isOn = !isOff;
    if (ovraButtonCtrl)
        ovraButtonCtrl->SetActive(isOn);
    if (btlCmdBtn)
        btlCmdBtn->SetActive(isOn);
    if (supportCtrl)
        supportCtrl->SetActive(isOn);
    if (autoButton)
        autoButton->SetActive(isOn);
    if (ffButton)
        ffButton->SetActive(isOn);
    if (message)
        message->SetActive(isOn);
    if (stageInfo)
        stageInfo->SetActive(isOn);
    // Only the option button of this kind of battle is switched; the other one stays hidden from
    // set-up.
    if (OptionButton())
        OptionButton()->SetActive(isOn, true);
    // The turn counters are plain objects without a controller, so they are switched directly, and
    // only in the mode they belong to; otherwise showing the HUD would reveal the counter of
    // another mode.
    if (battle.IsMultiRaid()) {
        Show(raidGO, isOn);
        Show(limitTurnGO, isOn);
    }
    if (battle.IsPvE()) {
        Show(pvpRoot, isOn);
        Show(pvpLimitTurn, isOn);
    }
}

void BattleUICtrl::SetBlackLettersEnable(bool isEnable)
{
    for (const auto& letter : blackLetterGOs)
        Show(letter, isEnable);
}

bool BattleUICtrl::SetBlockButton(bool isOn)
{
    if (!blockButton_Block)
        return false;
    const Ref<GameObject> blocker = blockButton_Block->GetGameObject();
    // Read before the change, so the caller gets the earlier state. If an outer block gets false
    // and an inner one true, the inner one puts back true and input stays blocked until the outer
    // one puts back false.
    const bool wasOn = blocker->IsActiveSelf();
    blocker->SetActive(isOn);
    return wasOn;
}

void BattleUICtrl::SetLockFF(bool isLock)
{
    if (ffButton)
        ffButton->SetIsLock(isLock);
}

void BattleUICtrl::SetLimitTurn()
{
    // The raid is tested first, and a battle that is neither a raid nor PvE has no counter to
    // update here.
    if (battle.IsMultiRaid())
        SetMultiRaidLimitTurn();
    else if (battle.IsPvE())
        SetPvpLimitTurn();
}

void BattleUICtrl::SetMultiRaidLimitTurn()
{
    // When HudLinks has no turn limits to give, the counter keeps what it last showed.
    if (const std::optional<HudLinks::TurnLimits> turns = HudLinks::Turns())
        SetLimitTurnOf(turnLeftValue, turnRightValue, turnText, finalTurnAnim, turns->turn, turns->startLimit,
                       turns->remain);
}

void BattleUICtrl::SetPvpLimitTurn()
{
    // Shares the turn number with the raid's counter but reads its own limit and its own remaining
    // turns.
    if (const std::optional<HudLinks::TurnLimits> turns = HudLinks::Turns())
        SetLimitTurnOf(pvpTurnLeftValue, pvpTurnRightValue, pvpTurnText, pvpFinalTurnAnim, turns->turn,
                       turns->pvpStartLimit, turns->pvpRemain);
}

void BattleUICtrl::SetLimitTurnOf(const Ref<TextEx>& left, const Ref<TextEx>& right, const Ref<TextController>& label,
                                  const Ref<Animator>& animator, int turn, int limit, int remain)
{
    // The left value is the current turn and the right one the limit passed in, not the turns
    // remaining. Called with turn 9, limit 10 and 1 remaining, it shows 9 and 10 with the label
    // FINAL.
    if (left)
        left->SetBodyText(std::to_string(turn));
    if (right)
        right->SetBodyText(std::to_string(limit));
    const bool isFinal = remain < RemainTurnsOfFinal;
    if (label)
        label->SetText(isFinal ? FinalLabel : TurnLabel);
    // The flash is played only while the animator is active, as its group may be hidden; the texts
    // above are updated regardless. The normal state is played explicitly too, so a counter whose
    // limit rises again stops flashing red.
    if (animator && animator->IsActiveAndEnabled())
        animator->Play(AnimatorName(isFinal ? FlashRed : FlashNormal));
}

void BattleUICtrl::SetCanvasOrder(const Ref<Canvas>& canvas, int order)
{
    // The qualification matters: inside the class the bare name finds this same member first, and
    // the call would recurse without end. The Ex variant below needs it for the same reason.
    VQX::SetCanvasOrder(canvas, order);
}

void BattleUICtrl::SetCanvasOrderEx(const Ref<Canvas>& canvas, int order)
{
    VQX::SetCanvasOrderEx(canvas, order);
}

std::string BattleUICtrl::GetBDIconName(EBtlEffectType effectType)
{
    const SEDParam* sed = FindSkillEffectDetail(effectType);
    // The empty name given for an unknown effect can go straight to Image, which answers it with
    // an empty asset.
    return sed ? sed->IconS() : std::string();
}

} // namespace VQX::Battle
