#pragma once

#include "game/core/define/UnitTypes.h"
#include "game/menus/quests/QuestDetailWindowBase.h"

#include <functional>
#include <memory>
#include <string>

namespace VQX {
class UserQuestGroupData;
class UserTowerFloorData;
} // namespace VQX

namespace VQX::Battle {
class UIBattleBossHPGauge;
} // namespace VQX::Battle

namespace VQX::Menu {

// A raid battle's boss in the quest detail's floating window: its level, name, break rate, attribute and HP in place
// of the rewards and missions. The battle loads it as the child scene "Battle_Win_RaidDetail", fills the settings
// from the running battle and opens it; the window keeps nothing of its own.
class MenuRaidDetailWindow : public QuestDetailWindowBase {
public:
    struct Settings {
        std::shared_ptr<UserQuestDetailData> detailData;
        std::shared_ptr<UserQuestGroupData> groupData;
        std::string directDiffcultText;
        std::shared_ptr<UserTowerFloorData> towerFloorData;
        std::function<void(const std::string&)> callBackQuestStart;
        int level = 0;
        std::string name;
        int hpnow = 0;
        int hpmax = 0;
        int breakPercent = 0;
        GameDefine::EAttributeType attributeType = GameDefine::EAttributeType::Invalid;

        // Keeps the attribute.
        void Clear();
    };

    void Open(Settings settings);

protected:
    void BindOwnChildren(const Ref<GameObject>& base, const Ref<GameObject>& quest) override;

private:
    void ShowDifficulty(const Settings& settings);
    void ShowAttribute(GameDefine::EAttributeType attribute);
    void ShowBoss(const Settings& settings);

    Ref<TextController> enemyLevel_Text;
    Ref<TextController> enemyName_Text;
    Ref<TextController> enemyBreak_Text;
    Ref<ImageAssetController> enemyAttr_Asset;
    Ref<Battle::UIBattleBossHPGauge> enemyHP;
};

} // namespace VQX::Menu
