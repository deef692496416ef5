/*
 * Shows one page at a time on an overlay canvas of its own and keeps the visits that led to it.
 * LoadUrl and GoBack change the history and then start a fetch for its last visit. OnLateUpdate
 * does the rest: it opens what has arrived, lets the page lay itself out, places it once and
 * repaints it when something changed. Presses come back through FollowLinkAt, which scrolls or
 * loads. The sheet has to be built before anything reads or sets the scroll, and setting it needs
 * a page as well.
 */
#include "engine/web/WebView.h"

#include "engine/assets/ContentFolder.h"
#include "engine/base/Files.h"
#include "engine/base/Strings.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/events/GraphicRaycaster.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/net/Url.h"
#include "engine/scene/Scene.h"
#include "engine/web/PageFetch.h"
#include "engine/web/WebPage.h"

#include <filesystem>

namespace Engine {

// Draws one layer of a page.
class PageGraphic : public Graphic {
public:
    void Show(PageLayer newLayer)
    {
        layer = std::move(newLayer);
        // The new vertices reach the screen only when OnPopulateMesh is next asked for them.
        SetVerticesDirty();
    }

    const Texture* MainTexture() const override { return layer.texture; }

protected:
    void OnPopulateMesh(VertexList& vertices) override { vertices = layer.vertices; }

private:
    PageLayer layer;
};

// Reports the presses on a page that did not scroll it.
class PageTaps : public Component, public PressHandler {
public:
    Event<const PointerEvent&> tapped;

