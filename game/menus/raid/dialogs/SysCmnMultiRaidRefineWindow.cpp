/*
 * Runs the dialog that picks a sort key, a direction and the boss filters, and hands the choice to
 * a callback. OnCreate finds the four button lines, and Set fills them from the constant tables,
 * marks the starting choice and opens the window, so OnCreate has to run before Set. A push comes
 * back with the button's label, which is the key that leads to a value or a bit. The handlers
 * change the window's own state first and then redraw the marks from it. Both closing buttons end
 * in OnEnd, which answers with that state.
 */
#include "game/menus/raid/dialogs/SysCmnMultiRaidRefineWindow.h"

#include "engine/base/Strings.h"
#include "game/data/records/sorting/RefinementBits.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(SysCmnMultiRaidRefineWindow, "VQX.Menu.SysCmnMultiRaidRefineWindow");

namespace {

using MenuDefine::EListOrderType;
using MenuDefine::EListSortType;
using SoundDefine::ESECommonUI;
using Bits = RaidQuestRefinementBits;

constexpr std::string_view WindowPath = "anchor_main/anim_main/Img_Cmn_Window_White";

// The buttons of each line: the text's id, and the value as the label names it.
template <class Value>
struct Choice {
    // Kept as an id and turned into text by ButtonsOf, because the tables are compile-time
    // constants and the text is looked up at run time.
    const char* textId;
    // The button's identity in the push handlers. It has to be unique within its table, since
    // ValueOf takes the first match.
    const char* label;
    Value value;
};

constexpr std::array<Choice<EListSortType>, 3> SortChoices = {{
    {"MULTIRAID_SORT_BTN_TIME_LIMIT", "LEFT_TIME", EListSortType::LEFT_TIME},
    {"MULTIRAID_SORT_BTN_HP", "PRM_HP", EListSortType::PRM_HP},
    {"MULTIRAID_SORT_BTN_LV", "Level", EListSortType::Level},
}};
constexpr std::array<Choice<EListOrderType>, 2> OrderChoices = {{
    {"MULTIRAID_SORT_BTN_ASCENDING", "Asc", EListOrderType::Asc},
    {"MULTIRAID_SORT_BTN_DESCENDING", "Desc", EListOrderType::Desc},
}};
// Here the label must be the bit's value written as a decimal number. SetFlg and Toggle parse the
// label and don't look at the value, so a label that differs from its value would light and switch
// the wrong bit.
constexpr std::array<Choice<int>, 6> AttributeChoices = {{
    {"MULTIRAID_REFINE_BTN_ZAN", "1", Bits::REFINEMENT_BIT_ZAN},
    {"MULTIRAID_REFINE_BTN_TOTSU", "2", Bits::REFINEMENT_BIT_TOTU},
    {"MULTIRAID_REFINE_BTN_KAI", "4", Bits::REFINEMENT_BIT_KAI},
    {"MULTIRAID_REFINE_BTN_TEN", "8", Bits::REFINEMENT_BIT_TEN},
    {"MULTIRAID_REFINE_BTN_JIN", "16", Bits::REFINEMENT_BIT_JIN},
    {"MULTIRAID_REFINE_BTN_CHI", "32", Bits::REFINEMENT_BIT_CHI},
}};
// This bit lives in the second filter word, apart from the attributes, because Toggle and SetFlg
// work on one word per line.
constexpr std::array<Choice<int>, 1> OtherChoices = {{
    {"MULTIRAID_REFINE_BTN_FRIEND", "64", Bits::REFINEMENT_BIT_FRIEND},
}};

template <class Value, std::size_t Count>
std::vector<SysCmnMultiRaidRefineWindow::ButtonSetting> ButtonsOf(const std::array<Choice<Value>, Count>& choices)
{
    std::vector<SysCmnMultiRaidRefineWindow::ButtonSetting> buttons;
    for (const auto& choice : choices)
        buttons.push_back({MenuText(choice.textId), choice.label});
    return buttons;
}

// Finds the button to mark for a stored value. A value that is not in the table is possible, so
// the end of the search is tested before the label is read.
template <class Value, std::size_t Count>
const char* LabelOf(const std::array<Choice<Value>, Count>& choices, Value value)
{
    const auto found = std::ranges::find(choices, value, &Choice<Value>::value);
    return found == choices.end() ? "" : found->label;
}

// The way back from a pushed label to its value. An unknown label gives nullopt, and the handlers
// then leave the current choice alone.
template <class Value, std::size_t Count>
std::optional<Value> ValueOf(const std::array<Choice<Value>, Count>& choices, const std::string& label)
{
    const auto found = std::ranges::find_if(choices, [&](const auto& choice) { return label == choice.label; });
    return found == choices.end() ? std::nullopt : std::optional(found->value);
}

} // namespace

