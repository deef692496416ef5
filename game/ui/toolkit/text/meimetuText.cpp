/*
 * Keeps a list of messages and, from two on, fades them with the size of a sine wave, moving to
 * the next when its sign changes. A single message is shown once at full alpha by setText.
 */
#include "game/ui/toolkit/text/meimetuText.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Text.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace VQX {

VQX_COMPONENT(meimetuText, "VQX.meimetuText");

void meimetuText::setText(std::string message)
{
    textList.push_back(std::move(message));
    SetActive(true);
    if (textList.size() == 1)
        Show(1);
}

void meimetuText::Clear()
{
    textList.clear();
    // The next setText shows the only message in the list, so an old index would read past its
    // end.
    nowNum = 0;
    SetActive(false);
}

void meimetuText::OnCreate()
{
    // Messages can have been added before this runs.
    if (textList.empty())
        SetActive(false);
}

// The message changes where the wave crosses zero, unseen.
void meimetuText::OnUpdate()
{
    if (textList.size() < 2)
        return;
    const auto wave = static_cast<float>(std::sin(Time::UnscaledElapsed()));
    if (std::exchange(nowSwitch, wave < 0) != (wave < 0))
        nowNum = (nowNum + 1) % textList.size();
    Show(std::abs(wave));
}

void meimetuText::Show(float alpha) const
{
    GetGameObject()->GetOrAddComponent<CanvasGroup>()->SetAlpha(alpha);
    GetComponent<Text>()->SetText(textList[nowNum]);
}

} // namespace VQX
