#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/core/Obscured.h"
#include "game/core/define/BattleDefine.h"
#include "game/core/define/UnitTypes.h"

#include <functional>
#include <memory>
#include <vector>

namespace VQX::Battle {

namespace BattleDefine {
// The support-card places on the battle screen, which draws fill: the hand and the next card.
inline constexpr int SUPNUM_MAX = 4;
} // namespace BattleDefine

class BattleFormation;
class BattleNavi;
class BattleObject;
class BattleState;
class BattleSupport;
class BattleUnit;
class BtlPartyDesc;

// One side of a battle: its units, formation places and navigator, its support gauge and its support cards in
// three piles. The battle owns it, and it points back; every card starts in the discard pile.
class BattleParty {
public:
    enum class EBelong { None = -1, Hand, Deck, Discard, Count };
    static constexpr int MemberCapacity = 8;

    BattleParty();

    std::shared_ptr<BtlPartyDesc> Desc;

    int Team() const { return team; }
    void SetTeam(int value) { team = value; }
    // The battle the party fights in; none for a party made on its own.
    BattleState* Battle() const { return battle.lock().get(); }
    void SetBattle(const std::shared_ptr<BattleState>& inBattle) { battle = inBattle; }
    bool IsClientTeam() const;

    void AddUnit(Ref<BattleUnit> unit);
    int UnitCount() const { return static_cast<int>(members.size()); }
    Ref<BattleUnit> GetUnitFromIndex(int index) const;
    // A line of -1 matches any line.
    Ref<BattleUnit> GetUnitFromSlot(int slot, GameDefine::ELine line) const;
    void GetUnitsBy(std::vector<Ref<BattleUnit>>& list, const std::function<bool(BattleUnit&)>& test) const;
    // Members, then the hand, the deck and the discard pile.
    void GetObjsBy(std::vector<Ref<BattleObject>>& list, const std::function<bool(BattleObject&)>& test) const;
    void FuncUnitsBy(const std::function<void(BattleUnit&)>& action) const;
    Ref<BattleUnit> LeaderUnit() const;
    bool ExistLine(GameDefine::ELine line) const;
    bool IsAllDead() const;
    bool IsAnyBlessing() const;
    bool CheckCantActAll() const;
    int GetAliveUnitNum() const;
    int GetTotalCon() const;
    int GetAverageAgi() const;
    void AddParam_Agi(int val) const;
    void AddNavi(Ref<BattleNavi> inNavi);
    Ref<BattleNavi> GetNavi() const { return navi; }
    void AddFormation(Ref<BattleFormation> formation);
    int FormationCount() const { return static_cast<int>(formations.size()); }
    Ref<BattleFormation> GetFormationFromIndex(int index) const;
    Ref<BattleFormation> GetFormation(int slot, GameDefine::ELine line) const;
    // Disposes the members and destroys their objects; the cards stay.
    void Dispose();

    int SupportGauge() const { return supportGauge; }
    // Clamped to 0..SupGaugeMax.
    void SetSupportGauge(int value);
    // A change of the gauge that a skill effect made, owed to it until it is paid: the notice that shows the change
    // pays it as it does, and the battle pays what is left once the notices are over, so that the gauge follows the
    // rules whether the battle is shown or not.
    void OweSupportPoints(int value);
    // Pays the first owed change of that value into the gauge; false when none is owed.
    bool PayOwedSupportPoints(int value);
    // Pays every owed change, in the order owed; false when none was.
    bool PayOwedSupportPoints();
    int CostDownNxt() const { return _costDownNxt; }
    void SetCostDownNxt(int value) { _costDownNxt = value; }
    int CostDownNow() const { return _costDownNow; }
    void SetCostDownNow(int value) { _costDownNow = value; }
    int GetSupReducedCost(int value) const;
    void ResetSupReducedCost() { _costDownNow = 0; }
    void ProgressSupReduceCost();
    bool IsSupCostChange() const { return _costDownNow > 0; }

    void AddSupport(Ref<BattleSupport> card);
    int GetSupportNum(EBelong belong) const;
    Ref<BattleSupport> GetSupport(EBelong belong, int index) const;
    // The cards that the hand on the battle screen shows: those in the hand, and the next card (the deck's top).
    int ShownSupportNum() const;
    EBelong GetSupportBelong(const BattleSupport* card) const;
    bool MoveSupportBelong(const Ref<BattleSupport>& inSup, EBelong inNxtBelong);
    // Refills an empty deck from the discard pile.
    void SupplySupoprDeck(bool isShuffle);
    // Puts the deck's cheapest card on top.
    void MoveToFrontLowerSupport();
    // The support effect that returns the hand and draws anew.
    void ShuffleReturnSupport(const BattleObject* source);
    // The support effect that draws one more card.
    void ReshuffleSupport(const BattleObject* source);
    // The deck's top card into the hand, refilling the deck when it is empty; none when nothing came.
    Ref<BattleSupport> _pullSupportFromDeck();
    void _shuffleSupport(EBelong belong);

private:
    using Pile = std::vector<Ref<BattleSupport>>;
    Pile* PileOf(EBelong belong);
    const Pile* PileOf(EBelong belong) const;
    bool IsOwnCard(const BattleObject* source) const;

    int team = -1;
    std::weak_ptr<BattleState> battle;
    EncInt supportGauge;
    std::vector<int> owedSupportPoints;
    std::vector<Ref<BattleUnit>> members;
    std::vector<Ref<BattleFormation>> formations;
    Ref<BattleNavi> navi;
    EncInt _costDownNxt;
    EncInt _costDownNow;
    Pile supportsDeck; // index 0 is the next card
    Pile supportsHand;
    Pile supportsDiscard;
};

} // namespace VQX::Battle
