/*
 * Runs the bonus window from one list of effects. The start-up sorts the list into a helpful and a
 * hindering side, loads the pictures, fills both sides' buttons and only then picks a tab, a
 * character and opens. Later presses go through one touch lock, and a tab press ends in the same
 * selection as a character press. Slot k of a side's buttons, images and effects belongs to the
 * k-th character of that side's data, and the selection relies on that order. The current tab
 * decides which side a selection reads, so it must be set first.
 */
#include "game/menus/pve/PVEOvraBonus.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Character.h"
#include "game/data/master/tables/League.h"
#include "game/menus/pve/LeagueParts.h"
#include "game/menus/pve/PvEMenuControler.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

// The league controller's scene table builds this same string to find the component, so the two
// names must change together.
VQX_COMPONENT(PVEOvraBonus, "VQX.Menu.PVEOvraBonus");

namespace {

using GameDefine::EUnitParameterType;
using ESECommonUI = SoundDefine::ESECommonUI;
using Parts::Show;
using Kind = NestInvDefine::EMiniCharImageType;

constexpr const char* MainPath = "anchor_main/anim_Main";
constexpr const char* WindowPath = "anchor_main/anim_Main/PvE_Window";
constexpr Color Red{0.91f, 0.30f, 0.27f, 1};
constexpr float TouchLockSeconds = 0.1f;
constexpr float SelectedScale = 1.2f;
constexpr int PercentMode = 2;

bool IsReceivedDamage(int kind)
{
    const EUnitParameterType type = MASTER_DATA_PVE_EFFECT_OVRA::GetUnitParameterType(kind);
    return type == EUnitParameterType::PRM_RCV_ATKDMG || type == EUnitParameterType::PRM_RCV_OHGDMG;
}

// For most parameters a gain helps, but for damage received it is the other way round: -10 there
// is helpful and +10 harmful. Zero counts as a gain, so it is helpful except for damage received.
bool IsHelpful(int kind, int value)
{
    return (value >= 0) != IsReceivedDamage(kind);
}

// The first object bears the plain name and the later ones a number: slot 0 is "Prefab_Chara_Up",
// slot 2 is "Prefab_Chara_Up (2)".
std::string SlotName(std::string_view base, int k)
{
    return k == 0 ? std::string(base) : fmt::format("{} ({})", base, k);
}

void PlaceWithOffset(const Ref<ImageAssetController>& image, Vector3 offset)
{
    const Ref<Transform> transform = image->GetGameObject()->GetTransform();
    // The large picture is placed anew at each selection. Without this return to the origin the
    // offsets would add up: 10 applied twice would end at 20.
    transform->SetLocalPosition({0, 0, 0});
    transform->SetPosition(transform->Position() + offset);
}

// The ending of a picture's key after the character's id. It has to agree with the kind that the
// load asks for, or the lookups find nothing.
const char* KindName(bool isUp)
{
    return isUp ? "Joy" : "Down";
}

} // namespace

std::string PVEOvraBonus::getParamText(int kind)
{
    return GameManager::GetUnitParameterTypeName(MASTER_DATA_PVE_EFFECT_OVRA::GetUnitParameterType(kind));
}

// The minus comes with the number itself, while zero and gains get a plus: 5 in percent mode reads
// "+5%", -5 in another mode reads "-5", and 0 reads "+0". The flag picks the row's colour.
std::pair<std::string, bool> PVEOvraBonus::ValueText(const miniCharaCreate::bonusStatus& status)
{
    std::string text = status.value < 0 ? std::to_string(status.value) : "+" + std::to_string(status.value);
    if (status.mode == PercentMode)
        text += "%";
    return {text, IsHelpful(status.kind, status.value)};
}

const decltype(miniCharaCreate::bonusData::upData)& PVEOvraBonus::DataOf(bool isUp) const
{
    return isUp ? data.upData : data.downData;
}

// --- Creation ---

void PVEOvraBonus::BindSide(Side& side, const char* charaPath, const char* prefab, const char* effect,
                            const char* selectPath, const char* selectImagePath, const char* tabPath)
{
    const Ref<GameObject> charaObj = top_GO->Find(std::string(MainPath) + charaPath);
    // The buttons stay hidden until a tab shows as many as it has characters. The paths differ
    // between the sides, so the caller passes them in.
    for (int k = 0; k < effCharaNum; ++k) {
        const Ref<GameObject> button = charaObj->Find("Content/" + SlotName(prefab, k));
        side.buttons[k] = button->GetComponent<ButtonController>();
        side.images[k] = button->Find<ImageAssetController>("gfx/Mask/Image_Chara");
        side.effects[k] = button->Find<Animator>(effect);
        side.buttons[k]->SetSurfaceDisable(true);
        button->SetActive(false);
    }
    side.selectObj = top_GO->Find(std::string(WindowPath) + selectPath);
    side.selectImage = side.selectObj->Find<ImageAssetController>(selectImagePath);
    side.selectObj->SetActive(false);
    side.tab = top_GO->Find<ButtonController>(std::string(WindowPath) + tabPath);
}

