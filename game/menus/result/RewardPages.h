#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Task.h"
#include "game/Prelude.h"
#include "game/battle/flow/end/BattleResultSetting.h"
#include "game/core/run/ContactResult.h"

#include <memory>
#include <vector>

namespace Engine {
class Animator;
class CanvasGroup;
} // namespace Engine

namespace VQX {
class ButtonController;
class GaugeController;
class ImageAssetController;
class ImageController;
class MultiGaugeController;
class TextController;
class UIIconLoader;
} // namespace VQX

namespace VQX::ResourceUtil {
class ResourceLoader;
} // namespace VQX::ResourceUtil

// The result screen's pages. Each view is made once on its page's root and shows every page of its kind; its
// per-frame step runs from the screen's step machine, and returns true when the page needs no more frames.
namespace VQX::Menu {

class RewardBaseUI : public std::enable_shared_from_this<RewardBaseUI> {
public:
    RewardBaseUI(Ref<GameObject> top, Ref<BattleResultQuest> parent);
    virtual ~RewardBaseUI() = default;

    virtual bool UpdateStep() { return true; }
    virtual void Skip();
    virtual void Comp() { isComp = true; }
    virtual bool IsEnd() const { return false; }
    virtual void SetData(const RewardBaseData& /*data*/) {}

    void SetActive(bool isActive);
    bool IsSkip() const { return isSkip; }
    bool IsComp() const { return isComp; }

protected:
    // A callback for a dialog that does nothing once the page is gone.
    template <class View>
    std::function<void()> Later(void (View::*step)())
    {
        return [self = std::weak_ptr<RewardBaseUI>(shared_from_this()), step] {
            if (const auto view = std::static_pointer_cast<View>(self.lock()))
                (view.get()->*step)();
        };
    }

    Ref<GameObject> topGO;
    Ref<BattleResultQuest> parentMenu;
    bool isSkip = false;
    bool isComp = false;
    float time = 0;
};

// A boost plate: "(+20％)", hidden without a boost.
class BonusInfo {
public:
    BonusInfo() = default;
    explicit BonusInfo(Ref<GameObject> top);
    void SetData(int value);

private:
    Ref<GameObject> topGO;
    Ref<TextController> textNum;
};

// The looping sound of a page's count: started once while the count runs, stopped at its end.
class CountLoopSound {
public:
    void Start();
    void Stop();
    // A new count starts with no loop of its own.
    void Forget() { loopSeId = -1; }

private:
    int loopSeId = -1;
};

// What the three experience pages share: a gauge over level thresholds counted up in one second, with a flash at
// each level crossed.
class ExpCounter {
public:
    void Bind(Ref<GameObject> top, std::string_view lvUpPath);
    bool IsLvUpShown() const;
    void HideLvUpWhenPlayed();
    void PlayLvUp();
    void StartLoop();
    void StopLoop();

    Ref<GaugeController> gaugeExp;
    Ref<GameObject> lvUpGO;
    Ref<Animator> lvUpAnimator;
    CountLoopSound loopSe;
    float gaugeRange = 0;
};

// What the three experience pages share: after a short wait the experience counts up in one second over the gauge's
// level thresholds, with a flash at each level crossed; then the page shows its final values and may open a dialog.
class RewardExpCountUI : public RewardBaseUI {
public:
    enum class Step { None, Wait, Count, Comp, Dialog, OverCheck_Main, End };

    bool UpdateStep() override;
    bool IsEnd() const override { return step == Step::End; }
    Step CurrentStep() const { return step; }

protected:
    using RewardBaseUI::RewardBaseUI;

    // Starts the wait before the count from `exp`, for `gained` more, with the gauge over `levels`.
    void StartCount(int exp, int gained, const std::vector<int>& levels);
    void SetEnd() { step = Step::End; }

    // Whether there is anything to count, and whether it grows (the count's sound loops while it does).
    virtual bool HasCount() const { return getExp != 0; }
    virtual bool IsGaining() const { return getExp > 0; }
    virtual void ShowLeft(float exp) = 0;
    // The values shown at this point of the count.
    virtual void ShowCounted() = 0;
    virtual void OnLevelUp() = 0;
    virtual void OnLevelMax();
    // On the rank's pages a gauge that reaches its end has crossed the level too.
    virtual bool IsFullGaugeLevelUp() const { return true; }

