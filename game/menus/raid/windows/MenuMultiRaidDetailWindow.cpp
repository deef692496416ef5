/*
 * Shows one raid quest on three tabs: the contribution ranking, the boss with its count-downs, and
 * the rewards. OnCreate looks up the widgets once and builds a page object for each tab; Open
 * takes the quest's data, has the pages fill themselves and ends on the boss tab. Rows and icons
 * are cloned from hidden patterns and kept for the next Open, so their pools only grow. Presses
 * come back as labels, which choose a tab, carry the web address or name the player whose party is
 * fetched. OnUpdate runs the clocks only while the boss tab is showing.
 */
#include "game/menus/raid/windows/MenuMultiRaidDetailWindow.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/Time.h"
#include "game/core/define/EffectType.h"
#include "game/core/define/Limits.h"
#include "game/data/master/FormattedTexts.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/wire/player/ProfileRecords.h"
#include "game/menus/raid/MenuMultiRaidMain.h"
#include "game/ui/icons/skills/SkillIcons.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuStatusBar.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/gauges/MultiGaugeController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextEx.h"

#include <cmath>

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuMultiRaidDetailWindow, "VQX.Menu.MenuMultiRaidDetailWindow");

namespace {

using SoundDefine::ESECommonUI;
using Kind = EMultiRaidQuestKind;

constexpr std::string_view MainPath = "anchor_main/anim_main/Window";
// The position is the tab's number: OnCreate indexes buttons and pages by it, and Parse casts it
// to TabPage. The strings also serve as widget paths and button labels, so a change of order or
// spelling has to be matched in the enum and in the scene.
constexpr std::array<const char*, 3> TabNames = {"Ranking", "Quest", "Reward"};
// The order must match both the tabs and the pages arrays of RewardPage, which write out their
// paths themselves, as well as TabReward.
constexpr std::array<const char*, 2> RewardTabNames = {"Contribution", "Join"};
// The slots are numbered from 0, so the widget names run from Prefab_Icon_SkillSet00 to
// Prefab_Icon_SkillSet05.
constexpr int SpecialAttackSlots = 6;
constexpr int DangerPips = 5;
constexpr int DetailButtonRanks = 3;
constexpr const char* NoName = "No Name";
// The kind pictures, in the order of the kinds' numbers.
constexpr std::array<Kind, 23> KindOrder = {
    Kind::Story,        Kind::Quest,        Kind::AttrMu,        Kind::AttrZan,      Kind::AttrTotu,
    Kind::AttrKai,      Kind::AttrTen,      Kind::AttrJin,       Kind::AttrChi,      Kind::QuestZan,
    Kind::QuestTotu,    Kind::QuestKai,     Kind::QuestTen,      Kind::QuestJin,     Kind::QuestChi,
    Kind::Emergency,    Kind::EmergencyZan, Kind::EmergencyTotu, Kind::EmergencyKai, Kind::EmergencyTen,
    Kind::EmergencyJin, Kind::EmergencyChi, Kind::KindAll};

// Turns a button's label back into an enum value by its place in the list: "Reward" stands at
// index 2 of TabNames and gives the value 2. An unlisted label gives nullopt, on which the callers
// leave the tab as it is.
template <class Enum, std::size_t Count>
std::optional<Enum> Parse(const std::array<const char*, Count>& names, const std::string& label)
{
    for (std::size_t i = 0; i < Count; ++i)
        if (label == names[i])
            return static_cast<Enum>(i);
    return std::nullopt;
}

// Both the text of a count-down and the check for its end read this clock, so the two are measured
// on the same time.
DateTime Now()
{
    return GameManager::GetUserData().LocalNowTime();
}

std::string LeftText(DateTime end)
{
    return GameManager::GetRemainingTimeStrByTimeSpan(end - Now(), true);
}

// Icons in a row, from its first child, pooled.
class IconRow {
public:
    // Leaves the refs empty, so a row can be a struct field before its widgets are looked up.
    // SetData may be called only after a row built by the other constructor has been assigned.
    IconRow() = default;
    IconRow(Ref<GameObject> root, Ref<ScrollRect> view) : root(root), base(root->Child(0)), scroll(std::move(view))
    {
        // The first child serves only as the pattern to clone; it stays hidden and holds no reward
        // itself.
        base->SetActive(false);
    }

