#pragma once

#include "engine/assets/Asset.h"
#include "game/core/define/MenuType.h"
#include "game/ui/menu/StatusBarTypes.h"

#include <string>
#include <vector>

namespace VQX::Menu {

// How the menu root builds the screen of one menu type.
struct MenuSceneInfo {
    MenuDefine::EMenuType menuType = MenuDefine::EMenuType::None;
    std::string sceneName;
    std::string bundleName;     // empty for a built-in scene
    std::string codeTypeString; // the screen's class, registered as "VQX.Menu." and this
    std::string rootObjectName; // gets the class when the scene does not carry it
    std::string bgm;
    std::string bg;
    bool isAssignmentBGM = true;
    bool isVisibleBG = true;
    bool isVisibleStatusBarInfo = false;
    bool isVisibleStatusBarReturnButton = false;
    ERightButtonType statusBarRightButtonType = ERightButtonType::Home;
    StatusBarParam statusBarParam; // applied last, so it wins over the three above

    void ListFields(Fields& fields);
};

// The menu table. Each screen writes its row beside its scene.
class MenuSceneRootTableAsset : public Resource {
public:
    void ListFields(Fields& fields);

    // The first row of that type, or null.
    const MenuSceneInfo* Find(MenuDefine::EMenuType menuType) const;

    std::vector<MenuSceneInfo> infoList;
};

// The background that the row's screen shows: the player's choice on the home screen, an empty one for a row that
// names none, and nothing for a screen without a background.
std::string BackgroundOf(const MenuSceneInfo& info);

} // namespace VQX::Menu