// Puts back the same defaults that a new Settings starts with. The end callback is left in place,
// so settings that are reused still answer to the same receiver.
void SysCmnMultiRaidRefineWindow::Settings::Clear()
{
    sortType = EListSortType::PRM_HP;
    orderType = EListOrderType::Asc;
    subTitleList.clear();
    for (auto& list : refinementLists)
        list.clear();
    initSelectRefinementIDsBitList = {};
}

// Layers 0 and 1 are accepted; a layer such as -1 or 2 is dropped without a word instead of
// indexing past the array.
void SysCmnMultiRaidRefineWindow::Settings::AddRefinement(int layer, int bit, std::string name)
{
    if (layer >= 0 && layer < REFINEMENT_LAYER_MAX)
        refinementLists[static_cast<std::size_t>(layer)].push_back({bit, std::move(name)});
}

// Adds one empty subtitle and one list of bits per layer, with empty names. It appends, so a
// second call without Clear would leave four subtitles and each bit twice.
void SysCmnMultiRaidRefineWindow::Settings::SetDefaultRaidItems()
{
    subTitleList.emplace_back();
    for (const auto& choice : AttributeChoices)
        AddRefinement(0, choice.value, {});
    subTitleList.emplace_back();
    for (const auto& choice : OtherChoices)
        AddRefinement(1, choice.value, {});
}

SysCmnMultiRaidRefineWindow::BtnCtrlEx::BtnCtrlEx(Ref<GameObject> top) : topGO(std::move(top))
{
    btnCtrl = topGO->GetComponent<ButtonController>();
    // A button without a gfx/Check part keeps objCheck null, which tells SetSelect to use the
    // button's own selected look.
    if (const Ref<GameObject> check = topGO->Find("gfx/Check"))
        objCheck = check->Find("ImgCheck");
}

void SysCmnMultiRaidRefineWindow::BtnCtrlEx::SetSelect(bool isSelected)
{
    isFlg = isSelected;
    if (objCheck)
        objCheck->SetActive(isSelected);
    else
        btnCtrl->SetSelect(isSelected);
}

// The first child of SelButton serves as the pattern for the line's buttons. It is hidden here and
// never becomes a choice itself.
SysCmnMultiRaidRefineWindow::ItemLine::ItemLine(Ref<GameObject> line)
{
    textTitle = line->Find<TextController>("Text_Conditions");
    objRoot = line->Find("SelButton");
    objBaseItem = objRoot->Child(0);
    objBaseItem->SetActive(false);
}

void SysCmnMultiRaidRefineWindow::ItemLine::SetTitle(const std::string& text) const
{
    textTitle->SetText(text);
}

