/*
 * Shows the second league's top screen: the period, the player's standing and defence deck, and
 * three opponent teams to choose from. StartUp fetches the league's state through the parent
 * controller, and the draw methods read it from newPveData, so they can run only once that is set.
 * Two locks hold pushes back: nowClick in this menu, and the controller's rayCast under this
 * menu's name. A push ends in a mode or move request to the controller, in a web page, or in a
 * refresh that redraws the teams.
 */
#include "game/menus/pvp/NewPveMenuTop.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/base/PerRun.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Time.h"
#include "game/core/define/UnitTypes.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartySack.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/data/player/profile/UserPlayerMixedData.h"
#include "game/data/player/wardrobe/UserCharacterData.h"
#include "game/data/records/league/UserNewPvEDataSack.h"
#include "game/flows/FlowUseZelvoMoneyBasic.h"
#include "game/menus/pve/LeagueParts.h"
#include "game/menus/pve/scoreImage.h"
#include "game/menus/pvp/NewPvE3DView.h"
#include "game/menus/pvp/NewPvEMenuController.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/icons/players/UITitlePlate.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/StatusBarTypes.h"
#include "game/ui/menu/web/SysWebViewWindow.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/images/ImageCompanions.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(NewPveMenuTop, "VQX.Menu.NewPveMenuTop");

namespace {

using PVE_MODE = NewPvEMenuController::PVE_MODE;
using EResultState = Flow::FlowUseZelvoMoneyBasic::EResultState;

constexpr const char* WindowName = "anchor_main/anim_main/Asset_PvEBase";
constexpr const char* ButtonsPath = "anchor_buttonSets/anim_buttonSets/";
// There is no year in it: 3 May at six in the evening reads 05/03 18:00.
constexpr const char* PeriodFormat = "MM/dd HH:mm";
constexpr const char* ReloadQuestion = "対戦相手リストを更新しますか？";
constexpr const char* MissingTeamError = "PVP対戦チームデータがない！！";
constexpr const char* EnemyPushState = "BUTTON_PvE_Enemy_List_Push";
// Indices 0 to 2 pick the windows EnemyTeamWindow0 to EnemyTeamWindow2 and the views Model00 to
// Model02, and the same index asks the league's record for the team, so the three must stay in
// step.
constexpr int Teams = 3;
constexpr float CurtainSeconds = 0.5f;
// A character whose own costume stands in when she wears none.
constexpr int OwnCostumeCharacters = 16;

struct StageNames {
    DateTime endTime;
    std::string seasonName;
    std::string turmName;
};

// Kept outside the menu object: the three accessors below hand out references into this one
// record, so what ShowPeriods writes does not go away with the menu.
PerRun<StageNames> stage;

std::string Period(DateTime from, DateTime to)
{
    return from.ToString(PeriodFormat) + "～" + to.ToString(PeriodFormat);
}

// This and the two helpers below accept an empty reference, so a panel missing from the layout
// makes the lookups under it come back empty and not fail.
Ref<GameObject> FindObject(const Ref<GameObject>& parent, std::string_view path)
{
    return parent ? parent->Find(path) : Ref<GameObject>();
}

template <class T>
Ref<T> FindIn(const Ref<GameObject>& parent, std::string_view path)
{
    return parent ? parent->Find<T>(path) : Ref<T>();
}

void ShowObject(const Ref<GameObject>& object, bool isActive)
{
    if (object)
        object->SetActive(isActive);
}

// A counter made afresh on the digits, as each redraw of the league's state makes one.
Ref<scoreImage> AttachCounter(const Ref<GameObject>& digits, int value)
{
    if (!digits)
        return {};
    // A counter already on the digits is used again and one is added only when there is none, so
    // redraws do not pile up components. Negative values show as 0.
    Ref<scoreImage> counter = digits->GetComponent<scoreImage>();
    if (!counter)
        counter = digits->AddComponent<scoreImage>();
    counter->setScore(std::max(0, value));
    return counter;
}

} // namespace

DateTime& NewPveMenuTop::endTime()
{
    return stage->endTime;
}

std::string& NewPveMenuTop::seasonName()
{
    return stage->seasonName;
}

std::string& NewPveMenuTop::turmName()
{
    return stage->turmName;
}

Ref<NewPvEMenuController> NewPveMenuTop::Controller() const
{
    return ParentNode().As<NewPvEMenuController>();
}

