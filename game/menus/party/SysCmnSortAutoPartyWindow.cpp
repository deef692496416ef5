/*
 * Shows a dialog of check buttons and hands the chosen bits, one word per layer, to a callback.
 * The caller fills a Settings record with entries, and Set turns each into a button whose label
 * names its layer and bit. A press comes back with that label, _refinementButton flips the bit in
 * selectRefinementIDsBit, and _refreshButtonList redraws the check marks from the words. The words
 * are thus the only record of the choice, and the marks merely mirror them until Finish passes the
 * words on.
 */
#include "game/menus/party/SysCmnSortAutoPartyWindow.h"

#include "engine/base/Strings.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/menus/party/MenuPartyAutoOrganization.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(SysCmnSortAutoPartyWindow, "VQX.Menu.SysCmnSortAutoPartyWindow");

namespace {

using Auto = MenuPartyAutoOrganization;

constexpr const char* ScrollPath = "Dialog_Widget/Dialog_Sort_Refine_000/Scroll View";
constexpr const char* CheckMarkPath = "gfx/Asset_button_CheckMark/BUTTON_CMN_04/gfx/Icon_CheckMark";
// Index of the support layer, whose entries Set toggles once while it builds the buttons.
constexpr int SupportLayer = 2;

// The layer picks the word, the bit is the mask inside that word, and the text ID is resolved only
// when the entry is added to a Settings record.
struct Entry {
    int layer;
    int bit;
    const char* textID;
};

constexpr Entry RarityEntries[] = {
    {0, Auto::NARROWING_BIT_RARITY_1, "CMN_REFINEMENT_TYPE_RARITY_1"},
    {0, Auto::NARROWING_BIT_RARITY_2, "CMN_REFINEMENT_TYPE_RARITY_2"},
    {0, Auto::NARROWING_BIT_RARITY_3, "CMN_REFINEMENT_TYPE_RARITY_3"},
    {0, Auto::NARROWING_BIT_RARITY_4, "CMN_REFINEMENT_TYPE_RARITY_4"},
};

constexpr Entry AttributeEntries[] = {
    {1, Auto::NARROWING_BIT_ATTRIBUTE_ZAN, "CMN_UNIT_LIST_REFINEMENT_TYPE_ATTRIBUTE_ZAN"},
    {1, Auto::NARROWING_BIT_ATTRIBUTE_TOTU, "CMN_UNIT_LIST_REFINEMENT_TYPE_ATTRIBUTE_TOTU"},
    {1, Auto::NARROWING_BIT_ATTRIBUTE_KAI, "CMN_UNIT_LIST_REFINEMENT_TYPE_ATTRIBUTE_KAI"},
    {1, Auto::NARROWING_BIT_ATTRIBUTE_TEN, "CMN_UNIT_LIST_REFINEMENT_TYPE_ATTRIBUTE_TEN"},
    {1, Auto::NARROWING_BIT_ATTRIBUTE_JIN, "CMN_UNIT_LIST_REFINEMENT_TYPE_ATTRIBUTE_JIN"},
    {1, Auto::NARROWING_BIT_ATTRIBUTE_CHI, "CMN_UNIT_LIST_REFINEMENT_TYPE_ATTRIBUTE_CHI"},
};

// Special types share layer 1 with the attributes, so both groups live in one word. Their masks
// must not overlap, or one press would change two checks.
constexpr Entry SpecialTypeEntries[] = {
    {1, Auto::NARROWING_BIT_SPECIAL_TYPE_POW, "CMN_UNIT_SPECIAL_TYPE_POW"},
    {1, Auto::NARROWING_BIT_SPECIAL_TYPE_DEF, "CMN_UNIT_SPECIAL_TYPE_DEF"},
    {1, Auto::NARROWING_BIT_SPECIAL_TYPE_SUP, "CMN_UNIT_SPECIAL_TYPE_SUP"},
};

// These paths start below the scroll view; OnCreate puts ScrollPath and a slash in front of them.
constexpr std::pair<const char*, const char*> LineTexts[] = {
    {"Viewport/Content/ContentLine_1/Text_Conditions_01", "PARTY_AUTO_WINDOW_CONDITIONS_1"},
    {"Viewport/Content/ContentLine_2/Text_Conditions_02", "PARTY_AUTO_WINDOW_CONDITIONS_2"},
    {"Viewport/Content/ContentLine_3/Text_Conditions_03", "PARTY_AUTO_WINDOW_CONDITIONS_3"},
    {"Viewport/Content/ContentLine_4/Dialog_TextOnly_000/Text_Dialog_Text_000", "PARTY_AUTO_WINDOW_EXECUTION_TEXT"},
    {"Viewport/Content/ContentLine_4/Dialog_TextOnly_000/Text_Dialog_Text_001", "PARTY_AUTO_WINDOW_NOTES"},
};

void AddResident(SysCmnSortAutoPartyWindow::Settings& settings, std::span<const Entry> entries)
{
    for (const Entry& entry : entries)
        settings.AddRefinement(entry.layer, entry.bit, GameManager::GetResidentText(entry.textID));
}

// "1_16": the layer, then the bit. Nothing for a label of another shape.
std::optional<std::pair<int, int>> ParseLabel(const std::string& label)
{
    const std::size_t split = label.find('_');
    if (split == std::string::npos)
        return std::nullopt;
    // A part for which ParseInt gives no value counts as 0. A bit of 0 is harmless to the word:
    // the toggle then takes the OR branch and leaves it as it was.
    const int layer = Strings::ParseInt(label.substr(0, split)).value_or(0);
    const int bit = Strings::ParseInt(label.substr(split + 1)).value_or(0);
    // The layer indexes arrays of REFINEMENT_LAYER_MAX elements, so just 0, 1 and 2 may pass.
    if (layer < 0 || layer >= SysCmnSortAutoPartyWindow::REFINEMENT_LAYER_MAX)
        return std::nullopt;
    return std::pair{layer, bit};
}

} // namespace

