#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace VQX {
class ButtonController;
class TextController;
} // namespace VQX

namespace VQX::Adv {

class AdventureText;

// The box in which a story's lines are typed out. It begins closed.
class AdventureMessageWindow : public Component {
public:
    enum class EWindowType {
        CharaMessage,
        DirectionMessage, // narration, without a name
    };

    void OpenWindow();
    void Close();
    bool IsOpenWindow() const { return mbOpen; }
    void SetWindowType(EWindowType inWindowType);
    void SetName(std::string inName);

    // Begins to type it; with `inSkip`, one character in every frame.
    void SetMessage(std::string inMessage, bool inSkip = false);
    void ShowAllMsg();
    bool IsMsgCaptionSpeedAnimEnd() const;
    // The mark that asks for a tap. It comes by itself when the typing ends.
    void SetCaptionIconActive(bool inbActive);

    Ref<ButtonController> LogButton() const { return mLogButton; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    void _refreshWindow();

    Ref<AdventureText> mMessage;
    Ref<TextController> mName;
    Ref<GameObject> mNameBase;
    Ref<GameObject> mCaptionIcon;
    Ref<GameObject> mWindow;
    Ref<ButtonController> mLogButton;
    // A scene need not have one.
    Ref<ButtonController> mPlayBackButton;
    EWindowType mWindowType = EWindowType::CharaMessage;
    bool mbOpen = false;
    bool mbCaptionSpeedAnim = false;
};

} // namespace VQX::Adv