std::string NewPveMenuTop::SenderName() const
{
    // Each rayCast call in this menu passes this name, so that closing touch and opening it again
    // go under the same sender.
    return std::string(GetGameObject()->Name());
}

Ref<GameObject> NewPveMenuTop::Window() const
{
    return Find(WindowName);
}

void NewPveMenuTop::OnCreate()
{
    // Pushes are turned away from the start: Guarded, OpenWebPage, PushReload and the team buttons
    // all return while this is set. FadeGradeIn clears it once the grade has faded in.
    nowClick = true;
    MenuScene::OnCreate();
    top_Animator = Find<Animator>("anchor_main/anim_main");
    if (top_Animator)
        top_Animator->SetEnabled(true);
    // Back from an opponent, the bar shows the player again.
    ShowLeagueStatusBar(true);
    // The grade starts out invisible, so nothing half loaded shows; FadeGradeIn raises it to full
    // alpha after the picture has arrived.
    kaikyu = FindIn<ImageAssetController>(Window(), "PvE_Grade/Image_Grade");
    if (kaikyu)
        kaikyu->SetAlpha(0);
}

Task NewPveMenuTop::StartUp(SceneArgs arguments)
{
    const Ref<NewPvEMenuController> league = Controller();
    // Touch is closed here and opened again on both ways out: by FadeGradeIn after a full start,
    // by LeaveLeague after a failed contact.
    league->rayCast(SenderName(), false);
    co_await MenuScene::StartUp(arguments);

    Outcome<bool> step;
    co_await league->getNewPvEDataContact(step.Setter());
    if (step.ValueOr(false)) {
        // Drops the success of the first contact. Without this, a ranking contact that ended
        // without reporting would still read as true, and the menu would go on as if it had
        // succeeded.
        step.Reset();
        co_await league->updateMyRankingDisplayParam(step.Setter());
    }
    if (!step.ValueOr(false)) {
        Start(LeaveLeague());
        co_return;
    }
    // This must come before the calls below, which read the league's stage, dates and picture ids
    // straight from the record.
    newPveData = league->newPveDataSack();
    co_await ShowBackground();
    co_await ShowTitleImage();
    BindButtons();
    ShowPeriods();
    FindReloadButton();
    ShowDefenseDeck();
    UpdateRankUI();
    EnemyTeamListUpdate();
    // The menu voice plays only when no tutorial takes this scene's trigger; without a tutorial
    // manager it plays at once.
    if (!TutorialManager::Instance() || !TutorialManager::Instance()->CheckTrigger(SceneTrigger::PVE_MENU2))
        ctrl->LoadAndPlayMenuVoice(MenuVoice::Pve);
    nowStart = true;
    // UpdateRankUI has asked for the grade picture by now, so the wait has to come after it. The
    // lambda keeps its own reference, and a missing or vanished picture ends the wait.
    co_await WaitWhile([grade = kaikyu] { return grade && grade->IsLoading(); });
    Start(FadeGradeIn());
}

// With the player's choice to stay there is nothing to show: once the menu root has finished opening the league, it is
// left as its back button leaves it.
Task NewPveMenuTop::LeaveLeague()
{
    Controller()->rayCast(SenderName(), true);
    const Ref<MenuSceneCtrl> root = ctrl;
    // BackMenu has to wait until the root is at rest. A return to the title requested before or
    // during the wait ends it and takes precedence: BackMenu is then not called.
    co_await WaitWhile([root] { return root && !root->IsRequestReturnTitle() && !root->IsAtRest(); });
    if (root && !root->IsRequestReturnTitle())
        root->BackMenu();
}

Task NewPveMenuTop::ShowBackground()
{
    const std::string url = GameManager::GetMasterStr_Url(newPveData->BgImageURLID());
    if (!url.empty())
        co_await ctrl->LoadBG_WWW(url);
}

Task NewPveMenuTop::ShowTitleImage()
{
    const Ref<GameObject> title = Find("anchor_main/anim_main/Asset_PvEBase/WWW_Image_PvETitle");
    if (!title)
        co_return;
    if (const Ref<SpriteList> sprites = title->GetComponent<SpriteList>()) {
        // Sprite 1 belongs to the main battle and sprite 0 to the qualifier. It is set before the
        // download, so it is what remains when there is no address or no loader.
        if (const Ref<Image> image = title->GetComponent<Image>())
            image->SetSprite(sprites->GetSprite(newPveData->isMainBattle() ? 1 : 0));
    }
    const std::string url = GameManager::GetMasterStr_Url(newPveData->TitleImageURLID());
    const Ref<ImageController> loader = title->GetComponent<ImageController>();
    if (url.empty() || !loader)
        co_return;
    loader->LoadImage_WWW(url, true, true, false);
    co_await WaitWhile([loader] { return loader && loader->IsLoading(); });
}