    void OnPointerClick(PointerEvent& event) override
    {
        // The end of a drag can come as a click too; without this test, scrolling with a finger on
        // a link would follow it.
        if (!event.isDragging)
            tapped.Raise(event);
    }
};

ENGINE_COMPONENT(WebView, "WebView");

namespace {

constexpr int OverlayOrder = 32000;
constexpr Vector2 TopLeft{0, 1};

Ref<RectTransform> AddFilling(std::string name, const Component& parent)
{
    const Ref<RectTransform> rect =
        GameObject::Create(std::move(name), parent.GetGameObject())->AddComponent<RectTransform>();
    rect->FillParent();
    // With the pivot in the top left corner, local points count from there, which FollowLinkAt
    // relies on.
    rect->SetPivot(TopLeft);
    return rect;
}

// The file of one of the application's own pages; none for any other address. The folder's own ".." stays out.
std::optional<std::string> OwnPagePath(const std::string& url)
{
    constexpr std::string_view FileScheme = "file://";
    if (!url.starts_with(FileScheme))
        return std::nullopt;
    const std::string withoutFragment = url.substr(FileScheme.size(), url.find_first_of("#?") - FileScheme.size());
    const std::filesystem::path file =
        std::filesystem::path(Strings::PercentDecode(withoutFragment)).lexically_normal();
    const std::filesystem::path folder = std::filesystem::path(ContentFolder::StreamingAssetsPath()).lexically_normal();
    // The paths are compared name by name, so "/app/webs/x" is not taken for a file in "/app/web".
    // A folder written with a closing slash ends in an empty name, which is allowed to differ.
    const auto folderEnd = std::ranges::mismatch(folder, file).in1;
    if (folderEnd != folder.end() && !folderEnd->empty())
        return std::nullopt;
    return file.string();
}

std::string FragmentOf(const std::string& url)
{
    const std::size_t mark = url.find('#');
    return mark == url.npos ? "" : Strings::PercentDecode(url.substr(mark + 1));
}

} // namespace

WebView::WebView() = default;
WebView::~WebView() = default;

void WebView::SetMargins(int left, int top, int right, int bottom)
{
    BuildSheet();
    // The offsets run from the lower left and upper right corners with y upwards: margins of 10,
    // 20, 30 and 40 give (10, 40) and (-30, -20).
    sheet->SetOffsets(Vector2(left, bottom), -Vector2(right, top));
}

void WebView::SetVisible(bool visible)
{
    isVisible = visible;
    ShowSheet(isVisible && IsActiveAndEnabled());
}

void WebView::LoadUrl(const std::string& url)
{
    BuildSheet();
    // A page that never arrived is not one to go back to.
    if (request || ownPage)
        history.pop_back();
    else if (!history.empty())
        history.back().scroll = Scroll();
    // The new visit starts with a scroll of 0. Leaving A at 300 for B gives A 300, B 0, and GoBack
    // then finds the 300 again. Had A still been on its way, only B would remain.
    history.push_back({.url = url});
    Fetch();
}

void WebView::GoBack()
{
    if (!CanGoBack())
        return;
    history.pop_back();
    Fetch();
}

std::string WebView::CurrentUrl() const
{
    return history.empty() ? "" : history.back().url;
}

bool WebView::IsLoading() const
{
    return request || ownPage || (page && page->IsLoading());
}

std::string WebView::PageText() const
{
    return page ? page->PlainText() : "";
}

void WebView::OnEnable()
{
    ShowSheet(isVisible);
}

void WebView::OnDisable()
{
    // The overlay is no child of this object, so it has to be hidden here, and destroyed in
    // OnDestroy.
    if (overlay)
        overlay->SetActive(false);
}

void WebView::OnLateUpdate()
{
    if (!overlay)
        return;
    if (request && request->IsOver()) {
        // The request is cleared first, while the reply keeps the fetch alive as long as its body
        // is in use.
        const std::unique_ptr<PageFetch> reply = std::exchange(request, nullptr);
        OpenPage(reply->FinalUrl(), reply->Body());
    }
    if (ownPage) {
        // The outer optional says that a page is waiting, the inner one whether its file could be
        // read.
        const std::optional<std::string> body = *std::exchange(ownPage, std::nullopt);
        OpenPage(history.back().url, body ? &*body : nullptr);
    }
    if (!page)
        return;

    // The "or" keeps a repaint that OpenPage has asked for when the update itself finds nothing
    // new.
    needsPaint |= page->Update(sheet->Size());
    scrollView->Content()->SetSize(AxisY, page->Height());
    // Placing waits for the layout, since an unfinished height could clamp the kept scroll too
    // short.
    if (needsPlacing && page->IsLaidOut())
        PlacePage();
    if (needsPaint || Scroll() != paintedScroll || Font::Default()->Generation() != paintedFontGeneration)
        Repaint();
}

void WebView::OnDestroy()
{
    request.reset();
    if (overlay)
        overlay->Destroy();
}

void WebView::BuildSheet()
{
    if (overlay)
        return;
    overlay = GameObject::CreateIn(*GetGameObject()->GetScene(), "WebView");
    overlay->SetActive(false);
    overlay->AddComponent<RectTransform>();
    // The margins are those of a screen's canvas, which stands within the screen frame on a screen of another shape.
    overlay->AddComponent<CanvasScaler>()->SetRule({.framed = true});
    const Ref<Canvas> canvas = overlay->AddComponent<Canvas>();
    canvas->SetSortingLayer(SortingLayer::UI);
    canvas->SetSortingOrder(OverlayOrder);
    overlay->AddComponent<GraphicRaycaster>();

    // The content is empty and only measures the page: what is in sight is painted afresh when it moves.
    sheet = AddFilling("Page", *canvas);
    AddFilling("Content", *sheet)->PlaceFromTopLeft(AxisY, 0, 0);
    GameObject& object = *sheet->GetGameObject();
    object.AddComponent<Image>();
    object.AddComponent<PageTaps>()->tapped.Subscribe(Bind(this, &WebView::FollowLinkAt));
    scrollView = object.AddComponent<ScrollRect>();
    scrollView->SetMovement(ScrollRect::Movement::Clamped);
}

void WebView::ShowSheet(bool isShown)
{
    BuildSheet();
    overlay->SetActive(isShown);
}

void WebView::Fetch()
{
    // Dropping both leaves at most one of them set afterwards, and a late reply to an earlier
    // address can no longer open.
    request.reset();
    ownPage.reset();
    const std::string& url = history.back().url;
    if (const std::optional<std::string> path = OwnPagePath(url))
        ownPage = Files::Read(*path);
    else
        request = std::make_unique<PageFetch>(url);
}

void WebView::OpenPage(const std::string& url, const std::string* body)
{
    page = std::make_unique<WebPage>(url, body ? *body : WebPage::FailureNotice, sheet->Size());
    needsPaint = true;
    needsPlacing = true;
    SetScroll(0);
}

void WebView::PlacePage()
{
    needsPlacing = false;
    const Visit& visit = history.back();
    SetScroll(visit.scroll);
    // A scroll of 0 counts as none kept, so the name in the address decides.
    if (visit.scroll == 0)
        ScrollToName(FragmentOf(visit.url));
}

void WebView::FollowLinkAt(const PointerEvent& event)
{
    const std::optional<Vector2> point = sheet->ScreenToLocal(event.position, nullptr);
    if (!page || !point)
        return;
    // Local y falls below the top edge: a press 40 under it has y -40 and is passed as 40. A link
    // within the page adds no visit, and one that is neither that nor a web address does nothing.
    const std::string link = page->LinkAt({point->x, -point->y}, Scroll()).value_or("");
    if (link.starts_with('#'))
        ScrollToName(FragmentOf(link));
    else if (Url::IsWebAddress(link))
        LoadUrl(link);
}

void WebView::ScrollToName(const std::string& name)
{
    if (const std::optional<float> place = page->PlaceOf(name))
        SetScroll(*place);
}

float WebView::Scroll() const
{
    return scrollView->Content()->AnchoredPosition().y;
}

void WebView::SetScroll(float distance)
{
    // A page 1000 high on a sheet of 400 scrolls to 600 at most; one shorter than the sheet stays
    // at 0.
    const float farthest = std::max(page->Height() - sheet->Size().y, 0.0f);
    scrollView->Content()->PlaceFromTopLeft(AxisY, -Clamp(distance, 0.0f, farthest), page->Height());
    // Otherwise a glide still under way would carry the page on from its new place.
    scrollView->StopMovement();
}

void WebView::Repaint()
{
    needsPaint = false;
    paintedScroll = Scroll();
    // Noted before painting: if Paint itself changes the generation, the next late update sees the
    // difference and paints again.
    paintedFontGeneration = Font::Default()->Generation();

    std::vector<PageLayer> painted = page->Paint(paintedScroll);
    while (layers.size() < painted.size()) {
        layers.push_back(AddFilling("Layer", *sheet)->GetGameObject()->AddComponent<PageGraphic>());
        // Presses have to land on the sheet beneath, which holds the scrolling and the taps.
        layers.back()->SetRaycastTarget(false);
    }
    // Layers are never removed. If five exist and three are painted, the last two get empty ones,
    // which wipes what they showed before.
    painted.resize(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i)
        layers[i]->Show(std::move(painted[i]));
}

} // namespace Engine