void SysCmnMultiRaidRefineWindow::ItemLine::SetData(
    const std::vector<ButtonSetting>& buttons, std::function<void(const std::string&, const std::string&)> callback)
{
    // Buttons from an earlier call are destroyed before their handles are dropped; clearing the
    // list alone would leave the old objects in the line. The pattern is not in btnList, so it
    // survives for the next cloning.
    for (const BtnCtrlEx& button : btnList)
        button.Button()->GetGameObject()->Destroy();
    btnList.clear();
    for (const ButtonSetting& setting : buttons) {
        const Ref<GameObject> clone = objBaseItem->Clone(objRoot);
        clone->SetName(fmt::format("{}_{}", objBaseItem->Name(), setting.label));
        // The pattern is inactive, so its clone has to be switched on.
        clone->SetActive(true);
        // The reference is used within this pass alone, as the next emplace_back may move the
        // list's elements.
        BtnCtrlEx& button = btnList.emplace_back(clone);
        button.Button()->SetPushCmnSEType(ESECommonUI::Switch);
        button.Button()->SetLabel(setting.label);
        button.Button()->SetText(setting.text);
        // Copied and not moved, because the next buttons need the callback too.
        button.Button()->SetPushCallback(callback);
    }
}

// Radio behaviour: the button with this label is lit and the others go out, so no record of the
// previous one is needed.
void SysCmnMultiRaidRefineWindow::ItemLine::SetSelect(const std::string& label)
{
    for (BtnCtrlEx& button : btnList)
        button.SetSelect(button.Button()->Label() == label);
}

// Check-box behaviour: several buttons may be lit at once. With bits 5, the buttons labelled 1 and
// 4 light and 2 stays dark, since 5 & 2 is 0. A label that is no number counts as 0 and never
// lights.
void SysCmnMultiRaidRefineWindow::ItemLine::SetFlg(int bits)
{
    for (BtnCtrlEx& button : btnList)
        button.SetSelect((bits & Strings::ParseInt(button.Button()->Label()).value_or(0)) != 0);
}

Ref<GameObject> SysCmnMultiRaidRefineWindow::Body() const
{
    return Find(WindowPath);
}

void SysCmnMultiRaidRefineWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    // The exchange returns false on the first run alone. Later runs stop after the base class's
    // part, so the lines are not rebuilt and the buttons not bound again.
    if (std::exchange(isAwake, true))
        return;
    const Ref<GameObject> widget = Body()->Find("Dialog_Widget");
    sortLine00 = std::make_unique<ItemLine>(widget->Find("Sorting/Column01/ItemLine_0"));
    sortLine01 = std::make_unique<ItemLine>(widget->Find("Sorting/Column01/ItemLine_1"));
    refineLine00 = std::make_unique<ItemLine>(widget->Find("Refine/Column02/ItemLine_0"));
    refineLine01 = std::make_unique<ItemLine>(widget->Find("Refine/Column02/ItemLine_1"));
    BindButton("ButtonView/Button_Cancel", Bind(this, [](SysCmnMultiRaidRefineWindow& window) { window.OnEnd(true); }),
               ESECommonUI::Cancel);
    BindButton("ButtonView/Button_Decision",
               Bind(this, [](SysCmnMultiRaidRefineWindow& window) { window.OnEnd(false); }));
}