// The stage's end is what the battle's time-out names; the second league has no season or term names to give.
void NewPveMenuTop::ShowPeriods()
{
    const UserNewPvEDataSack& league = *newPveData;
    std::string first;
    std::string second;
    const Ref<ImageAssetController> backFrame = FindIn<ImageAssetController>(Window(), "PvE_BackFrame");
    // In the main battle the first line gives its span and the second stays empty. In the
    // qualifier both spans are listed, and endTime takes the end of the qualifier, not that of the
    // whole league.
    if (league.isMainBattle()) {
        first = Period(league.ProdStartDate(), league.EndDate());
        endTime() = league.EndDate();
    } else {
        first = "予選 " + Period(league.StartDate(), league.PrimaryEndDate());
        second = "本戦 " + Period(league.ProdStartDate(), league.EndDate());
        endTime() = league.PrimaryEndDate();
    }
    if (backFrame)
        backFrame->SetImage(league.isMainBattle() ? 1 : 0);
    seasonName().clear();
    turmName().clear();
    ExtTextController::SetText_Safe(FindIn<TextController>(Window(), "PvE_Head_Season/text01"), first);
    ExtTextController::SetText_Safe(FindIn<TextController>(Window(), "PvE_Head_Season/text02"), second);
}

void NewPveMenuTop::BindButtons()
{
    // A button that is not in the layout comes back empty, and each use below tests for that, so
    // the others are still bound.
    const auto button = [this](std::string_view name) {
        const Ref<ButtonController> found = Find<ButtonController>(std::string(ButtonsPath) + std::string(name));
        if (found)
            found->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
        return found;
    };
    if (const auto deck = button("Button_DefenseDeck"))
        deck->SetPushCallback(Bind(this, &NewPveMenuTop::Guarded, [](NewPveMenuTop& top) {
            // This push leaves for the party screen and does not ask for a mode, so it closes
            // touch itself before making the request.
            top.Controller()->rayCast(top.SenderName(), false);
            top.Controller()->RequestMoveDefensePartyMenu();
        }));
    if (const auto rankingButton = button("Button_Ranking"))
        rankingButton->SetPushCallback(Bind(this, &NewPveMenuTop::Guarded, [](NewPveMenuTop& top) {
            top.Controller()->SetNextMode(PVE_MODE::RANKING);
        }));
    if (const auto log = button("Button_BattleLog"))
        log->SetPushCallback(Bind(this, &NewPveMenuTop::Guarded, [](NewPveMenuTop& top) {
            top.Controller()->SetNextMode(PVE_MODE::BATTLE_RESULT_LOG);
        }));
    for (const auto& [name, urlId] :
         {std::pair{"Button_Reward", newPveData->RewardURLID()}, std::pair{"Button_Rule", newPveData->RuleURLID()}}) {
        // The address is looked up now, while binding, and the callback carries the finished text,
        // so a push needs no further lookup.
        if (const auto page = button(name))
            page->SetPushCallback(Bind(this, &NewPveMenuTop::OpenWebPage, GameManager::GetMasterStr_Url(urlId)));
    }
    if (const auto reload = button("Button_EnemyListReLoad"))
        reload->SetPushCallback(Bind(this, &NewPveMenuTop::PushReload));
}

void NewPveMenuTop::Guarded(std::function<void(NewPveMenuTop&)> action)
{
    // A push during a mode change or while another is held is dropped. Otherwise nowClick is taken
    // before checkCanNext is asked, so even a push refused there holds back the next one.
    if (Controller()->nowSceneChange() || nowClick)
        return;
    nowClick = true;
    if (Controller()->checkCanNext())
        action(*this);
}

void NewPveMenuTop::OpenWebPage(std::string url)
{
    if (nowClick)
        return;
    nowClick = true;
    // An empty address opens nothing, but the push has been taken all the same.
    if (!url.empty())
        GameManager::CreateWebViewWindow(url, true, [] {});
}

