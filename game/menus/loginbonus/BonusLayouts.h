#pragma once

#include "engine/animation/Animator.h"
#include "engine/base/Math.h"
#include "engine/base/Outcome.h"
#include "game/menus/loginbonus/MenuBonusCtrl.h"

#include <vector>

namespace VQX {
class ButtonController;
class ImageAssetController;
class ImageController;
class ImageWidget;
class TextController;
class UIIconLoader;
} // namespace VQX

// The four layouts of the login-bonus screen, and the cells that show one day's reward. Each finds its parts below its
// root when it is built, and is filled anew for each campaign that it shows.
namespace VQX::Menu {

// What a layout shares: its root, the campaign and the screen.
class MenuBonusCtrl::BonusTypeBase {
public:
    explicit BonusTypeBase(Ref<GameObject> top) : topGO(std::move(top)) {}
    virtual ~BonusTypeBase() = default;

    virtual void SetData(const UserBonusData& bonus, MenuBonusCtrl& menu);
    // Once a frame while it is shown; true once it is done.
    virtual bool Update() { return true; }
    // Whether the campaign's days and rewards fit this layout.
    virtual bool Fits(const UserBonusData& bonus) const = 0;
    void SetActive(bool isActive) const;

protected:
    // The dialog of one day's reward, which sets `dialogClosed` once it has been tapped away.
    void OpenDialog(const std::string& title, const UserBonusDetail& detail, int voice);
    bool TakeDialogClosed();

    Ref<GameObject> topGO;
    UserBonusData bonusData;
    Ref<MenuBonusCtrl> menuCtrl;
    Outcome<bool> dialogClosed;
};

// The colour of a cell whose reward has been received, and of the others.
inline constexpr Color BonusGotTint = {0.5f, 0.5f, 0.5f, 1};
inline constexpr Color BonusOpenTint = {1, 1, 1, 1};

// The pictures of an icon, to tint them all.
std::vector<Ref<ImageWidget>> ImagesOf(const Ref<UIIconLoader>& icon);
void Tint(const std::vector<Ref<ImageWidget>>& images, Color color);

// Seven days, with today's reward and tomorrow's.
class MenuBonusCtrl::BonusList : public MenuBonusCtrl::BonusTypeBase {
public:
    static constexpr float InitWaitTime = 0.5f;
    static constexpr float NextDayDlgWaitTime = 0.1f;
    static constexpr int BonusDays = 7;

    enum class Step {
        None,
        Init_Ready,
        Init,
        ToDay_Ready,
        ToDay,
        ToDay_Dialog,
        Next_Ready,
        Next,
        Next_Dialog,
        End_Ready,
        End
    };

    // One day's cell.
    class BonusItem {
    public:
        enum class IconState { None, Get, NowGet, Next };

        explicit BonusItem(Ref<GameObject> top);
        void SetData(const UserBonusDetail& detail);
        void SetState(IconState newState);
        IconState State() const { return state; }

    private:
        Ref<GameObject> topGO;
        Ref<Animator> topAnimator;
        Ref<Animator> brinkAnimator;
        Ref<UIIconLoader> icon;
        Ref<TextController> textNum;
        Ref<TextController> textDay;
        Ref<GameObject> imgGet;
        std::vector<Ref<ImageWidget>> imgColorList;
        IconState state = IconState::None;
    };

    explicit BonusList(Ref<GameObject> top);

    void SetData(const UserBonusData& bonus, MenuBonusCtrl& menu) override;
    bool Update() override;
    bool Fits(const UserBonusData& bonus) const override;

    Step CurrentStep() const { return step; }
    const std::vector<BonusItem>& Items() const { return itemList; }

private:
    void OnTap();
    int NextIndex() const { return bonusData.days % BonusDays; }
    void WaitThen(float seconds, Step next);
    void AfterToday();

    Step step = Step::None;
    Ref<ButtonController> btnCtrl;
    Ref<GameObject> dialogGO;
    Ref<TextController> textTitle;
    Ref<TextController> textHead;
    std::vector<BonusItem> itemList;
    float time = 0;
    Ref<GameObject> tapInfoGO;
    bool isInput = false;
    bool isTap = false;
    Step oldStep = Step::None;
};

// One reward, shown for a moment.
class MenuBonusCtrl::BonusSingle : public MenuBonusCtrl::BonusTypeBase {
public:
    static constexpr float ShowTime = 1.0f;

    enum class Step { None, Init_Ready, Init, ToDay_Ready, ToDay, ToDay_Dialog, End_Ready, End };

