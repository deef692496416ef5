/*
 * Turns the flat columns of the unit and spring bone rows into values that battle code can use
 * directly. Numbered columns are picked by an index, and an index outside them gets a defined
 * fallback instead of an error. Anchors come back as a transform plus offsets, and it is left to
 * the caller to combine them. The field lists at the end name the columns for both row types.
 */
#include "game/battle/units/BattleUnitSeqParam.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/assets/Template.h"
#include "engine/scene/GameObject.h"
#include "game/battle/units/BattleObject.h"

#include <array>
#include <utility>

namespace VQX::Battle::BattleSeqParam {
namespace {

// The death effect's place among the effect anchors.
constexpr int DeathEffectPlace = 99;

// The bone of that name under the target, or the target itself (a name it lacks, or none).
Ref<Transform> AnchorOf(const Ref<BattleObject>& target, const std::string& boneName)
{
    if (!target)
        return nullptr;
    // Inactive objects are skipped in the search, so a bone that is switched off also falls back
    // to the target's own transform.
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
    // The entries refer to the row's bone names without copying them, which is fine because the
    // array lives only for this call.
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
    // Places without columns of their own anchor to the target itself, with no rotation. The death
    // place adds its own offset but borrows the scale of effect 2; any other place gets no offset
    // and scale 1. A null target gives a null transform.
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
    // An unknown place still uses the bone of place 0, but without its offset.
    boneTr = AnchorOf(target, pop0_bone);
    position = place == 0 ? glm::vec3(pop0_x, pop0_y, pop0_z) : glm::vec3();
}

// Both outputs are written even when the result is false. A delay of 0 with a duration of 1 is a
// dissolve; a negative delay or a duration of 0 means there is none.
bool UnitParam::GetDeadDisolve(float& delay, float& duration) const
{
    delay = dead_dis0;
    duration = dead_dis1;
    return delay >= 0 && duration > 0;
}

bool SpringBoneParam::GetParam(int index, std::string& boneName, int& outFlag) const
{
    // The pairs hold pointers, so only the requested name is copied.
    const std::array<std::pair<const std::string*, int>, MAXNUM> pairs = {
        std::pair{&bone0, flag0}, std::pair{&bone1, flag1}, std::pair{&bone2, flag2}, std::pair{&bone3, flag3}};
    if (index < 0 || index >= MAXNUM) {
        boneName.clear();
        outFlag = 0;
        return false;
    }
    boneName = *pairs[index].first;
    outFlag = pairs[index].second;
    // An unnamed slot returns false, though its flag has been written out.
    return !boneName.empty();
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

void SpringBoneParam::ListFields(Fields& fields)
{
    FIELDS(fields, code, codeHash, bone0, flag0, bone1, flag1, bone2, flag2, bone3, flag3);
}

} // namespace VQX::Battle::BattleSeqParam