void NewPveMenuTop::FindReloadButton()
{
    enemyListReLoadBtn = Find<ButtonController>(std::string(ButtonsPath) + "Button_EnemyListReLoad");
    if (!enemyListReLoadBtn)
        return;
    const Ref<GameObject> face = enemyListReLoadBtn->GetGameObject();
    // One button carries two faces, and UpdateReloadButtonDisplay shows at most one of them.
    enemyListReLoadBtn_Free = face->Find("gfx/Free");
    enemyListReLoadBtn_Paid = face->Find("gfx/Paid");
    enemyListReLoadFreePlayCostText = FindIn<TextController>(enemyListReLoadBtn_Free, "Text_money");
    enemyListReLoadCostText = FindIn<TextController>(enemyListReLoadBtn_Paid, "Text_money");
    UpdateReloadButtonDisplay();
}

// A cost below 1 is free, also in the refresh itself, so what the button shows is what the refresh does.
void NewPveMenuTop::UpdateReloadButtonDisplay()
{
    if (!enemyListReLoadBtn || !newPveData)
        return;
    const UserNewPvEDataSack& league = *newPveData;
    // At the limit both faces are hidden and the button is disabled: with a ResetMax of 5, that
    // happens when ResetNum reaches 5. The texts are then left as they were.
    const bool isSpent = league.ResetNum() >= league.ResetMax();
    const bool isFree = league.ResetCost() < 1;
    ShowObject(enemyListReLoadBtn_Free, !isSpent && isFree);
    ShowObject(enemyListReLoadBtn_Paid, !isSpent && !isFree);
    enemyListReLoadBtn->SetEnable(!isSpent);
    if (isSpent)
        return;
    // The free count runs down: a FreeResetMax of 3 with one refresh used gives 無料(2/3).
    if (isFree)
        ExtTextController::SetText_Safe(
            enemyListReLoadFreePlayCostText,
            fmt::format("無料({}/{})", league.FreeResetMax() - league.ResetNum(), league.FreeResetMax()));
    else
        ExtTextController::SetText_Safe(enemyListReLoadCostText, std::to_string(league.ResetCost()));
}

void NewPveMenuTop::PushReload()
{
    if (nowClick)
        return;
    nowClick = true;
    Start(EnemyListReLoad());
}

Task NewPveMenuTop::EnemyListReLoad()
{
    // Read once, before any wait, so that the amount named in the question and the amount taken
    // off at the end agree even if the refresh changes ResetCost.
    const int cost = newPveData->ResetCost();
    const Ref<NewPvEMenuController> league = Controller();
    league->rayCast(SenderName(), false);
    if (cost < 1) {
        // The controller runs the free refresh, so this routine ends here and OnFreeReload does
        // the rest when the contact reports.
        league->reloadNewPvEContact(Bind(this, &NewPveMenuTop::OnFreeReload));
        co_return;
    }
    Outcome<Flow::FlowUseZelvoMoneyBasic::Result> spending;
    co_await Flow::FlowUseZelvoMoneyBasic::Execute({.strAction = ReloadQuestion, .useNum = cost}, spending.Setter());
    // A flow that reports nothing counts as cancelled. A cancel brings the player back to the menu
    // with touch open again, while a contact error leads to the title, so touch is not reopened
    // for it.
    const EResultState state = spending ? spending->state : EResultState::Cancel;
    if (state == EResultState::Contact_Error) {
        league->RequestMoveGameTitle();
        co_return;
    }
    if (state != EResultState::Success) {
        Start(RaycastTrueLater());
        co_return;
    }
    Outcome<bool> reloaded;
    // Sent only after the flow has reported Success. If it fails, the title is requested and
    // neither the shown balance nor the teams are changed here.
    co_await league->reloadNewPveEnemyTeamListContact(reloaded.Setter());
    if (!reloaded.ValueOr(false)) {
        league->RequestMoveGameTitle();
        co_return;
    }
    // The server has taken the stones and its reply names no balance: take them from the one shown as well, so that
    // the next refresh is not offered against stones that are gone.
    GameManager::GetUserData().UseZelvoMoneyLocal(cost, false);
    Start(RaycastTrueLater());
    EnemyTeamListUpdate();
    UpdateReloadButtonDisplay();
}

void NewPveMenuTop::OnFreeReload(bool isSuccess)
{
    // Touch comes back whatever the result; after a failure the old teams and the old count stay
    // on screen.
    Start(RaycastTrueLater());
    if (!isSuccess)
        return;
    EnemyTeamListUpdate();
    UpdateReloadButtonDisplay();
}

