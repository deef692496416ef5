#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/menus/growth/SupportReinforcePlan.h"
#include "game/menus/lists/CardPages.h"
#include "game/menus/lists/MenuListAll2.h"

#include <vector>

namespace VQX {
class ButtonController;
class ImageAssetController;
class RectTransformGroup;
class TextController;
class UISupIcon2;
} // namespace VQX

namespace VQX::Menu {

class StrengtheningHost;

// The strengthening hub's list of materials: the player picks up to ten support cards to feed to the target, sees
// what they would make of it and what they cost, and hands the choice to the hub, which shows the reinforcement.
class MenuSupportMaterialList : public MenuListAll2 {
public:
    static constexpr const char* SE_BANK = "SE_SUP_REINFORCE";

    // The target as the choice would leave it.
    struct AfterSupportInfo {
        explicit AfterSupportInfo(std::shared_ptr<UserSupportCardData> target);
        void Take(const SupportReinforcePlan& plan);

        std::shared_ptr<UserSupportCardData> baseData;
        int afterLv = 0;
        bool isLvMax = false;
        int afterBaseUp = 0;
        bool isBaseUpMax = false;
        int afterExp = 0;
        int lvMax = 0;
    };

    // The target's panel: its icon, level and cap, base-up marks, and the experience to gain or lost beyond the cap.
    class SupInfoWindow {
    public:
        void Bind(Ref<GameObject> top);
        void SetBaseSupData(const std::shared_ptr<UserSupportCardData>& target, const RowHandlers& handlers);
        void SetData(const AfterSupportInfo& after);
        int ExpOver() const { return expOver; }
        bool IsExpOver() const { return expOver > 0; }

    private:
        void ShowBaseUps(int count) const;
        void ShowIndicator(bool baseUpRises, bool levelRises) const;

        Ref<GameObject> topGO;
        Ref<UISupIcon2> icon;
        Ref<RectTransformGroup> textLv;
        std::vector<Ref<GameObject>> baseUpGOList;
        Ref<ImageAssetController> imgInfo;
        Ref<GameObject> overflowGO;
        Ref<TextController> textGetExp;
        Ref<TextController> textNextExp;
        std::shared_ptr<UserSupportCardData> baseData;
        int expOver = 0;
    };

    // The price panel: how many normal and base-up materials, what each kind costs, and the total.
    class CostMoneyWindow {
    public:
        void Bind(Ref<GameObject> top);
        void SetData(const SupportReinforcePlan& plan);
        int TotalMoney() const { return totalMoney; }
        bool IsMoneyOver() const;

    private:
        Ref<TextController> textMaterialNum;
        Ref<TextController> textMaterialCost;
        Ref<TextController> textBaseUpNum;
        Ref<TextController> textBaseUpCost;
        Ref<TextController> textTotal;
        Color totalBaseColor = Color::White();
        int totalMoney = 0;
    };

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    const std::vector<int>& Choice() const { return selMaterialIdList; }

protected:
    void OnCreate() override;
    ListRules Rules() const override;
    void _UpdateSort() override;
    void OnLifting() override;

private:
    void TakeHubChoice();
    void FillIcon(UISupIcon2& icon, std::shared_ptr<UserSupportCardData> card);
    void RefreshIcon(UISupIcon2& icon) const;
    void _OnSelect(int userCardID);
    void _OnCancel();
    void _UpdateSelectIcon();
    void CalcInfomation();
    void _OnDecision();
    void OpenOverflowDialog();
    void HandChoiceToHub();
    void _OpenDetailesInfo(int userCardID);
    void OnDetailsClosed();
    void PlaySe(const char* cue) const;
    std::vector<std::shared_ptr<UserSupportCardData>> ChosenCards() const;

    Ref<StrengtheningHost> parentCtrl;
    std::shared_ptr<UserSupportCardData> baseCardData;
    std::vector<int> selMaterialIdList;
    std::unique_ptr<AfterSupportInfo> afterSupData;
    SupportReinforcePlan plan;
    int baseUpCnt = 0;
    SupportCardPage supportPage;
    KeptBundles bundleList;
    SupInfoWindow supInfoWind;
    CostMoneyWindow costMoneyWind;
    Ref<TextController> textTitle;
    Ref<TextController> textBlank;
    Ref<ButtonController> btnDecision;
    Ref<ButtonController> btnReset;
};

} // namespace VQX::Menu