    explicit BonusSingle(Ref<GameObject> top);

    void SetData(const UserBonusData& bonus, MenuBonusCtrl& menu) override;
    bool Update() override;
    bool Fits(const UserBonusData& bonus) const override;

    Step CurrentStep() const { return step; }

private:
    void OnTap();

    Step step = Step::None;
    Ref<ButtonController> btnCtrl;
    Ref<Animator> topAnimator;
    Ref<TextController> textTitle;
    Ref<TextController> textHead;
    Ref<UIIconLoader> icon;
    Ref<TextController> textValue;
    Ref<TextController> textName;
    float time = 0;
    bool isInput = false;
    bool isTap = false;
    Step oldStep = Step::None;
};

// A cell of the stamp cards.
class MenuBonusCtrl::BonusItem {
public:
    enum class IconState { None, Get, NowGet, Next };

    explicit BonusItem(Ref<GameObject> top);
    void SetData(const UserBonusDetail& detail);
    void SetFrame(int index) const;
    void SetState(IconState newState);
    void Dispose() const;

    IconState State() const { return state; }
    Ref<GameObject> Top() const { return topGO; }

private:
    void ShowMiniChara(const std::string& accessoryID) const;

    Ref<GameObject> topGO;
    Ref<UIIconLoader> icon;
    Ref<ImageAssetController> imgFrame;
    Ref<TextController> textNum;
    Ref<GameObject> imgGet;
    Ref<GameObject> imgNo;
    Ref<ImageAssetController> imgEquip;
    std::vector<Ref<ImageWidget>> imgColorList;
    IconState state = IconState::None;
};

// A card of stamps, one for each day, with a banner from the web.
class MenuBonusCtrl::BonusStampCard : public MenuBonusCtrl::BonusTypeBase {
public:
    enum class Step {
        None,
        InitLoad_Ready,
        InitLoad,
        OpenScene_Ready,
        OpenScene,
        Stamp_Ready,
        Stamp,
        ToDay,
        ToDay_Dialog,
        Next_Ready,
        Next,
        Next_Dialog,
        Wait,
        Close_Ready,
        Close,
        End,
    };

    explicit BonusStampCard(Ref<GameObject> top);

    void SetData(const UserBonusData& bonus, MenuBonusCtrl& menu) override;
    bool Update() override;

    Step CurrentStep() const { return step; }
    int CellCount() const { return static_cast<int>(bonusItemList.size()); }
    const std::vector<BonusItem>& Items() const { return bonusItemList; }
    const BonusItem* TodayItem() const { return toDayItem; }

protected:
    // Where the card goes once it has opened.
    virtual Step StepAfterOpening() const { return Step::Stamp_Ready; }
    virtual BonusItem* ChooseTodayItem();
    virtual void PlaceStamp(const BonusItem& today) const;
    virtual void DisposeCells();
    int Days() const { return bonusData.days; }
    int RewardCount() const { return static_cast<int>(bonusData.bonusDetailList.size()); }

    std::vector<BonusItem> bonusItemList;
    BonusItem* toDayItem = nullptr;
    Ref<Animator> stampAnim;

private:
    Task LoadBanner();
    Task PlayTops(AnimatorName trigger, Step next);
    void OnClose();
    void StepStamp();
    void StepWait();

    Step step = Step::None;
    std::vector<Ref<Animator>> topAnimList;
    Ref<ImageController> imgCtrl;
    float time = 0;
    Ref<ButtonController> btnClose;
    bool isTap = false;
};

// The month's card. From day 21 on, the last day's large cell stands for the rest, and has no stamp.
class MenuBonusCtrl::BonusMonthly : public MenuBonusCtrl::BonusStampCard {
public:
    static constexpr int StampDaysMax = 20;

    explicit BonusMonthly(Ref<GameObject> top);

    void SetData(const UserBonusData& bonus, MenuBonusCtrl& menu) override;
    bool Fits(const UserBonusData& bonus) const override;

protected:
    Step StepAfterOpening() const override;
    BonusItem* ChooseTodayItem() override;
    void DisposeCells() override;

private:
    void ShowNote() const;

    std::optional<BonusItem> lastItem;
    Ref<TextController> textInfo;
    Ref<GameObject> objInfo;
};

// The card of a player who has come back.
class MenuBonusCtrl::BonusComeback : public MenuBonusCtrl::BonusStampCard {
public:
    using BonusStampCard::BonusStampCard;

    bool Fits(const UserBonusData& bonus) const override;

protected:
    void PlaceStamp(const BonusItem& today) const override;
};

} // namespace VQX::Menu
