/*
 * Builds the backlog by cloning a hidden pattern row for each line or choice. SetUp finds the
 * patterns and the scroll view, which the other methods rely on. Rows can be added while the
 * window is closed; Open lays them out and scrolls down.
 */
#include "game/story/scene/AdventureLogWindow.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/resources/sound/SoundManager.h"
#include "game/story/text/AdventureText.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Adv {
namespace {

// What a row needs besides its text: the name and the margins.
constexpr float RowPadding = 80;

void ReplayVoice(const std::string& bankName, const std::string& cueName)
{
    // Replays share the voice channel with the story, so whatever speaks there is cut off first.
    SoundManager::StopSound(SoundManager::CH_VOICE);
    SoundManager::PlaySound(bankName, cueName, SoundManager::CH_VOICE);
}

} // namespace

void AdventureLogWindow::SetUp()
{
    const Ref<ButtonController> closeButton = Find<ButtonController>("anim_LogWindow/CloseButton");
    closeButton->SetPushCmnSEType(SoundDefine::ESECommonUI::Cancel);
    closeButton->SetPushCallback(Bind(this, &AdventureLogWindow::Close));

    logScrollRect = Find<ScrollRect>("anim_LogWindow/Scroll View");
    logItemGO = logScrollRect->Find("Viewport/Content/Asset_textLog");
    selLogItemGO = logScrollRect->Find("Viewport/Content/Asset_pasirinkimai");
    // The patterns sit among the rows themselves and would show as blank entries if left active.
    logItemGO->SetActive(false);
    selLogItemGO->SetActive(false);
    Close();
}

void AdventureLogWindow::Open()
{
    SetActive(true);
    // The scroll position is relative to the content's height, so the layout must be current
    // before it is set. 0 is the bottom.
    Layout::Flush();
    logScrollRect->SetVerticalNormalizedPosition(0);
}

void AdventureLogWindow::AddLog(const std::string& inName, const std::string& inText, std::string inBankName,
                                std::string inCueName)
{
    const Ref<GameObject> row = AddRow(logItemGO);
    row->Find("NameGroup")->SetActive(!inName.empty());
    row->Find<TextController>("NameGroup/Text")->SetText(inName);

    const Ref<AdventureText> text = row->Find<AdventureText>("Asset_Text/Contents/MsgText");
    text->AddText(inText);
    // Measured after the text is in: a preferred height of 120 gives a row of 200.
    row->GetComponent<RectTransform>()->SetSize(AxisY, text->preferredHeight() + RowPadding);

    const Ref<ButtonController> voiceButton = row->Find<ButtonController>("playbackButton");
    voiceButton->SetActive(!inBankName.empty() && !inCueName.empty());
    // The names are captured by value, because the button outlives this call.
    voiceButton->SetPushCallback([inBankName, inCueName](auto&&...) { ReplayVoice(inBankName, inCueName); });
}

void AdventureLogWindow::AddSelectLog(const std::string& inText)
{
    AddRow(selLogItemGO)->Find<TextController>("Image_base/text")->SetText(inText);
}

Ref<GameObject> AdventureLogWindow::AddRow(Ref<GameObject> pattern) const
{
    const Ref<GameObject> row = ExtScrollRect::VQX_AddCloneContent(logScrollRect, pattern);
    // A clone of an inactive pattern starts out inactive.
    row->SetActive(true);
    return row;
}

} // namespace VQX::Adv
