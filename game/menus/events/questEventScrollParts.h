#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/core/run/ContactResult.h"
#include "game/data/wire/quests/QuestRecords.h"

#include <array>
#include <memory>
#include <vector>

namespace Engine {
class Image;
} // namespace Engine

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class TextExGroup;
class UIIconLoader;
class UserQuestDetailData;
} // namespace VQX

namespace VQX::Menu {

class questEvent;
class questEventMenuController;

// One quest of an event's list: its name, stamina, first-clear reward, missions, marks, the item it takes and the
// time left of a sudden quest. A tap starts it, or offers to recover the stamina that it lacks.
class questEventScrollParts : public Component {
public:
    static constexpr Color THEME_COLOR_NORMAL{83.0f / 255, 82.0f / 255, 78.0f / 255, 1};
    // Far past white, as the theme has it: it shows as white.
    static constexpr Color THEME_COLOR_SUDDEN_SIMPLE{250, 250, 250, 1};
    static constexpr Color THEME_COLOR_SUDDEN_CONTINUOUS{30.0f / 255, 30.0f / 255, 30.0f / 255, 1};
    static constexpr int missionNum = 3;
    static constexpr float WithoutBattleFadeTime = 0.3f;

    // The time left of a sudden quest, as filled.
    class CLimitTimeUI {
    public:
        CLimitTimeUI() = default;
        explicit CLimitTimeUI(Ref<GameObject> top);
        void SetActive(bool isActive) const;
        void SetTime(DateTime end) const;

    private:
        Ref<GameObject> top_GO;
        Ref<TextController> msg_Text;
        Ref<TextController> time_Text;
    };

    void Init();
    void SetOwners(Ref<questEventMenuController> controller, Ref<questEvent> page);
    void setData(const ResponseQuestDetailData& quest, int rowIndex);

protected:
    void OnCreate() override;

private:
    void SetTheme() const;
    void ShowOnlyShow();
    void SetReward() const;
    void SetMissions() const;
    void SetStatusMarks() const;
    // Whether the quest is short of its item, which locks the row.
    bool SetUseItem() const;
    void _onDetailButton();
    void OnDetail();
    Task ShortageStamina();
    void StartQuest();
    Task _procRecvWithoutBattleQuest();
    void error(const ContactResult& result);
    void SetInput(bool isEnabled) const;

    Ref<questEventMenuController> qCon;
    std::shared_ptr<UserQuestDetailData> ud;
    Ref<questEvent> qEv;
    Ref<UIIconLoader> icon;
    Ref<ButtonController> btn;
    Ref<ButtonController> detailBtn;
    Ref<GameObject> notRelease;
    Ref<GameObject> nonBattle;
    Ref<GameObject> itemNumObj;
    Ref<GameObject> sumi;
    Ref<GameObject> clearObj;
    Ref<GameObject> compObj;
    Ref<GameObject> newObj;
    Ref<GameObject> lockObj;
    Ref<Image> rewardImage;
    std::array<Ref<GameObject>, missionNum> mission{};
    std::array<Ref<GameObject>, missionNum> hosi{};
    Ref<TextController> notReleaseText;
    Ref<TextController> titleText;
    Ref<TextController> nonBattleText;
    Ref<TextController> syouhiSutamina;
    Ref<TextController> housyuItemNumText;
    Ref<TextController> hosyuItemTen;
    ResponseQuestDetailData data;
    std::vector<Ref<GameObject>> hideObjList;
    std::vector<Ref<Image>> themeColorTargetImageList;
    std::vector<Ref<TextController>> themeColorTargetTextList;
    Ref<GameObject> useItem_GO;
    Ref<TextExGroup> useItem_TextGroup;
    Ref<ImageAssetController> useItemIcon_Image;
    Ref<ImageAssetController> bg_Image;
    CLimitTimeUI suddenLimitTime_UI;
    Ref<GameObject> suddenClearEndIcon_GO;
    Ref<Image> symbol_Image;
    bool isInit = false;
};

} // namespace VQX::Menu