void PVEOvraBonus::OnCreate()
{
    // The window starts locked, and the lock's timer does not run before the start-up is done, so
    // presses during the load are refused.
    nowClick = true;
    SysCmnDialogWindow::OnCreate();
    const Ref<GameObject> window = top_GO->Find(WindowPath);
    Parts::Write(window->Find<TextController>("PvE_Info/text00"),
                 GameManager::GetResidentText("PVE_BONUS_WINDOW_INFO"));
    Parts::Write(window->Find<TextController>("Button_UP/gfx/text00"), GameManager::GetResidentText("PVE_EFFECT_UP"));
    Parts::Write(window->Find<TextController>("Button_Down/gfx/text00"),
                 GameManager::GetResidentText("PVE_EFFECT_DOWN"));

    const Ref<GameObject> scroll = window->Find("PvE_Window2/Dialog_Widget/Scroll View");
    scrollRect = scroll->GetComponent<ScrollRect>();
    const Ref<GameObject> content = scroll->Find("Viewport/Content");
    scrollMoto = content->Find("PvE_Head_Damage");
    // The helpful colour is taken from the template row, so it follows the layout, while the
    // harmful one is fixed in the code.
    buleColor = scrollMoto->Find<TextController>("gfx/text01")->TextColor();
    // The template is hidden with the rest of the content: it serves only to be cloned for each
    // effect.
    for (const Ref<GameObject>& child : content->Children())
        child->SetActive(false);

    BindSide(up, "/Asset_Chara_Up", "Prefab_Chara_Up", "gfx/Anim_Effect_Up", "/Asset_Chara_Up",
             "Content/Prefab_Chara_Up/gfx/Mask/Image_Chara", "/Button_UP");
    BindSide(down, "/Asset_Chara_Down", "Prefab_Chara_Down", "gfx/Mask/Anim_Effect_Down", "/Asset_Chara_Down",
             "Content/Prefab_Chara_Down/gfx/Mask/Image_Chara", "/Button_Down");
    charaName = window->Find<TextController>("Text_Chara_Name");
    explain = top_GO->Find<TextController>(std::string(MainPath) + "/Asset_QuestBase/Text");
    Parts::Write(charaName, "");
    Parts::Write(explain, "");
    const Ref<ButtonController> close =
        top_GO->Find<ButtonController>(std::string(MainPath) + "/Asset_QuestBase/ButtonView/Button_Cancel");
    // The close button's common sound is switched off, as are those of the tabs and characters.
    // For the latter two, the selection plays the sound itself.
    close->SetPushCmnSEType(ESECommonUI::None);
    close->SetPushCallback(Bind(this, &PVEOvraBonus::OnClose));
}

// --- Start-up ---

Task PVEOvraBonus::StartUp(SceneArgs args)
{
    co_await SysCmnDialogWindow::StartUp(args);
    // Without a list the window closes before the touch lock starts running, so no press gets
    // through in the meantime.
    const auto* list = ArgAt<std::vector<pveEffectOvra>>(args, 0);
    if (!list) {
        Close(true);
        co_return;
    }
    // The helpful tab is the default. A missing character leaves an empty id, which selects
    // nobody.
    const bool openUp = ArgOr<bool>(args, 1, true);
    const std::string first = ArgOr<std::string>(args, 2);
    data = miniCharaCreate::createOvraBonusData(*list);
    // The buttons look their pictures up as they are filled, so the load has to be over first.
    co_await LoadPictures(*list);
    FillButtons(true);
    FillButtons(false);
    for (const bool isUp : {true, false}) {
        SideOf(isUp).tab->SetPushCmnSEType(ESECommonUI::None);
        SideOf(isUp).tab->SetPushCallback(Bind(this, &PVEOvraBonus::OnTab, isUp));
    }
    // The selection reads the tab set here, so swapping these two calls would look the character
    // up on the wrong side.
    changeTab(openUp);
    selectChara(first);
    Open();
    nowStart = true;
}

