#pragma once

#include "engine/assets/Asset.h"
#include "game/Prelude.h"
#include "game/battle/units/BattleUnitSeqParam.h"

#include <string>
#include <vector>

namespace Engine {
class Template;
} // namespace Engine

namespace VQX::Battle {

// The presentation parameters of the battle's common resource: per model, per kind of hit, per attack motion, and the
// timings. The first entry of the units, hits and attacks is the default of its list. The rows of a unit and of its
// spring bones lie beside the unit (`units/BattleUnitSeqParam.h`).
namespace BattleSeqParam {

// One kind of hit: its pop-up, effect, sound and camera shake.
struct HitParam {
    enum EFlagBit { Damage = 1 };

    static const int HashHit, HashHit_ZAN, HashHit_TOTU, HashHit_KAI, HashHit_TEN, HashHit_JIN, HashHit_CHI;
    static const int HashMiss, HashHeal, HashPoision, HashBleed;

    bool IsDamage() const { return (flag & Damage) != 0; }

    void ListFields(Fields& fields);

    std::string code;
    int pop_place = 0;
    int eff_place = 0;
    std::string eff_name;
    std::string se_bank;
    std::string se_cue;
    int cam_shake_duration = 7; // frames
    float cam_shake_strength_xz = 0.2f;
    float cam_shake_strength_y = 0.1f;
    int cam_shake_vibrato = 40;
    float cam_shake_randomness = 360;
    int flag = 0;
    int codeHash = -1;
    Asset<Template> eff_prefab;
};

// Frame offsets and counts of the hit, attack, chain and formation steps.
struct TimingParam {
    void ListFields(Fields& fields);

    std::string code;
    int hit_pop_frame_ofs = 0;
    int hit_se_frame_ofs = 0;
    int hit_eff_frame_ofs = 0;
    int dmg_anim_frame_ofs = 0;
    int cam_shake_frame_ofs = 1;
    int hit_blur_on_frame_ofs = 0;
    int hit_blur_duration = 8;
    int dmg_voice_frame_ofs = 0;
    int hit_stop_frame_ofs = 1;
    int hit_stop_duration = 7;
    int hit_interval = 30;
    int attack_idle = 30;
    int chain_idle = 3;
    int buff_pop_frame_ofs = 0;
    int buff_eff_frame_ofs = 0;
    int buff_se_frame_ofs = 0;
    int buff_interval = 30;
    int formation_idle = 30;
};

// The timing of one attack motion, in frames. A hit frame below 0 is no hit; the switches are on when nonzero.
struct AtkParam {
    void ListFields(Fields& fields);

    std::string code;
    int codeHash = 0;
    int total = 0;
    int atk_00 = 0, atk_01 = 0; // the move to the attack position
    int atk_10 = 0, atk_11 = 0; // and back
    int hit_00 = -1, hit_00_hitsound = 0, hit_00_hiteffect = 0, hit_00_hitstop = 0, hit_00_hitshake = 0;
    int hit_01 = -1, hit_01_hitsound = 0, hit_01_hiteffect = 0, hit_01_hitstop = 0, hit_01_hitshake = 0;
    int hit_02 = -1, hit_02_hitsound = 0, hit_02_hiteffect = 0, hit_02_hitstop = 0, hit_02_hitshake = 0;
    int hitv_00 = 0;
    int cam_00 = 0;
    int cam_01 = 0;
    int adj_flg = 0;
    float adj_cofsy = 0;
    float adj_uofsy = 0;
};

// The asset, read under the name "BattleSeqParam". Destroying it destroys the effect templates it refers to.
class Data : public Resource {
public:
    ~Data() override;

    // Hashes the codes of the kinds that have none, and reports a list without its default entry.
    void AfterRead();
    void ListFields(Fields& fields);

    std::vector<UnitParam> units;
    std::vector<HitParam> hits;
    std::vector<TimingParam> timings; // only the first is used
    std::vector<AtkParam> atks;
    std::vector<SpringBoneParam> springs;
};

// The first hit whose code is the name (the hashes of kinds are those of their names).
const HitParam* FindHit(const Data& data, int codeHash);

} // namespace BattleSeqParam

} // namespace VQX::Battle
