#pragma once

#include "game/Prelude.h"
#include "game/data/wire/battle/BattleResultRecords.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace VQX::Battle {
class BtlPartyDesc;

namespace BattleDefine {
// The result screen's scene, which the battle loads as its child.
inline constexpr const char* SCENENAME_QUEST_RESULT_UI = "result";
} // namespace BattleDefine
} // namespace VQX::Battle

namespace VQX {
class UserPresentData;
class UserProfileData;
} // namespace VQX

// What the battle hands to its result screen: the banner, the pages in their order, and what the last page offers.
// The screen itself is a menu (game/menus/result); the battle reaches it through BattleResultScreen below.
namespace VQX::Menu {

class BattleResultQuest;

enum class ResultTitleType { Win, Lose, OperationFinish, Withdrawal, SubjugationComplete, Num };
enum class ResultEmergencyType { None, Sudden0, Sudden1 };

// The base of the page records; each kind names its title.
struct RewardBaseData {
    virtual ~RewardBaseData() = default;
    virtual std::string GetTitle(const BattleResultQuest& parent) const;
};

using RewardList = std::vector<std::shared_ptr<RewardBaseData>>;
using ResultFormationData = HttpDefine::ResponseQuestBattleResult::FormationData;
using ResultQuestStarData = HttpDefine::ResponseQuestBattleResult::QuestStarData;
using ResultEventPointData = HttpDefine::ResponseQuestBattleResult::EventPointResultData;

struct RewardRankPointData : RewardBaseData {
    int nowLv = 0;
    int newLv = 0;
    int nowExp = 0;
    int newExp = 0;
    std::vector<int> nextExp; // every rank's threshold; empty counts against [100]
    int nowCoin = 0;
    int newCoin = 0;
    int overCoin = 0;
    int boostExpPer = 0;
    int boostCoinPer = 0;
    // Nest invasions are not started, so no record of their boss ever replaces the fields above.

    std::string GetTitle(const BattleResultQuest& parent) const override;
};

struct RewardRankData : RewardBaseData {
    int nowLv = 0;
    int newLv = 0;
    int nowExp = 0;
    int newExp = 0;
    std::vector<int> nextExp;
    int boostExpPer = 0;

    std::string GetTitle(const BattleResultQuest& parent) const override;
};

struct RewardFormationData : RewardBaseData {
    ResultFormationData oldFormationData;
    ResultFormationData newFormationData;

    std::string GetTitle(const BattleResultQuest& parent) const override;
};

inline constexpr int PVP_LEAGUE_RELAGATION = -1;
inline constexpr int PVP_LEAGUE_STAY = 0;
inline constexpr int PVP_LEAGUE_PROMOTION = 1;

struct RewardPvpLagueData : RewardBaseData {
    bool isWon = false;
    bool isFinal = false;
    int beforePoint = 0;
    int afterPoint = 0;
    int leagueChange = PVP_LEAGUE_STAY;
    std::string beforeLeague;
    std::string afterLeague;
    int beforeRank = 0;
    int afterRank = 0;

    std::string GetTitle(const BattleResultQuest& parent) const override;
};

struct RewardBattleClearData : RewardBaseData {
    struct RewardQuestStar {
        ResultQuestStarData oldQuestStarData;
        ResultQuestStarData newQuestStarData;
    };

    std::vector<RewardQuestStar> questStarList;
    int clearFlg = 0;

    std::string GetTitle(const BattleResultQuest& parent) const override;
};

// One drop: the present, and how much of its count a boost added.
struct GetItemHead {
    GetItemHead(int presentType, std::string contentID, std::string option, int num, int overNum, int bonusNum);

    std::shared_ptr<UserPresentData> getItemData;
    int bonusNum = 0;
};

struct RewardGetItemData : RewardBaseData {
    std::vector<GetItemHead> itemList;
    bool isNest = false;

    std::string GetTitle(const BattleResultQuest& parent) const override;
};

struct RewardNestBossDamageData : RewardBaseData {
    int bossHPNow = 0;
    int bossHPTar = 0;
    int bossHPMax = 0;
    int bossRecvDamage = 0;
    int myTotalPoint = 0;

    std::string GetTitle(const BattleResultQuest& parent) const override;
};

struct RewardRaidBossDamageData : RewardBaseData {
    int bossHPNow = 0;
    int bossHPTar = 0;
    int bossHPMax = 0;
    int bossHPColor = 0; // the HP of one bar
    int getScore = 0;
    int highScore = 0;
    bool isBreak = false;
    bool isEmergency = false;
    int emergencyLv = -1;
    std::string emergencyQuestName;
    std::int64_t nextReliefTime = 0;

    std::string GetTitle(const BattleResultQuest& parent) const override;
};

struct RewardEventPointData : RewardBaseData {
    ResultEventPointData eventPointData;

    std::string GetTitle(const BattleResultQuest& parent) const override;
};

struct RewardFriendlyRateData : RewardBaseData {
    std::shared_ptr<Battle::BtlPartyDesc> party;

    std::string GetTitle(const BattleResultQuest& parent) const override;
};

// The screen's input. The battle builds a new one and clears it before filling it.
struct BattleResultSetting {
    ResultTitleType titleType = ResultTitleType::Win;
    bool isFriend = false;
    std::shared_ptr<UserProfileData> helperData;
    RewardList rewardList;
    bool isDispRetry = false;
    int retryStamina = -1; // negative: no retry
    std::string retryNeedItemMasterID;
    int retryNeedItemNum = 0;
    bool isMulti = false;
    bool isMultiHelp = false;
    bool isReliefFull = false;
    ResultEmergencyType suddinType = ResultEmergencyType::None;
    std::string suddinQuestName;
    bool isAutoRetry = true;
    std::function<void()> callbackUserLevelUp;
    std::function<void()> callbackUserFriendlyRateUp;

    // Leaves isReliefFull alone.
    void Clear();
};

// Whether the tutorial of the link between units has ended: the tutorial lives above the battle, which asks through
// this, set as the library loads. Unset, the tutorial counts as ended.
std::function<bool()>& LinkTutorialEndedHook();

// What the battle asks of the result screen once it has loaded the scene "result": the screen's root component
// implements this.
class BattleResultScreen {
public:
    virtual void SetData(BattleResultSetting setting) = 0;
    virtual bool IsEnd() const = 0;
    virtual bool IsRetryQuest() const = 0;
    virtual bool IsError_ReturnTitle() const = 0;
    virtual bool IsError_ReturnHome() const = 0;
    virtual bool IsError_ReturnRaidMenu() const = 0;

    // The screen on the scene's root object, or none.
    static BattleResultScreen* Of(const GameObject& root);

protected:
    ~BattleResultScreen() = default;
};

} // namespace VQX::Menu
