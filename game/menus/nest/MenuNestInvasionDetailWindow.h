#pragma once

#include "game/ui/menu/MenuScene.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace VQX {
class ButtonController;
class TextController;
class UIEmergeAttributeList;
class UISkillIconSet;
class UserNestInvasionData;
class UserRewardData;
} // namespace VQX

namespace VQX::Menu {

// One nest invasion in detail: its status page (mode, memo, the enemies' attributes and strength, their special
// attacks, the rewards) and, for a ranked run past its search, the ranking page with the player's place and the
// participants. It only shows; the list waits while it is open.
class MenuNestInvasionDetailWindow : public MenuScene {
public:
    enum class EViewMode { Status, Ranking };
    static constexpr int SpecialAttackNum = 6;

    struct Settings {
        std::shared_ptr<UserNestInvasionData> data;
    };

    void Open(Settings settings);
    void Close();
    bool IsOpen() const { return isOpen; }
    EViewMode NowMode() const { return nowMode; }

    // A reward's heading, by its kind and ranks.
    static std::string RewardTitle(const UserRewardData& reward);

protected:
    void OnCreate() override;

private:
    struct UIMenuNestInvasionDetailWindowDataItem {
        Ref<GameObject> topGO;
        Ref<TextController> textMode;
        Ref<GameObject> rankingGO;
        Ref<GameObject> memberGO;
        Ref<TextController> textMemo;
        Ref<UIEmergeAttributeList> attributes;
        Ref<TextController> textPower;
        std::array<Ref<UISkillIconSet>, SpecialAttackNum> skillIcons{};
        Ref<GameObject> rewardTemplate;
        Ref<TextController> textBlank;
        std::vector<Ref<GameObject>> rewardRows;

        void Bind(Ref<GameObject> page);
        void SetData(const UserNestInvasionData& record);
        void ShowRewards(const UserNestInvasionData& record);
    };

    struct UIMenuNestInvasionDetailWindowRankingItem {
        Ref<GameObject> topGO;
        Ref<GameObject> rowTemplate;
        Ref<TextController> textMyRank;
        Ref<TextController> textTime;
        std::vector<Ref<GameObject>> rows;

        void Bind(Ref<GameObject> page);
        void SetData(const UserNestInvasionData& record);
    };

    void OnTab(const std::string& label);
    void RefreshTabs();

    bool isOpen = false;
    Ref<ButtonController> close_Button;
    Ref<TextController> questTitle_Text;
    UIMenuNestInvasionDetailWindowDataItem ditailDataItem;
    UIMenuNestInvasionDetailWindowRankingItem ditailRankingItem;
    Ref<ButtonController> statusTab_Button;
    Ref<ButtonController> rankingTab_Button;
    EViewMode nowMode = EViewMode::Status;
    Settings settings;
};

} // namespace VQX::Menu