    // The pool grows to the longest list seen and is not cut back. After a list of five, a list of
    // two fills icons 0 and 1 and hands null to the other three.
    void SetData(const UserMultiRaidQuestData::RewardList& rewards)
    {
        while (icons.size() < rewards.size()) {
            const Ref<GameObject> icon = base->Clone(root);
            icon->SetActive(true);
            icons.emplace_back(icon, scroll);
        }
        for (std::size_t i = 0; i < icons.size(); ++i) {
            icons[i].SetData(i < rewards.size() ? &rewards[i] : nullptr);
            if (i < rewards.size())
                icons[i].TopGO()->SetAsLastSibling();
        }
    }

private:
    Ref<GameObject> root;
    Ref<GameObject> base;
    Ref<ScrollRect> scroll;
    std::vector<MultiRaidRewardItemIcon> icons;
};

} // namespace

// Null is allowed, so the ranking page can be filled without a quest; the event-wide limit is used
// then.
int MenuMultiRaidDetailWindow::RankingRowCapacity(const UserMultiRaidQuestData* quest)
{
    return quest ? quest->RaidQuestUserData().raidParticipantMax : UserMultiRaidEvent::RaidQuestEntryMax();
}

// How many rows the contribution rewards need: the deepest rank a reward reaches, but no more than
// can take part. Rewards down to rank 50 in a raid for 30 give 30; rewards down to rank 10 give
// 10. A participant limit of 0 counts as unset and the event-wide limit takes its place. Without
// rewards the result is 0.
int MenuMultiRaidDetailWindow::ContributionRankCount(const UserMultiRaidQuestData& quest)
{
    int deepest = 0;
    for (const auto& reward : quest.RankingRewardList())
        deepest = std::max(deepest, reward.endVal);
    const int limit = quest.RaidQuestUserData().raidParticipantMax;
    return std::min(deepest, limit > 0 ? limit : UserMultiRaidEvent::RaidQuestEntryMax());
}

// The contribution ranking.
struct MenuMultiRaidDetailWindow::RankingPage {
    // The widgets of one ranking line, looked up once by MakeRow so that Fill can rewrite them
    // without searching. The row owns its badge, so it can be moved but not copied.
    struct Row {
        Ref<GameObject> top;
        std::unique_ptr<MultiRaidRankingImage> badge;
        Ref<GameObject> you;
        Ref<UIUnitIcon2> icon;
        Ref<TextController> rank;
        Ref<TextController> name;
        Ref<GameObject> friendMark;
        Ref<TextController> score;
        Ref<TextController> power;
        Ref<ButtonController> detail;
    };

    explicit RankingPage(const Ref<GameObject>& page)
    {
        title = page->Find<TextController>("Title/Text");
        users = page->Find("Users");
        usersNow = users->Find<TextEx>("ValueObj/leftValue");
        usersMax = users->Find<TextEx>("ValueObj/rightValue");
        scroll = page->Find<ScrollRect>("Scroll View");
        base = scroll->GetGameObject()->Find("Viewport/Content")->Child(0);
        base->SetActive(false);
        blank = page->Find<TextController>("Text_Blank");
        blank->GetGameObject()->SetActive(false);
    }

    // Sets what stays the same whichever player the row shows: the captions and the press
    // callback. The button gets onDetail as it stands at this moment, so it must be assigned
    // before the first SetData; OnCreate does that right after building the page.
    Row MakeRow() const
    {
        Row row{.top = ExtScrollRect::VQX_AddCloneContent(scroll, base)};
        row.top->SetActive(true);
        row.badge = std::make_unique<MultiRaidRankingImage>(row.top->Find("Ranking"));
        row.you = row.top->Find("Img_You");
        row.icon = row.top->Find<UIUnitIcon2>("Icon");
        row.rank = row.top->Find<TextController>("Text_Rank");
        row.name = row.top->Find<TextController>("Text_Name");
        row.friendMark = row.top->Find("Img_Friend");
        row.score = row.top->Find<TextController>("Score/TextVal");
        row.power = row.top->Find<TextController>("Power/TextVal");
        row.detail = row.top->Find<ButtonController>("Btn_Detail");
        row.top->Find<TextController>("Score/TextScore")->SetText(MenuText("MULTIRAID_CONT_RANK_BATTLE_SCORE"));
        row.top->Find<TextController>("Power/TextScore")->SetText(MenuText("MULTIRAID_COMBAT_POWER"));
        row.detail->SetText(MenuText("MULTIRAID_RANKING_BTN_UNIT_INFO"));
        row.detail->SetPushCallback(onDetail);
        return row;
    }

