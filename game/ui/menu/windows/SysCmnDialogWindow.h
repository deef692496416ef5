#pragma once

#include "game/resources/sound/SoundDefine.h"
#include "game/ui/menu/windows/SysWindow.h"

#include <functional>
#include <string>
#include <string_view>

namespace VQX {
class ButtonController;
}

namespace VQX::Menu {

// The answer of a dialog with two buttons.
enum class PUSH_BUTTON { LEFT, RIGHT };

// An automatic press comes after two seconds, and the player's own do nothing.
enum class AutoButton { None, Right, Left };

// A window that opens and closes with a sound. As the child of a screen, it holds the menu root in its dialog step
// while it is open.
class SysCmnDialogWindow : public SysWindow {
public:
    // Paths in the theme's "dialog" template: the body from the canvas, the others from the body.
    static constexpr std::string_view BodyPath = "anchor_main/anim_main/Img_Cmn_Window_White_000";
    static constexpr std::string_view TitlePath = "Asset_Base/Text_Dialog_Title";
    static constexpr std::string_view MessagePath = "Dialog_Widget/Dialog_TextOnly_000/Text_Dialog_Text_000";
    static constexpr std::string_view NoButtonPath = "ButtonView/Button_No";
    static constexpr std::string_view YesButtonPath = "ButtonView/Button_Yes";
    static constexpr std::string_view CloseButtonPath = "ButtonView/Button_Close";
    static constexpr std::string_view DescriptionPath = "Asset_Base/Text_Dialog_Description";
    // From a dialog button.
    static constexpr std::string_view ButtonTextPath = "gfx/Image_Dialog_Button/Text_Dialog_Text_000";

    static std::string NoText();
    static std::string YesText();

    void Open();
    void Close(bool playsSound = true);

protected:
    virtual Ref<GameObject> Body() const { return Find(BodyPath); }

    // The component at a path from the body.
    template <class T>
    Ref<T> FindPart(std::string_view path) const
    {
        return Body()->Find<T>(path);
    }

    // These take rich text. A dialog without a title ignores it.
    void SetTitle(const std::string& title) const;
    void SetMessage(const std::string& message) const;
    void SetPartText(std::string_view path, const std::string& text) const;
    void SetButtonText(std::string_view buttonPath, const std::string& text) const;

    // Gives the button at a path from the body its handler and its sound.
    Ref<ButtonController> BindButton(std::string_view path, std::function<void()> handler,
                                     SoundDefine::ESECommonUI sound = SoundDefine::ESECommonUI::TapButton) const;
    // The usual pair: "Button_No" on the left, which sounds like a refusal, and "Button_Yes" on the right.
    void BindNoAndYes(std::function<void(PUSH_BUTTON)> handler) const;
    // The same pair, which may be pressed for the player. The dialog has to be open.
    void AwaitNoOrYes(std::function<void(PUSH_BUTTON)> handler, AutoButton autoButton);

    // Reports through `callback`, if there is one, forgets it, and closes.
    template <class Callback, class... Result>
    void Answer(Callback& callback, Result&&... result)
    {
        if (const Callback report = std::exchange(callback, nullptr))
            report(std::forward<Result>(result)...);
        Close();
    }

    // With both set, this cue replaces the common sound.
    std::string openWindowSeBankName;
    std::string openWindowSeQueName;
    SoundDefine::ESECommonUI openWindowSeCommonUIID = SoundDefine::ESECommonUI::OpenWindow;
};

} // namespace VQX::Menu
