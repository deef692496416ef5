/*
 * Raises one sword's experience with chosen materials and money, from the selection to the result
 * window. The rows of itemList hold the chosen counts, and _RefreshMaterial derives the total
 * experience, the cost and the preview from them. _OnDecision starts Decide, which sends those
 * totals; a successful reply starts the cutscene, whose events start the gauge and the sounds.
 * EndEffect leads to OpenResult, and CloseResult fetches the collections again and shows the new
 * sword. The controller's step gates the input: counters and decision respond in RequestWait and
 * are ignored while the request and the effect run.
 */
#include "game/menus/swords/MenuOkatanaReinforcement.h"

#include "engine/animation/Animator.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/sequencer/Cutscene.h"
#include "game/core/define/Limits.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/tables/Item.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/HeldGoods.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserItemData.h"
#include "game/data/player/equipment/UserItemSack.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/data/wire/menus/WeaponRecords.h"
#include "game/menus/details/SysDetailsWeaponWindow2.h"
#include "game/menus/swords/GaugeLevelUps.h"
#include "game/menus/swords/SwordScreens.h"
#include "game/network/Contact.h"
#include "game/network/calls/StoreCalls.h"
#include "game/network/calls/WeaponCalls.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/items/UIItemIcon2.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/icons/swords/UIWeaponName2.h"
#include "game/ui/icons/swords/WeaponStatusPanels.h"
#include "game/ui/menu/Entrance.h"
#include "game/ui/menu/MenuDefine.h"
#include "game/ui/menu/MenuHierarchyCtrl.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/toolkit/CanvasOrder.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/gauges/GaugeController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <numeric>

