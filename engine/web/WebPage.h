#pragma once

#include "engine/web/PagePainter.h"
#include "engine/web/WebResources.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace litehtml {
class context;
class document;
} // namespace litehtml

namespace Engine {

struct PageLayout;

// One HTML document, laid out for a view. It fetches its own style sheets and pictures, and runs no scripts. It is
// parsed and laid out on a thread of its own, so that a long page never holds the game's frame; until its first layout
// is back it is blank, and later ones replace it as they come. A layout made while a style sheet that the page names
// was still on its way is not shown, so a page with sheets first shows once they have arrived or failed.
class WebPage {
public:
    // Shown in place of a page that could not be had, that nests deeper than a layout can bear (`PageShape`), or whose
    // layout would do more work than it can (`LayoutBudget`).
    static constexpr std::string_view FailureNotice =
        R"(<p style="margin-top: 120px; text-align: center; color: #666">ページを表示できませんでした。</p>)";

    WebPage(const std::string& url, std::string_view html, Vector2 viewSize);
    ~WebPage();

    // Takes in what has arrived, a finished layout among it, and follows the size of the view. True if the page
    // looks different now.
    bool Update(Vector2 newViewSize);
    // Its style sheets or pictures, or its layout.
    bool IsLoading() const;
    bool IsLaidOut() const { return layout != nullptr; }
    float Height() const;
    std::string PlainText() const;

    // The part of the page that begins `scroll` below its top.
    std::vector<PageLayer> Paint(float scroll);

    // The link at a point of the view: an absolute address, or "#name" for a place on this page.
    std::optional<std::string> LinkAt(Vector2 point, float scroll);
    // How far down the element with this id or name is.
    std::optional<float> PlaceOf(const std::string& name) const;

    // Layouts still running, those of closed pages among them.
    static int RunningLayouts();

private:
    struct Job;

    void StartLayout();
    // True if one came back that is to be shown.
    bool TakeLayout();
    // A page found past the bounds of `PageShape`, or whose layout ran out of its `LayoutBudget`, is the notice of
    // failure from then on.
    void GiveUpIfUnbearable(const PageLayout& done);
    void FetchWanted(const PageLayout& wantedBy);

    std::string url;
    std::shared_ptr<const std::string> html;
    Vector2 viewSize;
    WebResources resources;
    std::shared_ptr<Job> job;
    // Something changed while a layout ran: it is done again once that one is back.
    bool isStale = false;
    bool isShapeRead = false;
    std::unique_ptr<PageLayout> layout;
};

} // namespace Engine
