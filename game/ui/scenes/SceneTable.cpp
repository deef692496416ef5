/*
 * Holds the list of scenes for the run and looks up root scenes in it. The JSON fills two raw
 * lists, AfterRead merges them into one, and both lookups search only that merged list.
 * GetSceneTable reads the file on demand, unless InitSceneTable has already supplied a table.
 */
#include "game/ui/scenes/SceneTable.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Json.h"
#include "engine/base/PerRun.h"

#include <algorithm>
#include <filesystem>

namespace VQX::GameManager {
namespace {

PerRun<std::optional<SceneTable>> sceneTable;

} // namespace

ENUM_NAMES(SceneTable::ESceneType, AssetBandle, BuildIn)

void SceneTable::SceneAssetBundleInfo::ListFields(Fields& fields)
{
    FIELDS(fields, rootTag, bundleName, sceneName, debug_isJumpMenu, debug_prio);
}

void SceneTable::SceneBuildInInfo::ListFields(Fields& fields)
{
    FIELDS(fields, rootTag, filePath, buildIndex, debug_isJumpMenu, debug_prio, debug_isDebugOnly);
}

void SceneTable::ListFields(Fields& fields)
{
    FIELDS(fields, assetBundleScenes, buildInScenes);
}

void SceneTable::AfterRead()
{
    // Cleared first, so that a repeated read does not add the entries twice.
    scenes.clear();
    for (const SceneAssetBundleInfo& row : assetBundleScenes) {
        if (row.bundleName.empty())
            continue;
        scenes.push_back({.sceneType = ESceneType::AssetBandle,
                          .rootTag = row.rootTag,
                          .sceneName = row.sceneName,
                          .bundleName = row.bundleName,
                          .debug_isJumpMenu = row.debug_isJumpMenu,
                          .debug_prio = row.debug_prio});
    }
    // Skipped rows still count: with paths "" and "a/B.scene", the one entry added has buildIndex
    // 1.
    for (int index = 0; index < std::ssize(buildInScenes); ++index) {
        const SceneBuildInInfo& row = buildInScenes[index];
        if (row.filePath.empty())
            continue;
        // The scene's name is the file's name without folder and extension, so "a/B.scene" gives
        // "B".
        scenes.push_back({.sceneType = ESceneType::BuildIn,
                          .rootTag = row.rootTag,
                          .sceneName = std::filesystem::path(row.filePath).stem(),
                          .filePath = row.filePath,
                          .buildIndex = index,
                          .debug_isJumpMenu = row.debug_isJumpMenu,
                          .debug_prio = row.debug_prio,
                          .debug_isDebugOnly = row.debug_isDebugOnly});
    }
}

const SceneTable& GetSceneTable()
{
    if (!*sceneTable) {
        const Asset<TextAsset> file = Resources::Load<TextAsset>("scenes.json");
        // A missing file is read as an empty text. The table is set either way, so the file is not
        // tried again at the next call.
        InitSceneTable(file ? file->Text() : "");
    }
    return **sceneTable;
}

void InitSceneTable(std::string_view json)
{
    // Destroys the former table, so pointers that GetSceneInfo_ByRootTag returned earlier must not
    // be used after this.
    Json::Read(json, sceneTable->emplace());
}

const SceneTable::SceneInfo* GetSceneInfo_ByRootTag(std::string_view inRootTag)
{
    const auto& scenes = GetSceneTable().scenes;
    // The first entry with the tag wins. An empty tag could match an entry without one, which the
    // check of IsRootScene turns into null.
    const auto found = std::ranges::find(scenes, inRootTag, &SceneTable::SceneInfo::rootTag);
    return found != scenes.end() && found->IsRootScene() ? &*found : nullptr;
}

std::vector<SceneTable::SceneInfo> GetRootSceneInfos()
{
    std::vector<SceneTable::SceneInfo> roots;
    // Copies the entries, so the result outlives a replaced table.
    std::ranges::copy_if(GetSceneTable().scenes, std::back_inserter(roots), &SceneTable::SceneInfo::IsRootScene);
    return roots;
}

} // namespace VQX::GameManager
