#pragma once

#include "engine/base/DateTime.h"
#include "game/menus/quests/QuestListRow.h"
#include "game/ui/toolkit/fades/FadeSwitchCanvasGroupController.h"

#include <optional>

#include <array>
#include <memory>
#include <string>

namespace VQX {
class AdventureButtonReceiver;
class ButtonController;
class ImageAssetController;
class TextController;
class TextExGroup;
class UIIconLoader;
class UIRewardItem;
class UserQuestClassificationData;
class UserQuestDetailData;
class UserQuestGroupData;
} // namespace VQX

namespace VQX::Menu {

struct QuestStorySelectSettings;

// A quest in the quest selection's list: its cost, reward and marks, up to three rows of time (the quest's period and
// the running campaigns), its missions' marks, the key it takes, and a banner while it is only shown.
class MenuQuestStorySelectDetailItem : public QuestListRow {
public:
    static constexpr int TIME_INFO_MAX = 3;
    static constexpr int MISSION_ICON_MAX = QuestMissionMarks::Count;

    // One row of time; the rows take turns through the item's fade switcher.
    struct TimeInfomationUI {
        Ref<GameObject> top_GO;
        FadeSwitchCanvasGroupController::HandlerPtr fadeHandler;
        Ref<FadeSwitchCanvasGroupController> fadeCtrl;
        Ref<TextController> left_Text;
        Ref<TextController> right_Text;

        void SetInactive() const;
        void SetActive(std::string label, DateTime end) const;
        bool IsFree() const { return !top_GO->IsActiveSelf(); }
    };

    struct NotRelease {
        Ref<GameObject> topGO;
        Ref<TextController> text;
    };

    // The campaign's wording in a time row.
    static std::string mongon(const std::string& effectId, const std::string& content, int amount);

    void ClearData();
    void SetData(const std::shared_ptr<UserQuestDetailData>& quest,
                 const std::shared_ptr<UserQuestClassificationData>& chapter,
                 const std::shared_ptr<UserQuestGroupData>& group, const QuestStorySelectSettings& settings);
    void SetTopButtonLabel(std::string label);
    void SetDetailButtonLabel(std::string label);
    Ref<ButtonController> DetailButton();
    Ref<UIIconLoader> RewardIcon();

private:
    void FindParts() override;
    void SetNotRelease(const std::string& text) const;
    void ShowKey(const UserQuestDetailData& quest);
    void ShowPeriod(const UserQuestDetailData& quest, const UserQuestClassificationData* chapter,
                    const QuestStorySelectSettings& settings);
    void ShowCampaigns(const UserQuestGroupData& group);
    const TimeInfomationUI* FreeTimeRow() const;

    Ref<TextController> title_Text;
    Ref<TextController> stamina_Text;
    Ref<UIRewardItem> reward_Item;
    Ref<GameObject> nonBattleIcon_GO;
    Ref<GameObject> blackFilter_GO;
    Ref<GameObject> newIcon_GO;
    Ref<GameObject> clearIcon_GO;
    Ref<GameObject> completeIcon_GO;
    Ref<GameObject> lockIcon_GO;
    Ref<ButtonController> detail_Button;
    Ref<GameObject> timeInfoTopBase_GO;
    Ref<FadeSwitchCanvasGroupController> fadeSwitchCtrl;
    std::array<TimeInfomationUI, TIME_INFO_MAX> timeInfoUIList;
    QuestMissionMarks clearMission_IconList;
    Ref<AdventureButtonReceiver> advBtnReceiver;
    std::optional<NotRelease> notRelease;
    Ref<GameObject> useItem_GO;
    Ref<TextExGroup> useItem_TextGroup;
    Ref<ImageAssetController> useItemIcon_Image;
};

} // namespace VQX::Menu