    // Writes what differs between entries. The row may have shown another player before, so the
    // marks and the button are set both on and off, not merely switched on.
    static void Fill(Row& row, const UserMultiRaidRankingData& entry, bool isFriend)
    {
        // Padded to two digits: 7 reads "Rank 07", while 120 stays "Rank 120". This is user_rank;
        // the separate field ranking goes to the badge and decides on the detail button.
        row.rank->SetText(fmt::format("Rank {:02}", entry.user_rank));
        row.name->SetText(entry.user_name.empty() ? NoName : entry.user_name);
        row.power->SetText(std::to_string(entry.combat_power));
        // Capped at nine digits, so 1,200,000,000 is shown as 999999999.
        row.score->SetText(std::to_string(std::min<std::uint32_t>(entry.total_battle_score, 999'999'999)));
        row.badge->SetRank(entry.ranking);
        row.you->SetActive(entry.reliefed_user_id == GameManager::GetUserData().UserID());
        row.icon->SetMasterData(GameManager::GetMasterData_UnitCard(entry.card_master_id), true);
        row.friendMark->SetActive(isFriend);
        // Rankings 1 to 3 get the button; the lower bound keeps out an entry whose ranking is 0.
        row.detail->GetGameObject()->SetActive(entry.ranking > 0 && entry.ranking <= DetailButtonRanks);
        // The id travels as the button's label: OnUserDetail receives it as text and the coroutine
        // parses it back.
        row.detail->SetLabel(std::to_string(entry.reliefed_user_id));
    }

    void SetData(const UserMultiRaidQuestDetailData* detail, const UserMultiRaidEvent& raidEvent)
    {
        // A null detail counts as an empty ranking. The conditional yields a temporary vector,
        // which binding it to this reference keeps alive to the end of the function.
        const auto& entries = detail ? detail->RankingDataList() : std::vector<UserMultiRaidRankingData>{};
        const int capacity = RankingRowCapacity(detail ? detail->QuestData().get() : nullptr);
        users->SetActive(!entries.empty());
        usersNow->SetBodyText(std::to_string(entries.size()));
        usersMax->SetBodyText(std::to_string(capacity));
        while (rows.size() < entries.size())
            rows.push_back(MakeRow());
        // Rows left over from a longer ranking are hidden and skipped before entries is indexed:
        // with 30 rows and 12 entries, rows 12 to 29 go dark.
        for (std::size_t i = 0; i < rows.size(); ++i) {
            rows[i].top->SetActive(i < entries.size());
            if (i >= entries.size())
                continue;
            Fill(rows[i], entries[i], raidEvent.IsFriendId(entries[i].reliefed_user_id));
            // Sending each used row to the end in turn leaves them in the order of the entries,
            // behind the pattern and the spare rows.
            rows[i].top->SetAsLastSibling();
        }
        // The list is reused, so its position has to be reset or it would open where the last
        // raid's ranking was left.
        scroll->SetVerticalNormalizedPosition(1);
        blank->GetGameObject()->SetActive(entries.empty());
        blank->SetText(MenuText("MULTIRAID_NOT_CONTRIBUTION_RANKING"));
    }

    Ref<TextController> title;
    Ref<GameObject> users;
    Ref<TextEx> usersNow;
    Ref<TextEx> usersMax;
    Ref<ScrollRect> scroll;
    Ref<GameObject> base;
    Ref<TextController> blank;
    std::vector<Row> rows;
    ButtonController::PushCallback onDetail;
};

// The boss and its count-downs.
struct MenuMultiRaidDetailWindow::BossPage {
    // One clock: its box, its text widget and the text last written there. Code that writes to the
    // widget directly has to set last as well, as Update does, or the next Show may skip a write
    // that is needed.
    struct CountDown {
        Ref<GameObject> box;
        Ref<TextController> text;
        std::string last;

        // Writes on change; the time left, in seconds.
        double Show(DateTime end)
        {
            std::string shown = LeftText(end);
            if (shown != last) {
                last = shown;
                text->SetText(std::move(shown));
            }
            // Goes negative once the end has passed. The callers test for less than 0, so exactly
            // 0 still counts as running.
            return (end - Now()).TotalSeconds();
        }
    };