    ExpCounter counter;
    Ref<TextController> textLastExp;
    int fromExp = 0;
    float getExp = 0;
    int lvUp = 0;
    bool isLvMax = false;
    Step step = Step::None;

private:
    void Count();
};

// What the two pages of the player's rank share: the experience counted over the rank thresholds, the rank shown as
// it rises, the rank-up dialog when it has, and then the page's own last step.
class RewardUserRankUI : public RewardExpCountUI {
protected:
    // The rank and experience before and after the battle; `nextExp` holds every rank's threshold.
    struct Gain {
        int nowLv = 0, newLv = 0, nowExp = 0, newExp = 0;
        std::vector<int> nextExp;
        int boostExpPer = 0;
    };

    using RewardExpCountUI::RewardExpCountUI;
    // Shows the gain and starts its count; the page binds its texts and bonus plate first.
    void StartRankCount(Gain gain);
    void Comp() override;
    void ShowLeft(float exp) override;
    void ShowCounted() override;
    void OnLevelUp() override;
    // What the page shows at its end beside the rank, and what it does once the rank is shown.
    virtual void ShowFinal() {}
    virtual void AfterRank() { SetEnd(); }

    Ref<TextController> textGetExp, textRank;
    BonusInfo expBonus;
    Gain rank;
};

class RewardRankPointUI : public RewardUserRankUI {
public:
    RewardRankPointUI(Ref<GameObject> top, Ref<BattleResultQuest> parent);
    void SetData(const RewardBaseData& data) override;

private:
    bool HasCount() const override { return getExp != 0 || getCoin != 0; }
    bool IsGaining() const override { return getExp > 0 || getCoin > 0; }
    void ShowCounted() override;
    void ShowFinal() override;
    void AfterRank() override { OverCheck(); }
    // The coin-overflow dialog, when the money went over the limit.
    void OverCheck();

    Ref<TextController> textGetCoin, textHasCoin;
    BonusInfo coinBonus;
    float getCoin = 0;
    int nowCoin = 0, newCoin = 0, overCoin = 0;
};

class RewardRankUI : public RewardUserRankUI {
public:
    RewardRankUI(Ref<GameObject> top, Ref<BattleResultQuest> parent);
    void SetData(const RewardBaseData& data) override;
};

class RewardFormationUI : public RewardExpCountUI {
public:
    RewardFormationUI(Ref<GameObject> top, Ref<BattleResultQuest> parent);
    void SetData(const RewardBaseData& data) override;
    void Comp() override;

private:
    void ShowFormation(const ResultFormationData& formation, int levelUp) const;
    void ShowLeft(float exp) override;
    void ShowCounted() override;
    void OnLevelUp() override;
    void OnLevelMax() override;
    bool IsFullGaugeLevelUp() const override { return false; }

    Ref<TextController> textGetExp, textLv, textEXPTxt;
    Ref<GameObject> formationItem;
    ResultFormationData oldData, newData;
};

class RewardRankUpUI : public RewardBaseUI {
public:
    enum class Step { None, Wait, Count, Comp, CountRank, CountRankComp, TotalCount, TotalComp, End };
    static constexpr float CountTime = 1.0f;

    RewardRankUpUI(Ref<GameObject> top, Ref<BattleResultQuest> parent);
    void SetData(const RewardBaseData& data) override;
    bool UpdateStep() override;
    void Comp() override;
    bool IsEnd() const override { return step == Step::End; }

    // Where the arrow of a ranking position goes: further left for each digit.
    static float ArrowX(int rank);
    // The league's icon picture, or none for an id without a row.
    static std::string IconOf(const std::string& leagueID);

private:
    void ShowRank(const RewardPvpLagueData& data);
    void HideRank();
    void ShowIcon(const std::string& iconID);

    Ref<ImageAssetController> imgGrd, imageRankUpOrDown;
    Ref<TextController> textGetExp, textTotalExp, textTotalPoint, textVictory, textRankNum;
    int startTotalPoint = 0, endTotalPoint = 0, obtainTotalPoint = 0;
    std::string beforeLeagueId, afterLeagueId, beforeLeagueIconPictureId, afterLeagueIconPictureId;
    bool promotedLeague = false;
    Step step = Step::None;
};

// What the two list pages share: rows cloned from the pattern that the list holds, which play their animations in
// turn, an interval apart after a first wait; the page is complete once none plays any more.
class RewardRowsUI : public RewardBaseUI {
public:
    enum class Step { None, Wait, AnimeReady, TimeWait, AnimeWait, Comp, OverCheck_Main, End };