namespace VQX::Menu {

VQX_COMPONENT(MenuOkatanaReinforcement, "VQX.Menu.MenuOkatanaReinforcement");

namespace {

using EStep = MenuSceneCtrl::EStep;
using Counter = ItemSelectNumber::Counter;
using SoundDefine::ESECommonUI;

constexpr const char* MainPath = "anchor_main/anim_main";
constexpr const char* ButtonSetPath = "anchor_buttonSets/anim_buttonSets";
constexpr const char* EffectCanvasName = "Canvas_Okatana_Reinforcement_Effect";
constexpr const char* LevelUpState = "Anim_GageLvUP_001_in";

// In both arrays index 1 is the closing animation, which CloseAnimation uses as trigger and then
// waits for.
constexpr const char* TOP_ANIM_HASH[] = {"FOR_TOP_MAIN_IN", "FOR_TOP_MAIN_OUT"};
constexpr const char* BUTTON_ANIM_HASH[] = {"FOR_TOP_BUTTON_IN", "FOR_TOP_BUTTON_OUT"};

constexpr Color MoneyColor = Color::FromBytes(255, 255, 255);
constexpr Color MoneyShortColor = Color::FromBytes(255, 0, 0);

// How many of one material a "Max" press adds at most.
constexpr int MaxStep = 10;
// Items take a sword no further than this.
constexpr int ReinforceTopLevel = GameDefine::CAN__WEAPON_LIMIT_BREAK_LEVEL;
constexpr float GaugeSeconds = 1;
// The cutscene's sounds and the gauge share this channel, so EndEffect can silence them with one
// call.
constexpr int EffectChannel = 1;

struct CounterButton {
    Counter counter;
    const char* path;
    const char* label;
};

// The two buttons with 10 in their path are Min and Max: they move the count by up to MaxStep and
// do not jump to the end of the range.
constexpr CounterButton CounterButtons[] = {
    {Counter::Min, "Button_minus10", "Min"},
    {Counter::Minus, "Button_minus", "Minus"},
    {Counter::Plus, "Button_plus", "Plus"},
    {Counter::Max, "Button_plus10", "Max"},
};

UserData& Player()
{
    return GameManager::GetUserData();
}

// A copy with its master row, and its experience raised by `addExp` with the level that it reaches.
std::shared_ptr<UserWeaponData> WithAddedExp(const UserWeaponData& sword, int addExp)
{
    // Works on a clone, so the sword passed in keeps its values. With 120 experience and an addExp
    // of 80, the clone gets 200 and the level that its master row gives for 200; without a master
    // row the level stays as it was.
    auto preview = sword.Clone();
    preview->SetMasterData(GameManager::GetMasterData_Weapon(preview->MasterWeaponID()));
    preview->SetExp(preview->Exp() + addExp);
    if (preview->readMasterWeapon)
        preview->SetLevel(preview->readMasterWeapon->GetExpToLevel(preview->Exp()));
    return preview;
}

int MaxLevelOf(const UserWeaponData& sword)
{
    // Falls back to the top level for items when the sword has no master row attached.
    return sword.readMasterWeapon ? sword.readMasterWeapon->ReinforceMaxLevel() : ReinforceTopLevel;
}

} // namespace

// --- One material row -------------------------------------------------------------------------------------------

void ItemSelectNumber::Bind(Ref<GameObject> row, std::function<void(ItemSelectNumber&, Counter)> onPress)
{
    root = row;
    icon = row->Find<UIItemIcon>("Prefab_Icon_Item");
    nameText = row->Find<TextController>("Text_Name");
    numText = row->Find<TextController>("Asset_Num/Text_Num");
    selNumText = row->Find<TextController>("Asset_SelectNum/Text00");
    if (const Ref<GameObject> upper = row->Find("Announce_Upper"))
        upper->SetActive(false);
    for (const CounterButton& button : CounterButtons) {
        const Ref<ButtonController> counter = row->Find<ButtonController>(button.path);
        counter->SetPushCmnSEType(ESECommonUI::Count);
        // The callback keeps a pointer to this row, so the row must stay at its address for as
        // long as the button can be pressed.
        counter->SetPushCallback([this, onPress, which = button.counter](auto&&...) { onPress(*this, which); });
        counters[static_cast<int>(button.counter)] = counter;
    }
}

void ItemSelectNumber::Show(const std::shared_ptr<MASTER_DATA_ITEM>& material)
{
    const auto& reinforce = material->ExpWeaponReinforceMaterialData();
    // A material without reinforce data counts as 0 experience and 0 money; OnCounter tests for
    // that 0 before it divides.
    baseExp = reinforce ? reinforce->Exp() : 0;
    baseMoney = reinforce ? reinforce->GameMoney() : 0;
    nameText->SetText(material->ItemName());
    icon->SetMasterData(material);
    // Null when the player holds none of this material. The row then shows 0, its adding buttons
    // stay off, and Decide leaves it out of the request.
    itemData = Player().ItemSack().GetDataByMasterID(material->ItemMasterID(), true);
    SetNum(itemData ? itemData->Num() : 0);
    // Showing a material drops the earlier choice, so a caller has to refresh the totals
    // afterwards, as _UpdateWeaponInfo does.
    SetSelNum(0);
    root->SetActive(true);
}

void ItemSelectNumber::Hide() const
{
    root->SetActive(false);
}

bool ItemSelectNumber::IsShown() const
{
    return root->IsActiveSelf();
}

void ItemSelectNumber::SetNum(int count)
{
    _num = count;
    numText->SetText(std::to_string(count));
}

void ItemSelectNumber::SetSelNum(int count)
{
    _selNum = count;
    selNumText->SetText(std::to_string(count));
}

// Taking away depends on this row alone, while adding also needs canAdd, which is the same for the
// whole list. With 3 held and 3 chosen, Min and Minus are on and Plus and Max are off.
void ItemSelectNumber::EnableCounters(bool canAdd) const
{
    counters[static_cast<int>(Counter::Min)]->SetEnable(_selNum > 0);
    counters[static_cast<int>(Counter::Minus)]->SetEnable(_selNum > 0);
    counters[static_cast<int>(Counter::Plus)]->SetEnable(_selNum < _num && canAdd);
    counters[static_cast<int>(Counter::Max)]->SetEnable(_selNum < _num && canAdd);
}

// --- Waking and starting --------------------------------------------------------------------------------------------

void MenuOkatanaReinforcement::OnCreate()
{
    MenuScene::OnCreate();
    const Ref<GameObject> main = Find(MainPath);
    top_Animator = main->GetComponent<Animator>();
    namePanel = main->Find<UIWeaponName2>("Asset_baseName");
    statusPanel = main->Find<UIStatusInfomationWeapon>("Asset_data/Contents_parameters");
    levelUpMark = main->Find("Asset_baseName/anim_blink");
    levelUpMark->SetActive(false);
    moneyText = main->Find<TextController>("Asset_saleTotalData/anim_slideIn/Text_totalSold");
    explanationText = main->Find<TextController>("Text_label");

    const Ref<GameObject> content = main->Find("Asset_titleShort/Scroll View/Viewport/Content");
    // Sized once, before the rows are bound: each binding stores the address of its row, and a
    // later resize could move the rows away from their callbacks.
    itemList.resize(content->ChildCount());
    for (int i = 0; i < content->ChildCount(); ++i) {
        itemList[i].Bind(content->Child(i), Bind(this, &MenuOkatanaReinforcement::OnCounter));
    }

    const Ref<GameObject> buttons = Find(ButtonSetPath);
    btn_Animator = buttons->GetComponent<Animator>();
    decisionButton = buttons->Find<ButtonController>("BUTTON_decision/BUTTON_DECIDE");
    decisionButton->SetPushCallback(Bind(this, &MenuOkatanaReinforcement::_OnDecision));
    BindEffect();
    SetTotalMoney(0);
}

void MenuOkatanaReinforcement::BindEffect()
{
    // The effect canvas is a scene root of its own and not a child of this screen, so it is looked
    // up by name from the scene.
    const Ref<GameObject> canvas = SwordScreens::SceneRootNamed(*GetGameObject(), EffectCanvasName);
    effectCanvas = canvas->GetComponent<Canvas>();
    effectRoot = canvas->Find("anchor_effect");
    effectBg = canvas->Find("anchor_bg");
    effectRoot->SetActive(false);
    effectBg->SetActive(false);
    effectObject = canvas->Find("Effect");
    effectObject->SetActive(false);
    cutscene = effectObject->Find<Cutscene>("CutScene/Cutscene_Kyouka");

    const Ref<GameObject> effectMain = effectRoot->Find(MainPath);
    beforeIcon = effectMain->Find<UIWeaponIcon2>("ReSize_CharacterCards/Asset_Katana2");
    afterIcon = effectMain->Find<UIWeaponIcon2>("ReSize_CharacterCards (1)/Asset_Katana2");
    iconGroup = afterIcon->GetGameObject()->GetComponent<CanvasGroup>();
    effectGauge = effectMain->Find<GaugeController>("Gauge_exp");
    gaugeGroup = effectGauge->GetGameObject()->GetComponent<CanvasGroup>();
    levelUpAnimator = effectMain->Find<Animator>("Null_Gage_LvUP");
    // The level-up mark on the gauge stays hidden until the gauge run needs it; StartEffect hides
    // it again for each new run.
    levelUpAnimator->GetGameObject()->SetActive(false);
    effectRoot->Find<ButtonController>("ButtonNext")->SetPushCallback(Bind(this, &MenuOkatanaReinforcement::EndEffect));

    // The cutscene shows the groups and calls this screen back.
    cutscene->SetActor("Icons", iconGroup->GetGameObject());
    cutscene->SetActor("Gauge", gaugeGroup->GetGameObject());
    cutscene->SetActor("Screen", GetGameObject());
}

Task MenuOkatanaReinforcement::StartUp(SceneArgs arguments)
{
    // Declared before the guard, so it is still alive when the guard reads it. The guard covers
    // each way out of the task: if the collections did not arrive, the screen asks for the title.
    bool isFetched = false;
    const ScopeExit returnTitleUnlessFetched([this, &isFetched] {
        if (!isFetched)
            ctrl->RequestReturnTitle();
    });
    co_await MenuScene::StartUp(std::move(arguments));
    co_await FetchCollections(&isFetched);
    if (!isFetched)
        co_return;

    const Ref<MenuHierarchyCtrl> host = MenuHierarchyCtrl::Instance();
    // The id of the sword to reinforce arrives as text in the hierarchy controller. Without a
    // controller or an id no sword is set, itemData is not assigned here, and OnCounter ignores
    // presses while it is null.
    const std::string swordId = host ? host->tempId : std::string();
    Log::Info("itemId:{}", swordId);
    if (!swordId.empty())
        _UpdateWeaponInfo(Player().WeaponSack().GetDataByID(std::atoi(swordId.c_str()), true));

    co_await SoundManager::RegisterBankAssetBundle(SoundDefine::CreateBundleName(SE_BANK), SE_BANK, false, false);
    if (host && host->startMenu == 0)
        ctrl->SetCallbackPushLeftButton([](auto&&...) { MenuHierarchyCtrl::Instance()->RequestBackHierarchy(); });
}

// The swords, and then the items, as the server now has them.
Task MenuOkatanaReinforcement::FetchCollections(bool* isFetched)
{
    // The call is kept in a variable because its error state is read after the wait.
    const auto swords = GameManager::UpdateWeaponSack();
    co_await swords;
    // *isFetched is not written on this path, so callers have to pass in a flag that is already
    // false.
    if (swords->IsError())
        co_return;
    const auto items = GameManager::UpdateItemSack();
    co_await items;
    *isFetched = !items->IsError();
}

Task MenuOkatanaReinforcement::OpenAnimation()
{
    // The three steps run one after another: the screen fades in, the title enters, then the main
    // part and the buttons.
    co_await GameManager::FadeIn(MenuDefine::SCREEN_FADE_TIME);
    co_await MenuTitleAnimation::inAnim(top_GO);
    co_await Entrance::PlayTopInToTheEnd(top_Animator, btn_Animator);
}

Task MenuOkatanaReinforcement::CloseAnimation()
{
    // Both triggers are set before the first wait on the main part ends, so buttons and main part
    // leave together; the second wait covers whichever takes longer.
    btn_Animator->SetTrigger(BUTTON_ANIM_HASH[1]);
    MenuTitleAnimation::outAnim(top_GO);
    co_await TriggerAndWait(top_Animator, TOP_ANIM_HASH[1]);
    co_await WaitForAnimatorPlay(btn_Animator, BUTTON_ANIM_HASH[1]);
}

Task MenuOkatanaReinforcement::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    // Undoes what StartUp set up: the sound bank and the handler of the left button.
    SoundManager::UnRegisterBank(SE_BANK);
    ctrl->SetCallbackPushLeftButtonDefault();
}

