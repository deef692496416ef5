/*
 * Lists the loaded sound banks in one combo box and the cues of the chosen bank in another, and
 * plays the chosen cue when a channel button is pushed. OnCreate binds the controls and then fills
 * the lists, and a new bank choice refills only the cues. The two name lists run parallel to the
 * combo boxes, so a selected index is also an index into the names. Unregistering a bank reads
 * both lists anew.
 */
#include "game/debug/DebugSoundViewMenu.h"

#include "engine/canvas/Canvas.h"
#include "game/core/define/Display.h"
#include "game/debug/DebugControls.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/toolkit/CanvasOrder.h"
#include "game/ui/toolkit/ListIndex.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/pickers/ComboBox.h"

namespace VQX::Dbg {

VQX_COMPONENT(DebugSoundViewMenu, "VQX.Dbg.DebugSoundViewMenu");

namespace {

// Fills a list and selects its first entry, whatever was selected before.
void Fill(ComboBox& comboBox, const std::vector<std::string>& texts)
{
    comboBox.SetItems(Captions(texts));
    comboBox.SetSelectedIndex(0);
}

// Checks the selected index against the names. A negative result means that nothing usable is
// selected, and callers test for that before indexing.
int Selection(const ComboBox& comboBox, const std::vector<std::string>& names)
{
    return IndexInto(names, comboBox.SelectedIndex());
}

} // namespace

void DebugSoundViewMenu::OnCreate()
{
    const Ref<GameObject> canvas = Find("Canvas_debugSoundView");
    SetCanvasOrder(canvas->GetComponent<Canvas>(), GameDefine::RENDER_SORT_ORDER_MENU_MAIN);
    mDataBankComboBox = canvas->Find<ComboBox>("DataBankComboBox");
    mCueComboBox = canvas->Find<ComboBox>("CueNameComboBox");
    for (int channel = 0; channel < PlayButtonCount; ++channel) {
        // The label does two jobs: channel 0 gives "00", which finds the object "Button00" and
        // later comes back to OnPlay, where it is parsed into the channel number.
        const std::string label = fmt::format("{:02}", channel);
        mPlayButtons[channel] = canvas->Find<ButtonController>("Button" + label);
        mPlayButtons[channel]->SetLabel(label);
        mPlayButtons[channel]->SetPushCallback(Bind(this, &DebugSoundViewMenu::OnPlay));
    }
    mUnRegistButton = canvas->Find<ButtonController>("UnRegisterButton");
    mUnRegistButton->SetPushCallback([self = Ref<DebugSoundViewMenu>(this)](const std::string&, const std::string&) {
        if (self)
            self->OnUnRegister();
    });
    mDataBankComboBox->EventSelectionChanged.Subscribe(Bind(this, &DebugSoundViewMenu::OnBankPicked));
    RefreshDataBankList();
}

void DebugSoundViewMenu::RefreshDataBankList()
{
    mDataBankNameList = SoundManager::GetLoadedDataBankNameList();
    mDataBankComboBox->ClearItems();
    if (!mDataBankNameList.empty())
        Fill(*mDataBankComboBox, mDataBankNameList);
    // With no bank loaded the index is negative, and RefreshCueList then just empties the cue
    // list.
    RefreshCueList(Selection(*mDataBankComboBox, mDataBankNameList));
}

void DebugSoundViewMenu::RefreshCueList(int bankIndex)
{
    // Cleared before the index is checked, so that no cues of an earlier bank remain when this one
    // can't be shown.
    mCueComboBox->ClearItems();
    mCueNameList.clear();
    if (IndexInto(mDataBankNameList, bankIndex) < 0)
        return;
    // The bank names are a snapshot, so the bank is looked up again and may be gone by now.
    if (const auto bank = SoundManager::FindLoadedDataBank(mDataBankNameList[bankIndex])) {
        mCueNameList = bank->GetCueNameList();
        if (!mCueNameList.empty())
            Fill(*mCueComboBox, mCueNameList);
    }
}

void DebugSoundViewMenu::OnBankPicked(ComboBox&, int index)
{
    RefreshCueList(index);
}

void DebugSoundViewMenu::OnPlay(const std::string&, const std::string& label)
{
    const int bank = Selection(*mDataBankComboBox, mDataBankNameList);
    const int cue = Selection(*mCueComboBox, mCueNameList);
    const std::optional<int> channel = ParseTypedNumber(label);
    if (bank < 0 || cue < 0 || !channel)
        return;
    SoundManager::PlaySound(mDataBankNameList[bank], mCueNameList[cue], *channel, false);
}

void DebugSoundViewMenu::OnUnRegister()
{
    if (const int bank = Selection(*mDataBankComboBox, mDataBankNameList); bank >= 0)
        SoundManager::UnRegisterBank(mDataBankNameList[bank]);
    // Runs even when no bank was selected, which also brings in banks loaded since the last
    // refresh.
    RefreshDataBankList();
}

} // namespace VQX::Dbg
