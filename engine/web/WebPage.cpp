#include "engine/web/WebPage.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/web/HtmlHost.h"
#include "engine/web/PageShape.h"

#include <atomic>
#include <system_error>
#include <thread>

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

std::atomic<int> runningLayouts = 0;

} // namespace

// A document with all that it needs. It is made on the game's thread, and used by one thread at a time.
struct PageLayout {
    PageLayout(const std::string& url, WebResources::Snapshot known, Vector2 viewSize) : host(url, std::move(known))
    {
        host.SetViewSize(viewSize);
    }

    // A page that nests past what a layout can bear, or whose layout would do more work than it can, is given up:
    // the notice of failure is laid out instead.
    void LayOut(const std::string& html, int width, bool checksShape)
    {
        if (checksShape)
            shape = PageShape::Of(html);
        context.load_master_stylesheet(DefaultStyles);
        isPastBudget = shape.IsWithinBounds() && !TryLayOut(html.c_str(), width);
        // The notice is a literal, and so ends in a null.
        if (!IsBearable())
            TryLayOut(WebPage::FailureNotice.data(), width);
    }

    // False if the budget of its work ran out, which leaves it laid out in part.
    bool TryLayOut(const char* shown, int width)
    {
        host.BeginParse();
        document = litehtml::document::createFromUTF8(shown, &host, &context);
        if (!host.Budget().IsSpent())
            document->render(width);
        return !host.Budget().IsSpent();
    }

    bool IsBearable() const { return shape.IsWithinBounds() && !isPastBudget; }

    // As read by this layout; a page not read again counts as within the bounds.
    PageShape shape;
    // Its layout ran out of its budget of work.
    bool isPastBudget = false;

    HtmlHost host;
    litehtml::context context;
    std::shared_ptr<litehtml::document> document;
};

// One layout on its way. Its thread holds it too, so that a page closed meanwhile frees nothing that the thread
// still uses; and all that the thread touches is the layout's own.
struct WebPage::Job {
    std::unique_ptr<PageLayout> layout;
    std::atomic<bool> isDone = false;
    // None of the page's style sheets was on its way when it began.
    bool hasSettledStyleSheets = false;
};

WebPage::WebPage(const std::string& url, std::string_view html, Vector2 viewSize)
    : url(url), html(std::make_shared<const std::string>(Strings::ToValidUtf8(Strings::WithoutByteOrderMark(html)))),
      viewSize(viewSize)
{
    StartLayout();
}

WebPage::~WebPage() = default;

bool WebPage::Update(Vector2 newViewSize)
{
    const bool isLaidOutAfresh = TakeLayout();
    const WebResources::Arrivals arrivals = resources.Collect();
    const bool isResized = std::exchange(viewSize, newViewSize) != newViewSize;
    // The library takes style sheets only while it parses, so any change lays the page out from the start.
    isStale |= isResized || arrivals.styleSheets || arrivals.pictures;
    if (isStale && !job)
        StartLayout();
    return isLaidOutAfresh;
}

bool WebPage::IsLoading() const
{
    return job || isStale || resources.IsBusy();
}

float WebPage::Height() const
{
    return layout ? static_cast<float>(layout->document->height()) : 0;
}

std::string WebPage::PlainText() const
{
    std::string text;
    if (!layout)
        return text;
    if (const litehtml::element::ptr body = layout->document->root()->select_one("body"))
        body->get_text(text);
    return text;
}

std::vector<PageLayer> WebPage::Paint(float scroll)
{
    if (!layout)
        return {};
    PagePainter painter(Rect::FromCorners({}, viewSize));
    const litehtml::position view(0, 0, CeilToInt(viewSize.x), CeilToInt(viewSize.y));
    layout->host.SetPainter(&painter, &resources);
    layout->document->draw(0, 0, -RoundToInt(scroll), &view);
    layout->host.SetPainter(nullptr, nullptr);
    return painter.TakeLayers();
}

std::optional<std::string> WebPage::LinkAt(Vector2 point, float scroll)
{
    if (!layout)
        return std::nullopt;
    const int x = ToInt(point.x);
    const int y = ToInt(point.y);
    if (const litehtml::element::ptr element =
            layout->document->root()->get_element_by_point(x, y + RoundToInt(scroll), x, y))
        element->on_click();
    return layout->host.TakeClickedLink();
}

std::optional<float> WebPage::PlaceOf(const std::string& name) const
{
    const litehtml::element::ptr element = layout ? FindNamed(layout->document->root(), name) : nullptr;
    return element ? std::optional<float>(element->get_placement().y) : std::nullopt;
}

int WebPage::RunningLayouts()
{
    return runningLayouts;
}

void WebPage::StartLayout()
{
    isStale = false;
    job = std::make_shared<Job>();
    job->layout = std::make_unique<PageLayout>(url, resources.TakeSnapshot(), viewSize);
    job->hasSettledStyleSheets = !resources.IsFetchingStyleSheets();
    const int width = ToInt(viewSize.x);
    // The page's nesting is read once, by its first layout, away from the game's thread: a page of megabytes takes
    // a good part of a second to read.
    const bool checksShape = !isShapeRead;
    ++runningLayouts;
    try {
        std::thread([shared = job, text = html, width, checksShape]() mutable {
            shared->layout->LayOut(*text, width, checksShape);
            shared->isDone = true;
            // What a closed page left is freed here, before the layout counts as over.
            shared.reset();
            text.reset();
            --runningLayouts;
        }).detach();
    } catch (const std::system_error&) {
        // With no thread to spare the frame waits for it.
        job->layout->LayOut(*html, width, checksShape);
        job->isDone = true;
        --runningLayouts;
    }
}

bool WebPage::TakeLayout()
{
    if (!job || !job->isDone)
        return false;
    const std::shared_ptr<Job> done = std::exchange(job, nullptr);
    GiveUpIfUnbearable(*done->layout);
    FetchWanted(*done->layout);
    // As a browser holds its first paint, a layout that lacks a style sheet still on its way is never shown: the
    // page would flash unstyled for as long as the sheet took, which no two loads share.
    if (!done->hasSettledStyleSheets || resources.IsFetchingStyleSheets())
        return false;
    layout = std::move(done->layout);
    return true;
}

void WebPage::GiveUpIfUnbearable(const PageLayout& done)
{
    isShapeRead = true;
    if (done.IsBearable())
        return;
    if (done.isPastBudget)
        Log::Warning("A page's layout would take more than {} steps, past what a layout can bear",
                     LayoutBudget::MaxSteps);
    else
        Log::Warning("A page nests its elements at least {} deep or its tables {}, past what a layout can bear",
                     done.shape.depth, done.shape.tableNesting);
    html = std::make_shared<const std::string>(FailureNotice);
}

void WebPage::FetchWanted(const PageLayout& wantedBy)
{
    for (const auto& [wantedUrl, isPicture] : wantedBy.host.WantedResources()) {
        if (isPicture)
            resources.Picture(wantedUrl);
        else
            resources.StyleSheet(wantedUrl);
    }
}

} // namespace Engine