    explicit BossPage(const Ref<GameObject>& page)
    {
        title = page->Find<TextController>("Title/Text");
        newMark = page->Find("Anim_NEWIcon");
        newImage = newMark->Find<ImageAssetController>("Img_NEW");
        // Filled in field order: box, text, last. The empty last makes the first text that is not
        // empty get written.
        breakTime = {page->Find("BreakTime"), page->Find<TextController>("BreakTime/text01"), {}};
        questTime = {page->Find("LimitedTime"), page->Find<TextController>("LimitedTime/text01"), {}};
        periodTime = {page->Find("PeriodTime"), page->Find<TextController>("PeriodTime/text01"), {}};
        users = page->Find("User");
        usersNow = users->Find<TextEx>("ValueObj/leftValue");
        usersMax = users->Find<TextEx>("ValueObj/rightValue");
        powerLabel = page->Find<TextController>("Power/TextScore");
        power = page->Find<TextController>("Power/TextVal");
        name = page->Find<TextController>("Text_QuestName");
        kind = page->Find<ImageAssetController>("Img_Kind");
        attribute = page->Find<ImageAssetController>("Boss/Img_AttackType");
        level = page->Find<TextController>("Boss/Num_Lv");
        hp = page->Find<TextController>("Boss/Num_HP");
        gauge = page->Find<MultiGaugeController>("Boss/MultiGauge");
        stamina = page->Find<TextController>("Stamina/Num_RaidStamina");
        bonusBalloon = page->Find("Stamina/Bonus_Balloon");
        bonusBg = page->Find("Stamina/BG_Bonus");
        dangerLabel = page->Find<TextController>("Danger/Text");
        danger = std::make_unique<MultiRaidDengerRate>(page->Find("Danger/RiskGage"));
        for (int i = 0; i < SpecialAttackSlots; ++i) {
            const Ref<GameObject> slot = page->Find(fmt::format("SpecialAttack/Prefab_Icon_SkillSet{:02}", i));
            // A slot without the icon component gets one here. The slots start hidden, and SetData
            // shows those in use.
            specialAttacks[static_cast<std::size_t>(i)] = slot->GetOrAddComponent<UISkillIconSet>();
            slot->SetActive(false);
        }
        noSpecialAttack = page->Find("Text_NoSpecialAttack");
        memo = page->Find<TextController>("Memo/Text_Memo");
    }

    // Keeps the quest as well as showing it, because Update reads its end times every frame. The
    // pointer must not be null; Open checks that before it fills the pages.
    void SetData(const std::shared_ptr<UserMultiRaidQuestData>& shown, const UserMultiRaidEvent& raidEvent)
    {
        quest = shown;
        newMark->SetActive(quest->IsNewQuest());
        newImage->SetImage(quest->QuestCategoryType() == EMultiRaidCategory::Reliefed ? 1 : 0);
        // A count-down is written as soon as its box is shown, so the box does not appear with an
        // earlier quest's text while waiting for the first Update.
        breakTime.box->SetActive(quest->IsBreak());
        if (quest->IsBreak())
            breakTime.Show(quest->BreakEndTime());
        questTime.box->SetActive(quest->IsShowQuestLeftTime());
        if (quest->IsShowQuestLeftTime())
            questTime.Show(quest->SessionEndTime());
        periodTime.box->SetActive(quest->IsShowQuestPeriodTime());
        if (quest->IsShowQuestPeriodTime())
            periodTime.Show(quest->QuestPeriodTime());
        name->SetText(quest->QuestName());
        powerLabel->SetText(MenuText("MULTIRAID_COMBAT_POWER"));
        power->SetText(std::to_string(quest->RaidBossCombatPower()));
        // The picture's number is the kind's place in KindOrder: Story is 0 and AttrZan is 3. A
        // kind that is not in the table leaves the picture as it was.
        const auto found = std::ranges::find(KindOrder, quest->RaidQuestKindType());
        if (found != KindOrder.end())
            kind->SetImage(static_cast<int>(found - KindOrder.begin()));
        // A negative attribute is shown with picture 0, as an image index cannot go below that.
        attribute->SetImage(std::max(0, static_cast<int>(quest->QuestAttribute())));
        level->SetText(std::to_string(quest->RaidLevel()));
        hp->SetText(std::to_string(quest->RaidBossHpNow()));
        gauge->InitValue(quest->RaidBossHpMax(), quest->RaidBossHpColor());
        gauge->SetValue(quest->RaidBossHpNow());
        dangerLabel->SetText(MenuText("MULTIRAID_DANGER"));
        danger->SetData(quest->RaidQuestDangerRate(), DangerPips);
        // The bonus marks go by the figure that is displayed, so they appear exactly when the
        // player reads a cost of 0.
        const int shownStamina = ShownRaidStamina(*quest, raidEvent);
        stamina->SetText(std::to_string(shownStamina));
        bonusBalloon->SetActive(shownStamina == 0);
        bonusBg->SetActive(shownStamina == 0);
        ShowParticipants();
        bool isAnyAttack = false;
        for (int i = 0; i < SpecialAttackSlots; ++i) {
            // An effect of 0 means an empty slot. The loop does not stop there, so a used slot
            // after an empty one is still shown and still counts for the caption.
            const int effect = quest->GetSpecialAttackType(i);
            const auto& slot = specialAttacks[static_cast<std::size_t>(i)];
            slot->GetGameObject()->SetActive(effect != 0);
            if (effect != 0)
                slot->SetData(static_cast<Battle::EBtlEffectType>(effect), -1);
            isAnyAttack = isAnyAttack || effect != 0;
        }
        // The caption says there are none rather than standing over an empty space.
        noSpecialAttack->SetActive(!isAnyAttack);
        memo->SetText(quest->RaidQuestSpecialMention());
    }

