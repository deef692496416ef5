#pragma once

#include "game/data/wire/menus/ExpeditionRecords.h"
#include "game/ui/menu/MenuScene.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Animator;
}

namespace VQX {
class ButtonController;
class ExpeditionPointData;
class ExpeditionTeam;
class GaugeController;
class RectTransformGroup;
class TextController;
class UIIconLoader;
class UISupIcon2;
class UserPresentData;
class UserSupportCardData;
} // namespace VQX

namespace VQX::Menu {

class MenuExpeditionCtrl;
class MenuExpeditionTop;

// What a team brought home: the banner of a success or a great one, the experience of each card with its gauge and
// level-ups, then the items, and those over the holding limit. Next closes it; the re-expedition sends the same team
// to the same area again.
class MenuExpeditionResultWindow : public MenuScene {
public:
    enum class Step {
        None,
        Result_Ready,
        Result_Main,
        Exp_Ready,
        Exp_Main,
        Exp_Wait,
        Item_Ready,
        Item_Main,
        Item_Wait,
        Item_Over_Ready,
        Item_Over_Main,
        rematch_Ready,
        rematch,
        End_Ready,
        End,
    };
    enum class SuccessType { Normal, Great };

    static constexpr int SupportNum = 4;
    static constexpr float GaugeSeconds = 2.0f;
    static constexpr float LevelUpPauseSeconds = 0.7f;
    static constexpr float LevelUpSEGuardSeconds = 0.1f;

    using SupportCards = std::array<std::shared_ptr<UserSupportCardData>, SupportNum>;

    struct Settings {
        std::string expeditionName;
        int getExp = 0;
        int success = 0;
        Ref<MenuExpeditionCtrl> expCtrl;
        Ref<MenuExpeditionTop> expTop;
        SupportCards oldSupDataList;
        SupportCards newSupDataList;
        std::vector<ResponseExpeditionReportData::ItemData> itemList;
        std::function<void()> endCallBack;
        std::function<void()> endRematchback;
        std::shared_ptr<ExpeditionTeam> team;
        std::shared_ptr<ExpeditionPointData> selectAreaInfo;
    };

    // The window's settings from a report's reply: each card in its team slot, before and after.
    static Settings FromReport(const ResponseExpeditionReportData& reply, const ExpeditionPointData& area,
                               std::shared_ptr<ExpeditionTeam> team, Ref<MenuExpeditionCtrl> expCtrl,
                               Ref<MenuExpeditionTop> expTop);
    // The player's cards and items as the report left them.
    static void ApplyReport(const ResponseExpeditionReportData& reply);

    void SetOpen(Settings settings);
    void _OnNext();
    void _OnRematch();

    Step NowStep() const { return step; }
    const std::vector<std::shared_ptr<UserPresentData>>& OverItems() const { return overItemList; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    // One card's row: its gauge runs from the old total to the new, pausing at each level gained.
    struct SupportItem {
        Ref<GameObject> topGO;
        Ref<UISupIcon2> icon;
        Ref<TextController> textName;
        Ref<TextController> textLv;
        Ref<TextController> textLvMax;
        std::vector<Ref<GameObject>> baseUpList;
        Ref<TextController> textLeftExp;
        Ref<GaugeController> gaugeExp;
        Ref<GameObject> lvUpGO;
        std::shared_ptr<UserSupportCardData> supDataOld;
        std::shared_ptr<UserSupportCardData> supDataNew;
        int getExp = 0;
        bool isAnim = false;
        bool isExpUp = false;
        float time = 0;
        float lvUpTime = -1;
        int lvUpAdd = 0;

        void SetData(std::shared_ptr<UserSupportCardData> oldCard, std::shared_ptr<UserSupportCardData> newCard);
        void AnimeStart();
        // One frame; true when a level was gained in it.
        bool Update(float deltaTime);
        void Skip();
        int ShownLevel() const;
    };

    Task CoroutineResult();
    Task CoroutineExp();
    Task CoroutineItem();
    Task OpenLimitOverItemDialog();
    Task CoroutineStart();
    void PlaySE_LevelUp();
    void StopLoopSound();
    void _close();

    Step step = Step::None;
    Settings settings;
    bool isSkip = false;
    bool isRematching = false;
    std::string voiceBankName;
    std::vector<std::shared_ptr<UserPresentData>> overItemList;
    float seTime = 0;
    int loopPlayback = -1;

    Ref<GameObject> effectGO;
    Ref<Animator> effectAnim;
    Ref<GameObject> dataExpGO;
    Ref<GameObject> dataItemGO;
    Ref<TextController> textTitle;
    Ref<TextController> textGetExp;
    Ref<GameObject> successNormalGO;
    Ref<GameObject> successGreatGO;
    Ref<Animator> dataAnim;
    Ref<Animator> resultAnim;
    std::array<SupportItem, SupportNum> supportItems;
    Ref<GameObject> itemTemplateGO;
    std::vector<Ref<GameObject>> itemRows;
    Ref<ButtonController> btnNext;
    Ref<ButtonController> btnRestart;
};

} // namespace VQX::Menu
