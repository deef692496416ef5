/*
 * Shows the text box and types a story's lines into it. Two flags steer it: one says whether the
 * box is open, and _refreshWindow turns it, together with the window type, into what is visible;
 * the other says that typing is under way, and OnUpdate watches it to bring up the caption mark at
 * the end. Setting a message does not open the box, so OpenWindow has to be called for the line to
 * be seen.
 */
#include "game/story/scene/AdventureMessageWindow.h"

#include "game/story/text/AdventureText.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Adv {

void AdventureMessageWindow::OpenWindow()
{
    mbOpen = true;
    _refreshWindow();
}

void AdventureMessageWindow::Close()
{
    mbOpen = false;
    _refreshWindow();
}

void AdventureMessageWindow::SetWindowType(EWindowType inWindowType)
{
    mWindowType = inWindowType;
    _refreshWindow();
}

void AdventureMessageWindow::SetName(std::string inName)
{
    mName->SetText(std::move(inName));
}

void AdventureMessageWindow::SetMessage(std::string inMessage, bool inSkip)
{
    mMessage->SetSkip(inSkip);
    mMessage->SetBodyText(std::move(inMessage));
    mMessage->StartCaptionAnim();
    SetCaptionIconActive(false);
    mbCaptionSpeedAnim = true;
    // In skip mode the text is stepped once within this call instead of waiting for its next
    // frame, unless there is nothing left to type.
    if (inSkip && !IsMsgCaptionSpeedAnimEnd())
        mMessage->Update();
}

void AdventureMessageWindow::ShowAllMsg()
{
    mMessage->EndCaptionAnim();
    // With the flag down, OnUpdate does not take this for an end of typing that it still has to
    // handle.
    mbCaptionSpeedAnim = false;
    SetCaptionIconActive(true);
}

bool AdventureMessageWindow::IsMsgCaptionSpeedAnimEnd() const
{
    return mMessage->IsCaptionAnimEnd();
}

void AdventureMessageWindow::SetCaptionIconActive(bool inbActive)
{
    mCaptionIcon->SetActive(inbActive);
}

void AdventureMessageWindow::OnCreate()
{
    mMessage = Find<AdventureText>("MsgText");
    mName = Find<TextController>("NameText");
    mNameBase = Find("nameBase");
    mCaptionIcon = Find("CaptionIcon");
    mWindow = Find("Window00");
    mLogButton = Find<ButtonController>("LogButton");
    mPlayBackButton = Find<ButtonController>("playbackButton");
    SetCaptionIconActive(false);
    _refreshWindow();
}

void AdventureMessageWindow::OnUpdate()
{
    if (mbCaptionSpeedAnim && IsMsgCaptionSpeedAnimEnd()) {
        // Dropped so that the mark is raised once per message; a caller who hides it afterwards is
        // not overruled in the next frame.
        mbCaptionSpeedAnim = false;
        SetCaptionIconActive(true);
    }
    // Comes after the check above, so that typing which ends in a closed box leaves no mark on the
    // screen.
    if (!mbOpen)
        SetCaptionIconActive(false);
}

void AdventureMessageWindow::_refreshWindow()
{
    const bool showsName = mbOpen && mWindowType == EWindowType::CharaMessage;
    mWindow->SetActive(mbOpen);
    mMessage->SetEnable(mbOpen);
    mName->SetEnable(showsName);
    mNameBase->SetActive(showsName);
    mLogButton->SetVisible(mbOpen, true);
    if (mPlayBackButton)
        mPlayBackButton->SetVisible(mbOpen, true);
}

} // namespace VQX::Adv