// The picture's mood follows each effect: one that helps asks for the joyful picture, one that
// hinders for the downcast one. A character with both kinds is asked for twice, once per mood.
Task PVEOvraBonus::LoadPictures(std::vector<pveEffectOvra> list)
{
    std::vector<miniCharaCreate::dlParam> downloads;
    for (const pveEffectOvra& entry : list)
        downloads.push_back(
            {entry.character_master_id, IsHelpful(entry.effect_kind, entry.value) ? Kind::Joy : Kind::Down});
    co_await miniCharaCreate::load(PicturesHeld(std::move(downloads)), Bind(this, [](PVEOvraBonus& self, auto images) {
                                       self.miniCharaImage = std::move(images);
                                   }));
    // The offsets are waited for as well, since both the small and the large pictures are placed
    // with them.
    co_await miniCharaCreate::loadOffset(Bind(
        this, [](PVEOvraBonus& self, miniCharaCreate::miniCharaOffsetList offsets) { self.offsetBank = offsets; }));
}

// A character without a picture keeps her button, label and press: only the picture stays empty.
void PVEOvraBonus::FillButtons(bool isUp)
{
    Side& side = SideOf(isUp);
    int k = 0;
    for (const auto& [id, entries] : DataOf(isUp)) {
        // Characters past the fifth get no button, as the layout has five slots to a side.
        if (k >= effCharaNum)
            break;
        const Ref<ImageAssetController> image = side.images[k];
        image->ClearImageAssetBank();
        const auto picture = miniCharaImage.find(id + KindName(isUp));
        if (picture != miniCharaImage.end()) {
            PlaceWithOffset(image, miniCharaCreate::charaOffSet(&offsetBank, id, isUp));
            image->AddImageAsset(picture->second);
            image->SetImage(0);
        } else {
            image->SetImage(-1);
        }
        const Ref<ButtonController> button = side.buttons[k];
        // The label carries the character's id, which the press hands back, so the handler needs
        // no slot number.
        button->SetLabel(id);
        button->SetPushCmnSEType(ESECommonUI::None);
        button->SetPushCallback(
            Bind(this, [](PVEOvraBonus& self, const std::string&, const std::string& label) { self.OnChara(label); }));
        if (!isUp)
            button->SetText(std::to_string(k));
        ++k;
    }
}

// --- Tabs and characters ---

void PVEOvraBonus::changeTab(bool downFupT)
{
    up.tab->SetSurfaceDisable(!downFupT);
    down.tab->SetSurfaceDisable(downFupT);
    for (const bool isUp : {true, false}) {
        const int count = static_cast<int>(DataOf(isUp).size());
        for (int k = 0; k < effCharaNum; ++k)
            Show(SideOf(isUp).buttons[k], isUp == downFupT && k < count);
    }
    nowTabDownFUpT = downFupT;
}

// The other side's large picture is hidden first, whether or not this one is found, so two never
// show together. The result tells whether a picture was shown.
bool PVEOvraBonus::ShowPicture(bool isUp, const std::string& id)
{
    const auto picture = miniCharaImage.find(id + KindName(isUp));
    Show(SideOf(!isUp).selectObj, false);
    // Without her picture the large one is hidden, rather than left showing someone else.
    if (picture == miniCharaImage.end()) {
        Show(SideOf(isUp).selectObj, false);
        return false;
    }
    const Side& side = SideOf(isUp);
    Show(side.selectObj, true);
    side.selectImage->ClearImageAssetBank();
    side.selectImage->AddImageAsset(picture->second);
    side.selectImage->SetImage(0);
    PlaceWithOffset(side.selectImage, miniCharaCreate::charaOffSet(&offsetBank, id, isUp));
    return true;
}

void PVEOvraBonus::selectChara(const std::string& charaMasID)
{
    // An empty id comes from a tab without characters or from an opener that named nobody. Rows,
    // texts and both large pictures go, so nothing of an earlier character remains.
    if (charaMasID.empty()) {
        contactListClear();
        Show(charaName, false);
        Show(explain, false);
        Show(up.selectObj, false);
        Show(down.selectObj, false);
        return;
    }
    Show(charaName, true);
    Show(explain, true);
    // A character without a master row shows no name.
    const auto character = GameManager::GetMasterData_Character(charaMasID);
    const std::string name = character ? std::string(character->CharacterName()) : std::string();
    Parts::Write(charaName, name);
    Parts::Write(explain, Engine::Format(GameManager::GetResidentText("PVE_BONUS_WINDOW_EXPLAIN"), name));
    // The old rows go before new ones are made, or the list would grow with each selection.
    contactListClear();

    const bool isUp = nowTabDownFUpT;
    ShowPicture(isUp, charaMasID);
    // The rows show whether or not the picture came.
    if (const auto* entries = DataOf(isUp).Find(charaMasID))
        createList(*entries);
    // The position among the keys is the slot number, because the buttons were filled in the
    // data's own order. An id that is not there gives the number of keys.
    const auto keys = DataOf(isUp).Keys();
    const int num = static_cast<int>(std::ranges::find(keys, charaMasID) - keys.begin());
    clickChara(num, isUp);
}

