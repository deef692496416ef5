#pragma once

#include "game/Prelude.h"

#include <array>
#include <string>
#include <vector>

namespace VQX {

// A skill. `p` holds its execution parameters, the keys p00 to p07.
struct ResponseMasterDataSkill {
    int id = 0;
    std::string skill_master_id;
    std::string skill_name_id;
    int attrib = 0;
    int ekind = 0;
    int emain = 0;
    int gauge = 0;
    int cuse = 0;
    int hit00 = 0;
    int hit01 = 0;
    std::array<int, 8> p{};
    std::array<std::string, 3> skill_effect_master_id;
    std::string skill_text_id;

    void ListFields(Fields& fields);
};

// An effect: its target (t000 to t002), three types with strength step and condition (et, ev and ec 00 to 02), and its
// duration.
struct ResponseMasterDataSkillEffect {
    std::string skill_effect_master_id;
    int t000 = 0;
    int t001 = 0;
    int t002 = 0;
    std::array<int, 3> et{};
    std::array<int, 3> ev{};
    std::array<int, 3> ec{};
    int keep = 0;
    int turn = 0;

    void ListFields(Fields& fields);
};

// A skill's name or description, or the caption of an effect type.
struct ResponseMasterDataSkillText {
    std::string skill_text_master_id;
    std::string text;

    void ListFields(Fields& fields);
};

// The values of an effect type's strength steps: either as the array `f`, or as the keys f01 to f50.
struct ResponseMasterDataSkillEffectForce {
    std::string sef_master_id;
    int t01 = 0;
    std::vector<int> f;
    std::array<int, 50> numberedForces{};

    void ListFields(Fields& fields);
};

} // namespace VQX
