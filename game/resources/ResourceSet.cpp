/*
 * Makes ResourceSet known to the asset decoder under its name and lists the members to be read, so
 * a new member has to join that list.
 */
#include "game/resources/ResourceSet.h"

#include "engine/animation/AnimatorController.h"
#include "engine/assets/AssetDecoder.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/canvas/text/Font.h"
#include "engine/graphics/Sprite.h"

namespace VQX::ResourceUtil {

ENGINE_DATA_ASSET(ResourceSet, "ResourceSet");

void ResourceSet::ListFields(Fields& fields)
{
    FIELDS(fields, sprites, textBanks, text, imageAssets, templates, soundBanks, animCtrls, fonts, dataAssets);
}

} // namespace VQX::ResourceUtil