    void ShowParticipants() const
    {
        const auto& raid = quest->RaidQuestUserData();
        // The counter is hidden both when the quest has no user data and when nobody has joined;
        // its texts are written either way.
        const bool isShown = quest->HasUserQuestData() && raid.raidParticipantNum != 0;
        users->SetActive(isShown);
        usersNow->SetBodyText(std::to_string(raid.raidParticipantNum));
        // 30 of 30 turns the number to the shortage colour, 29 of 30 keeps the default. A maximum
        // of 0 does not count as full, so 0 of 0 keeps the default too.
        const bool isFull = raid.raidParticipantMax > 0 && raid.raidParticipantMax == raid.raidParticipantNum;
        usersNow->SetBodyTextColor(isFull ? UIDefine::SHORTAGE_FONT_COLOR : UIDefine::DEFAULT_FONT_COLOR);
        usersMax->SetBodyText(std::to_string(raid.raidParticipantMax));
    }

    // Once a frame on the boss's tab. When the period is over, the session shows the period's last text.
    void Update()
    {
        // There is nothing to count before the first SetData.
        if (!quest)
            return;
        // The && skips a hidden box, so its clock costs nothing. Once the break is past, the box
        // stays hidden until the next SetData.
        if (breakTime.box->IsActiveSelf() && breakTime.Show(quest->BreakEndTime()) < 0)
            breakTime.box->SetActive(false);
        // Stays false while the period's box is hidden, and the session's clock then runs by its
        // own end time.
        bool isPeriodOver = false;
        if (periodTime.box->IsActiveSelf())
            isPeriodOver = periodTime.Show(quest->QuestPeriodTime()) < 0;
        if (!questTime.box->IsActiveSelf())
            return;
        // Say the period ended a second ago and the session has ten minutes left: the session's
        // box takes over the period's text instead of counting on. Setting last together with the
        // widget keeps later frames from writing the same text again.
        if (isPeriodOver && questTime.last != periodTime.last) {
            questTime.last = periodTime.last;
            questTime.text->SetText(questTime.last);
        } else if (!isPeriodOver) {
            questTime.Show(quest->SessionEndTime());
        }
    }

    std::shared_ptr<UserMultiRaidQuestData> quest;
    Ref<TextController> title;
    Ref<GameObject> newMark;
    Ref<ImageAssetController> newImage;
    CountDown breakTime;
    CountDown questTime;
    CountDown periodTime;
    Ref<GameObject> users;
    Ref<TextEx> usersNow;
    Ref<TextEx> usersMax;
    Ref<TextController> powerLabel;
    Ref<TextController> power;
    Ref<TextController> name;
    Ref<ImageAssetController> kind;
    Ref<ImageAssetController> attribute;
    Ref<TextController> level;
    Ref<TextController> hp;
    Ref<MultiGaugeController> gauge;
    Ref<TextController> stamina;
    Ref<GameObject> bonusBalloon;
    Ref<GameObject> bonusBg;
    Ref<TextController> dangerLabel;
    std::unique_ptr<MultiRaidDengerRate> danger;
    std::array<Ref<UISkillIconSet>, SpecialAttackSlots> specialAttacks;
    Ref<GameObject> noSpecialAttack;
    Ref<TextController> memo;
};

// The rewards: by contribution rank, for taking part, and for finding the boss.
struct MenuMultiRaidDetailWindow::RewardPage {
    struct ContributionRow {
        Ref<GameObject> top;
        std::unique_ptr<MultiRaidRankingImage> badge;
        IconRow icons;
    };

