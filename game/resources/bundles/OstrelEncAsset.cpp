/*
 * Builds an `OstrelEncAsset` from a stored asset and registers that decoder under the container
 * kind of `WrappedBundles`. The numbers and the key come from the description, `bin` from the
 * bytes.
 */
#include "game/resources/bundles/OstrelEncAsset.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/base/Strings.h"
#include "game/resources/bundles/WrappedBundles.h"

namespace VQX {
namespace {

std::shared_ptr<OstrelEncAsset> DecodeContainer(StoredAsset& stored)
{
    const Markup& properties = stored.Description();
    auto container = std::make_shared<OstrelEncAsset>();
    container->version = ToInt(properties.GetNumber("version"));
    container->flag = ToInt(properties.GetNumber("flag"));
    container->key = Strings::FromHex(properties.Get("key")).value_or("");
    // Copied as stored; decoding with the key is left to the reader.
    container->bin = stored.Bytes();
    return container;
}

ENGINE_ASSET_DECODER(OstrelEncAsset, WrappedBundles::ContainerKind, DecodeContainer);

} // namespace
} // namespace VQX
