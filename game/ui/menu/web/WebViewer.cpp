#include "game/ui/menu/web/WebViewer.h"

#include "engine/base/Strings.h"
#include "engine/canvas/RectTransform.h"
#include "engine/net/Url.h"
#include "engine/scene/GameObject.h"
#include "engine/web/WebView.h"
#include "game/core/Settings.h"
#include "game/core/run/Session.h"
#include "game/network/HttpDefine.h"

#include <fmt/format.h>

namespace VQX::Menu {
namespace {

namespace HttpDefine = Network::HttpDefine;

// The token is the player's login: a page of any other host, the support site's among them, never sees it.
bool MayHaveToken(const std::string& url)
{
    return Url::IsSameOrigin(url, Settings().game_server_url);
}

// The query ends where the fragment begins.
void AddToken(std::string& url)
{
    const std::size_t queryEnd = std::min(url.find('#'), url.size());
    const char separator = url.find('?') < queryEnd ? '&' : '?';
    url.insert(queryEnd, fmt::format("{}{}={}", separator, HttpDefine::OSTREL_HTTP_API_HEADER_NAME_API_TOKEN,
                                     Strings::PercentEncode(GameManager::RestfulAPIToken())));
}

} // namespace

VQX_COMPONENT(WebViewer, "VQX.Menu.WebViewer");

WebViewer::Margins WebViewer::MarginsAround(const RectTransform& area, const RectTransform& canvas)
{
    // A menu's canvas is laid out in those pixels, whatever the resolution.
    const Rect inner = area.BoundsIn(canvas);
    const Rect outer = canvas.GetRect();
    const auto rounded = [](float length) { return static_cast<int>(std::lround(length)); };
    return {.left = rounded(inner.x - outer.x),
            .top = rounded(outer.y + outer.height - inner.y - inner.height),
            .right = rounded(outer.x + outer.width - inner.x - inner.width),
            .bottom = rounded(inner.y - outer.y)};
}

void WebViewer::OnCreate()
{
    const Ref<GameObject> holder = GameObject::CreateIn(*GetGameObject()->GetScene(), "WebViewObject");
    holder->SetParent(GetGameObject());
    webView = holder->AddComponent<WebView>();
}

void WebViewer::StartView(std::string url, Margins margins, bool isAPIURL)
{
    if (isAPIURL && MayHaveToken(url))
        AddToken(url);
    webView->SetMargins(margins.left, margins.top, margins.right, margins.bottom);
    if (!url.empty())
        webView->LoadUrl(url);
    webView->SetVisible(true);
}

void WebViewer::GoBack()
{
    webView->GoBack();
}

} // namespace VQX::Menu