// --- Choosing materials ---------------------------------------------------------------------------------------------

void MenuOkatanaReinforcement::_UpdateWeaponInfo(std::shared_ptr<UserWeaponData> sword)
{
    // A sword that was not found leaves the screen as it is.
    if (!sword)
        return;
    // itemData shares the object that was passed in, while itemDataAfter is a separate copy for
    // the preview.
    itemData = sword;
    itemDataAfter = sword->Clone();
    namePanel->SetData(itemData, true);
    statusPanel->SetData(itemData);
    // The level thresholds of the gauge depend on the rarity, which comes from the master row.
    if (itemData->readMasterWeapon)
        effectGauge->SetRangeList(
            GameManager::GetMasterSack().GetWeaponLevelExpList(itemData->readMasterWeapon->Rarity()));

    const auto materials = GameManager::GetMasterDatas_WeaponReinforceItem();
    // Rows and materials are paired by index: with 3 materials and 5 rows, rows 0 to 2 are shown
    // and rows 3 and 4 are hidden.
    for (std::size_t i = 0; i < itemList.size(); ++i) {
        if (i < materials.size())
            itemList[i].Show(materials[i]);
        else
            itemList[i].Hide();
    }
    // Has to follow the loop, since Show has just set the chosen counts back to 0.
    _RefreshMaterial();
}