Task NewPveMenuTop::RaycastTrueLater()
{
    // Touch opens two frames later and not within the call, so a touch in the frame that closes
    // the dialog or ends the refresh still finds it closed.
    co_await NextFrame();
    co_await NextFrame();
    Controller()->rayCast(SenderName(), true);
}

// Without a defence deck, or a leader in it, the power is 0 and no picture shows: the panel says so instead.
void NewPveMenuTop::ShowDefenseDeck()
{
    const auto deck = GameManager::GetUserData().PartySack().GetSelectedData(false, true);
    defensePower =
        AttachCounter(FindObject(Window(), "PvE_Grade/PvE_DefensePower/Contents"), deck ? deck->CalcCombatPower() : 0);
    const Ref<GameObject> base = FindObject(Window(), "PvE_Grade/Image_Base_for03");
    const std::string pictureId = deck ? DefenseLeaderPictureId(*deck) : std::string();
    for (const char* name : {"Image_leader_for03_shadow", "Image_leader_for03"}) {
        const Ref<ImageAssetController> image = FindIn<ImageAssetController>(base, name);
        if (!image)
            continue;
        // The shadow and the leader use the same picture. Both are switched off when there is no
        // id, and the NoDeck object below shows in exactly that case, so picture and notice never
        // appear together.
        image->SetEnable(!pictureId.empty());
        if (!pictureId.empty())
            image->LoadImage(UIDefine::CreateUnitCutBundleName(pictureId),
                             UIDefine::CreateUnitCutImageId(pictureId) + "_C");
    }
    ShowObject(FindObject(base, "NoDeck"), pictureId.empty());
}

// The card picture of the deck's first leader; none when that leader has no card.
std::string NewPveMenuTop::DefenseLeaderPictureId(const UserPartyData& deck)
{
    for (int slot = 0; slot < std::min(GameDefine::PARTY_USER_UNIT_MAX, deck.UnitFrameNum()); ++slot) {
        const auto unit = deck.GetUnitData(slot);
        // The first leader settles the answer: if its card is missing, has no id or has no master
        // entry, the result is empty and later slots are not searched.
        if (!unit || !unit->IsLeader())
            continue;
        const auto& card = unit->readUserUnitCardData;
        if (!card || card->MasterCardID().empty() || !card->readMasterUnitCard)
            return {};
        return card->readMasterUnitCard->CardPictureMasterID();
    }
    return {};
}

void NewPveMenuTop::UpdateRankUI()
{
    newPveData = Controller()->newPveDataSack();
    const UserData_ProfileNewPvE& profile = *newPveData->UserProfile();
    const bool isMain = newPveData->isMainBattle();
    // A rank number of 0 or less counts as unplaced. In the main battle's panel the Text_0ptMsg
    // objects then stand in for the score and the rank, so a 0 is not shown as if it were a
    // result.
    const bool isPlaced = profile.PvE_RankNo() > 0;
    const Ref<GameObject> window = Window();
    // The two stages keep their score digits in different panels, so the counter goes on the
    // digits of the panel that is shown at the end of this method.
    if (isMain) {
        score = AttachCounter(FindObject(window, "PvE_Grade/PvE_Rank/PvE_Score/Season_Score/Contents"),
                              profile.PvE_TotalPoint());
        ShowObject(FindObject(window, "PvE_Grade/PvE_Rank/PvE_Score/Season_Score/Contents"), isPlaced);
        ShowObject(FindObject(window, "PvE_Grade/PvE_Rank/PvE_Score/Season_Score/Text_0ptMsg"), !isPlaced);
    } else {
        score = AttachCounter(FindObject(window, "PvE_Grade/PvE_GoalPoint/PvE_Score/Season_Score/Contents"),
                              profile.PvE_TotalPoint());
    }

    const Ref<GameObject> goal = FindObject(window, "PvE_Grade/PvE_GoalPoint");
    remainPointText = FindIn<TextController>(goal, "Image_GoalPoint/Text_Num_GoalPoint");
    kaikyuAtoText = FindIn<TextController>(goal, "Image_GoalPoint/Text_GoalPoint");
    gauge = FindIn<Image>(goal, "Gauge/slider");
    ExtTextController::SetText_Safe(remainPointText, std::to_string(profile.PvE_NextRank_Point()));
    const float ratio = profile.PvE_NextRank_Ratio();
    // A ratio that is infinite or not a number would give the gauge no usable length, so it is
    // drawn full.
    const float fill = std::isfinite(ratio) ? ratio : 1.0f;
    if (gauge)
        gauge->SetFillAmount(fill);
    if (kaikyu && !profile.PvE_RankImageID().empty())
        kaikyu->LoadImage(UIDefine::CreateRankPvEBundleName(profile.PvE_RankImageID()), profile.PvE_RankImageID());

    // The champion has no next rank to work towards: the remaining points and the gauge are
    // hidden, and the line naming the next rank is not written.
    const bool isChampion = profile.PvE_Rank() == GameDefine::EPvERank::Champion;
    ShowObject(FindObject(goal, "Image_GoalPoint"), !isChampion);
    ShowObject(FindObject(goal, "Gauge"), !isChampion);
    if (!isChampion)
        ExtTextController::SetText_Safe(kaikyuAtoText, profile.PvE_NextRankName() + "まで　あと");
    // The qualifier shows this goal panel and the main battle shows PvE_Rank below; each is
    // switched with the stage, so one of the two is visible.
    ShowObject(goal, !isMain);

    if (const Ref<GameObject> rank = FindObject(window, "PvE_Grade/PvE_Rank")) {
        ranking = AttachCounter(rank->Find("Season_Rank/Contents"), profile.PvE_RankNo());
        ShowObject(rank->Find("Season_Rank/Contents"), isPlaced);
        ShowObject(rank->Find("Season_Rank/Text_0ptMsg"), !isPlaced);
        rank->SetActive(isMain);
    }
}

