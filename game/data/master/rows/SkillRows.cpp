/*
 * Lists the keys of skills, their effects, texts and strength values.
 */
#include "game/data/master/rows/SkillRows.h"

#include "engine/base/NumberedFields.h"

namespace VQX {

void ResponseMasterDataSkill::ListFields(Fields& fields)
{
    FIELDS(fields, id, skill_master_id, skill_name_id, attrib, ekind, emain, gauge, cuse, hit00, hit01);
    // The explicit 0 matters: with the default start of 1, p[0] would be tied to p01 and every
    // parameter would shift by one. The effect ids below do start at 01.
    ListNumbered(fields, "p", p, 0);
    ListNumbered(fields, "skill_effect_master_id", skill_effect_master_id);
    FIELDS(fields, skill_text_id);
}

void ResponseMasterDataSkillEffect::ListFields(Fields& fields)
{
    FIELDS(fields, skill_effect_master_id, t000, t001, t002);
    ListNumbered(fields, "et", et, 0);
    ListNumbered(fields, "ev", ev, 0);
    ListNumbered(fields, "ec", ec, 0);
    FIELDS(fields, keep, turn);
}

void ResponseMasterDataSkillText::ListFields(Fields& fields)
{
    FIELDS(fields, skill_text_master_id, text);
}

void ResponseMasterDataSkillEffectForce::ListFields(Fields& fields)
{
    FIELDS(fields, sef_master_id, t01, f);
    // The vector already uses the name f, so the array has another; element 0 is still f01 and
    // element 49 is f50.
    ListNumbered(fields, "f", numberedForces);
}

} // namespace VQX
