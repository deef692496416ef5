#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Ref.h"
#include "game/Prelude.h"

#include <glm/vec3.hpp>

#include <string>
#include <vector>

namespace Engine {
class Template;
class Transform;
} // namespace Engine

namespace VQX::Battle {

class BattleObject;

namespace BattleDefine {
enum class EModelSize { All = -1, S, M, L, XL };
}

// The presentation parameters of the battle's common resource: per model, per kind of hit, per attack motion, and the
// timings. The first entry of the units, hits and attacks is the default of its list.
namespace BattleSeqParam {

// How one model or character is placed, aimed at and shown.
struct UnitParam {
    // Places 0-2 are the three anchors; 99 is the death effect; any other the target itself.
    void GetEffTr(int place, const Ref<BattleObject>& target, Ref<Transform>& boneTr, glm::vec3& position,
                  glm::vec3& rotation, float& scale) const;
    void GetPopTr(int place, const Ref<BattleObject>& target, Ref<Transform>& boneTr, glm::vec3& position) const;
    void GetInfoTr(glm::vec3& position) const { position = {info_x, info_y, info_z}; }
    void GetSelTr(glm::vec3& position) const { position = {sel_x, sel_y, sel_z}; }
    bool GetDeadDisolve(float& delay, float& duration) const;

    void ListFields(Fields& fields);

    std::string code; // a model's or a character's master id
    std::string str_model_size;
    float model_scale = 1;
    float model_ofsx = 0, model_ofsy = 0, model_ofsz = 0;
    float loscam_ofsx = 0, loscam_ofsy = 0, loscam_ofsz = 0;
    float loscam_rotx = 0, loscam_roty = 0, loscam_rotz = 0;
    float atk_ofs = 1; // where an attacker stops in front of it
    // Which camera variants an attack on it may take: nonzero allows.
    int cam_u1 = 0;
    int cam_s1 = 0, cam_s2 = 0, cam_s3 = 0, cam_s4 = 0, cam_s5 = 0, cam_s6 = 0, cam_s7 = 0, cam_s8 = 0;
    int cam_s9 = 0, cam_s10 = 0, cam_s11 = 0, cam_s12 = 0, cam_s13 = 0, cam_s14 = 0, cam_s15 = 0;
    int cam_c1 = 0, cam_c2 = 0, cam_c3 = 0, cam_c4 = 0, cam_c5 = 0;
    float info_x = 0, info_y = 0, info_z = 0;
    float sel_x = 0, sel_y = 0, sel_z = 0;
    std::string pop0_bone;
    float pop0_x = 0, pop0_y = 0, pop0_z = 0;
    std::string pop1_bone;
    float pop1_x = 0, pop1_y = 0, pop1_z = 0;
    std::string eff0_bone;
    float eff0_px = 0, eff0_py = 0, eff0_pz = 0, eff0_rx = 0, eff0_ry = 0, eff0_rz = 0, eff0_scl = 1;
    std::string eff1_bone;
    float eff1_px = 0, eff1_py = 0, eff1_pz = 0, eff1_rx = 0, eff1_ry = 0, eff1_rz = 0, eff1_scl = 1;
    std::string eff2_bone;
    float eff2_px = 0, eff2_py = 0, eff2_pz = 0, eff2_rx = 0, eff2_ry = 0, eff2_rz = 0, eff2_scl = 1;
    float dead_sec0 = 0; // to the death's effect and sound
    float dead_sec1 = 0; // after them
    std::string dead_eff;
    float dead_eff_ofsx = 0, dead_eff_ofsy = 0, dead_eff_ofsz = 0;
    std::string dead_sebank;
    std::string dead_secue;
    float dead_dis0 = 0, dead_dis1 = 0; // the dissolve's delay and length
    float step_delay_f = 0, step_delay_b = 0;
    BattleDefine::EModelSize model_size = BattleDefine::EModelSize::S;
    Asset<Template> dead_eff_prefab;
};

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

// Spring bones switched when an animation starts.
struct SpringBoneParam {
    enum EFlag { On = 1, FowardMatch = 2, ParentComp = 4 };
    static constexpr int MAXNUM = 4;

    bool GetParam(int index, std::string& boneName, int& flag) const;

    void ListFields(Fields& fields);

    std::string code;
    int codeHash = 0;
    std::string bone0;
    int flag0 = 0;
    std::string bone1;
    int flag1 = 0;
    std::string bone2;
    int flag2 = 0;
    std::string bone3;
    int flag3 = 0;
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