void NewPveMenuTop::EnemyTeamListUpdate()
{
    for (int index = 0; index < Teams; ++index)
        ShowTeam(index);
}

void NewPveMenuTop::ShowTeam(int index)
{
    const Ref<GameObject> window = FindObject(Window(), fmt::format("EnemyTeamWindow{}", index));
    const auto team = newPveData->GetEnemyTeamDataByIndex(index);
    // Without a team the window is left as it stands: the error is logged and neither its texts
    // nor its button are touched.
    if (!team || !window) {
        Log::Error("{}", MissingTeamError);
        return;
    }
    const UserProfilePvEData& profile = *team->PvE_Profile();
    const Ref<GameObject> data = window->Find("TeamData");
    const Ref<ImageAssetController> grade = FindIn<ImageAssetController>(data, "Image_Grade");
    if (grade && !profile.PvE_RankImageID().empty())
        grade->LoadImage(UIDefine::CreateRankPvEBundleName(profile.PvE_RankImageID()), profile.PvE_RankImageID());
    ExtTextController::SetText_Safe(FindIn<TextController>(data, "Text_PLv_Name"),
                                    profile.PlayerMixedData()->UserName());
    ExtTextController::SetText_Safe(FindIn<TextController>(data, "Text_Power"),
                                    std::to_string(team->PartyData()->CalcCombatPower()));
    if (const Ref<UITitlePlate> plate = FindIn<UITitlePlate>(data, "resize_Title/Title"))
        plate->SetData(profile.PlayerMixedData());

    // The curtain and the waiting picture are put back before ShowMembers starts the leader's
    // build, because the callback of that build undoes both. In the other order a finished model
    // could be covered again.
    if (const Ref<NewPvE3DFade> fade = FindIn<NewPvE3DFade>(window, "CharaImage"))
        fade->fadeAnimInit(true);
    if (const Ref<ImageAssetController> waiting = FindIn<ImageAssetController>(window, "Image_Wating"))
        waiting->SetAlpha(1);
    ShowMembers(window, team, index);

    if (const Ref<ButtonController> button = window->Find<ButtonController>("PvE_Enemy_List_Button")) {
        button->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
        // Only the index is captured. ChooseTeam looks the team up again at the push, so after a
        // refresh the button gives the team that is in the record by then.
        button->SetPushCallback(Bind(this, [index](NewPveMenuTop& top) {
            if (top.Controller()->nowSceneChange() || top.nowClick)
                return;
            top.nowClick = true;
            if (top.Controller()->checkCanNext())
                top.Start(top.ChooseTeam(index));
        }));
    }
}

