/*
 * Hashes the animator state names once, as the program's statics are initialised, so that other
 * code can compare states as integers. The constants are filled in from top to bottom, and static
 * initialisers in other source files cannot count on them being ready.
 */
#include "game/battle/units/BattleAnimStates.h"

#include "engine/animation/Animator.h"
#include "game/Prelude.h"

#include <fmt/format.h>

namespace VQX::Battle::BattleDefine {
namespace {

// State numbers start at 1 and have two digits: for the stem "satk", index 0 hashes "satk_01" and
// index 14 hashes "satk_15".
std::array<int, 15> SysHashes(std::string_view stem)
{
    std::array<int, 15> hashes{};
    for (std::size_t i = 0; i < hashes.size(); ++i)
        hashes[i] = StringToHash(fmt::format("{}_{:02}", stem, i + 1));
    return hashes;
}

} // namespace

int StringToHash(std::string_view s)
{
    return Animator::StringToHash(s);
}

const int HashIdle = StringToHash("idl");
const int HashAtk00 = StringToHash("atk_00");
const int HashAtk01 = StringToHash("atk_01");
const int HashStepBack = StringToHash("stp_b");
const int HashStepFoward = StringToHash("stp_f");
const int HashDeath = StringToHash("dth");
const int HashDamage = StringToHash("dmg");
const int HashDodge = StringToHash("dge");
const int HashBad = StringToHash("bad");
const int HashChain = StringToHash("chn");
const int HashEnter = StringToHash("ent");
const int HashVic = StringToHash("vic");
const int HashLose = StringToHash("los");
const int HashOhg = StringToHash("ohg");
const int HashBase01 = StringToHash("bse_01");
const int HashBase02 = StringToHash("bse_02");
const int HashBase03 = StringToHash("bse_03");
const int HashBase04 = StringToHash("bse_04");
const int HashLose01 = StringToHash("los_01");
const int HashLose02 = StringToHash("los_02");
const std::array<int, 15> HashSysAtk = SysHashes("satk");
// SysHashes makes fifteen hashes, of which the chain states keep the first five, "schn_01" to
// "schn_05".
const std::array<int, 5> HashSysChn = [] {
    const std::array<int, 15> all = SysHashes("schn");
    return std::array<int, 5>{all[0], all[1], all[2], all[3], all[4]};
}();
const int HashAtk00_00 = StringToHash("atk_00_00");
const int HashAtk00_01 = StringToHash("atk_00_01");
const int HashAtk01_00 = StringToHash("atk_01_00");
const int HashAtk01_01 = StringToHash("atk_01_01");
// Both chain variants share the hash of "chn", so a comparison cannot tell them apart. They must
// stay below HashChain, which has to be initialised first.
const int HashChn00 = HashChain;
const int HashChn01 = HashChain;
const int HashFix = StringToHash("fix");
const int HashEmpty = StringToHash("empty");
const int HashFreeze = StringToHash("freeze");

} // namespace VQX::Battle::BattleDefine