    explicit RewardPage(const Ref<GameObject>& page)
    {
        title = page->Find<TextController>("Title/Text");
        discoverer = page->Find<TextController>("Text_Discoverer");
        tabs = {page->Find<ButtonController>("Tabs/Contribution"), page->Find<ButtonController>("Tabs/Join")};
        pages = {page->Find("Contribution"), page->Find("Join")};
        scroll = pages[0]->Find<ScrollRect>("Scroll View");
        rowBase = scroll->GetGameObject()->Find("Viewport/Content")->Child(0);
        rowBase->SetActive(false);
        contributionBlank = pages[0]->Find<TextController>("Text_Blank");
        // Icons in the two rows of this page are given no scroll view, unlike those in the
        // contribution list.
        join = IconRow(pages[1]->Find("Participation/Icons"), nullptr);
        joinBlank = pages[1]->Find<TextController>("Participation/Text_Blank");
        discovery = IconRow(pages[1]->Find("Discovery/Icons"), nullptr);
        discoveryTitle = pages[1]->Find<TextController>("Discovery/Title/Text");
        discoveryBlank = pages[1]->Find<TextController>("Discovery/Text_Blank");
    }

    void SetData(const UserMultiRaidQuestData& quest)
    {
        title->SetText(MenuText("MULTIRAID_QUEST_DETA_DISCOVERER"));
        // Without user quest data there is no record to take a finder's name from, so the player's
        // own name stands there.
        discoverer->SetText(quest.HasUserQuestData() ? quest.RaidQuestUserData().userName : OwnName());
        tabs[0]->SetText(MenuText("MULTIRAID_REWARD_TAB_CONTRIBUTION_REWARD"));
        tabs[1]->SetText(MenuText("MULTIRAID_REWARD_TAB_PARTICIPATION_REWARD"));
        discoveryTitle->SetText(MenuText("MULTIRAID_SEARCHER_BONUS"));
        FillContribution(quest);
        join.SetData(quest.GuestRewardList());
        joinBlank->SetText(quest.GuestRewardList().empty() ? MenuText("MULTIRAID_NOT_CONTRIBUTION_REWARD") : "");
        discovery.SetData(quest.HostRewardList());
        discoveryBlank->SetText(quest.HostRewardList().empty() ? MenuText("MULTIRAID_NOT_SEARCHER_BONUS") : "");
    }

    // The player's name as the status bar shows it: the player data's own is set by the story's name input alone.
    static std::string OwnName()
    {
        // The status bar's copy may be absent; the name from the player data is the fallback.
        const std::optional<ResponseUserMixedData> player = MenuStatusBar::LoadUserDataTemp();
        return player ? player->user_name : GameManager::GetUserData().UserName();
    }

    // A row stands for one rank, not for one range of ranks: row 0 is rank 1. Ranks without
    // rewards have their row hidden, so a gap leaves no empty line and the badges after it keep
    // their numbers.
    void FillContribution(const UserMultiRaidQuestData& quest)
    {
        const int ranks = ContributionRankCount(quest);
        while (static_cast<int>(rows.size()) < ranks) {
            ContributionRow row{.top = ExtScrollRect::VQX_AddCloneContent(scroll, rowBase)};
            row.top->SetActive(true);
            row.badge = std::make_unique<MultiRaidRankingImage>(row.top->Find("Ranking"));
            row.icons = IconRow(row.top->Find("Icons"), scroll);
            rows.push_back(std::move(row));
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int rank = static_cast<int>(i) + 1;
            // Rows past the count get an empty list and are hidden by it: with 30 rows from an
            // earlier raid and 10 ranks now, ranks 11 to 30 disappear.
            const auto rewards = rank <= ranks
                                     ? UserMultiRaidQuestData::GetRewardForRank(quest.RankingRewardList(), rank)
                                     : UserMultiRaidQuestData::RewardList{};
            rows[i].top->SetActive(!rewards.empty());
            rows[i].badge->SetRank(rank);
            if (rewards.empty())
                continue;
            rows[i].icons.SetData(rewards);
            rows[i].top->SetAsLastSibling();
        }
        scroll->SetVerticalNormalizedPosition(1);
        contributionBlank->SetText({});
    }

    Ref<TextController> title;
    Ref<TextController> discoverer;
    std::array<Ref<ButtonController>, 2> tabs;
    std::array<Ref<GameObject>, 2> pages;
    Ref<ScrollRect> scroll;
    Ref<GameObject> rowBase;
    Ref<TextController> contributionBlank;
    std::vector<ContributionRow> rows;
    IconRow join;
    Ref<TextController> joinBlank;
    IconRow discovery;
    Ref<TextController> discoveryTitle;
    Ref<TextController> discoveryBlank;
};