// The members but the leader, in the member panel; the leader in 3D.
void NewPveMenuTop::ShowMembers(const Ref<GameObject>& window, const std::shared_ptr<UserPartyPvEData>& team, int index)
{
    const UserPartyData& party = *team->PartyData();
    int member = 0;
    // The image number counts the slots without a leader, not all slots: with the leader in slot
    // 1, slots 0, 2 and 3 fill images 0, 1 and 2. An empty slot still uses up a number.
    for (int slot = 0; slot < std::min(GameDefine::PARTY_USER_UNIT_MAX, party.UnitFrameNum()); ++slot) {
        const auto unit = party.GetUnitData(slot);
        if (unit && unit->IsLeader()) {
            BuildLeader(index, unit);
            continue;
        }
        const Ref<ImageAssetController> frame =
            window->Find<ImageAssetController>(fmt::format("MemberPanel/Image_{}_mask", member));
        const Ref<ImageAssetController> icon = FindIn<ImageAssetController>(
            frame ? frame->GetGameObject() : Ref<GameObject>(), fmt::format("Image_{}", member));
        ++member;
        // Colour and icon are first reset to an empty place. A slot without a usable card stops
        // there, so after a refresh it does not keep the picture of the member shown before.
        if (frame)
            frame->SetColor(GameDefine::GetOvraAttributeImageColor(GameDefine::EAttributeType::Mu));
        if (icon)
            icon->SetEnable(false);
        const auto card = unit ? unit->readUserUnitCardData : nullptr;
        if (!card || card->MasterCardID().empty() || !card->readMasterUnitCard)
            continue;
        const std::string pictureId = card->readMasterUnitCard->CardPictureMasterID();
        if (icon) {
            icon->SetEnable(true);
            icon->LoadImage(UIDefine::CreateUnitCardBundleName(UIDefine::EUnitCardImageType::Icon, pictureId),
                            UIDefine::CreateUnitCardImageID(UIDefine::EUnitCardImageType::Icon, pictureId));
        }
        if (frame)
            frame->SetColor(GameDefine::GetOvraAttributeImageColor(card->readMasterUnitCard->UnitAttributeType()));
    }
}

// A leader without a card, or with an id too short for a character number, builds the sample character.
void NewPveMenuTop::BuildLeader(int index, const std::shared_ptr<UserPartyUnitData>& leader)
{
    const Ref<NewPvE3DView> view = Find<NewPvE3DView>(fmt::format("3DViewBase/Model0{}", index));
    if (!view)
        return;
    const auto card = leader->readUserUnitCardData;
    const std::string cardId = card ? card->MasterCardID() : std::string();
    std::string number = CharacterNumberOf(cardId);
    std::string unitCode = "OVRA_" + number;
    std::string body = GetCostumeModelID(leader, CostumeType::Body);
    std::array<std::string, 3> accessories = {GetCostumeModelID(leader, CostumeType::Acs1),
                                              GetCostumeModelID(leader, CostumeType::Acs2),
                                              GetCostumeModelID(leader, CostumeType::Acs3)};
    // Number, unit code, body and accessories are replaced together, so that the sample character
    // is not built with parts of the leader's own costume.
    if (number.empty()) {
        number = "0005";
        unitCode = "OVRA_0005";
        body = "CST_0005";
        accessories = {};
    }
    const Ref<GameObject> window = FindObject(Window(), fmt::format("EnemyTeamWindow{}", index));
    // The build finishes later, so the callback holds the window by value and tests it again. Only
    // then does the curtain open and the waiting picture disappear, which keeps an unfinished
    // model out of sight.
    view->Start(
        view->BuildAvatarCorutine(unitCode, body, accessories[0], accessories[1], accessories[2], number, [window] {
            if (!window)
                return;
            if (const Ref<NewPvE3DFade> fade = window->Find<NewPvE3DFade>("CharaImage"))
                fade->StartCurtain(CurtainSeconds);
            if (const auto waiting = window->Find<ImageAssetController>("Image_Wating"))
                waiting->SetAlpha(0);
        }));
}

Task NewPveMenuTop::ChooseTeam(int index)
{
    const Ref<GameObject> window = FindObject(Window(), fmt::format("EnemyTeamWindow{}", index));
    const Ref<Animator> animator = FindIn<Animator>(window, "PvE_Enemy_List_Button/PvE_Enemy_List_Button_Img");
    const Ref<NewPvEMenuController> league = Controller();
    if (animator)
        animator->Play(EnemyPushState);
    league->rayCast(SenderName(), false);
    // One frame passes before the state is read, so that it is the push animation's progress that
    // is measured and not that of the state before it. A normalizedTime above 1 means it has
    // played through once; without an animator there is no wait.
    co_await NextFrame();
    co_await WaitWhile([animator] { return animator && animator->GetCurrentAnimatorStateInfo(0).normalizedTime <= 1; });
    league->rayCast(SenderName(), true);
    // The mode request and the chosen team are set with no wait between them, so this routine
    // cannot be suspended with one made and the other missing. The copy in selectPvePartyBack
    // remains when the controller is gone.
    league->SetNextMode(PVE_MODE::PARTY);
    league->selectPveParty = newPveData->GetEnemyTeamDataByIndex(index);
    NewPvEMenuController::selectPvePartyBack() = league->selectPveParty;
}

