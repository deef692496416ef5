/*
 * Opens a scene's bundle and its dependencies by reading the files directly. The scene table in
 * the resources gives the bundle's name, and the dependencies are then followed from bundle to
 * bundle.
 */
#include "tests/driver/SceneBundles.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"

#include <set>

namespace Journey {

using namespace Engine;

namespace {

struct BundledScene {
    std::string bundleName;
    std::string sceneName;

    void ListFields(Fields& fields) { FIELDS(fields, bundleName, sceneName); }
};

// Holds just the list that is needed here. The member names are the keys looked for in the JSON,
// so renaming one breaks the reading.
struct SceneTable {
    std::vector<BundledScene> assetBundleScenes;

    void ListFields(Fields& fields) { FIELDS(fields, assetBundleScenes); }
};

void OpenWithDependencies(const std::string& name, std::set<std::string>& opened)
{
    // Entered before its dependencies are followed. If two bundles share a third it is opened
    // once, and bundles that name each other do not recurse for ever.
    if (!opened.insert(name).second)
        return;
    const std::string path = ContentFolder::StreamingAssetsPath() + "/AssetBundles/Linux/" + name;
    // A bundle without a file under its plain name is read from its "high" variant, but is still
    // opened under the plain path.
    std::string bytes = Files::Read(Files::Exists(path) ? path : path + ".high").value_or("");
    for (const std::string& dependency : Bundle::Open(std::move(bytes), path)->Dependencies())
        OpenWithDependencies(dependency, opened);
}

} // namespace

bool OpenBundlesOfScene(std::string_view sceneName)
{
    SceneTable table;
    if (!Json::Read(Resources::Load<TextAsset>("scenes.json")->Text(), table))
        return false;
    const auto scene = std::ranges::find(table.assetBundleScenes, sceneName, &BundledScene::sceneName);
    if (scene == table.assetBundleScenes.end())
        return false;
    std::set<std::string> opened;
    OpenWithDependencies(scene->bundleName, opened);
    return true;
}

} // namespace Journey
