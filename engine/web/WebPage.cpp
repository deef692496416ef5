#include "engine/web/WebPage.h"

#include "engine/base/Strings.h"
#include "engine/web/HtmlHost.h"

namespace Engine {

namespace {

// How elements look before a page has its say.
constexpr const char* DefaultStyles = R"(
    html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, pre, hr, br, blockquote, center, address, form,
    header, footer, main, nav, section, article, aside, figure, figcaption, details, summary { display: block }
    head, title, meta, link, style, script, template, input, select, textarea, iframe { display: none }
    html { width: 100%; height: 100%; position: relative }
    body { width: auto; margin: 16px; color: #222 }
    p, ul, ol, dl, pre, blockquote, figure { margin: 0.8em 0 }
    h1, h2, h3, h4, h5, h6 { margin: 0.8em 0 0.4em }
    h1, h2, h3, h4, h5, h6, b, strong, th, dt { font-weight: bold }
    h1 { font-size: 1.7em }
    h2 { font-size: 1.4em }
    h3 { font-size: 1.15em }
    small, sub, sup { font-size: 0.8em }
    sub { vertical-align: sub }
    sup { vertical-align: super }
    i, em, cite { font-style: italic }
    u, ins { text-decoration: underline }
    s, del, strike { text-decoration: line-through }
    a:link { color: #1a5fb4; text-decoration: underline }
    pre { white-space: pre }
    center, th, caption { text-align: center }
    hr { margin: 0.5em 0; border-top: 1px solid #bbb }
    ul, ol, dd, blockquote { padding-left: 2em }
    ul { list-style-type: disc }
    ol { list-style-type: decimal }
    li { display: list-item }
    img { display: inline-block }
    table { display: table; border-spacing: 2px }
    caption { display: table-caption }
    thead { display: table-header-group }
    tbody { display: table-row-group }
    tfoot { display: table-footer-group }
    tr { display: table-row }
    td, th { display: table-cell; padding: 4px; vertical-align: middle }
)";

litehtml::element::ptr FindNamed(const litehtml::element::ptr& element, const std::string& name)
{
    if (name == element->get_attr("id", "") || name == element->get_attr("name", ""))
        return element;
    for (int i = 0; i < static_cast<int>(element->get_children_count()); ++i) {
        if (litehtml::element::ptr found = FindNamed(element->get_child(i), name))
            return found;
    }
    return nullptr;
}

} // namespace

WebPage::WebPage(const std::string& url, std::string_view html, Vector2 viewSize)
    : html(Strings::ToValidUtf8(Strings::WithoutByteOrderMark(html))), viewSize(viewSize),
      host(std::make_unique<HtmlHost>(url)), context(std::make_unique<litehtml::context>())
{
    context->load_master_stylesheet(DefaultStyles);
    host->SetViewSize(viewSize);
    Parse();
    document->render(ToInt(viewSize.x));
}

WebPage::~WebPage() = default;

bool WebPage::Update(Vector2 newViewSize)
{
    const WebResources::Arrivals arrivals = host->Resources().Collect();
    const bool isResized = std::exchange(viewSize, newViewSize) != newViewSize;
    if (!isResized && !arrivals.styleSheets && !arrivals.pictures)
        return false;

    host->SetViewSize(viewSize);
    // The library takes style sheets only while it parses.
    if (arrivals.styleSheets)
        Parse();
    else if (isResized)
        document->media_changed();
    document->render(ToInt(viewSize.x));
    return true;
}

bool WebPage::IsLoading() const
{
    return host->Resources().IsBusy();
}

float WebPage::Height() const
{
    return static_cast<float>(document->height());
}

std::string WebPage::PlainText() const
{
    std::string text;
    if (const litehtml::element::ptr body = document->root()->select_one("body"))
        body->get_text(text);
    return text;
}

std::vector<PageLayer> WebPage::Paint(float scroll)
{
    PagePainter painter(Rect::FromCorners({}, viewSize));
    const litehtml::position view(0, 0, CeilToInt(viewSize.x), CeilToInt(viewSize.y));
    host->SetPainter(&painter);
    document->draw(0, 0, -RoundToInt(scroll), &view);
    host->SetPainter(nullptr);
    return painter.TakeLayers();
}

std::optional<std::string> WebPage::LinkAt(Vector2 point, float scroll)
{
    const int x = ToInt(point.x);
    const int y = ToInt(point.y);
    if (const litehtml::element::ptr element = document->root()->get_element_by_point(x, y + RoundToInt(scroll), x, y))
        element->on_click();
    return host->TakeClickedLink();
}

std::optional<float> WebPage::PlaceOf(const std::string& name) const
{
    const litehtml::element::ptr element = FindNamed(document->root(), name);
    return element ? std::optional<float>(element->get_placement().y) : std::nullopt;
}

void WebPage::Parse()
{
    host->BeginParse();
    document = litehtml::document::createFromUTF8(html.c_str(), host.get(), context.get());
}

} // namespace Engine