    bool UpdateStep() override;
    bool IsEnd() const override { return step == Step::End; }
    Step CurrentStep() const { return step; }
    // How many rows have begun their animation.
    int StartedRows() const { return startedRows; }

protected:
    RewardRowsUI(Ref<GameObject> top, Ref<BattleResultQuest> parent, float firstWait, float interval);

    // A new row at the end of the list, shown.
    Ref<GameObject> AddRowObject();
    // Begins the animations: after the first wait, or at once without rows to play.
    void StartRows();
    void SetEnd() { step = Step::End; }

    virtual std::size_t RowCount() const = 0;
    virtual bool IsRowToPlay(std::size_t /*row*/) const { return true; }
    virtual void StartRow(std::size_t row) = 0;
    virtual bool IsAnyRowPlaying() const = 0;

    // The row whose animation began last, or the next to begin.
    std::size_t rowIndex = 0;
    Step step = Step::None;

private:
    void StartNextRow();

    Ref<GameObject> rowPattern;
    float firstWait = 0;
    float interval = 0;
    int startedRows = 0;
};

class RewardBattleClearUI : public RewardRowsUI {
public:
    class TermsItem {
    public:
        explicit TermsItem(Ref<GameObject> row);
        void SetData(const ResultQuestStarData& oldData, const ResultQuestStarData& newData);
        void StartAnime();
        void SetClear();
        bool IsPlayAnime() const;
        bool IsCleared() const { return isCleared; }
        bool IsNew() const { return isNew; }

    private:
        void PlayMark(const char* state);

        Ref<TextController> textTitle, textComment, textItemNum;
        Ref<GameObject> clearGO, imgRewardGet;
        Ref<Animator> clearAnimator;
        Ref<CanvasGroup> clearCanvasGroup;
        Ref<UIIconLoader> iconItem;
        bool isCleared = false;
        bool isNew = false;
    };

    RewardBattleClearUI(Ref<GameObject> top, Ref<BattleResultQuest> parent);
    void SetData(const RewardBaseData& data) override;
    void Comp() override;

private:
    std::size_t RowCount() const override { return termsList.size(); }
    bool IsRowToPlay(std::size_t row) const override { return termsList[row].IsNew(); }
    void StartRow(std::size_t row) override { termsList[row].StartAnime(); }
    bool IsAnyRowPlaying() const override;

    std::vector<TermsItem> termsList;
};

class RewardGetItemUI : public RewardRowsUI {
public:
    class ResultItemPack {
    public:
        explicit ResultItemPack(Ref<GameObject> box);
        void SetData(const std::shared_ptr<UserPresentData>& present, bool isBonus);
        void StartAnime();
        void Skip();
        bool IsAnimeEnd() const;
        Ref<ButtonController> Button() const { return btnCtrl; }

    private:
        Ref<Animator> anime;
        Ref<UIIconLoader> icon;
        Ref<TextController> textNum;
        std::vector<Ref<ImageAssetController>> imgBox;
        Ref<ButtonController> btnCtrl;
        Ref<GameObject> bonusObj;
    };

    RewardGetItemUI(Ref<GameObject> top, Ref<BattleResultQuest> parent);
    void SetData(const RewardBaseData& data) override;
    void Comp() override;
    int OpenedBoxes() const { return StartedRows(); }

private:
    void AddBox(const GetItemHead& line);
    std::size_t RowCount() const override { return itemIconList.size(); }
    void StartRow(std::size_t row) override { itemIconList[row].StartAnime(); }
    bool IsAnyRowPlaying() const override;

    std::vector<ResultItemPack> itemIconList;
    Ref<TextController> textInfo;
    bool isOver = false;
    std::vector<std::shared_ptr<UserPresentData>> itemOverList;
};

// A boss's life counted down over the page from before the battle to after it, with the count's looping sound.
class RewardBossHpCountUI : public RewardBaseUI {
protected:
    enum class Step { None, Wait, Count, Comp, End };

