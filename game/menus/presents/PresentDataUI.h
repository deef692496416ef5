#pragma once

#include "engine/scene/GameObject.h"
#include "game/data/player/rewards/UserMailSack.h"

namespace VQX {
class ButtonController;
class TextController;
class UIIconLoader;
} // namespace VQX

namespace VQX::Menu {

// The widgets of one row of mails, in the present box and in its history. Its new mark is hidden for good.
class PresentDataUI {
public:
    explicit PresentDataUI(Ref<GameObject> row);

    // The icon from the attachment's present as it was sent, or as it was received; the name of what was received.
    // A mail without an attachment clears both, since the row may have shown another.
    enum class IconOf { Expected, Actual };
    void ShowAttachment(const UserRecvMailData& mail, IconOf icon, std::string_view signTextID) const;
    void ShowTexts(const std::string& day, const std::string& comment) const;

    Ref<GameObject> top_GO;
    Ref<ButtonController> top_Button;
    Ref<TextController> day_Text;
    Ref<TextController> name_Text;
    Ref<TextController> comment_Text;
    Ref<UIIconLoader> obj_Icon;
    Ref<GameObject> obj_new;
};

} // namespace VQX::Menu
