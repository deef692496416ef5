#pragma once

#include "engine/scene/Ref.h"
#include "game/battle/presentation/notify/BattleNotify.h"
#include "game/battle/presentation/notify/NotifyStage.h"
#include "game/battle/skills/BtlDamageInfo.h"

#include <functional>
#include <memory>
#include <vector>

namespace VQX::Battle {

struct BtlEventArgs_Skill;
struct BtlEventArgs_Token;

// The classes of token pop-ups, shown one after the other.
enum class EPopOrd { None, Buff, DebuffOrStAli, Count };

using Group = std::vector<std::shared_ptr<BtlEventArgs_Units>>;

// The events that pass the test, one list per target unit, the lists in the order of each target's first event;
// events about no unit are dropped.
std::vector<Group> GroupByTarget(const BattleNotify::Events& events,
                                 const std::function<bool(const BtlEventArgs&)>& test);
// The damage tags of a skill event; none for any other.
BtlDamageFlag TagsOf(const BtlEventArgs& args);
// The size and attribute of a damage number: large with the advantage, small with the disadvantage. Always true.
bool _getUIDamageBG(const BtlEventArgs_Skill& ev, GameDefine::EAttributeType& attribute, EDamageSz& size);
// The kind of hit an event shows: a hash of "Hit", "Miss", "Heal" and the rest.
int _getHitHash(const BtlEventArgs_Skill& ev);

// The state of one notification task, and the rules by which it shows single events and the events of one unit.
class NotifyWork {
public:
    NotifyWork(const NotifyContext& context, bool isWithoutDmgReact);

    void Notify(BattleObject* object);
    bool IsNotified(const BattleObject* object) const;
    std::vector<Ref<BattleUnit>> NotifiedUnits() const;

    // The pop-ups of one damage or heal event, from `delay` on; moves it past them.
    bool _damagePop(const BtlEventArgs_Units& ev, float& delay);
    // The reaction of one unit's hits and heals; true asks for a second pass with reactions.
    bool _damageAny(const Group& events, bool isWithoutDmgReact);
    bool _buffPop(const BtlEventArgs_Token& ev, float& delay, EPopOrd popOrd);
    void _buffAny(const Group& events, EPopOrd popOrd);
    void _takeSkillEffectPop(const std::vector<Group>& groups);
    // True when a battle continue's revival was among them.
    bool _takeRessurectSequence(const std::vector<Group>& groups, std::vector<Ref<BattleUnit>>& retTargetUnits);
    void _takeFormationNotify(const BtlEventArgs_Units& ev);
    EPopOrd _getPopOrd(EBtlEffectType effectType) const;

    NotifyContext context;
    bool isWithoutDmgReact = false;
    float damagePopInterval = 0.2f;
    float buffPopInterval = 0.2f;
    std::vector<Ref<BattleUnit>> deadUnits;

private:
    struct HitPop;
    void ShowDeath(BattleUnit& unit, const std::shared_ptr<BtlEventArgs_Units>& chosen);
    void PopHeal(const HitPop& pop, float& delay) const;
    void PopMiss(const HitPop& pop, float& delay) const;
    void PopGuards(const HitPop& pop, float& delay) const;
    void PopDamage(const HitPop& pop, float delay) const;
    void PopLifeStealHeal(const BtlEventArgs_Units& ev, const HitPop& pop, float delay) const;

    std::vector<Ref<BattleObject>> notified;
};

} // namespace VQX::Battle
