#pragma once

#include "engine/assets/Asset.h"
#include "engine/scene/Ref.h"
#include "game/Prelude.h"

#include <glm/vec3.hpp>

#include <string>

namespace Engine {
class Template;
class Transform;
} // namespace Engine

// A unit's rows of the battle's sequence parameters: how its model is placed, aimed at and shown, and which spring
// bones an animation switches. The asset that lists them is the presentation's (`BattleSeqParam::Data`); the unit
// reads its own row by value, so the rows lie beside it.
namespace VQX::Battle {

class BattleObject;

namespace BattleDefine {
enum class EModelSize { All = -1, S, M, L, XL };
}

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

} // namespace BattleSeqParam

} // namespace VQX::Battle
