#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <string>

namespace Engine {
class RectTransform;
class WebView;
} // namespace Engine

namespace VQX::Menu {

// Owns one web view, which it places and gives its first page.
class WebViewer : public Component {
public:
    // From the edges of the screen, in the pixels of one of the default size.
    struct Margins {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    // Those that a rectangle leaves round itself in its canvas.
    static Margins MarginsAround(const RectTransform& area, const RectTransform& canvas);

    // With `isAPIURL` the address gets the access token, but only if it leads to the game server or to the support
    // site: some addresses come from the master data. An empty address loads nothing.
    void StartView(std::string url, Margins margins, bool isAPIURL);
    void GoBack();

protected:
    void OnCreate() override;

private:
    Ref<WebView> webView;
};

} // namespace VQX::Menu
