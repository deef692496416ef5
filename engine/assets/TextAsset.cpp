/*
 * Wraps a stored file as an asset that keeps the bytes unchanged and converts them to text when
 * asked.
 */
#include "engine/assets/TextAsset.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/base/Strings.h"

namespace Engine {
namespace {

std::shared_ptr<TextAsset> DecodeText(StoredAsset& stored)
{
    return std::make_shared<TextAsset>(stored.Bytes());
}

ENGINE_ASSET_DECODER(TextAsset, AssetKinds::Text, DecodeText);

} // namespace

std::string TextAsset::Text() const
{
    // These three bytes are skipped only at the very start; Bytes() still includes them.
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    return Strings::ToValidUtf8(
        std::string_view(bytes).substr(bytes.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0));
}

} // namespace Engine
