/*
 * Keeps an address as a listed field and opens it when the button on the same object is pressed.
 * An address that cannot be resolved opens nothing.
 */
#include "game/ui/menu/web/UrlButtonController.h"

#include "engine/base/Fields.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/net/Url.h"
#include "game/ui/menu/web/ExternalBrowser.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Menu {

VQX_COMPONENT(UrlButtonController, "VQX.Menu.UrlButtonController");

void UrlButtonController::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    fields("url", url);
}

void UrlButtonController::OnStart()
{
    // A plain Button takes precedence where the object has both kinds, so one press opens the link
    // once. With neither, nothing is bound.
    if (const Ref<Button> plainButton = GetComponent<Button>())
        plainButton->clicked.Subscribe(Bind(this, &UrlButtonController::OpenLink));
    else if (const Ref<ButtonController> button = GetComponent<ButtonController>())
        button->SetPushCallback(Bind(this, &UrlButtonController::OpenLink));
}

void UrlButtonController::OpenLink()
{
    // Resolving an address against itself gives its canonical form.
    if (const std::optional<std::string> link = Url::Resolve(url, url))
        OpenInBrowser(*link);
}

} // namespace VQX::Menu