// Gives the experience still lacking after the current choice, and needs itemData to be set. The
// result can be negative: with 250 remaining and 3 materials of 100 chosen it is -50, which
// OnCounter treats as full.
int MenuOkatanaReinforcement::MissingExp() const
{
    const int chosen = std::accumulate(itemList.begin(), itemList.end(), 0, [](int sum, const ItemSelectNumber& row) {
        return sum + row.baseExp * row.SelNum();
    });
    return itemData->RemainEXPBeforeLimitBreak() - chosen;
}

void MenuOkatanaReinforcement::OnCounter(ItemSelectNumber& row, Counter counter)
{
    if (ctrl->Step() != EStep::RequestWait || !itemData)
        return;
    // Measured before the press changes anything, so it includes what this row already
    // contributes.
    const int missing = MissingExp();
    switch (counter) {
    case Counter::Min:
        // Takes away up to ten and stops at 0: 14 becomes 4, and the next press gives 0.
        row.SetSelNum(std::max(row.SelNum() - MaxStep, 0));
        break;
    case Counter::Minus:
        row.SetSelNum(std::max(row.SelNum() - 1, 0));
        break;
    case Counter::Plus:
        // Tested before adding, so the last material may overshoot: with 50 missing, one worth 100
        // is still accepted, and the next press adds nothing.
        if (missing > 0)
            row.SetSelNum(std::min(row.SelNum() + 1, row.Num()));
        break;
    case Counter::Max:
        // Enough to fill the missing experience, the last one may carry it past level 6.
        if (missing > 0 && row.baseExp > 0) {
            // Division rounded up: with 250 missing and 100 each, (250 + 99) / 100 gives 3.
            const int needed = (missing + row.baseExp - 1) / row.baseExp;
            // The smallest of three limits is added: MaxStep, what is left of this material, and
            // what is needed. With 3 needed and 2 left, 2 are added; with 50 needed and 80 left,
            // 10 are added.
            row.SetSelNum(row.SelNum() + std::min({MaxStep, row.Num() - row.SelNum(), needed}));
        }
        break;
    }
    _RefreshMaterial();
}