void SysCmnSortAutoPartyWindow::Settings::Clear()
{
    initSelectRefinementIDsBitList = {};
}

void SysCmnSortAutoPartyWindow::Settings::AddRefinement(int inLayer, int bitFlag, std::string name)
{
    if (inLayer >= 0 && inLayer < REFINEMENT_LAYER_MAX)
        refinementLists[inLayer].push_back({bitFlag, std::move(name)});
}

void SysCmnSortAutoPartyWindow::Settings::Rarity()
{
    AddResident(*this, RarityEntries);
}

void SysCmnSortAutoPartyWindow::Settings::SetAttackType()
{
    AddResident(*this, AttributeEntries);
}

void SysCmnSortAutoPartyWindow::Settings::EUnitSpecialType()
{
    AddResident(*this, SpecialTypeEntries);
}

void SysCmnSortAutoPartyWindow::Settings::SupportConditionalBranch()
{
    AddRefinement(SupportLayer, Auto::NARROWING_BIT_SUPPORT, Parts::MenuText("PARTY_AUTO_WINDOW_SUPPORT_CHECK_BOX"));
}

void SysCmnSortAutoPartyWindow::OnCreate()
{
    using Self = SysCmnSortAutoPartyWindow;

    SysCmnDialogWindow::OnCreate();
    refinement_ScrollRect = FindPart<ScrollRect>(ScrollPath);
    // Layers count from 0 but the layout's lines from 1: layer 0 looks for
    // "ContentLine_1/Button_Conditions_01".
    for (int layer = 0; layer < REFINEMENT_LAYER_MAX; ++layer) {
        const std::string line = fmt::format("Viewport/Content/ContentLine_{0}/Button_Conditions_{0:02}", layer + 1);
        containers[layer] = refinement_ScrollRect->Find(line);
        patterns[layer] = refinement_ScrollRect->Find(line + "/Button_Check");
        // The pattern itself stays hidden; AddCheckButton clones it and switches the clone on.
        patterns[layer]->SetActive(false);
    }
    BindButton("ButtonView/Button_Cancel", Bind(this, &Self::Finish, true), SoundDefine::ESECommonUI::Cancel);
    BindButton("ButtonView/Button_Decision", Bind(this, &Self::Finish, false));
    SetPartText("Asset_Base/Text_Dialog_Title", Parts::MenuText("PARTY_AUTO_WINDOW_TITLE"));
    SetPartText("Asset_Base/Text_Dialog_Description", Parts::MenuText("PARTY_AUTO_WINDOW_SUB_TITLE"));
    for (const auto& [path, textID] : LineTexts)
        SetPartText(std::string(ScrollPath) + "/" + path, Parts::MenuText(textID));
}