    // Binds the defeat mark, shown when the boss falls.
    RewardBossHpCountUI(Ref<GameObject> top, Ref<BattleResultQuest> parent);
    bool UpdateStep() override;
    bool IsEnd() const override { return step == Step::End; }
    // Shows the final life, the defeat mark and its sound when nothing is left, and ends the page.
    void Comp() override;
    // Takes the life that the count ends at (after the battle), the one it starts from, and the maximum.
    void SetLife(int target, int now, int maximum);
    // The count begins after the page's next step.
    void StartCount();
    // Shows the life so many seconds into the count; true once nothing is left.
    virtual bool ShowCount(float seconds) = 0;
    virtual void ShowLife(int hp) = 0;
    virtual void OnDefeated() {}
    virtual void OnCompleted() {}

    Ref<GameObject> toubatuAnimGO;
    int tarHp = 0, nowHp = 0, maxHp = 0;
    CountLoopSound loopSe;
    Step step = Step::None;
};

class RewardNestBossDamageUI : public RewardBossHpCountUI {
public:
    RewardNestBossDamageUI(Ref<GameObject> top, Ref<BattleResultQuest> parent);
    void SetData(const RewardBaseData& data) override;

private:
    bool ShowCount(float seconds) override;
    void ShowLife(int hp) override;
    void OnDefeated() override;
    float Ratio(float hp) const;

    Ref<GaugeController> gaugeDamage;
    Ref<TextController> textDamage, textTotalDamage, textComment;
    int damage = 0;
};

class RewardRaidBossDamageUI : public RewardBossHpCountUI {
public:
    RewardRaidBossDamageUI(Ref<GameObject> top, Ref<BattleResultQuest> parent);
    void SetData(const RewardBaseData& data) override;
    bool UpdateStep() override;

private:
    bool ShowCount(float seconds) override;
    void ShowLife(int hp) override;
    void OnCompleted() override;
    void ShowMark();

    Ref<MultiGaugeController> gaugeHp;
    Ref<TextController> textHp, textTotalScore, textHighScore;
    Ref<GameObject> breakGO;
    Ref<Animator> toubatuAnim;
    std::vector<Ref<GameObject>> toubatuGO;
    int emergencyLv = -1;
    std::string emergencyQuestName;
    int getScore = 0, highScore = 0;
    bool isBreak = false, isPinch = false, isEmergency = false;
};

class RewardEventPointUI : public RewardBaseUI {
public:
    static constexpr int RAID_EVENT_POINT_VIEW_MAX = 9'999'999;

    RewardEventPointUI(Ref<GameObject> top, Ref<BattleResultQuest> parent);
    void SetData(const RewardBaseData& data) override;
    bool IsEnd() const override { return true; }

    // The points still missing to the next reward, from whichever of its two values is set; 0 without a reward.
    static int PointsLeft(const ResultEventPointData& data, int newPoint);

private:
    Ref<TextController> textGetPoint, textTotalPoint, textItemNum, textLeftPoint;
    Ref<UIIconLoader> iconLoader;
    Ref<GameObject> itemIconGO;
    BonusInfo pointBonus;
    int nowPoint = 0, newPoint = 0, getPoint = 0, nextItemPoint = 0;
};

class RewardFriendlyRateUI : public RewardBaseUI {
public:
    enum class Step { None, Wait, Comp, End };
    static constexpr const char* MINI_CHAR_BUNDLE_PATH = "mini_char";

    RewardFriendlyRateUI(Ref<GameObject> top, Ref<BattleResultQuest> parent);
    void SetParty(std::shared_ptr<Battle::BtlPartyDesc> party);
    bool UpdateStep() override;
    void Comp() override;
    bool IsEnd() const override { return step == Step::End; }
    bool IsLoading() const { return isLoading; }

    Task LoadMiniChar(DelegateContactEnd errorCallback);

private:
    std::vector<std::string> CharacterIDs() const;
    void ShowCharacters(const std::vector<std::string>& ids);

    std::vector<Ref<ImageAssetController>> imgList;
    std::vector<Ref<GameObject>> objEffList;
    std::shared_ptr<ResourceUtil::ResourceLoader> loader;
    bool isLoading = false;
    std::shared_ptr<Battle::BtlPartyDesc> partyData;
    Step step = Step::None;
};

} // namespace VQX::Menu
