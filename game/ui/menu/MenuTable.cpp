/*
 * Names the fields of the menu table and its rows for reading the asset, and finds the row of a
 * menu type.
 */
#include "game/ui/menu/MenuTable.h"

#include "engine/assets/AssetDecoder.h"
#include "engine/base/Fields.h"

#include <algorithm>

namespace VQX::Menu {

ENGINE_DATA_ASSET(MenuSceneRootTableAsset, "MenuSceneRootTableAsset");

void MenuSceneInfo::ListFields(Fields& fields)
{
    FIELDS(fields, menuType, sceneName, bundleName, codeTypeString, rootObjectName, bgm, bg, isAssignmentBGM,
           isVisibleBG, isVisibleStatusBarInfo, isVisibleStatusBarReturnButton, statusBarRightButtonType,
           statusBarParam);
}

void MenuSceneRootTableAsset::ListFields(Fields& fields)
{
    FIELDS(fields, infoList);
}

// Searches from the front, so of duplicate rows the first wins. The pointer leads into infoList
// and holds only until that vector changes.
const MenuSceneInfo* MenuSceneRootTableAsset::Find(MenuDefine::EMenuType menuType) const
{
    const auto row = std::ranges::find(infoList, menuType, &MenuSceneInfo::menuType);
    return row != infoList.end() ? &*row : nullptr;
}

} // namespace VQX::Menu
