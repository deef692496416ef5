/*
 * Waits for the base start-up, then writes the title, if one was passed, and loads the page.
 */
#include "game/ui/menu/web/MenuWebView.h"

#include "engine/canvas/RectTransform.h"
#include "game/ui/menu/web/WebViewer.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuWebView, "VQX.Menu.MenuWebView");

Task MenuWebView::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(arguments);
    top_GO = Find("anchor_WebView");
    if (const std::string* title = ArgAt<std::string>(arguments, 1))
        top_GO->Find<TextController>("text_title")->SetText(*title);

    // The frame becomes distances from the canvas edges, since the viewer is placed by margins
    // rather than by a rectangle.
    const WebViewer::Margins margins =
        WebViewer::MarginsAround(*top_GO->Find<RectTransform>("webView"), *GetComponent<RectTransform>());
    top_GO->GetOrAddComponent<WebViewer>()->StartView(ArgOr<std::string>(arguments, 0), margins, false);
}

} // namespace VQX::Menu