// Constructor and destructor are defined here because the page structs are complete only in this
// file, and destroying a unique_ptr needs the full type.
MenuMultiRaidDetailWindow::MenuMultiRaidDetailWindow() = default;
MenuMultiRaidDetailWindow::~MenuMultiRaidDetailWindow() = default;

void MenuMultiRaidDetailWindow::OnCreate()
{
    MenuScene::OnCreate();
    // A second pass would replace the page objects and lose their row pools, while the cloned rows
    // stayed in the scene.
    if (std::exchange(isAwake, true))
        return;
    const Ref<GameObject> main = Find(MainPath);
    BindFadeGroups();
    btnClose = BindCloseButton(main);
    btnWeb = main->Find<ButtonController>("Btn_Web");
    btnWeb->SetPushCallback(Bind(this, [](MenuMultiRaidDetailWindow& window, const std::string&,
                                          const std::string& label) { window.OnWeb(label); }));
    for (std::size_t i = 0; i < TabNames.size(); ++i) {
        btnTabPage[i] = main->Find<ButtonController>(fmt::format("Tabs/{}", TabNames[i]));
        btnTabPage[i]->SetLabel(TabNames[i]);
        // The callback's first string is ignored; the label alone tells which tab was pressed.
        btnTabPage[i]->SetPushCallback(Bind(this, [](MenuMultiRaidDetailWindow& window, const std::string&,
                                                     const std::string& label) { window.OnTabPage(label); }));
        objTabPage[i] = main->Find(fmt::format("Pages/{}", TabNames[i]));
    }
    // The pages search inside objTabPage, so they are built after the loop that fills it, in the
    // order of TabNames.
    rankingInfo = std::make_unique<RankingPage>(objTabPage[0]);
    rankingInfo->onDetail = Bind(this, [](MenuMultiRaidDetailWindow& window, const std::string&,
                                          const std::string& label) { window.OnUserDetail(label); });
    detailInfo = std::make_unique<BossPage>(objTabPage[1]);
    rewardInfo = std::make_unique<RewardPage>(objTabPage[2]);
    for (std::size_t i = 0; i < RewardTabNames.size(); ++i) {
        rewardInfo->tabs[i]->SetLabel(RewardTabNames[i]);
        rewardInfo->tabs[i]->SetPushCallback(Bind(this, [](MenuMultiRaidDetailWindow& window, const std::string&,
                                                           const std::string& label) { window.OnTabReward(label); }));
    }
}

void MenuMultiRaidDetailWindow::Open(Settings settings)
{
    GetGameObject()->SetActive(true);
    // Has to be set before the fills: FillRanking and FillBoss dereference it to reach the event's
    // data.
    raidMenu = settings.parentMenu;
    questDetailData = std::move(settings.questDetailData);
    btnTabPage[0]->SetText(MenuText("MULTIRAID_BTN_RANKING"));
    btnTabPage[1]->SetText(MenuText("MULTIRAID_QUEST_DETA_TAB_QUEST"));
    btnTabPage[2]->SetText(MenuText("MULTIRAID_QUEST_DETA_TAB_REWARD"));
    rankingInfo->title->SetText(MenuText("MULTIRAID_QUEST_DETA_SUB_TITLE_CONT_RANK"));
    detailInfo->title->SetText(MenuText("MULTIRAID_QUEST_DETA_SUB_TITLE_BOSS_INFO"));
    btnWeb->SetText(MenuText("MULTIRAID_BTN_RANKING_REWARD"));
    btnClose->SetText(MenuText("MULTIRAID_BTN_CLOSE"));
    // Without quest data only the captions above are set. FillBoss and FillRewards dereference the
    // data, so nothing below may run.
    if (!questDetailData || !questDetailData->QuestData())
        return;
    callBackWeb = std::move(settings.callBackWeb);
    btnWeb->SetLabel(settings.rewardUrl);
    // Asks the member, not the settings, whose callback has just been moved from. Without a
    // callback the button is hidden.
    btnWeb->GetGameObject()->SetActive(static_cast<bool>(callBackWeb));
    isOpen = true;
    SetInputEnable(true);
    FillRanking();
    FillBoss();
    FillRewards();
    // SetTabPage returns early for the tab already chosen. Forgetting the old tab makes it set all
    // buttons and pages, even when the window was last left on the boss tab.
    nowTabPage = TabPage::None;
    SetTabPage(TabPage::Quest);
}

void MenuMultiRaidDetailWindow::FillRanking()
{
    rankingInfo->SetData(questDetailData.get(), *raidMenu->RaidData());
}

void MenuMultiRaidDetailWindow::FillBoss()
{
    detailInfo->SetData(questDetailData->QuestData(), *raidMenu->RaidData());
}