// Goes over all five slots, hidden ones too, so the earlier choice is undone in the same pass. A
// number outside 0 to 4 leaves no button chosen.
void PVEOvraBonus::clickChara(int num, bool isUp)
{
    SoundManager::PlaySECmnUI(ESECommonUI::ChangeTab, SoundManager::CH_SE);
    Side& side = SideOf(isUp);
    for (int j = 0; j < effCharaNum; ++j) {
        const bool isSelected = j == num;
        side.buttons[j]->playAnimForce(isSelected ? ButtonController::EAnimationType::Pressed
                                                  : ButtonController::EAnimationType::Disabled);
        const std::vector<Ref<GameObject>> children = side.buttons[j]->GetGameObject()->Children();
        // The scale goes on the button's first child rather than the button itself, which keeps
        // its own size.
        if (!children.empty()) {
            const float scale = isSelected ? SelectedScale : 1.f;
            children.front()->GetTransform()->SetLocalScale({scale, scale, 1});
        }
        if (side.effects[j])
            side.effects[j]->GetGameObject()->SetActive(isSelected);
        side.buttons[j]->SetSurfaceDisable(!isSelected);
    }
}

void PVEOvraBonus::createList(const std::vector<miniCharaCreate::bonusStatus>& entries)
{
    for (const miniCharaCreate::bonusStatus& entry : entries) {
        const Ref<GameObject> row = ExtScrollRect::VQX_AddCloneContent(scrollRect, scrollMoto);
        if (!row)
            return;
        // Each clone is remembered, since this list is what the next clearing works from.
        scrollList.push_back(row);
        Parts::Write(row->Find<TextController>("gfx/text00"), getParamText(entry.kind));
        const auto [text, helps] = ValueText(entry);
        const Ref<TextController> value = row->Find<TextController>("gfx/text01");
        Parts::Write(value, text);
        value->SetTextColor(helps ? buleColor : Red);
    }
}

void PVEOvraBonus::contactListClear()
{
    for (const Ref<GameObject>& row : scrollList) {
        if (row)
            row->DestroyNow();
    }
    scrollList.clear();
}

// --- Presses ---

bool PVEOvraBonus::TakePress()
{
    if (nowClick)
        return false;
    nowClick = true;
    return true;
}

void PVEOvraBonus::OnTab(bool isUp)
{
    if (!TakePress())
        return;
    changeTab(isUp);
    const auto keys = DataOf(isUp).Keys();
    // A tab opens on its first character. An empty one passes an empty id, which clears the view.
    selectChara(keys.empty() ? std::string() : keys.front());
    SideOf(isUp).tab->playAnimForce(ButtonController::EAnimationType::Pressed);
}

void PVEOvraBonus::OnChara(const std::string& label)
{
    if (TakePress())
        selectChara(label);
}

// The league asks for its top, which unloads this; any other owner unloads it once it has ended.
void PVEOvraBonus::OnClose()
{
    if (nowClick)
        return;
    if (const Ref<PvEMenuControler> league = ParentNode().As<PvEMenuControler>()) {
        // This is tested before the lock is taken, so a press refused during a change of screen
        // can simply be repeated.
        if (league->NowSceneChange())
            return;
        nowClick = true;
        // While this dialog is the league's current mode, a request for another mode makes the
        // league unload it and return to the mode beneath.
        league->SetNextMode(PvEMenuControler::PVE_MODE::MAIN);
        Close(true);
        return;
    }
    nowClick = true;
    Close(true);
}

void PVEOvraBonus::OnUpdate()
{
    // At frames of 0.04 seconds a press is followed by three refusing updates, up to 0.12, and the
    // fourth takes presses again.
    if (nowStart)
        RunTouchLock(nowClick, timer, TouchLockSeconds);
}

} // namespace VQX::Menu
