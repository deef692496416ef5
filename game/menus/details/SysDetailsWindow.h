#pragma once

#include "game/data/master/MasterFwd.h"
#include "game/data/player/PlayerFwd.h"
#include "game/ui/icons/IconFwd.h"
#include "game/ui/menu/windows/SysWindow.h"

#include <functional>

namespace VQX::Menu {

// The base of the windows that show one thing of the game over the current screen. A subclass's Set calls Prepare,
// fills the hidden panel and calls Open. A cached window is set many times, so Set has to overwrite all that it shows.
//
// The end callback comes once for each Set. When the thing to show is missing it comes at once, and nothing opens.
class SysDetailsWindow : public SysWindow {
public:
    using EndCallback = std::function<void()>;

    void Open();
    // Does nothing while the window is closing already.
    void Close();
    bool IsBgInAnime() const;
    void RequestReturnTitle() const;

protected:
    // From the body, in the template "window/floating".
    static constexpr std::string_view CloseButtonPath = "Asset_floatingWindowBase/Button_Close";
    static constexpr std::string_view TitleImagePath = "Asset_floatingWindowBase/Image_LineUp/FloatingTitle_Text";

    void OnCreate() override;

    // The main panel shows once this has ended.
    virtual Task WaitUntilReady();
    // The panel has just been shown.
    virtual void OnOpened() {}
    // The window ends once this has.
    virtual Task PrepareToEnd();
    virtual void OnCloseButton() { Close(); }
    // Shows one page; an index without one hides them all.
    virtual void _setTab(int index);

    // Keeps the callback, and hides the main panel and its pages.
    void Prepare(EndCallback callback);
    // Reports the end and hides the window, whether it has opened or not.
    void End();
    void ShowBackground(bool isShown) const;

    // These take paths from the body, "anchor_Main/anim_Main".
    Ref<GameObject> FindPart(std::string_view path) const { return body->Find(path); }
    template <class T>
    Ref<T> FindPart(std::string_view path) const
    {
        return body->Find<T>(path);
    }
    void SetPartText(std::string_view path, std::string text) const;

    // Tabs are numbered in the order of these calls. The button is named within the tab bar.
    Ref<ButtonController> AddTab(std::string_view pagePath, std::string_view buttonName, std::string caption);
    void BindCloseButton(Ref<ButtonController> button);

    Ref<ButtonController> closeButton;

private:
    struct TabParts {
        Ref<GameObject> page;
        Ref<Animator> buttonAnimator;
    };

    Task _open();
    Task _close();

    Ref<GameObject> topGO;
    Ref<GameObject> body;
    Ref<GameObject> bgGO;
    Ref<Animator> bgAnime;
    std::vector<TabParts> tabs;
    EndCallback endCallback;
    TaskHandle closing;
};

} // namespace VQX::Menu