void MenuMultiRaidDetailWindow::FillRewards()
{
    rewardInfo->SetData(*questDetailData->QuestData());
    // The same reset as for the main tabs, so each fill starts on the contribution rewards
    // whatever was chosen before.
    nowTabReward = TabReward::None;
    SetTabReward(TabReward::Contribution);
}

// Hides the window and, through isOpen, stops its clocks. The quest data and the web callback are
// kept, and OnWeb relies on the latter.
void MenuMultiRaidDetailWindow::Close()
{
    GetGameObject()->SetActive(false);
    isOpen = false;
}

void MenuMultiRaidDetailWindow::OnTabPage(const std::string& label)
{
    if (const auto tab = Parse<TabPage>(TabNames, label))
        SetTabPage(*tab);
}

void MenuMultiRaidDetailWindow::SetTabPage(TabPage tab)
{
    if (tab == nowTabPage)
        return;
    nowTabPage = tab;
    for (std::size_t i = 0; i < btnTabPage.size(); ++i) {
        btnTabPage[i]->SetSelect(static_cast<int>(i) == static_cast<int>(tab));
        objTabPage[i]->SetActive(static_cast<int>(i) == static_cast<int>(tab));
    }
}

void MenuMultiRaidDetailWindow::OnTabReward(const std::string& label)
{
    if (const auto tab = Parse<TabReward>(RewardTabNames, label))
        SetTabReward(*tab);
}

void MenuMultiRaidDetailWindow::SetTabReward(TabReward tab)
{
    if (tab == nowTabReward)
        return;
    nowTabReward = tab;
    for (std::size_t i = 0; i < rewardInfo->tabs.size(); ++i) {
        const bool isChosen = static_cast<int>(i) == static_cast<int>(tab);
        // The tab that is not chosen is made to look disabled here, where the main tabs mark the
        // chosen one with SetSelect.
        rewardInfo->tabs[i]->SetSurfaceDisable(!isChosen);
        rewardInfo->pages[i]->SetActive(isChosen);
    }
}

// Closes first, so the window is already hidden while the callback runs. The label is the reward
// address that Open put on the button.
void MenuMultiRaidDetailWindow::OnWeb(const std::string& label)
{
    Close();
    if (callBackWeb)
        callBackWeb(label);
}

// The clocks stand still on the other tabs without falling behind: each figure is worked out from
// its end time and the current time, so the first frame back on the boss tab is right again.
void MenuMultiRaidDetailWindow::OnUpdate()
{
    MenuScene::OnUpdate();
    if (isOpen && nowTabPage == TabPage::Quest)
        detailInfo->Update();
}

// The coroutine takes the label by value, because it goes on after this call has returned and must
// not depend on the caller's string.
void MenuMultiRaidDetailWindow::OnUserDetail(const std::string& label)
{
    Start(CoroutineOpenParty(label));
}

// The party of a player of the ranking, in the lobby's viewer, with this window faded out behind it.
Task MenuMultiRaidDetailWindow::CoroutineOpenParty(std::string label)
{
    // A label that is not a number, or a window without its parent menu, ends the coroutine here,
    // before input is switched off.
    const std::optional<int> userId = Strings::ParseInt(label);
    if (!userId || !raidMenu)
        co_return;
    SetInputEnable(false);
    // This reference is read into the request before the first co_await and not used afterwards,
    // so an Open during the wait, which replaces questDetailData, cannot leave it dangling in use.
    const auto& fight = questDetailData->QuestData()->RaidQuestUserData();
    RequestMultiRaidQuestPartyData request;
    request.raid_event_master_id = raidMenu->RaidData()->CurrentEventData()->RaidEventMasterId();
    request.relief_user_id = fight.userId;
    request.relief_user_raid_quest_id = fight.userRaidQuestId;
    // Two players are named: the relief fields come from the raid quest's own user data and say
    // which fight is meant, while this is the player whose row was pressed.
    request.target_user_id = *userId;
    // Held by shared_ptr, as the contact receives it to work on and the viewer step needs the same
    // object afterwards.
    const auto party = std::make_shared<UserPartyData>();
    const Outcome<ContactResult> fetched;
    co_await MenuMultiRaidMain::ContactGetQuestUserPartyInfo(request, party, fetched.Setter());
    co_await NextFrame();
    // The result is passed on whatever it is; if none was set, a default ContactResult goes in its
    // place.
    ShowFetchedParty(*raidMenu, fetched.ValueOr({}), party);
}

} // namespace VQX::Menu
