#pragma once

#include "engine/base/DateTime.h"
#include "game/core/define/Display.h"
#include "game/menus/pvp/LeagueDialog.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class ScrollRect;
}

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class UIScrollSet;
class UserNewPvEBattleResultLogData;
class UserNewPvEBattleResultLogSack;
class UserNewPvEBattleResultLogTeamData;
} // namespace VQX

namespace VQX::Menu {

class NewPvEMenuController;

// How long ago a battle was fought, in its largest whole unit: "2日", "3時間", "59分"; less than a minute, or a time
// after `now`, is "0分".
std::string BattleLogElapsedText(DateTime now, DateTime battleTime);

// One row of the battle log: the result, how long ago, and the opponent.
class NewPvEBattleLogScrollParts : public Component {
public:
    using PushCallback =
        std::function<void(const std::string&, const std::string&, std::shared_ptr<UserNewPvEBattleResultLogData>)>;

    void setPlayerData(std::shared_ptr<UserNewPvEBattleResultLogData> data, PushCallback push_event);
    void UpdateTimeText();

private:
    Ref<TextController> timeText;
    std::shared_ptr<UserNewPvEBattleResultLogData> logData;
    PushCallback pushEvent;
};

// The player's own league battles, newest first, fetched each time the log opens; a row's detail shows both teams.
// Only the attack log is shown: its tabs stay hidden.
class NewPvEBattleResultLog : public LeagueDialog {
public:
    enum class logTypeTab { attack = 0, defense = 1 };

    static constexpr const char* ScrollRectPath = "anchor_main/anim_Main/Asset_Ranking/Scroll View";
    static constexpr const char* BattleResultLogItemPath = "/Viewport/Content/Group_BattleResultLog";

    Task StartUp(SceneArgs arguments) override;

    void changeTab(logTypeTab nextTab);
    void setupLogItem(bool isAttack);
    void contactListClear() { partsList.clear(); }

    const std::vector<Ref<NewPvEBattleLogScrollParts>>& PartsList() const { return partsList; }

protected:
    void OnCreate() override;
    void Block(bool isBlocked) override;

private:
    Ref<NewPvEMenuController> Controller() const;
    bool IsHeld() const;
    void FillRow(int index, const Ref<GameObject>& item);
    void PushClose();
    void PushDetail(std::shared_ptr<UserNewPvEBattleResultLogData> data);

    Ref<ScrollRect> scrollRect;
    Ref<UIScrollSet> scrollSet;
    Ref<GameObject> LogItemBase;
    std::vector<Ref<NewPvEBattleLogScrollParts>> partsList;
    std::shared_ptr<UserNewPvEBattleResultLogSack> logSack;
    Ref<ButtonController> attackTab;
    Ref<ButtonController> defenseTab;
    logTypeTab tTab = logTypeTab::defense;
    Ref<TextController> noText;
    Ref<ImageAssetController> title;
};

// Both teams of one logged battle, over the log. It offers no replay.
class NewPvEBattleResultDetail : public LeagueDialog {
public:
    static constexpr int SortOrder = GameDefine::RENDER_SORT_ORDER_MENU_SUB_WINDOW_START + 1;

    Task StartUp(SceneArgs arguments) override;

protected:
    void Block(bool isBlocked) override;

private:
    Ref<NewPvEMenuController> Controller() const;
    void ShowSide(int side, const std::shared_ptr<UserNewPvEBattleResultLogTeamData>& team, bool isWinner);
    void HideReplay();
    void PushClose();

    std::shared_ptr<UserNewPvEBattleResultLogData> logData;
};

} // namespace VQX::Menu
