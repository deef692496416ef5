/*
 * Gives the skill and damage tests a small battle world: two parties, units with chosen values,
 * strength rows and a seeded random generator. SetUp installs the effect details, constants, teams
 * and seed, and a test then loads its rows, makes its units and hands them tokens. Units fight in
 * no shared battle until FightTogether links the parties. The generator is global to the battle
 * code, so the seed set here and the replay that counts draws must stay the same number.
 */
#pragma once

#include "engine/scene/GameObject.h"
#include "game/battle/skills/BtlDamageInfo.h"
#include "game/battle/skills/BtlEffectToken.h"
#include "game/battle/skills/BtlSkillNx.h"
#include "game/battle/units/BattleParty.h"
#include "game/battle/units/BattleState.h"
#include "game/battle/units/BattleUnit.h"
#include "game/battle/units/BattleUnitStatus.h"
#include "game/battle/units/BattleUtil.h"
#include "game/battle/units/BtlConst.h"
#include "game/core/util/Random_MT.h"
#include "game/data/master/tables/Skill.h"
#include "game/resources/resident/SkillEffectDetail.h"
#include "tests/game/data/master/MasterDataTest.h"

#include <initializer_list>
#include <utility>

namespace VQX::Battle::Testing {

using E = EBtlEffectType;
using P = EBtlParamName;
using GameDefine::EAttributeType;

// Units on two sides, without a stage or a controller, and master rows written by each test.
class SkillRulesTest : public VQX::Testing::MasterDataTest {
protected:
    // DrawsSinceSeed replays from this value, so its count means nothing in a test that has seeded
    // the generator with another one.
    static constexpr int Seed = 7;

    void SetUp() override
    {
        // The callback hands out a pointer into this fixture, with one detail for whatever type is
        // asked. TearDown must remove it, or it would point to a destroyed fixture.
        SetResidentSkillEffectDetails([this](EBtlEffectType) { return &detail; });
        BtlConst::Setup();
        client->SetTeam(0);
        enemy->SetTeam(1);
        BattleUtil::InitRandomSeed(Seed);
    }

    void TearDown() override { SetResidentSkillEffectDetails({}); }

    // One strength list per effect type and kind: "SEF_{type}_{kind}" with values for steps 1, 2, ...
    void LoadForces(std::initializer_list<std::pair<std::string, std::vector<int>>> forces)
    {
        // Builds rows such as {"sef_master_id": "SEF_101_0", "f": [100,200]}. The comma goes
        // before each entry but the first, which keeps the lists valid for one value or several.
        std::string rows;
        for (const auto& [id, values] : forces) {
            std::string list;
            for (const int value : values)
                list += (list.empty() ? "" : ",") + std::to_string(value);
            rows +=
                (rows.empty() ? "" : ",") + std::string(R"({"sef_master_id": ")") + id + R"(", "f": [)" + list + "]}";
        }
        Load(R"("MASTER_DATA_SKILL_EFFECT_FORCE": [)" + rows + "]");
    }

    // Life is written before the caller's values, so a P::Life among them wins over hp, while the
    // current HP still starts at hp. An hp of 0 makes a unit that is already dead.
    Ref<BattleUnit> MakeUnit(const std::shared_ptr<BattleParty>& party, EAttributeType attribute,
                             std::initializer_list<std::pair<P, int>> values, int hp = 1000)
    {
        auto unit = GameObject::Create("Unit" + std::to_string(++unitCount))->AddComponent<BattleUnit>();
        unit->SetParty(party);
        unit->Param().attribute = static_cast<int>(attribute);
        unit->Param().values.SetValue(P::Life, hp);
        for (const auto& [name, value] : values)
            unit->Param().values.SetValue(name, value);
        // Clearing comes after the values are written, so that what the status works out from here
        // on starts from them.
        unit->Status().ClearFlagAll();
        unit->Status().SetNowHp(hp);
        party->AddUnit(unit);
        return unit;
    }

    // Both sides fight in one battle of their own, under those terms; before, each unit fights alone, under a quest's.
    void FightTogether(BattleTerms terms = {})
    {
        // The link is made both ways: each party knows the battle and the battle lists each party,
        // client first and enemy second, in the order of their team numbers. A second call starts
        // a new battle.
        battle = std::make_shared<BattleState>();
        battle->terms = std::move(terms);
        for (const auto& party : {client, enemy}) {
            party->SetBattle(battle);
            battle->partyHolder.push_back(party);
        }
    }

    // A token given by `source`, lasting three turns.
    std::shared_ptr<BtlEffectToken> Give(const Ref<BattleUnit>& holder, E type, int force, BattleObject* source)
    {
        // The force is the step in the effect's strength list, not the strength itself. The token
        // names no skill, and the returned pointer shares it with the holder's status.
        auto token = std::make_shared<BtlEffectToken>();
        token->Setup(source, holder.Get(), nullptr, type, force, EBtlSklTokenDuration::Turn, 3);
        holder->Status().AddEffectToken(token);
        return token;
    }

    // Builds its skill row in memory, so a test can use it without loading a skill table.
    std::shared_ptr<BtlSkillNx> SystemAttack()
    {
        auto row = std::make_shared<MASTER_DATA_SKILL>();
        row->SetSysSkill(EBtlSkillType::SysAttack);
        return BtlSkillNx::NewInstance(1, row, 1, {});
    }

    // How many numbers the battle's generator gave since the test seeded it.
    static int DrawsSinceSeed()
    {
        // Draws one more number and looks for it in a replay of the seed: after two draws it
        // equals the replay's third, at index 2. The wide range makes a chance match unlikely. The
        // call itself uses up a number, so a second call counts the first, and a place beyond 32
        // gives -1.
        const int next = BattleUtil::GetRandomInt(0, 1 << 30);
        Random_MT replay(Seed);
        for (int draws = 0; draws < 32; ++draws) {
            if (replay.GetInt(0, 1 << 30) == next)
                return draws;
        }
        return -1;
    }

    SEDParam detail;
    std::shared_ptr<BattleParty> client = std::make_shared<BattleParty>();
    std::shared_ptr<BattleParty> enemy = std::make_shared<BattleParty>();
    // Empty until FightTogether is called.
    std::shared_ptr<BattleState> battle;
    int unitCount = 0;
};

} // namespace VQX::Battle::Testing
