#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/battle/hud/HudBattle.h"
#include "game/battle/hud/production/UIBattleProSimple.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace VQX::Battle {
class BattleObject;
class BattleResourceLoader;
class BattleSupport;
class BattleUICtrl;
class UIBattleOhgiAndSupportCutin;
class BattleUnit;
} // namespace VQX::Battle

namespace VQX::Battle {

class UIBattleProChainCutin;

// The battle's productions: the fifteen banners on "Canvas_pro_upper" (the break banner on "Canvas_pro_upper2") and
// the three cut-ins. The battle shows one, polls its is-showing query once a frame while it waits, and hides it.
class UIBattleProduction : public Component {
public:
    using EMode = HudBattle::EMode;
    using SupCostCallback = UIBattleProSimple::SupCostChargeCallback;

    // Once the main battle UI scene has loaded; the break banner's canvas is found by its name in the same scene. The
    // wave banners show by the battle's kind and waves; the cut-ins' scenes and pictures and the break effect load
    // from the battle's registry, and without one none shows.
    void Init(const HudBattle& inBattle, BattleResourceLoader* inLoader, BattleUICtrl* inHud);
    void DispOffAll();

    void DispOnStartMatch();
    void DispOffStartMatch();
    bool IsDispStartMatch() const;

    // For the battle's current wave.
    void DispOnWave();
    void DispOnWave(int waveCur, int waveMax);
    void DispOffWave();
    // The normal wave banner only: the final-wave one plays without being waited for.
    bool IsDispWave() const;

    void DispOnStartAct();
    void DispOffStartAct();
    bool IsDispStartAct() const;

    void DispOnVictory(EMode inMode);
    // Plays the out-animation.
    void DispOffVictory(EMode inMode);
    bool IsDispVictory(EMode inMode) const;

    void DispOnLose(EMode inMode);
    void DispOffLose(EMode inMode);
    bool IsDispLose(EMode inMode) const;

    void DispOnPullout();
    void DispOffPullout();
    bool IsDispPullout() const;

    void DispOnZemetsu();
    void DispOffZenmetsu();
    bool IsDispZenmetsu() const;

    void DispOnFriendInc();
    void DispOffFriendInc();
    bool IsDispFriendInc() const;

    // `num` is the signed change; the callback is called once, with 0, when the banner ends or is hidden.
    void DispOnSupCostCharge(int num, bool isUser, SupCostCallback callBack);
    void DispOnSupCostSub(int num, bool isUser, SupCostCallback callBack);
    void DispOffSupCostCharge();
    bool IsDispSupCostCharge() const;

    // A negative hold time stays until hidden.
    void DispOnSkillName(std::string s, float t);
    void DispOffSkillName();
    bool IsDispSkillName() const;

    void DispOnBreak();
    void DispOffBreak();
    bool IsDispBreak() const;

    void DispOnOhgi(Ref<BattleUnit> unit);
    void DispOffOhgi();
    bool IsDispOhgi() const;

    void DispOnSupport(Ref<BattleSupport> support);
    void DispOffSupport();
    bool IsDispSupport() const;

    // The attacking unit first, then its partners: 2 to 4 units.
    void DispOnChain(std::vector<Ref<BattleUnit>> units);
    void DispOffChain() {}
    bool IsDispChain() const;

    // When the cut-in scenes have loaded.
    void InitChainCutin(Ref<Scene> scene);
    void InitOhgiCutin(Ref<Scene> scene);
    void InitSupCutin(Ref<Scene> scene);
    void TermChainCutin();
    void TermOhgiCutin();
    void TermSupCutin();

    Ref<UIBattleProSimple> Banner(UIBattleProSimple::EInfo info) const;

private:
    const Ref<UIBattleProSimple>& VictoryObjOf(EMode inMode) const;
    const Ref<UIBattleProSimple>& LoseObjOf(EMode inMode) const;
    // Without a hold time an in-animation that has an out-animation stays on its last frame.
    static void Show(const Ref<UIBattleProSimple>& banner, float holdSeconds = -1);
    static void Hide(const Ref<UIBattleProSimple>& banner);
    static bool IsPlaying(const Ref<UIBattleProSimple>& banner);

    enum class ECutin { Ohgi, Support };

    void ShowCutin(ECutin kind, Ref<BattleObject> source);
    void HideCutin(ECutin kind);
    Task _loadCutin(ECutin kind, Ref<BattleObject> source);
    void ShowChain(const std::vector<Ref<BattleUnit>>& units);
    Task _loadChainCutin(std::vector<Ref<BattleUnit>> units);
    static void TermCutin(Ref<UIBattleOhgiAndSupportCutin>& cutin);
    Task _breakEffect();
    // The control number of the spawned break effect; -1 for none.
    int SpawnBreakEffect() const;
    void PlaceBreakEffect(GameObject& effect) const;

    HudBattle battle;
    BattleResourceLoader* loader = nullptr; // the hand-over's, which outlives every HUD
    Ref<BattleUICtrl> hud;                  // which the cut-ins work on; none in a gallery
    std::vector<Ref<UIBattleProChainCutin>> chainCutinObjAr;
    Ref<UIBattleOhgiAndSupportCutin> ohgiCutinObj;
    Ref<UIBattleOhgiAndSupportCutin> supCutinObj;
    TaskHandle ohgiCutinLoad;
    TaskHandle supCutinLoad;
    std::array<bool, 2> isCutinHidden{}; // since the show whose scene is loading, by `ECutin`
    TaskHandle chainCutinLoad;

    Ref<UIBattleProSimple> victoryObj;
    Ref<UIBattleProSimple> victoryPvEObj;
    Ref<UIBattleProSimple> waveNormalObj;
    Ref<UIBattleProSimple> waveFinalObj;
    Ref<UIBattleProSimple> startActObj;
    Ref<UIBattleProSimple> startMatchObj;
    Ref<UIBattleProSimple> loseObj;
    Ref<UIBattleProSimple> losePvEObj;
    Ref<UIBattleProSimple> friendIncObj;
    Ref<UIBattleProSimple> supCostChargeObj;
    Ref<UIBattleProSimple> zenemetsuObj;
    Ref<UIBattleProSimple> skillNameObj;
    Ref<UIBattleProSimple> pulloutObj;
    Ref<UIBattleProSimple> victoryRaidObj;
    Ref<UIBattleProSimple> breakObj;
};

} // namespace VQX::Battle