void MenuOkatanaReinforcement::SetTotalMoney(int money)
{
    _totalMoney = money;
    moneyText->SetText(std::to_string(money));
}

// Recomputes everything that depends on the chosen counts and has to run after any change to them,
// because Decide sends _totalExp and _totalMoney as they were left here. Needs itemData to be set.
void MenuOkatanaReinforcement::_RefreshMaterial()
{
    int exp = 0;
    int money = 0;
    for (const ItemSelectNumber& row : itemList) {
        exp += row.baseExp * row.SelNum();
        money += row.baseMoney * row.SelNum();
    }
    _totalExp = exp;
    SetTotalMoney(money);
    const int held = Player().GameMoney();
    moneyText->SetTextColor(held < money ? MoneyShortColor : MoneyColor);

    // The preview starts from itemData each time and not from the last preview, so repeated
    // presses do not add up the experience twice.
    itemDataAfter = WithAddedExp(*itemData, exp);
    namePanel->SetAddExp(exp, true, true);
    statusPanel->SetData(itemDataAfter, itemData);
    levelUpMark->SetActive(itemDataAfter->Level() > itemData->Level());
    // Judged on the previewed level, so the adding buttons go off as soon as the choice itself
    // reaches the top level.
    const bool isBelowTop = itemDataAfter->Level() < ReinforceTopLevel;
    explanationText->SetText(MenuText(isBelowTop ? "LB_WEAPON_SELECT_MATERIAL" : "LB_WEAPON_SELECT_MATERIAL_LvMAX"));
    for (const ItemSelectNumber& row : itemList)
        row.EnableCounters(isBelowTop);
    // Needs at least 1 point of experience and enough money; holding exactly the cost is enough.
    decisionButton->SetEnable(exp >= 1 && held >= money);
}