void SysCmnSortAutoPartyWindow::Set(Settings settings)
{
    // Starting from the record's words drops whatever an earlier use of this window left selected.
    selectRefinementIDsBit = settings.initSelectRefinementIDsBitList;
    endCallBack = std::move(settings.endCallback);
    // The old buttons are destroyed before new ones are added, so a second Set replaces the
    // entries instead of appending to them.
    for (int layer = 0; layer < REFINEMENT_LAYER_MAX; ++layer) {
        for (const RefineButton& button : buttonLists[layer])
            button.topGO->Destroy();
        buttonLists[layer].clear();
        for (const RefinementParameter& entry : settings.refinementLists[layer]) {
            const RefineButton button = AddCheckButton(layer, entry);
            buttonLists[layer].push_back(button);
            // The support entry opens toggled, so that the current cards stay unless the player says otherwise.
            if (layer == SupportLayer) {
                button.SetCheck(true);
                // This is the same path as a press, so it flips the bit rather than setting it.
                // The entry ends checked when the initial word of this layer has the bit clear.
                _refinementButton(entry.name, button.Button()->Label());
            }
        }
    }
    // Needed for the layers that were not toggled above, whose marks must still follow the initial
    // words.
    _refreshButtonList();
    Open();
}

SysCmnSortAutoPartyWindow::RefineButton SysCmnSortAutoPartyWindow::AddCheckButton(int layer,
                                                                                  const RefinementParameter& entry)
{
    const Ref<GameObject> item = ExtScrollRect::VQX_AddCloneContent(refinement_ScrollRect, patterns[layer]);
    item->SetParent(containers[layer], Placement::World);
    item->SetActive(true);
    // The label is the only link from a button back to its word. Layer 2 with bit 8 gives "2_8",
    // which ParseLabel splits again, so both must keep the same format.
    const std::string label = fmt::format("{}_{}", layer, entry.bit);
    item->SetName("Check_" + label);
    const Ref<ButtonController> button = item->GetComponent<ButtonController>();
    button->Set(entry.name, label, Bind(this, &SysCmnSortAutoPartyWindow::_refinementButton));
    const Ref<GameObject> mark = item->Find(CheckMarkPath);
    mark->SetActive(false);
    return {item, button, mark};
}

void SysCmnSortAutoPartyWindow::_refinementButton(const std::string&, const std::string& label)
{
    const auto parsed = ParseLabel(label);
    if (!parsed)
        return;
    // A reference, so that the assignment below changes the stored word and not a copy.
    int& word = selectRefinementIDsBit[parsed->first];
    // Flips one bit and keeps the others: with bit 4, a word of 5 becomes 1, and the next press
    // makes it 5 again.
    word = (word & parsed->second) != 0 ? word & ~parsed->second : word | parsed->second;
    _refreshButtonList();
}

void SysCmnSortAutoPartyWindow::_refreshButtonList() const
{
    for (const auto& list : buttonLists) {
        for (const RefineButton& button : list) {
            const auto parsed = ParseLabel(button.Button()->Label());
            // A button whose label does not parse is shown unchecked.
            button.SetCheck(parsed && (selectRefinementIDsBit[parsed->first] & parsed->second) != 0);
        }
    }
}

void SysCmnSortAutoPartyWindow::Finish(bool isCancelled)
{
    // Cancelling does not restore the initial words. The callback's receiver has to look at the
    // flag before it uses them.
    Answer(endCallBack, isCancelled, selectRefinementIDsBit);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnAutoPartyWindow(Menu::SysCmnSortAutoPartyWindow::Settings settings)
{
    return RunWindow<Menu::SysCmnSortAutoPartyWindow>(Menu::ESysWindowType::CmnSortAutoParty, std::move(settings));
}

} // namespace VQX::GameManager
