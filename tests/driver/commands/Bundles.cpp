#include "game/resources/bundles/AssetBundleManager.h"
#include "game/resources/bundles/Utility.h"
#include "tests/driver/Script.h"

namespace Journey {
namespace {

using VQX::AssetBundles::AssetBundleManager;

// The bundles' files out of reach, as on a disk that has lost them since the manifest was read.
void Unreachable(Driver&, Arguments)
{
    AssetBundleManager::SetSourceAssetBundleURL("/nowhere");
}
JOURNEY_COMMAND("bundles unreachable", Unreachable);

void Reachable(Driver&, Arguments)
{
    AssetBundleManager::SetSourceAssetBundleURL(VQX::AssetBundles::Utility::StreaminAssetBundlePath_BundlesInRom());
}
JOURNEY_COMMAND("bundles reachable", Reachable);

} // namespace
} // namespace Journey
