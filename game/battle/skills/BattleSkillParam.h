#pragma once

#include "game/resources/resident/SkillEffectDetail.h"

namespace Engine {
class Template;
}

namespace VQX::Battle {

// How a running battle shows and classes the types of skill effect.
class BattleSkillParam : public Resource {
public:
    // A detail with the templates of its two effects.
    struct SEDResParam : SEDParam {
        Asset<Template> res_eff0;
        Asset<Template> res_eff1;

        void ListFields(Fields& fields);
    };

    using Types = std::vector<EBtlEffectType>;

    bool IsBuff(EBtlEffectType type) const { return Has(buffList, type); }
    bool IsDebuff(EBtlEffectType type) const { return Has(debuffList, type); }
    bool IsStAli(EBtlEffectType type) const { return Has(stAliList, type); }
    bool IsPlus(EBtlEffectType type) const { return Has(plusList, type); }
    bool IsNotRemove(EBtlEffectType type) const { return Has(notRemoveList, type); }

    template <class Action>
    void DoForeachSeds(Action action) const
    {
        for (const SEDResParam& sed : seds)
            action(sed);
    }

    // Classes the entries by their bits where the asset lists none.
    void AfterRead();
    void ListFields(Fields& fields);

    std::vector<SEDResParam> seds;
    Types buffList;
    Types debuffList;
    Types stAliList; // the ailments
    Types plusList;
    Types notRemoveList;

private:
    static bool Has(const Types& types, EBtlEffectType type);
};

} // namespace VQX::Battle
