/*
 * Lists the fields of the motion table's types for the engine and finds a character's entry in it.
 * The table holds one KigaeMotionInfo per character, and that holds her lists of
 * KigaeMotionDetail.
 */
#include "game/menus/dressup/KigaeMotionTable.h"

#include "engine/animation/AnimationClip.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/base/Fields.h"

namespace VQX {

EnumNames NamesOf(AvatarLipsynch::LipType)
{
    using enum AvatarLipsynch::LipType;
    // Static, so that the names outlive the call.
    static constexpr EnumName Names[] = {{Default, "Default"}, {Smile, "Smile"}};
    return Names;
}

} // namespace VQX

namespace VQX::Menu {

ENGINE_DATA_ASSET(KigaeMotionTable, "KigaeMotionTable");

void KigaeMotionDetail::ListFields(Fields& fields)
{
    FIELDS(fields, bodyAnimClip, faceAnimClip, motionVoice, startMixPar, endMixPar, lipType);
}

void KigaeMotionInfo::ListFields(Fields& fields)
{
    FIELDS(fields, OvraId, lipScale, idlList, afterList, touchList);
}

void KigaeMotionTable::ListFields(Fields& fields)
{
    FIELDS(fields, motionList);
}

const KigaeMotionInfo* KigaeMotionTable::Find(const std::string& ovraId) const
{
    // Searches in table order by exact id; the result points into motionList.
    const auto found = std::ranges::find(motionList, ovraId, &KigaeMotionInfo::OvraId);
    return found == motionList.end() ? nullptr : &*found;
}

} // namespace VQX::Menu
