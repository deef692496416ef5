#pragma once

#include "engine/base/Outcome.h"
#include "game/data/records/raid/UserMultiRaidQuestData.h"
#include "game/menus/raid/MultiRaidTabs.h"
#include "game/menus/raid/windows/MultiRaidLobbyWindow.h"

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace VQX {
class ImageAssetController;
class MultiGaugeController;
class TextController;
class TextEx;
class UISkillIconSet;
class UIUnitIcon2;
class UserMultiRaidEvent;
} // namespace VQX

namespace VQX::Menu {

class MenuMultiRaidMain;

// One raid quest on three tabs: who has fought it and how well, the boss, and what it gives. A ranking row opens
// the party of that player.
class MenuMultiRaidDetailWindow : public MultiRaidLobbyWindow {
public:
    enum class TabPage { None = -1, Ranking, Quest, Reward, Num };
    enum class TabReward { None = -1, Contribution, Join, Num };

    struct Settings {
        std::string rewardUrl;
        std::function<void(const std::string&)> callBackWeb;
        MenuMultiRaidMain* parentMenu = nullptr;
        std::shared_ptr<UserMultiRaidQuestDetailData> questDetailData;

        void Clear() { *this = {}; }
    };

    // The contribution ranking's rows are at most the fight's participants.
    static int RankingRowCapacity(const UserMultiRaidQuestData* quest);
    // Contribution ranks with rewards: up to the deepest rank of the list, and never past the participants.
    static int ContributionRankCount(const UserMultiRaidQuestData& quest);

    MenuMultiRaidDetailWindow();
    ~MenuMultiRaidDetailWindow() override;

    void Open(Settings settings);
    void Close() override;
    void SetTabPage(TabPage tab);
    TabPage NowTabPage() const { return nowTabPage; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    struct RankingPage;
    struct BossPage;
    struct RewardPage;

    void OnTabPage(const std::string& label);
    void OnTabReward(const std::string& label);
    void SetTabReward(TabReward tab);
    void OnWeb(const std::string& label);
    void OnUserDetail(const std::string& label);
    Task CoroutineOpenParty(std::string label);
    void FillRanking();
    void FillBoss();
    void FillRewards();
    void UpdateCountDowns();

    Ref<ButtonController> btnClose;
    Ref<ButtonController> btnWeb;
    std::function<void(const std::string&)> callBackWeb;
    std::array<Ref<ButtonController>, 3> btnTabPage;
    std::array<Ref<GameObject>, 3> objTabPage;
    TabPage nowTabPage = TabPage::None;
    TabReward nowTabReward = TabReward::None;
    std::unique_ptr<RankingPage> rankingInfo;
    std::unique_ptr<BossPage> detailInfo;
    std::unique_ptr<RewardPage> rewardInfo;
    MenuMultiRaidMain* raidMenu = nullptr; // the lobby, which owns this window
    std::shared_ptr<UserMultiRaidQuestDetailData> questDetailData;
    bool isAwake = false;
};

} // namespace VQX::Menu
