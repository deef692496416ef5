#include "game/battle/presentation/params/BattleSeqParam.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/Template.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/battle/presentation/BattleNames.h"
#include "game/battle/units/BattleObject.h"

namespace VQX::Battle::BattleSeqParam {
namespace {

using BattleSeqParamData = Data;
ENGINE_DATA_ASSET(BattleSeqParamData, "BattleSeqParam");

// Effect templates belong to the parameters that name them.
void DestroyTemplate(Asset<Template>& effect)
{
    if (effect)
        effect->Unload();
    effect = nullptr;
}

} // namespace

const int HitParam::HashHit = BattleDefine::StringToHash("Hit");
const int HitParam::HashHit_ZAN = BattleDefine::StringToHash("Hit_SLASH");
const int HitParam::HashHit_TOTU = BattleDefine::StringToHash("Hit_SHOT");
const int HitParam::HashHit_KAI = BattleDefine::StringToHash("Hit_BREAK");
const int HitParam::HashHit_TEN = BattleDefine::StringToHash("Hit_TEN");
const int HitParam::HashHit_JIN = BattleDefine::StringToHash("Hit_JIN");
const int HitParam::HashHit_CHI = BattleDefine::StringToHash("Hit_CHI");
const int HitParam::HashMiss = BattleDefine::StringToHash("Miss");
const int HitParam::HashHeal = BattleDefine::StringToHash("Heal");
const int HitParam::HashPoision = BattleDefine::StringToHash("Poison");
const int HitParam::HashBleed = BattleDefine::StringToHash("Bleed");

namespace {

// The death effect's place among the effect anchors.
constexpr int DeathEffectPlace = 99;

// The bone of that name under the target, or the target itself (a name it lacks, or none).
Ref<Transform> AnchorOf(const Ref<BattleObject>& target, const std::string& boneName)
{
    if (!target)
        return nullptr;
    if (!boneName.empty())
        if (const Ref<GameObject> bone = target->GetGameObject()->FindDeep(boneName, Inactive::Skip))
            return bone->GetTransform();
    return target->GetTransform();
}

} // namespace

void UnitParam::GetEffTr(int place, const Ref<BattleObject>& target, Ref<Transform>& boneTr, glm::vec3& position,
                         glm::vec3& rotation, float& scale) const
{
    struct Anchor {
        const std::string& bone;
        glm::vec3 position;
        glm::vec3 rotation;
        float scale;
    };
    const Anchor anchors[] = {
        {eff0_bone, {eff0_px, eff0_py, eff0_pz}, {eff0_rx, eff0_ry, eff0_rz}, eff0_scl},
        {eff1_bone, {eff1_px, eff1_py, eff1_pz}, {eff1_rx, eff1_ry, eff1_rz}, eff1_scl},
        {eff2_bone, {eff2_px, eff2_py, eff2_pz}, {eff2_rx, eff2_ry, eff2_rz}, eff2_scl},
    };
    if (place >= 0 && place < static_cast<int>(std::size(anchors))) {
        const Anchor& anchor = anchors[place];
        boneTr = AnchorOf(target, anchor.bone);
        position = anchor.position;
        rotation = anchor.rotation;
        scale = anchor.scale;
        return;
    }
    boneTr = target ? target->GetTransform() : nullptr;
    rotation = {};
    if (place == DeathEffectPlace) {
        position = {dead_eff_ofsx, dead_eff_ofsy, dead_eff_ofsz};
        scale = eff2_scl;
    } else {
        position = {};
        scale = 1;
    }
}

void UnitParam::GetPopTr(int place, const Ref<BattleObject>& target, Ref<Transform>& boneTr, glm::vec3& position) const
{
    if (place == 1) {
        boneTr = AnchorOf(target, pop1_bone);
        position = {pop1_x, pop1_y, pop1_z};
        return;
    }
    boneTr = AnchorOf(target, pop0_bone);
    position = place == 0 ? glm::vec3(pop0_x, pop0_y, pop0_z) : glm::vec3();
}

bool UnitParam::GetDeadDisolve(float& delay, float& duration) const
{
    delay = dead_dis0;
    duration = dead_dis1;
    return delay >= 0 && duration > 0;
}

bool SpringBoneParam::GetParam(int index, std::string& boneName, int& outFlag) const
{
    const std::array<std::pair<const std::string*, int>, MAXNUM> pairs = {
        std::pair{&bone0, flag0}, std::pair{&bone1, flag1}, std::pair{&bone2, flag2}, std::pair{&bone3, flag3}};
    if (index < 0 || index >= MAXNUM) {
        boneName.clear();
        outFlag = 0;
        return false;
    }
    boneName = *pairs[index].first;
    outFlag = pairs[index].second;
    return !boneName.empty();
}

const HitParam* FindHit(const Data& data, int codeHash)
{
    for (const HitParam& hit : data.hits)
        if (hit.codeHash == codeHash)
            return &hit;
    return data.hits.empty() ? nullptr : &data.hits.front();
}

Data::~Data()
{
    for (UnitParam& unit : units)
        DestroyTemplate(unit.dead_eff_prefab);
    for (HitParam& hit : hits)
        DestroyTemplate(hit.eff_prefab);
}

void UnitParam::ListFields(Fields& fields)
{
    FIELDS(fields, code, str_model_size, model_scale, model_ofsx, model_ofsy, model_ofsz, loscam_ofsx, loscam_ofsy,
           loscam_ofsz, loscam_rotx, loscam_roty, loscam_rotz, atk_ofs, cam_u1, cam_s1, cam_s2, cam_s3, cam_s4, cam_s5,
           cam_s6, cam_s7, cam_s8, cam_s9, cam_s10, cam_s11, cam_s12, cam_s13, cam_s14, cam_s15, cam_c1, cam_c2, cam_c3,
           cam_c4, cam_c5, info_x, info_y, info_z, sel_x, sel_y, sel_z, pop0_bone, pop0_x, pop0_y, pop0_z, pop1_bone,
           pop1_x, pop1_y, pop1_z, eff0_bone, eff0_px, eff0_py, eff0_pz, eff0_rx, eff0_ry, eff0_rz, eff0_scl, eff1_bone,
           eff1_px, eff1_py, eff1_pz, eff1_rx, eff1_ry, eff1_rz, eff1_scl, eff2_bone, eff2_px, eff2_py, eff2_pz,
           eff2_rx, eff2_ry, eff2_rz, eff2_scl, dead_sec0, dead_sec1, dead_eff, dead_eff_ofsx, dead_eff_ofsy,
           dead_eff_ofsz, dead_sebank, dead_secue, dead_dis0, dead_dis1, step_delay_f, step_delay_b, model_size,
           dead_eff_prefab);
}

void HitParam::ListFields(Fields& fields)
{
    FIELDS(fields, code, pop_place, eff_place, eff_name, se_bank, se_cue, cam_shake_duration, cam_shake_strength_xz,
           cam_shake_strength_y, cam_shake_vibrato, cam_shake_randomness, flag, codeHash, eff_prefab);
}

void TimingParam::ListFields(Fields& fields)
{
    FIELDS(fields, code, hit_pop_frame_ofs, hit_se_frame_ofs, hit_eff_frame_ofs, dmg_anim_frame_ofs,
           cam_shake_frame_ofs, hit_blur_on_frame_ofs, hit_blur_duration, dmg_voice_frame_ofs, hit_stop_frame_ofs,
           hit_stop_duration, hit_interval, attack_idle, chain_idle, buff_pop_frame_ofs, buff_eff_frame_ofs,
           buff_se_frame_ofs, buff_interval, formation_idle);
}

void AtkParam::ListFields(Fields& fields)
{
    FIELDS(fields, code, codeHash, total, atk_00, atk_01, atk_10, atk_11, hit_00, hit_00_hitsound, hit_00_hiteffect,
           hit_00_hitstop, hit_00_hitshake, hit_01, hit_01_hitsound, hit_01_hiteffect, hit_01_hitstop, hit_01_hitshake,
           hit_02, hit_02_hitsound, hit_02_hiteffect, hit_02_hitstop, hit_02_hitshake, hitv_00, cam_00, cam_01, adj_flg,
           adj_cofsy, adj_uofsy);
}

void SpringBoneParam::ListFields(Fields& fields)
{
    FIELDS(fields, code, codeHash, bone0, flag0, bone1, flag1, bone2, flag2, bone3, flag3);
}

// The hashes are those of the codes, whether or not the author wrote them.
void Data::AfterRead()
{
    const auto hashOf = [](const std::string& code) { return code.empty() ? 0 : BattleDefine::StringToHash(code); };
    for (HitParam& hit : hits)
        hit.codeHash = hashOf(hit.code);
    for (AtkParam& atk : atks)
        atk.codeHash = hashOf(atk.code);
    for (SpringBoneParam& spring : springs)
        spring.codeHash = hashOf(spring.code);
    const std::pair<const char*, bool> lists[] = {
        {"units", units.empty()}, {"hits", hits.empty()}, {"timings", timings.empty()}, {"atks", atks.empty()}};
    for (const auto& [list, isEmpty] : lists)
        if (isEmpty)
            Log::Error("BattleSeqParam {0}: no {1}, so its lookups give the defaults", Name(), list);
}

void Data::ListFields(Fields& fields)
{
    FIELDS(fields, units, hits, timings, atks, springs);
}

} // namespace VQX::Battle::BattleSeqParam
