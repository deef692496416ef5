#pragma once

#include "engine/base/EnumNames.h"
#include "game/Prelude.h"

#include <string>
#include <vector>

namespace VQX::GameManager {

// Every scene but the first, as "scenes.json" lists them.
struct SceneTable {
    enum class ESceneType { AssetBandle, BuildIn };

    struct SceneAssetBundleInfo {
        std::string rootTag;
        std::string bundleName;
        std::string sceneName;
        bool debug_isJumpMenu = false;
        int debug_prio = 0;

        void ListFields(Fields& fields);
    };

    struct SceneBuildInInfo {
        std::string rootTag;
        std::string filePath;
        int buildIndex = 0; // not used: the place in the list counts
        bool debug_isJumpMenu = false;
        int debug_prio = 0;
        bool debug_isDebugOnly = false;

        void ListFields(Fields& fields);
    };

    // An entry of either list.
    struct SceneInfo {
        ESceneType sceneType = ESceneType::AssetBandle;
        std::string rootTag;
        std::string sceneName;
        std::string bundleName;
        std::string filePath;
        int buildIndex = -1;
        bool debug_isJumpMenu = false;
        int debug_prio = 0;
        bool debug_isDebugOnly = false;

        bool IsRootScene() const { return !rootTag.empty(); }
    };

    std::vector<SceneAssetBundleInfo> assetBundleScenes;
    std::vector<SceneBuildInInfo> buildInScenes;
    // The entries that name a bundle, then those that name a file.
    std::vector<SceneInfo> scenes;

    void ListFields(Fields& fields);
    void AfterRead();
};

EnumNames NamesOf(SceneTable::ESceneType);

// Read at its first use.
const SceneTable& GetSceneTable();
// Replaces the table for the rest of the run.
void InitSceneTable(std::string_view json);

// Null when no entry has the tag.
const SceneTable::SceneInfo* GetSceneInfo_ByRootTag(std::string_view inRootTag);
std::vector<SceneTable::SceneInfo> GetRootSceneInfos();

} // namespace VQX::GameManager