// --- Reinforcing ----------------------------------------------------------------------------------------------------

void MenuOkatanaReinforcement::_OnDecision()
{
    Log::Info("_OnDecision text:{} label:{}", decisionButton->GetGameObject()->Name(), "BUTTON_DECIDE");
    // A count above 0 also implies that itemData is set, since OnCounter changes nothing without
    // it.
    const bool anyChosen = std::ranges::any_of(itemList, [](const ItemSelectNumber& row) { return row.SelNum() > 0; });
    if (ctrl->Step() != EStep::RequestWait || !anyChosen)
        return;
    Start(Decide());
}

Task MenuOkatanaReinforcement::Decide()
{
    // The button and the step both block a second request while this one is under way; after an
    // error OnReinforced sets the step back, and _RefreshMaterial decides on the button again.
    decisionButton->SetEnable(false);
    ctrl->SetStep(EStep::Dialog_Open);
    // Keeps the state before the request, which the effect and the result window compare with the
    // reply.
    itemDataClone = itemData->Clone();

    RequestReinforceWeaponData request;
    request.add_exp = _totalExp;
    request.game_money = _totalMoney;
    request.userWeaponId = itemData->UserWeaponID();
    for (const ItemSelectNumber& row : itemList) {
        // Rows without a choice, or without a held item to name by its user id, do not go into the
        // request.
        if (row.SelNum() <= 0 || !row.itemData)
            continue;
        Log::Info("itemId:{} userId:{}", row.itemData->MasterItemID(), row.itemData->UserItemID());
        request.AddUserItem(row.itemData->UserItemID(), row.SelNum());
    }
    Log::Info("addExp:{} money:{} id:{} itemCnt:{}", request.add_exp, request.game_money, request.userWeaponId,
              request.weapon_reinforce_user_item_list.size());

    co_await GameManager::ReinforceWeapon(request, Bind(this, &MenuOkatanaReinforcement::OnReinforced));
    co_await NextFrame();
}

void MenuOkatanaReinforcement::OnReinforced(const ContactResult& result)
{
    Log::Info("ret result:{} suc:{} error:{}", result.resultStr, result.IsSuccess(),
              static_cast<int>(result.errorCode));
    if (result.IsError()) {
        Log::Error("ErrorType:{}", static_cast<int>(result.errorCode));
        // The step goes back first, so that counters and decision respond again if the player
        // stays.
        ctrl->SetStep(EStep::RequestWait);
        // The player chose the title in the error dialog; otherwise the choice stands and can be sent again.
        if (result.errorAction == GameDefine::VQXErrorAction::ReturnTitle)
            ctrl->RequestReturnTitle();
        else
            _RefreshMaterial();
        return;
    }
    ResponseReinforceWeaponData reply;
    Json::Read(result.resultStr, reply);
    // The reply becomes a sword object of its own, so itemDataClone still holds the old values for
    // the effect.
    itemDataResponse = std::make_shared<UserWeaponData>();
    itemDataResponse->SetData_Shallow(*reply.reinforce_weapon_data);
    HeldGoods::KeepSword(*reply.reinforce_weapon_data);
    // Local money is lowered by the amount that was sent, and only after a successful reply.
    SwordScreens::PayMoneyLocally(_totalMoney);
    StartEffect();
}

void MenuOkatanaReinforcement::StartEffect()
{
    // Over this screen, on the interface camera, so that the result window opens over it.
    SetCanvasOrder(effectCanvas, SortOrder() + 1);
    // The objects are switched on before the cutscene is rewound and played.
    effectRoot->SetActive(true);
    effectBg->SetActive(true);
    effectObject->SetActive(true);
    if (const Ref<GameObject> preview = effectObject->Find("Preview"))
        preview->SetActive(false);
    levelUpAnimator->GetGameObject()->SetActive(false);
    beforeIcon->SetData(itemDataClone);
    afterIcon->SetData(itemDataResponse);
    // The gauge is put at the old experience, the point from which ExpGaugeUp lets it run.
    effectGauge->SetRatioEx(static_cast<float>(itemDataClone->Exp()));
    // Icons and gauge start out transparent and appear through the cutscene, which has both groups
    // as actors.
    iconGroup->SetAlpha(0);
    gaugeGroup->SetAlpha(0);
    cutscene->Rewind();
    cutscene->Play();
}

