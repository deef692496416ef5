#pragma once

#include "engine/web/PagePainter.h"

#include <memory>
#include <optional>
#include <string>

namespace litehtml {
class context;
class document;
} // namespace litehtml

namespace Engine {

class HtmlHost;

// One HTML document, laid out for a view. It fetches its own style sheets and pictures, and runs no scripts.
class WebPage {
public:
    WebPage(const std::string& url, std::string_view html, Vector2 viewSize);
    ~WebPage();

    // Takes in what has arrived and follows the size of the view. True if the page looks different now.
    bool Update(Vector2 newViewSize);
    bool IsLoading() const;
    float Height() const;
    std::string PlainText() const;

    // The part of the page that begins `scroll` below its top.
    std::vector<PageLayer> Paint(float scroll);

    // The link at a point of the view: an absolute address, or "#name" for a place on this page.
    std::optional<std::string> LinkAt(Vector2 point, float scroll);
    // How far down the element with this id or name is.
    std::optional<float> PlaceOf(const std::string& name) const;

private:
    void Parse();

    std::string html;
    Vector2 viewSize;
    std::unique_ptr<HtmlHost> host;
    std::unique_ptr<litehtml::context> context;
    std::shared_ptr<litehtml::document> document;
};

} // namespace Engine
