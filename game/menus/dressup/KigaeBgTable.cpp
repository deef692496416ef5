/*
 * Registers the background table as a data asset and names the members that a field listing visits
 * in the table, in a background row and in a light row; the two picture kinds are listed as Menu
 * and Adv.
 */
#include "game/menus/dressup/KigaeBgTable.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/base/Fields.h"

namespace VQX::Menu {

ENGINE_DATA_ASSET(KigaeBgTable, "KigaeBgTable");

EnumNames NamesOf(KigaeBgTable::BgImgType)
{
    using enum KigaeBgTable::BgImgType;
    static constexpr EnumName Names[] = {{Menu, "Menu"}, {Adv, "Adv"}};
    return Names;
}

void KigaeBgTable::BgInfo::ListFields(Fields& fields)
{
    FIELDS(fields, imageId, bg_name, thumbnailId, bgImgType, HairShadowColor, BodyShadowColor, DressShadowColor,
           LightColor, BloomIntensity, BloomThreshold, BloomSampleDistance);
}

void KigaeBgTable::Light::ListFields(Fields& fields)
{
    FIELDS(fields, MainLight, FaceLight);
}

void KigaeBgTable::ListFields(Fields& fields)
{
    FIELDS(fields, bgInfoList, lightRotList);
}

} // namespace VQX::Menu
