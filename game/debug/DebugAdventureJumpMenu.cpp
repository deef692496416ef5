/*
 * Builds a debug menu that starts an adventure scene picked from a list or typed by name. OnCreate
 * reads the jump list, finds the controls and binds them; choosing a group refills the id list,
 * and the button requests the change to the adventure root. selectGroup and selectAdv carry the
 * choice between the handlers, while the typed name and the NoLoadBank switch are kept in the hub
 * values. Without a readable list the two combo boxes stay unfilled, but the text field and button
 * still work.
 */
#include "game/debug/DebugAdventureJumpMenu.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/canvas/widgets/Toggle.h"
#include "game/core/define/Display.h"
#include "game/core/run/HubValues.h"
#include "game/debug/DebugControls.h"
#include "game/ui/toolkit/CanvasOrder.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/pickers/ComboBox.h"

#include <algorithm>

namespace VQX::Dbg {

VQX_COMPONENT(DebugAdventureJumpMenu, "VQX.Dbg.DebugAdventureJumpMenu");

namespace {

constexpr float StoryFadeOutSeconds = 0.3f;

} // namespace

void DebugAdventureJumpMenu::AdventureJumpData::ListFields(Fields& fields)
{
    FIELDS(fields, adv_id, group);
}

void DebugAdventureJumpMenu::AdventureJumpList::ListFields(Fields& fields)
{
    FIELDS(fields, data_list);
}

// Groups appear in the order of their first entry, after an empty one that stands for no filter.
// Entries grouped a, b, a and "" give "", a, b, so the result always has an item at index 0.
std::vector<std::string> DebugAdventureJumpMenu::AdventureJumpList::GetGroupList() const
{
    std::vector<std::string> groups = {""};
    for (const AdventureJumpData& entry : data_list) {
        if (!entry.group.empty() && std::ranges::find(groups, entry.group) == groups.end())
            groups.push_back(entry.group);
    }
    return groups;
}

std::vector<std::string> DebugAdventureJumpMenu::AdventureJumpList::GetIDList() const
{
    return GetIDList_FromGroup("");
}

// An empty inGroup matches every entry, including those that have no group. Ids keep the order of
// the list and are not checked for duplicates.
std::vector<std::string>
DebugAdventureJumpMenu::AdventureJumpList::GetIDList_FromGroup(const std::string& inGroup) const
{
    std::vector<std::string> ids;
    for (const AdventureJumpData& entry : data_list) {
        if (inGroup.empty() || entry.group == inGroup)
            ids.push_back(entry.adv_id);
    }
    return ids;
}

void DebugAdventureJumpMenu::OnCreate()
{
    DebugRoot::OnCreate();
    ReadJumpList();

    const Ref<GameObject> canvas = Find("AdvJumpCanvas");
    SetCanvasOrder(canvas->GetComponent<Canvas>(), GameDefine::RENDER_SORT_ORDER_MENU_MAIN);
    mComboBox = canvas->Find<ComboBox>("ComboBox");
    mGroupComboBox = canvas->Find<ComboBox>("ComboBox_Group");
    mButton = canvas->Find<ButtonController>("Button");
    tglNoLoadBank = canvas->Find<Toggle>("NoLoadBank/Toggle");
    inputScript = canvas->Find<InputField>("ScriptInput");

    // The stored value is set before the handler is subscribed, so restoring it here does not go
    // through the handler.
    tglNoLoadBank->SetOn(GameManager::GetHubValues().ADVNoLoadBank);
    tglNoLoadBank->valueChanged.Subscribe([](bool isOn) { GameManager::GetHubValues().ADVNoLoadBank = isOn; });

    selectGroup.clear();
    selectAdv.clear();
    if (hasDataList) {
        mGroupComboBox->SetItems(Captions(dataList.GetGroupList()));
        mGroupComboBox->SetSelectedIndex(0);
        _refreshIDComboBox();
    }

    // Subscribed after the boxes are first filled, so nothing raised by that filling reaches the
    // handlers; _refreshIDComboBox has already set selectAdv directly.
    mGroupComboBox->EventSelectionChanged.Subscribe(Bind(this, &DebugAdventureJumpMenu::_changeGroupComboBox));
    mComboBox->EventSelectionChanged.Subscribe(Bind(this, &DebugAdventureJumpMenu::_changeComboBox));
    mButton->SetPushCallback([self = Ref<DebugAdventureJumpMenu>(this)](const std::string&, const std::string&) {
        if (self)
            self->_pushButton();
    });
    inputScript->valueChanged.Subscribe(
        [](const std::string& text) { GameManager::GetHubValues().selectScriptName = text; });
}

void DebugAdventureJumpMenu::ReadJumpList()
{
    Log::Info("debugAdventureJump:aaaaaaaaaaaaaaaaaaaaaaa");
    const Asset<TextAsset> resource = Resources::Load<TextAsset>(JumpListResource);
    Log::Info("debugAdventureJump:bbbbbbbbbbbbbbbb");
    dataList = {};
    // The text is read only if the asset was loaded. When parsing fails, the list is emptied again
    // below, so that no half-read entries remain.
    hasDataList = resource && Json::Read(resource->Text(), dataList);
    if (!hasDataList)
        dataList = {};
}

Task DebugAdventureJumpMenu::StartUp(SceneArgs inArg)
{
    co_await DebugRoot::StartUp(std::move(inArg));
    // Restores the name typed earlier, once the base start-up has finished. Should setting it
    // raise valueChanged, the handler only stores the same text again.
    inputScript->SetText(GameManager::GetHubValues().selectScriptName);
}

void DebugAdventureJumpMenu::_changeGroupComboBox(ComboBox& comboBox, int index)
{
    // The caption itself is the key for the filter, so captions have to stay equal to the group
    // names in the data; a translated or decorated caption would match no entry.
    selectGroup = comboBox.Items()[index].Caption();
    _refreshIDComboBox();
}

void DebugAdventureJumpMenu::_changeComboBox(ComboBox& comboBox, int index)
{
    selectAdv = comboBox.Items()[index].Caption();
}

void DebugAdventureJumpMenu::_refreshIDComboBox()
{
    const std::vector<std::string> ids =
        selectGroup.empty() ? dataList.GetIDList() : dataList.GetIDList_FromGroup(selectGroup);
    mComboBox->SetItems(Captions(ids));
    // The refilled list shows its first id, which is the one that the start button plays.
    mComboBox->SetSelectedIndex(0);
    // Set here so that the choice does not depend on a selection event. An id from the previous
    // group must not survive, and a group without ids leaves the choice empty.
    selectAdv = ids.empty() ? "" : ids.front();
}

void DebugAdventureJumpMenu::_pushButton()
{
    // Typed text wins over the list and replaces the selection. It is not compared with the list,
    // so an id that the list lacks can be started too.
    if (!inputScript->GetText().empty())
        selectAdv = inputScript->GetText();
    if (selectAdv.empty())
        return;

    RequestChangeRootOption option;
    // Clear comes before the assignments, since it would otherwise undo them.
    option.Clear();
    option.rootTag = RootTag::Adventure;
    option.fadeOutTime = StoryFadeOutSeconds;
    // The story id goes first and the RootTagName second; the order matters because the arguments
    // carry no names.
    option.startUpArg = {selectAdv, std::string(RootTagName)};
    RequestChangeRoot(std::move(option));
}

} // namespace VQX::Dbg
