#include "game/menus/tower/TowerListBase.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

void MenuTowerMain::BaseListItem::Dispose()
{
    if (topGO)
        topGO->DestroyNow();
    topGO = nullptr;
}

// The row's parts stand under its button's picture.
Ref<GameObject> MenuTowerMain::BaseListItem::Part(std::string_view path) const
{
    return topGO->Find(fmt::format("gfx/{}", path));
}

void MenuTowerMain::BaseListItem::ShowPart(std::string_view path, bool shown) const
{
    if (const Ref<GameObject> part = Part(path))
        part->SetActive(shown);
}

void MenuTowerMain::BaseListItem::SetPartText(std::string_view path, std::string text) const
{
    if (const Ref<GameObject> part = Part(path))
        ExtTextController::SetText_Safe(part->GetComponent<TextController>(), std::move(text));
}

MenuTowerMain::BaseCtrl::BaseCtrl(Ref<GameObject> page, std::string_view scrollPath) : topGO(std::move(page))
{
    scrollRect = topGO->Find<ScrollRect>(scrollPath);
    scrollRoot = topGO->Find(fmt::format("{}/Viewport/Content", scrollPath));
    scrollBase = scrollRoot->Child(0);
    scrollBase->SetActive(false);
}

Ref<GameObject> MenuTowerMain::BaseCtrl::CloneRow(std::size_t index) const
{
    const Ref<GameObject> row = scrollBase->Clone(scrollRoot);
    row->SetName(fmt::format("{}_{:02}", scrollBase->Name(), index));
    row->SetActive(true);
    return row;
}

void MenuTowerMain::BaseCtrl::BindPress(const Ref<ButtonController>& button, LabelCallback callback)
{
    button->SetPushCallback([callback = std::move(callback)](const std::string&, const std::string& label) {
        if (callback)
            callback(label);
    });
}

} // namespace VQX::Menu
