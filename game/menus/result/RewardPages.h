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
    int loopSeId = -1;
    float gaugeRange = 0;
};

class RewardRankPointUI : public RewardBaseUI {
public:
    enum class Step { None, Wait, Count, Comp, RankDlg, OverCheck_Main, End };

    RewardRankPointUI(Ref<GameObject> top, Ref<BattleResultQuest> parent);
    void SetData(const RewardBaseData& data) override;
    bool UpdateStep() override;
    void Comp() override;
    bool IsEnd() const override { return step == Step::End; }
    Step CurrentStep() const { return step; }

private:
    void Count();
    void OverCheck();
    void SetEnd() { step = Step::End; }
    void ShowLeft(float exp);

    ExpCounter counter;
    Ref<TextController> textGetExp, textRank, textLastExp, textGetCoin, textHasCoin;
    BonusInfo expBonus, coinBonus;
    float getExp = 0;
    int lvUp = 0;
    float getCoin = 0;
    bool isLvMax = false;
    int overCoin = 0;
    RewardRankPointData data;
    Step step = Step::None;
};

class RewardRankUI : public RewardBaseUI {
public:
    enum class Step { None, Wait, Count, Comp, RankDlg, End };

    RewardRankUI(Ref<GameObject> top, Ref<BattleResultQuest> parent);
    void SetData(const RewardBaseData& data) override;
    bool UpdateStep() override;
    void Comp() override;
    bool IsEnd() const override { return step == Step::End; }

private:
    void Count();
    void SetEnd() { step = Step::End; }
    void ShowLeft(float exp);

    ExpCounter counter;
    Ref<TextController> textGetExp, textRank, textLastExp;
    BonusInfo expBonus;
    float getExp = 0;
    int lvUp = 0;
    bool isLvMax = false;
    RewardRankData data;
    Step step = Step::None;
};

class RewardFormationUI : public RewardBaseUI {
public:
    enum class Step { None, Wait, Count, Comp, LvUpDlg, End };

    RewardFormationUI(Ref<GameObject> top, Ref<BattleResultQuest> parent);
    void SetData(const RewardBaseData& data) override;
    bool UpdateStep() override;
    void Comp() override;
    bool IsEnd() const override { return step == Step::End; }

private:
    void Count();
    void SetEnd() { step = Step::End; }
    void ShowFormation(const ResultFormationData& formation, int levelUp) const;
    void ShowLeft(float exp);

    ExpCounter counter;
    Ref<TextController> textGetExp, textLv, textLastExp, textEXPTxt;
    Ref<GameObject> formationItem;
    float getExp = 0;
    int lvUp = 0;
    bool isLvMax = false;
    ResultFormationData oldData, newData;
    Step step = Step::None;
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

class RewardBattleClearUI : public RewardBaseUI {
public:
    enum class Step { None, Wait, AnimeReady, TimeWait, AnimeWait, Comp, End };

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
    bool UpdateStep() override;
    void Comp() override;
    bool IsEnd() const override { return step == Step::End; }

private:
    void AnimeReady();

    std::vector<TermsItem> termsList;
    Ref<GameObject> termsRootGO, termsItemGO;
    int checkAnimIdx = 0;
    float waitTime = 0;
    Step step = Step::None;
};

class RewardGetItemUI : public RewardBaseUI {
public:
    enum class Step { None, Wait, AnimeReady, AnimeWait, OverCheck_Main, Comp, End };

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
    bool UpdateStep() override;
    void Comp() override;
    bool IsEnd() const override { return step == Step::End; }
    Step CurrentStep() const { return step; }
    int OpenedBoxes() const { return animIndex; }

private:
    void AddBox(const GetItemHead& line);
    void SetEnd() { step = Step::End; }

    std::vector<ResultItemPack> itemIconList;
    Ref<GameObject> itemRootGO, itemItemGO;
    Ref<TextController> textInfo;
    int animIndex = 0;
    bool isOver = false;
    std::vector<std::shared_ptr<UserPresentData>> itemOverList;
    Step step = Step::None;
};

class RewardNestBossDamageUI : public RewardBaseUI {
public:
    enum class Step { None, Wait, Count, Comp, End };

    RewardNestBossDamageUI(Ref<GameObject> top, Ref<BattleResultQuest> parent);
    void SetData(const RewardBaseData& data) override;
    bool UpdateStep() override;
    void Comp() override;
    bool IsEnd() const override { return step == Step::End; }

private:
    float Ratio(float hp) const;

    Ref<GaugeController> gaugeDamage;
    Ref<TextController> textDamage, textTotalDamage, textComment;
    Ref<GameObject> toubatuAnimGO;
    int tarHp = 0, nowHp = 0, maxHp = 0, damage = 0;
    int loopSeId = -1;
    Step step = Step::None;
};

class RewardRaidBossDamageUI : public RewardBaseUI {
public:
    enum class Step { None, Wait, Count, Comp, Eff, End };

    RewardRaidBossDamageUI(Ref<GameObject> top, Ref<BattleResultQuest> parent);
    void SetData(const RewardBaseData& data) override;
    bool UpdateStep() override;
    void Comp() override;
    bool IsEnd() const override { return step == Step::End; }

    // The bars of the boss's gauge, at least one.
    static int BarCount(int maxHp, int barHp);

private:
    void ShowHp(int hp);
    void ShowMark();

    Ref<MultiGaugeController> gaugeHp;
    Ref<TextController> textHp, textTotalScore, textHighScore;
    Ref<GameObject> toubatuAnimGO, breakGO;
    Ref<Animator> toubatuAnim;
    std::vector<Ref<GameObject>> toubatuGO;
    int emergencyLv = -1;
    std::string emergencyQuestName;
    int tarHp = 0, nowHp = 0, maxHp = 0, getScore = 0, highScore = 0;
    bool isBreak = false, isPinch = false, isEmergency = false;
    int loopSeId = -1;
    Step step = Step::None;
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