bool MenuOkatanaReinforcement::OnAnimationEvent(const AnimationEvent& event)
{
    // Called by the cutscene through its Screen actor. One callback starts the gauge and the other
    // plays a cue from this screen's bank.
    return AnswerGaugeCutsceneEvent(
        event, [this] { StartExpGaugeUp(); }, [this](const std::string& cueName) { PlaySe(cueName); });
}

void MenuOkatanaReinforcement::PlaySe(const std::string& cueName) const
{
    if (!cueName.empty())
        SoundManager::PlaySound(SE_BANK, cueName, EffectChannel, false);
}

void MenuOkatanaReinforcement::StartExpGaugeUp()
{
    // The handle is kept so that EndEffect can stop a gauge that is still running.
    gaugeTask = Start(ExpGaugeUp());
}

// The gauge runs from the experience before to the experience after, with a level-up at each threshold it passes.
Task MenuOkatanaReinforcement::ExpGaugeUp()
{
    // The old state supplies the starting level and the maximum, the reply supplies the end value.
    // With 120 before and 200 after, the gauge runs from 120 to 200.
    co_await CountUpExpGauge({effectGauge, levelUpAnimator, LevelUpState, EffectChannel},
                             static_cast<float>(itemDataClone->Exp()), static_cast<float>(itemDataResponse->Exp()),
                             itemDataClone->Level(), MaxLevelOf(*itemDataClone), GaugeSeconds);
}

void MenuOkatanaReinforcement::EndEffect()
{
    // The next button can be pressed while the gauge is still counting, so its task is stopped
    // before the gauge is hidden.
    if (gaugeTask)
        gaugeTask.Stop();
    iconGroup->SetAlpha(0);
    gaugeGroup->SetAlpha(0);
    cutscene->Stop();
    // effectBg is left on here: the result window opens with bgDisable set, and CloseResult
    // switches the background off after it.
    effectRoot->SetActive(false);
    effectObject->SetActive(false);
    SoundManager::StopSound(EffectChannel);
    OpenResult();
}

// --- The result -----------------------------------------------------------------------------------------------------

void MenuOkatanaReinforcement::OpenResult()
{
    // Ends the Dialog_Open step that Decide began.
    ctrl->SetStep(EStep::RequestWait);
    GameManager::CreateDetailsWeaponWindow({
        .data = itemDataClone,
        .dataAfter = itemDataResponse,
        .endCallback = Bind(this, [](MenuOkatanaReinforcement& screen,
                                     TaskHandle window) { screen.Start(screen.CloseResult(std::move(window))); }),
        .addExp = _totalExp,
        .detailType = SysDetailsWeaponWindow2::WeaponDetailType::KyokaResult,
        .bgDisable = true,
    });
}

Task MenuOkatanaReinforcement::CloseResult(TaskHandle window)
{
    {
        // The braces limit the guard to the wait, so touches are off while the window is open and
        // are released before the fetch starts.
        const SwordScreens::TouchesOff touchesOff(this);
        co_await Wait(window);
    }
    bool isFetched = false;
    co_await FetchCollections(&isFetched);
    // The screen does not go on with collections that failed to load; it asks for the title, as
    // StartUp does.
    if (!isFetched) {
        ctrl->RequestReturnTitle();
        co_return;
    }
    co_await NextFrame();
    // Runs after the fetch because the rows read their held counts from the item sack. The
    // reinforced sword becomes the new starting point, and all choices begin at 0 again.
    _UpdateWeaponInfo(itemDataResponse);
    effectBg->SetActive(false);
    ctrl->SetStep(EStep::RequestWait);
}

} // namespace VQX::Menu
