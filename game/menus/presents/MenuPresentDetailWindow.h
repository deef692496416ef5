#pragma once

#include "game/data/player/rewards/UserMailSack.h"
#include "game/ui/menu/MenuScene.h"

#include <array>

namespace VQX {
class ButtonController;
class TextController;
class UIIconLoader;
} // namespace VQX

namespace VQX::Menu {

// One present mail: what it says, what it holds and until when, with the choices that it offers. It keeps the
// choice until it is opened again.
class MenuPresentDetailWindow : public MenuScene {
public:
    enum class EWindowType { DetailOnly, WithOperation };
    enum class EResultType { None = -1, GetPresent, Delete, Close };

    static constexpr int BUTTON_MAX = 3;

    void Open(EWindowType type, std::shared_ptr<UserRecvMailData> mail);
    void Close();

    bool IsOpen() const { return isOpen; }
    EResultType ResultType() const { return resultType; }

protected:
    void OnCreate() override;

private:
    void ShowButtons();
    void SetButton(int index, bool isVisible, const char* text, EResultType result);
    void ShowMail(const UserRecvMailData& mail);
    void OnButton(EResultType result);

    std::shared_ptr<UserRecvMailData> recvMailData;
    Ref<UIIconLoader> obj_Icon;
    Ref<TextController> day_Text;
    Ref<TextController> num_Text;
    Ref<TextController> subject_Text;
    Ref<TextController> body_Text;
    Ref<TextController> restTime_Text;
    std::array<Ref<ButtonController>, BUTTON_MAX> buttons;
    EWindowType windowType = EWindowType::DetailOnly;
    bool isOpen = false;
    EResultType resultType = EResultType::None;
};

} // namespace VQX::Menu
