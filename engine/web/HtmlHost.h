#pragma once

#include "engine/web/PageElements.h"
#include "engine/web/PagePainter.h"
#include "engine/web/WebResources.h"

#include <litehtml/litehtml.h>

namespace Engine {

// What the HTML library asks of its surroundings: fonts, pictures, style sheets and painting. While a page is laid out,
// on a thread of its own, it knows the style sheets and pictures only from a copy, and notes those that the page wants
// and that nobody has fetched yet; it paints on the game's thread, with the page's own resources.
class HtmlHost final : public litehtml::document_container {
public:
    // Whether each is a picture.
    using Wanted = std::map<std::string, bool>;

    HtmlHost(const std::string& url, WebResources::Snapshot known) : pageUrl(url), baseUrl(url), known(std::move(known))
    {}

    void BeginParse()
    {
        importCount = 0;
        budget = std::make_shared<LayoutBudget>();
    }
    const Wanted& WantedResources() const { return wanted; }
    void SetViewSize(Vector2 size) { viewSize = size; }
    // The link that was clicked since the last call: an absolute address, or "#name" for a place on the page.
    std::optional<std::string> TakeClickedLink() { return std::exchange(clickedLink, std::nullopt); }

    litehtml::uint_ptr create_font(const char* family, int size, int weight, litehtml::font_style italic,
                                   unsigned decoration, litehtml::font_metrics* metrics) override;
    void delete_font(litehtml::uint_ptr) override {}
    int text_width(const char* text, litehtml::uint_ptr font) override;
    int pt_to_px(int points) const override;
    int get_default_font_size() const override;
    const char* get_default_font_name() const override { return "sans-serif"; }
    void transform_text(std::string& text, litehtml::text_transform transform) override;
    void split_text(const char* text, const std::function<void(const char*)>& onWord,
                    const std::function<void(const char*)>& onSpace) override;

    void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                   const litehtml::position& box) override;
    void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override;
    void draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) override;
    void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& box,
                      bool isRoot) override;
    void set_clip(const litehtml::position& box, const litehtml::border_radiuses&, bool, bool) override;
    void del_clip() override;
    // Set for as long as the document is drawn.
    void SetPainter(PagePainter* newPainter, WebResources* pageResources)
    {
        painter = newPainter;
        resources = pageResources;
    }

    void load_image(const char* source, const char* base, bool) override;
    void get_image_size(const char* source, const char* base, litehtml::size& size) override;
    void import_css(std::string& text, const std::string& source, std::string& base) override;
    void set_base_url(const char* url) override;
    void on_anchor_click(const char* url, const litehtml::element::ptr&) override;

    void get_client_rect(litehtml::position& client) const override;
    void get_media_features(litehtml::media_features& media) const override;
    void get_language(std::string& language, std::string& culture) const override;

    void set_caption(const char*) override {}
    void set_cursor(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    litehtml::element::ptr create_element(const char* tag, const litehtml::string_map&,
                                          const litehtml::document::ptr& document) override
    {
        return MakePageElement(tag, document, budget);
    }
    // What the page's elements have spent of their layout's work.
    const LayoutBudget& Budget() const { return *budget; }

private:
    // Ends the recursion of style sheets that import one another.
    static constexpr int MaxImports = 64;

    std::string Resolve(const char* source, const char* base) const;
    // Null for one that is not known yet, which is then wanted.
    const WebResources::Known* Know(const std::string& url, bool isPicture);
    const PageFont& FontOf(litehtml::uint_ptr handle) const { return fonts.at(handle - 1); }
    void TilePicture(const Texture& picture, const litehtml::background_paint& background);

    std::string pageUrl;
    std::string baseUrl;
    int importCount = 0;
    WebResources::Snapshot known;
    Wanted wanted;
    PageMeasure measure;
    // A font's handle is its index plus one.
    std::vector<PageFont> fonts;
    Vector2 viewSize{};
    PagePainter* painter = nullptr;
    WebResources* resources = nullptr;
    std::optional<std::string> clickedLink;
    std::shared_ptr<LayoutBudget> budget = std::make_shared<LayoutBudget>();
};

} // namespace Engine