void SysCmnMultiRaidRefineWindow::Set(Settings settings)
{
    endCallBack = std::move(settings.endCallback);
    SetTitle(MenuText("MULTIRAID_SORT_REFINE_TITLE"));
    SetPartText("Dialog_Widget/Sorting/Title/Text", MenuText("MULTIRAID_SORT_REFINE_SUB_TITLE_SORT"));
    SetPartText("Dialog_Widget/Refine/Title/Text", MenuText("MULTIRAID_SORT_REFINE_SUB_TITLE_REFINE"));
    // Wraps a member handler as a push callback that takes the button's text and label, so the
    // four lines share one way of binding.
    const auto on = [this](void (SysCmnMultiRaidRefineWindow::*handler)(const std::string&, const std::string&)) {
        return Bind(this, [handler](SysCmnMultiRaidRefineWindow& window, const std::string& text,
                                    const std::string& label) { (window.*handler)(text, label); });
    };
    sortLine00->SetTitle(MenuText("MULTIRAID_SORT_CONDITIONS"));
    sortLine00->SetData(ButtonsOf(SortChoices), on(&SysCmnMultiRaidRefineWindow::OnSort));
    sortLine01->SetTitle(MenuText("MULTIRAID_SORT_ASCENDING_DESCENDING"));
    sortLine01->SetData(ButtonsOf(OrderChoices), on(&SysCmnMultiRaidRefineWindow::OnOrder));
    sortType = settings.sortType;
    orderType = settings.orderType;
    // SetSelect and SetFlg walk the buttons that exist, so a line's SetData has to come before its
    // marks are set.
    sortLine00->SetSelect(LabelOf(SortChoices, sortType));
    sortLine01->SetSelect(LabelOf(OrderChoices, orderType));
    refineLine00->SetTitle(MenuText("MULTIRAID_REFINE_ATTRIBUTE"));
    refineLine00->SetData(ButtonsOf(AttributeChoices), on(&SysCmnMultiRaidRefineWindow::OnRefine0));
    refineLine01->SetTitle(MenuText("MULTIRAID_REFINE_OTHER"));
    refineLine01->SetData(ButtonsOf(OtherChoices), on(&SysCmnMultiRaidRefineWindow::OnRefine1));
    // The words are taken over whole. A starting bit that has no button lights nothing, yet it
    // stays in the word and goes back with the answer.
    selectRefinementIDsBit = settings.initSelectRefinementIDsBitList;
    refineLine00->SetFlg(selectRefinementIDsBit[0]);
    refineLine01->SetFlg(selectRefinementIDsBit[1]);
    SetButtonText("ButtonView/Button_Decision", MenuText("MULTIRAID_BTN_OK"));
    SetButtonText("ButtonView/Button_Cancel", MenuText("MULTIRAID_BTN_CANCEL"));
    Open();
}

void SysCmnMultiRaidRefineWindow::OnSort(const std::string&, const std::string& label)
{
    // Pushing the key already chosen sets it again, so a sort key cannot be switched off, unlike
    // the filters.
    if (const auto chosen = ValueOf(SortChoices, label)) {
        sortType = *chosen;
        sortLine00->SetSelect(label);
    }
}

void SysCmnMultiRaidRefineWindow::OnOrder(const std::string&, const std::string& label)
{
    if (const auto chosen = ValueOf(OrderChoices, label)) {
        orderType = *chosen;
        sortLine01->SetSelect(label);
    }
}

void SysCmnMultiRaidRefineWindow::OnRefine0(const std::string&, const std::string& label)
{
    Toggle(0, label);
}

void SysCmnMultiRaidRefineWindow::OnRefine1(const std::string&, const std::string& label)
{
    Toggle(1, label);
}

// A label that is no number toggles nothing.
void SysCmnMultiRaidRefineWindow::Toggle(int layer, const std::string& label)
{
    // XOR flips the pushed bit and leaves the rest: from word 5, label 4 gives 1, and a second
    // push gives 5 again. The line is then redrawn from the word, so marks and state agree.
    int& word = selectRefinementIDsBit[static_cast<std::size_t>(layer)];
    word ^= Strings::ParseInt(label).value_or(0);
    (layer == 0 ? refineLine00 : refineLine01)->SetFlg(word);
}

// The current choice is passed on cancel as well, including changes made since opening. The
// receiver has to look at the cancelled flag before it uses the other values.
void SysCmnMultiRaidRefineWindow::OnEnd(bool cancelled)
{
    Answer(endCallBack, cancelled, sortType, orderType, selectRefinementIDsBit);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateMultiRaidRefineWindow(Menu::SysCmnMultiRaidRefineWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnMultiRaidRefineWindow>(Menu::ESysWindowType::MultiRaidSortRefine, std::move(settings));
}

} // namespace VQX::GameManager
