#pragma once

#include "engine/canvas/events/PointerEvent.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class PageGraphic;
class RectTransform;
class ScrollRect;
class PageFetch;
class WebPage;

// Shows web pages on a white sheet over everything else: HTML and CSS with pictures, links and scrolling, no scripts.
// It is hidden until it is made visible, and while its object is inactive.
class WebView : public Component {
public:
    WebView();
    ~WebView() override;

    // From the edges of the screen, in the pixels of one of the default size.
    void SetMargins(int left, int top, int right, int bottom);
    void SetVisible(bool visible);
    bool IsVisible() const { return isVisible; }

    // Only http and https addresses load, and the application's own pages: file addresses inside its streaming-assets
    // folder. A page that fails to, or is too large or too slow, is replaced by a short notice.
    void LoadUrl(const std::string& url);
    bool CanGoBack() const { return history.size() > 1; }
    void GoBack();

    std::string CurrentUrl() const;
    // The page, or one of its style sheets or pictures.
    bool IsLoading() const;
    std::string PageText() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    struct Visit {
        std::string url;
        float scroll = 0;
    };

    void BuildSheet();
    void ShowSheet(bool isShown);
    void Fetch();
    // Null for a page that did not arrive.
    void OpenPage(const std::string& url, const std::string* body);
    // Once the page is laid out: where it was left, or the place that its address names.
    void PlacePage();
    void FollowLinkAt(const PointerEvent& event);
    void ScrollToName(const std::string& name);
    float Scroll() const;
    void SetScroll(float distance);
    void Repaint();

    bool isVisible = false;
    std::vector<Visit> history;
    std::unique_ptr<PageFetch> request;
    // The application's own page, read at once and opened with the next frame, as a reply would be.
    std::optional<std::optional<std::string>> ownPage;
    std::unique_ptr<WebPage> page;

    // A canvas of its own, outside whatever canvas the view's object is in.
    Ref<GameObject> overlay;
    Ref<RectTransform> sheet;
    Ref<ScrollRect> scrollView;
    std::vector<Ref<PageGraphic>> layers;
    bool needsPlacing = false;
    bool needsPaint = false;
    float paintedScroll = 0;
    int paintedFontGeneration = 0;
};

} // namespace Engine