std::string NewPveMenuTop::CharacterNumberOf(const std::string& cardId)
{
    constexpr std::size_t NumberStart = 5;
    constexpr std::size_t NumberLength = 4;
    // The number is the four characters from index 5, so an id needs at least nine: ABCD_0012
    // gives 0012, while ABCD_012 is too short and gives nothing. Anything but digits there gives
    // nothing as well.
    if (cardId.size() < NumberStart + NumberLength)
        return {};
    const std::string number = cardId.substr(NumberStart, NumberLength);
    const bool isDigits = std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
    return isDigits ? number : std::string();
}

std::string NewPveMenuTop::GetCostumeModelID(const std::shared_ptr<UserPartyUnitData>& unit, CostumeType type)
{
    if (!unit)
        return {};
    const auto card = unit->readUserUnitCardData;
    const auto character =
        card && card->readMasterUnitCard ? card->readMasterUnitCard->exp_character_user_data : nullptr;
    switch (type) {
    case CostumeType::Wep: {
        std::string model = unit->WeaponModelMasterID();
        // Each search starts again from the front, so pieces that join up after a removal go too:
        // MDMDL_L_7 becomes MDL_7 and then 7.
        for (std::size_t at = model.find("MDL_"); at != std::string::npos; at = model.find("MDL_"))
            model.erase(at, 4);
        return model;
    }
    case CostumeType::Body: {
        std::string body = character ? character->GetEquipBodyCostumeModelID() : std::string();
        // With no costume worn, characters 0 to 15 get their own: OVRA_0005 gives CST_0005.
        // OVRA_0016, or a number with other characters after it, falls through to CST_0000. The
        // text is reused and not the parsed value, which would lose the leading zeros.
        if (body.empty() && card) {
            const std::string id = card->CharacterMasterID_FromMaster();
            const std::string number = id.starts_with("OVRA_") ? id.substr(5) : id;
            char* end = nullptr;
            const long value = std::strtol(number.c_str(), &end, 10);
            if (!number.empty() && end && *end == '\0' && value >= 0 && value < OwnCostumeCharacters)
                body = "CST_" + number;
        }
        return body.empty() ? "CST_0000" : body;
    }
    case CostumeType::Acs1:
    case CostumeType::Acs2:
    case CostumeType::Acs3:
        // The accessory index is the enum's own number less one, so changing the order of
        // CostumeType would change which accessory is asked for.
        return character ? character->GetEquipAcsCostumeModelID(static_cast<int>(type) - 1) : std::string();
    }
    return {};
}

Task NewPveMenuTop::FadeGradeIn()
{
    float alpha = 0;
    // The step is scaled by frame time, so the fade takes equally long at any frame rate: a speed
    // of 2 would need half a second. The cap makes it end at exactly 1, and without a grade
    // picture the loop is skipped.
    while (kaikyu && alpha < 1) {
        alpha = std::min(1.0f, alpha + GradeFadeSpeed * Time::Delta());
        kaikyu->SetAlpha(alpha);
        co_await NextFrame();
    }
    // The menu opens for input here, with both locks released together and the timer set back, so
    // that the next push starts its hold from zero.
    Controller()->rayCast(SenderName(), true);
    nowClick = false;
    timer = 0;
}

Task NewPveMenuTop::OpenAnimation()
{
    if (!top_Animator)
        co_return;
    top_Animator->SetTrigger("FOR_TOP_MAIN_IN");
    // Gives the animator a frame to take up the trigger before the caller goes on.
    co_await NextFrame();
}

void NewPveMenuTop::OnUpdate()
{
    MenuScene::OnUpdate();
    // The touch lock does not run until StartUp has fetched and drawn the league, so it leaves
    // nowClick alone during the contacts.
    if (nowStart)
        RunTouchLock(nowClick, timer, HoldSeconds);
}

} // namespace VQX::Menu
