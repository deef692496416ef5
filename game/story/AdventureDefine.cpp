/*
 * Builds bundle names by putting a fixed path before the lower-cased id, and tells by the same
 * prefixes whether a name is a portrait set or a script.
 */
#include "game/story/AdventureDefine.h"

#include "engine/base/Strings.h"

namespace VQX::Adv::AdventureDefine {

using Engine::Strings::ToLower;

std::string CreateScenarioScriptBundle(std::string_view scriptID)
{
    return ASSET_BUNDLE_PATH_SCRIPT + ToLower(scriptID);
}

bool IsAssetBundlePath_Buc(std::string_view bundleName)
{
    return bundleName.starts_with(ASSET_BUNDLE_PATH_BUC);
}

bool IsAssetBundlePath_AdventureScript(std::string_view bundleName)
{
    return bundleName.starts_with(ASSET_BUNDLE_PATH_SCRIPT);
}

std::string PortraitBundle(std::string_view charaID)
{
    // This prefix has no slash at its end, unlike those of images and effects, so one is put in:
    // "AB01" gives "adventure/buc/ab01".
    return ASSET_BUNDLE_PATH_BUC + ("/" + ToLower(charaID));
}

std::string BackgroundBundle(std::string_view backgroundID)
{
    return ASSET_BUNDLE_PATH_BG + ("/" + ToLower(backgroundID));
}

std::string ImageBundle(std::string_view imageID)
{
    return ASSET_BUNDLE_PATH_IMAGE + ToLower(imageID);
}

std::string EffectBundle(std::string_view effectID)
{
    return ASSET_BUNDLE_PATH_EFFECT + ToLower(effectID);
}

} // namespace VQX::Adv::AdventureDefine
