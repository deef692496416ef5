/*
 * Shows a line of text in a balloon and closes it after a delay. Opening and closing both go
 * through SetOpen, which keeps the flag, the timer and the two scene objects in step.
 */
#include "game/menus/home/MessageWindowItem.h"

#include "game/core/util/SceneUtil.h"
#include "game/resources/sound/SoundManager.h"
#include "game/story/text/AdventureText.h"

namespace VQX::Menu {

MessageWindowItem::MessageWindowItem(const GameObject& topGO)
    : window_GO(topGO.Find("Asset_lines/Image_base")),
      message_Text(topGO.Find<Adv::AdventureText>("Asset_lines/Text_lines"))
{
    // Brings the scene objects into line with isOpen, whatever state the scene left them in.
    CloseMessageWindow();
}

void MessageWindowItem::OpenMassageWindow(std::string text)
{
    SetOpen(true);
    message_Text->SetBodyText(std::move(text));
    message_Text->StartCaptionAnim();
}

void MessageWindowItem::CloseMessageWindow()
{
    SetOpen(false);
}

void MessageWindowItem::Update()
{
    if (!isOpen || SoundManager::IsPlayCh(SoundManager::CH_VOICE))
        return;
    // Counts silent time only: in steps of 0.5 seconds, the tenth closes the window.
    closeDelayTime += Util::GetUnscaledTimeSecond();
    if (closeDelayTime >= CLOSE_WINDOW_DELAY_TIME)
        CloseMessageWindow();
}

void MessageWindowItem::SetOpen(bool opens)
{
    isOpen = opens;
    closeDelayTime = 0;
    window_GO->SetActive(opens);
    message_Text->SetActive(opens);
}

} // namespace VQX::Menu
