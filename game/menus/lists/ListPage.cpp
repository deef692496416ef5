/*
 * Binds the parts of a list page and the buttons of its rows. Attach must come first, since the
 * other page methods use what it finds. A record's id travels as the button's label: BindRowButton
 * writes it and RowButtonID reads it back, so a recycled row can tell which record it shows.
 */
#include "game/menus/lists/ListPage.h"

#include "engine/base/Strings.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/resources/bundles/AssetBundleManager.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/parts/IconRow.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

void ListPage::Attach(Ref<GameObject> scrollView)
{
    view = scrollView->GetComponent<ScrollRect>();
    // The pattern has to be the first child of the content.
    pattern = scrollView->Find("Viewport/Content")->Child(0);
    pattern->SetActive(false);
    blankText = scrollView->Find<Text>("Text_Blank");
    blankText->SetRaycastTarget(false);
    blankText->GetGameObject()->SetActive(false);
}

void ListPage::UnwrapPattern()
{
    const Ref<GameObject> holder = pattern;
    pattern = holder->Child(0);
    pattern->SetActive(false);
    // The pattern leaves its holder before the holder is destroyed, or it would go with it. Of the
    // holder's scale, only x is read.
    pattern->SetParent(holder->Parent());
    pattern->GetTransform()->SetLocalScale(Vector3(holder->GetTransform()->LocalScale().x));
    holder->Destroy();
}

Ref<GameObject> ListPage::PageObject() const
{
    return view->GetGameObject();
}

void ListPage::ShowBlank(bool isEmpty, std::string_view textId) const
{
    blankText->GetGameObject()->SetActive(isEmpty);
    if (isEmpty)
        blankText->SetText(MenuText(textId));
}

void BindRowButton(Ref<ButtonController> button, int id, const RowHandlers& handlers)
{
    // A row whose record has no master row has no icon.
    if (!button)
        return;

    button->SetLabel(std::to_string(id));
    button->SetPushCmnSEType(handlers.sound);
    // Both callbacks are cleared first, since a recycled button still holds those of its former
    // record and the new handlers may be empty.
    button->SetPushCallback(nullptr);
    button->SetHoldStartCallback(nullptr);
    // The lambda copies the id and the handler, because it outlives this call.
    if (handlers.onTap)
        button->SetPushCallback([id, onTap = handlers.onTap](const std::string&, const std::string&) { onTap(id); });
    if (handlers.onHold)
        button->SetHoldStartCallback([id, onHold = handlers.onHold](const std::string&) { onHold(id); });
}

int RowButtonID(const Ref<ButtonController>& button)
{
    return button ? Strings::ParseInt(button->Label()).value_or(0) : 0;
}

void BindRowButtons(IconRow& row, int id, const RowHandlers& handlers)
{
    BindRowButton(row.Button(), id, handlers);
    BindRowButton(row.Icon()->Button(), id, handlers);
}

void KeptBundles::Release()
{
    // The set is emptied before the unloading starts, so a second Release unloads nothing.
    for (const std::string& name : std::exchange(names, {}))
        AssetBundles::AssetBundleManager::UnloadAssetBundle(name);
}

void ShowTabBadge(const ButtonController& tab, int count)
{
    constexpr int ShownCountMax = 99;
    const Ref<GameObject> badge = tab.Find("gfx/Asset_Updata");
    badge->SetActive(count >= 1);
    if (count >= 1)
        badge->Find<TextController>("Image_Base/Text")->SetText(count > ShownCountMax ? "99+" : std::to_string(count));
}

} // namespace VQX::Menu
