/*
 * Builds the settings of the result screen from a server reply and runs that screen as a child
 * scene of the battle. `QuestResultSetting` and `RaidResultSetting` fill a list of reward pages in
 * a fixed order and add the offers, such as retry or help. The quest path also applies the reward
 * to the player's data, so the page with the old money must be built before that.
 * `LoadResultScreen` records how the screen ended in a shared `ResultScreenEnd`, and
 * `RunResultScreen` turns that record into the next `step`. The league flow uses the loader
 * directly and picks its steps itself.
 */
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/battle/flow/BattleCtrlNx.h"
#include "game/battle/flow/BattlePresenter.h"
#include "game/battle/flow/BtlLog.h"
#include "game/battle/handover/BattleData.h"
#include "game/battle/handover/BtlPartyDesc.h"
#include "game/battle/units/BattleParty.h"
#include "game/core/define/Display.h"
#include "game/core/define/RewardTypes.h"
#include "game/data/player/HeldGoods.h"
#include "game/data/player/UserData.h"
#include "game/data/player/UserStaminaData.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/records/raid/UserMultiRaidQuestData.h"
#include "game/ui/overlays/Fade.h"

#include <memory>

// The result screen at the end of a battle: its settings from the server's reply, and its run over the battle.
namespace VQX::Battle {
namespace {

using namespace Menu;
using Action = GameDefine::VQXErrorAction;
using QuestData = Network::HttpDefine::ResponseQuestBattleResult::Data;

constexpr float ResultFadeSeconds = 0.5f;
constexpr int RaidOver = 4000;
constexpr const char* ResultRootName = "Canvas_result";

// The player's rank before and after, on either page that shows it.
template <class Page, class Reply>
void FillRank(Page& page, const Reply& reply)
{
    // Both ranks must be present in the reply, as they are read without a test.
    page.nowLv = reply.old_user_rank->rank;
    page.newLv = reply.new_user_rank->rank;
    page.nowExp = reply.old_user_rank->exp;
    page.newExp = reply.new_user_rank->exp;
    // Appends one threshold for each entry, in the order of the server's list.
    for (const auto& rank : reply.rank_master_list)
        page.nextExp.push_back(rank.exp);
}

template <class Reply>
std::shared_ptr<RewardRankData> RankPage(const Reply& reply)
{
    auto page = std::make_shared<RewardRankData>();
    FillRank(*page, reply);
    return page;
}

std::shared_ptr<RewardRankPointData> RankPointPage(const QuestData& data, int moneyBefore)
{
    auto page = std::make_shared<RewardRankPointData>();
    FillRank(*page, data);
    // `moneyBefore` has to be the balance before the reward is applied. With 1000 held and a drop
    // of 250 the page goes from 1000 to 1250; the amount over the limit is passed on separately
    // and not subtracted here.
    page->nowCoin = moneyBefore;
    page->newCoin = moneyBefore + data.drop_game_money;
    page->overCoin = data.drop_over_game_money;
    page->boostExpPer = data.drop_exp_boost_percent;
    page->boostCoinPer = data.drop_game_money_boost_percent;
    return page;
}

// Only a formation that had grown before shows its page.
template <class Reply>
void AddFormationPage(RewardList& pages, const Reply& reply)
{
    if (!reply.old_user_formation || !reply.new_user_formation || reply.old_user_formation->level <= 0)
        return;
    auto page = std::make_shared<RewardFormationData>();
    // The page gets clones, so it does not share these records with the reply.
    page->oldFormationData = reply.old_user_formation->Clone();
    page->newFormationData = reply.new_user_formation->Clone();
    pages.push_back(page);
}

std::shared_ptr<RewardBattleClearData> ClearPage(const QuestData& data)
{
    auto page = std::make_shared<RewardBattleClearData>();
    // Stars pair only the indexes that both lists have.
    const std::size_t count = std::min(data.old_quest_star_list.size(), data.new_quest_star_list.size());
    for (std::size_t index = 0; index < count; ++index)
        page->questStarList.push_back({data.old_quest_star_list[index], data.new_quest_star_list[index]});
    page->clearFlg = 1;
    return page;
}

std::shared_ptr<RewardGetItemData> ItemPage(const QuestData& data)
{
    auto page = std::make_shared<RewardGetItemData>();
    // The page gets the full `num` along with `over_num`, whereas `ApplyQuestReward` credits the
    // difference of the two.
    for (const auto& drop : data.drop_item_list)
        page->itemList.emplace_back(static_cast<int>(GameDefine::EPresentType::Item), drop.item_master_id, "", drop.num,
                                    drop.over_num, drop.bonus_num);
    return page;
}

template <class Reply>
void AddEventPointPages(RewardList& pages, const Reply& reply)
{
    for (const auto& entry : reply.user_event_point_result_list) {
        auto page = std::make_shared<RewardEventPointData>();
        page->eventPointData = entry.Clone();
        pages.push_back(page);
    }
}

// A mission whose reward is given with this result: not given before it, given after. An item reward goes to the
// player's items, as the clear page shows it received.
void ApplyMissionRewardItems(const QuestData& data)
{
    UserData& user = GameManager::GetUserData();
    const std::size_t count = std::min(data.old_quest_star_list.size(), data.new_quest_star_list.size());
    for (std::size_t index = 0; index < count; ++index) {
        const auto& before = data.old_quest_star_list[index];
        const auto& after = data.new_quest_star_list[index];
        const auto& reward = *after.mission_reward_data;
        // The change of the flag from zero to nonzero picks the rewards given by this result. A
        // mission that was already rewarded before has a nonzero old flag and is passed over, so
        // its items are not added again. Rewards of other types are not credited here.
        if (before.is_reward_end == 0 && after.is_reward_end != 0 &&
            GameDefine::ConvPresentTypeFromString(reward.mail_attachment_type) == GameDefine::EPresentType::Item)
            user.AddNum_Item_ByMasterID(reward.mail_attachment_content, reward.mail_attachment_num);
    }
}

// The stamina, the money and the items that the reply gives, before any result is shown.
void ApplyQuestReward(const QuestData& data)
{
    // Lives until the function returns, so its scope spans the stamina, the money, the drops and
    // the mission items. Narrowing that scope would leave some of these changes outside it.
    const HeldGoods::OneWrite keptOnce;
    UserData& user = GameManager::GetUserData();
    if (data.user_stamina)
        user.QuestStaminaData().RefreshFromServer(*data.user_stamina, user.LocalNowTime());
    if (data.drop_game_money > 0)
        user.SetGameMoney(user.GameMoney() + data.drop_game_money);
    // The part over the limit is not credited: a drop of 10 with 3 over adds 7.
    for (const auto& drop : data.drop_item_list)
        user.AddNum_Item_ByMasterID(drop.item_master_id, drop.num - drop.over_num);
    ApplyMissionRewardItems(data);
}

bool IsLinkTutorialEnded()
{
    // With no hook set the tutorial counts as ended, so the friendly rate page is not held back.
    const auto& hook = LinkTutorialEndedHook();
    return !hook || hook();
}

// What the screen offers for its settings from the battle: a new player profile stands for no helper.
void SetHelper(BattleResultSetting& setting)
{
    setting.helperData = std::make_shared<UserProfileData>();
    setting.isFriend = setting.helperData->FriendStatus() != GameDefine::EFriendStatus::Invalid;
}

void SetRetry(BattleResultSetting& setting)
{
    BattleData& handOver = GameManager::GetBattleData();
    // The retry offer depends on the handover data alone. The costs are filled in when the quest
    // description and its detail data are both there.
    setting.isDispRetry = !handOver.IsWithoutRetry();
    const auto& quest = handOver.QuestDesc();
    if (!quest || !quest->questDetailData)
        return;
    setting.retryStamina = quest->questDetailData->ConsumptionStamina();
    setting.retryNeedItemMasterID = quest->questDetailData->QuestUseItemID();
    setting.retryNeedItemNum = quest->questDetailData->QuestUseItemNum();
}

void SetSuddenQuest(BattleResultSetting& setting, const QuestData& data)
{
    const auto& sudden = data.sudden_quest_detail_data;
    // An empty master ID means no sudden quest, just as a missing record does, and the setting's
    // fields stay untouched.
    if (!sudden || sudden->quest_detail_master_id.empty())
        return;
    // Type 1 selects `Sudden1`. Any other type, or missing detail data, falls back to `Sudden0`.
    const bool isSecondKind =
        sudden->quest_sudden_detail_data && sudden->quest_sudden_detail_data->quest_sudden_detail_type == 1;
    setting.suddinType = isSecondKind ? ResultEmergencyType::Sudden1 : ResultEmergencyType::Sudden0;
    setting.suddinQuestName = sudden->quest_detail_name;
}

// The boss's HP over the last wave's enemies: at the start, now and at most.
std::shared_ptr<RewardRaidBossDamageData> RaidBossPage(const ResponseMultiRaidBattleBossResultData& reply,
                                                       bool isBreaking)
{
    auto page = std::make_shared<RewardRaidBossDamageData>();
    BattleData& handOver = GameManager::GetBattleData();
    int received = 0;
    for (const auto& unit : handOver.ResultInfo().units) {
        // `WaveIndex` counts from zero and `WaveMax` is a count, so with three waves the units at
        // index 2 are summed. Units of the player's team are left out.
        if (unit->IsClientTeam() || int(unit->WaveIndex) + 1 != handOver.WaveMax())
            continue;
        // The page's fields are a start and a target: `bossHPNow` takes the HP at the start and
        // `bossHPTar` the HP left. A unit that began at 900 of 1000 and stands at 400 adds 900,
        // 400 and 1000 to now, target and maximum.
        page->bossHPTar += unit->NowHp;
        page->bossHPNow += unit->InitialHp;
        page->bossHPMax += unit->MaxHp;
        // Summed for the log line below; the page does not use it.
        received += unit->RecvDamage;
    }
    BtlLog::LogFormat(BtlLog::EType::CALC, "総ダメージ量:{}", received);
    const auto raid = GameManager::GetUserData().SelMultiRaidQuestData();
    if (raid) {
        page->bossHPColor = raid->RaidBossHpColor();
        page->nextReliefTime = raid->ReliefLimitTime().Ticks();
    }
    if (reply.new_user_raid_battle_score) {
        const int before =
            reply.old_user_raid_battle_score ? int(reply.old_user_raid_battle_score->total_battle_score) : 0;
        // The score gained is the difference of the totals: 1500 before and 1800 after give 300.
        // Without an old score the whole new total counts as gained.
        page->getScore = int(reply.new_user_raid_battle_score->total_battle_score) - before;
        page->highScore = int(reply.new_user_raid_battle_score->max_battle_score);
    }
    page->isBreak = isBreaking;
    // Looks at the first entry of the list alone, and an entry without a quest name does not count
    // as an emergency.
    const bool isEmergency =
        !reply.raid_emergency_list.empty() && !reply.raid_emergency_list.front().raid_quest_name.empty();
    page->isEmergency = isEmergency;
    if (isEmergency) {
        page->emergencyLv = reply.raid_emergency_list.front().raid_level;
        page->emergencyQuestName = reply.raid_emergency_list.front().raid_quest_name;
    }
    return page;
}

// A lost raid may ask for help while it runs, and be fought again.
void SetRaidLossOffers(BattleResultSetting& setting, const ResponseMultiRaidBattleBossResultData& reply)
{
    const bool isOver = reply.server_raid_status == RaidOver;
    const auto raid = GameManager::GetUserData().SelMultiRaidQuestData();
    // Help may be asked for when no relief exists yet, or when the existing one belongs to this
    // player. Without a selected raid this is false.
    const bool isOwnRelief =
        raid && (!raid->HasReliefData() || raid->RaidReliefData().user_id == GameManager::GetUserData().UserID());
    setting.isMultiHelp = !isOver && isOwnRelief;
    setting.isReliefFull = false;
    if (raid) {
        const auto& users = raid->RaidQuestUserData();
        // A maximum of 0 never counts as full, which keeps missing numbers from closing the
        // relief. Otherwise 4 of 4 is full and 3 of 4 is not.
        setting.isReliefFull = users.raidParticipantMax != 0 && users.raidParticipantNum >= users.raidParticipantMax;
        setting.retryStamina = raid->RaidQuestUseStamina();
    }
    setting.isDispRetry = !isOver;
}

} // namespace

BattleResultSetting BattleCtrlNx::NewResultSetting()
{
    BattleResultSetting setting;
    setting.Clear();
    // Both callbacks capture `this`, so the controller must outlive the screen that receives the
    // setting.
    setting.callbackUserLevelUp = [this] { UserLevelUpCallback(); };
    setting.callbackUserFriendlyRateUp = [this] { UserFriendlyRateUpCallback(); };
    return setting;
}

// The pages of a quest or tower floor won; the player's money and items are updated on the way.
BattleResultSetting BattleCtrlNx::QuestResultSetting(const QuestData& data)
{
    BattleResultSetting setting = NewResultSetting();
    SetHelper(setting);
    SetRetry(setting);
    SetSuddenQuest(setting, data);
    UserData& user = GameManager::GetUserData();
    // Must come before `ApplyQuestReward`: with 1000 held and 250 dropped, the balance read
    // afterwards would already be 1250, and the page would end at 1500.
    const auto rankPage = RankPointPage(data, user.GameMoney());
    ApplyQuestReward(data);
    RewardList& pages = setting.rewardList;
    pages.push_back(rankPage);
    if (data.old_user_formation && data.new_user_formation)
        Log::Info("Rormation old:{} new:{}", data.old_user_formation->level, data.new_user_formation->level);
    AddFormationPage(pages, data);
    pages.push_back(ClearPage(data));
    // A quest also waits for the link tutorial here, whereas the raid's setting tests just the
    // list.
    if (!data.quest_friendly_rate_result_list.empty() && IsLinkTutorialEnded())
        pages.push_back(FriendlyRatePage());
    pages.push_back(ItemPage(data));
    AddEventPointPages(pages, data);
    return setting;
}

BattleResultSetting BattleCtrlNx::RaidResultSetting(const ResponseMultiRaidBattleBossResultData& reply, bool isWin)
{
    BattleResultSetting setting = NewResultSetting();
    setting.titleType = isWin ? ResultTitleType::SubjugationComplete : ResultTitleType::Withdrawal;
    setting.isMulti = true;
    RewardList& pages = setting.rewardList;
    pages.push_back(RankPage(reply));
    AddFormationPage(pages, reply);
    if (!reply.quest_friendly_rate_result_list.empty())
        pages.push_back(FriendlyRatePage());
    AddEventPointPages(pages, reply);
    pages.push_back(RaidBossPage(reply, battleState->raidLocalData.breaking));
    // A raid won has nothing left to ask help for or to retry, so the offers are switched off
    // explicitly. The voice is played without a unit.
    if (isWin) {
        setting.isMultiHelp = false;
        setting.isReliefFull = false;
        setting.isDispRetry = false;
        Presenter().PlayVoice(BattleDefine::EVoiceType::Navi_Win, nullptr);
    } else {
        SetRaidLossOffers(setting, reply);
    }
    return setting;
}

std::shared_ptr<RewardFriendlyRateData> BattleCtrlNx::FriendlyRatePage() const
{
    auto page = std::make_shared<RewardFriendlyRateData>();
    // Without a client party the page is still returned, with its `party` left as constructed.
    if (const PartyPtr party = ClientParty())
        page->party = party->Desc;
    return page;
}

// Writes what happened into `end` and leaves `step` alone, so that each caller can choose its own
// exits. A contact error is found in `end->contact`; a scene or screen that is missing shows as
// `isLoaded` staying false.
Task BattleCtrlNx::LoadResultScreen(BattleResultSetting setting, std::shared_ptr<ResultScreenEnd> end)
{
    auto loaded = std::make_shared<Ref<SceneNode>>();
    SceneNode::LoadChildSceneRequest request;
    request.assetName = BattleDefine::SCENENAME_QUEST_RESULT_UI;
    request.addComponentObjectName = ResultRootName;
    request.loadedChildSceneCallback = [loaded](const std::string&, const std::string&, Ref<SceneNode> node) {
        *loaded = node;
    };
    const TaskHandle load = LoadChildScene(std::move(request), false,
                                           [end](const GameManager::ContactResult& reply) { end->contact = reply; });
    // The handle tests true while the load runs, so the node and the contact are read after it has
    // finished.
    co_await WaitWhile([&load] { return bool(load); });
    BattleResultScreen* resultUI = *loaded ? BattleResultScreen::Of(*(*loaded)->GetGameObject()) : nullptr;
    if (end->contact.IsError() || !resultUI)
        co_return;
    end->isLoaded = true;
    resultUI->SetData(std::move(setting));
    const Ref<SceneNode> node = *loaded;
    // `resultUI` is a plain pointer into the node's object, so the node is tested first: if the
    // scene goes away while the screen is open, the pointer is not touched.
    co_await WaitUntil([&node, resultUI] { return !node || resultUI->IsEnd(); });
    // The screen's flags can no longer be read, so they keep their initial values, while
    // `isLoaded` remains true.
    if (!node)
        co_return;
    end->isReturnTitle = resultUI->IsError_ReturnTitle();
    end->isReturnHome = resultUI->IsError_ReturnHome();
    end->isReturnRaidMenu = resultUI->IsError_ReturnRaidMenu();
    end->isRetryQuest = resultUI->IsRetryQuest();
}

// The exits after the screen, by the table of the mode's path.
Task BattleCtrlNx::RunResultScreen(BattleResultSetting setting, ResultScreenPath path)
{
    auto end = std::make_shared<ResultScreenEnd>();
    co_await LoadResultScreen(std::move(setting), end);
    const bool isRaid = path != ResultScreenPath::Quest;
    if (end->contact.IsError()) {
        const Action action = end->contact.errorAction;
        // A quest returns to the title on any contact error. A raid follows the error's action
        // instead.
        if (!isRaid || action == Action::ReturnTitle) {
            step = Step::StartReturnTitle;
            co_return;
        }
        if (action == Action::ReturnHome) {
            step = Step::StartReturnHome;
            co_return;
        }
        // This action is honoured after a loss. After a win it matches no exit here, so the flow
        // goes on and ends in `FinishResult`.
        if (action == Action::ReturnRaidMenu && path == ResultScreenPath::RaidLoss) {
            step = Step::StartReturnRaidMenu;
            co_return;
        }
    }
    // If several flags are set, the title comes before home, and home before the raid menu. A
    // quest ignores the raid menu flag.
    if (end->isReturnTitle || end->isReturnHome || (isRaid && end->isReturnRaidMenu)) {
        step = end->isReturnTitle  ? Step::StartReturnTitle
               : end->isReturnHome ? Step::StartReturnHome
                                   : Step::StartReturnRaidMenu;
        co_return;
    }
    // A raid win ends without a fade and without taking over the retry choice, as its setting
    // offers no retry.
    if (path == ResultScreenPath::RaidWin) {
        FinishResult();
        co_return;
    }
    // If the screen did not load, there was no choice to read, so the controller's `isRetryQuest`
    // keeps its value.
    if (end->isLoaded)
        isRetryQuest = end->isRetryQuest;
    co_await GameManager::FadeOut(ResultFadeSeconds);
    FinishResult();
}

} // namespace VQX::Battle
