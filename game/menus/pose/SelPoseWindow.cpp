/*
 * Runs a window with two pages: one picks a pose from those that suit the chosen members, the
 * other picks the members. SetBaseData supplies the poses and characters, Open shows the window
 * for a current choice, and the answer goes out through selCallBack as a pose carrying its member
 * list, or as null. Both pages work on the same member places, but the pose list is narrowed again
 * only when the member page is confirmed. List items are cloned from a hidden template and reused
 * for later lists.
 */
#include "game/menus/pose/SelPoseWindow.h"

#include "engine/base/Log.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/menus/dressup/KigaeData.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>
#include <fmt/format.h>

namespace VQX::Menu::KigaePose {
namespace {

constexpr const char* SelectedBalloon = "選択中";
constexpr const char* MemberBalloonId = "POSE_SEL_POSE_UNIT_MEMBER";

// This and the helpers below pass over a missing part, so a layout without some label or button
// still works.
void SetShown(const Ref<GameObject>& object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

void SetLabelText(const Ref<TextController>& label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

void SetButtonText(const Ref<ButtonController>& button, const char* textId)
{
    if (button)
        button->SetText(MenuText(textId));
}

void SetEnabled(const Ref<ButtonController>& button, bool enabled)
{
    if (button)
        button->SetEnable(enabled);
}

// The hidden template that a scroll view's content begins with.
Ref<GameObject> TemplateOf(const Ref<ScrollRect>& scroll)
{
    if (!scroll || !scroll->Content())
        return {};
    const Ref<GameObject> content = scroll->Content()->GetGameObject();
    if (content->ChildCount() == 0)
        return {};
    // The template stays switched off, so CreateItemPose and CreateItemUnit must switch on each
    // clone they make.
    const Ref<GameObject> pattern = content->Child(0);
    pattern->SetActive(false);
    return pattern;
}

void ReleaseIcon(const Ref<ImageController>& image)
{
    if (image)
        image->UnLoadImage();
}

} // namespace

// Pose item

SelPoseWindow::ItemPose::ItemPose(const Ref<GameObject>& root)
    : topGO(root), Button(root->GetComponent<ButtonController>()), imgIcon(root->Find<ImageController>("ImgIcon")),
      objBalloon(root->Find("ImgBalloon")), textName(root->Find<TextController>("Text"))
{
    SetShown(objBalloon, false);
    if (objBalloon)
        SetLabelText(objBalloon->Find<TextController>("Text_00"), SelectedBalloon);
}

// The pose's name is not shown: its picture says it.
void SelPoseWindow::ItemPose::SetData(const std::shared_ptr<PoseData>& pose)
{
    // Null empties the item for later reuse: its label is cleared, its button disabled, its
    // picture released and its object hidden.
    poseData = pose;
    SetLabelText(textName, {});
    if (!pose) {
        if (Button) {
            Button->SetLabel({});
            Button->SetEnable(false);
        }
        ReleaseIcon(imgIcon);
        SetShown(topGO, false);
        return;
    }
    SetShown(topGO, true);
    topGO->SetName("PoseItem_" + pose->id());
    if (Button) {
        Button->SetEnable(true);
        // The label is how a press names its pose: the button hands it to OnPose, which takes it
        // as the selected id.
        Button->SetLabel(pose->id());
    }
    const std::string picture = pose->userPoseData->posePictureMasterId;
    if (!imgIcon)
        return;
    // A reused item may still show the picture of its former pose, so a pose without one has to
    // unload it.
    if (picture.empty())
        imgIcon->UnLoadImage();
    else
        imgIcon->LoadImage(UIDefine::CreatePoseImageBundleName(picture), picture);
}

void SelPoseWindow::ItemPose::SetSelect(bool select)
{
    // Kept as well as shown, because RefreshPosePage reads it back to learn whether the selection
    // is still in the list.
    isSelect = select;
    SetShown(objBalloon, select);
}

// Member item

SelPoseWindow::ItemUnit::ItemUnit(const Ref<GameObject>& root)
    : TopGO(root), Button(root->GetComponent<ButtonController>()), imgIcon(root->Find<ImageController>("ImgIcon")),
      objDark(root->Find("Dark")), objBalloon(root->Find("ImgBalloon"))
{
    if (objBalloon)
        textBalloon = objBalloon->Find<TextController>("Text_00");
    SetShown(objDark, false);
    SetShown(objBalloon, false);
}

void SelPoseWindow::ItemUnit::SetData(const std::string& id)
{
    if (id.empty()) {
        charId.clear();
        if (Button) {
            Button->SetLabel({});
            Button->SetEnable(false);
        }
        SetShown(TopGO, false);
        ReleaseIcon(imgIcon);
        return;
    }
    SetShown(TopGO, true);
    // The same character again needs no new icon. Emptying an item clears charId, so a reused item
    // doesn't stop here and loads its icon anew. The button's state is left alone on this path;
    // RefreshUnit sets it through SetGray.
    if (charId == id)
        return;
    charId = id;
    TopGO->SetName("UnitItem_" + id);
    if (imgIcon) {
        imgIcon->UnLoadImage();
        const std::string image = UIDefine::CreateCharaIconImageID(id);
        imgIcon->LoadImage(UIDefine::CreateCharaIconBundleName(image), image);
    }
    if (Button) {
        Button->SetEnable(true);
        Button->SetLabel(id);
    }
}

// A gray item is also disabled, so it can't be pressed into the member places.
void SelPoseWindow::ItemUnit::SetGray(bool gray)
{
    SetShown(objDark, gray);
    if (Button)
        Button->SetEnable(!gray);
}

// Places count from 0 but are shown from 1: place 2 puts "3" where the text has "$1". A negative
// place means she isn't chosen and hides the balloon.
void SelPoseWindow::ItemUnit::SetMenber(int place)
{
    SetShown(objBalloon, place >= 0);
    if (place < 0 || !textBalloon)
        return;
    std::string text = MenuText(MemberBalloonId);
    if (const auto at = text.find("$1"); at != std::string::npos)
        text.replace(at, 2, std::to_string(place + 1));
    textBalloon->SetText(text);
}

// Member icon of the pose page

SelPoseWindow::ItemRefineUnit::ItemRefineUnit(const Ref<GameObject>& root)
    : topGO(root), imgIcon(root ? root->Find<ImageController>("Img") : Ref<ImageController>{})
{}

// An empty id stands for an unfilled place: the icon is released and its object hidden.
void SelPoseWindow::ItemRefineUnit::SetData(const std::string& charId)
{
    if (charId.empty()) {
        ReleaseIcon(imgIcon);
        SetShown(topGO, false);
        return;
    }
    SetShown(topGO, true);
    if (!imgIcon)
        return;
    const std::string image = UIDefine::CreateEquipCharaImageID(charId);
    imgIcon->LoadImage(UIDefine::CreateEquipCharaIconBundleName(image), image);
}

// The window

SelPoseWindow::SelPoseWindow(Ref<GameObject> root)
    : topGO(std::move(root)), self(std::make_shared<SelPoseWindow*>(this))
{
    if (!topGO) {
        Log::Error("SelPoseWindow: no window object");
        return;
    }
    const Ref<GameObject> posePage = topGO->Find("Pose");
    const Ref<GameObject> unitPage = topGO->Find("Unit");
    // The order must match the values of Window, since SetWindow compares the index here with the
    // page.
    objWindow = {posePage, unitPage};
    if (!posePage || !unitPage) {
        Log::Error("SelPoseWindow: a page is missing");
        return;
    }
    textTitlePose = posePage->Find<TextController>("Text_Title");
    textPoseBlank = posePage->Find<TextController>("List/Text_Blank");
    SetShown(textPoseBlank ? textPoseBlank->GetGameObject() : Ref<GameObject>{}, false);
    scrollPose = posePage->Find<ScrollRect>("List/Scroll View");
    objPoseBase = TemplateOf(scrollPose);
    // An entry is added even where the icon's object is missing, so that the index stays equal to
    // the member place that SetRefineTarget reads.
    for (int place = 0; place < MemberPlaces::Num; ++place)
        refineTargetList.emplace_back(posePage->Find(fmt::format("Refine/Target/ImgIcon{}", place)));

    textTitleUnit = unitPage->Find<TextController>("Text_Title");
    textGuideUnit = unitPage->Find<TextController>("Text_Guide");
    textUnitBlank = unitPage->Find<TextController>("List/Text_Blank");
    SetShown(textUnitBlank ? textUnitBlank->GetGameObject() : Ref<GameObject>{}, false);
    scrollUnit = unitPage->Find<ScrollRect>("List/Scroll View");
    objItemUnitBase = TemplateOf(scrollUnit);
    BindButtons(posePage, unitPage);
}

void SelPoseWindow::BindButtons(const Ref<GameObject>& posePage, const Ref<GameObject>& unitPage)
{
    // The callbacks hold this weak token and not the window itself. Once self has been released,
    // lock gives nothing and a late press is ignored instead of reaching a destroyed window.
    const std::weak_ptr<SelPoseWindow*> token = self;
    const auto bind = [&token](const Ref<GameObject>& page, const char* path, SoundDefine::ESECommonUI sound,
                               void (SelPoseWindow::*handler)()) {
        const Ref<ButtonController> button = page->Find<ButtonController>(path);
        if (!button)
            return button;
        button->SetPushCmnSEType(sound);
        // Takes whatever arguments the button passes and drops them, as these handlers need none.
        button->SetPushCallback([token, handler](auto&&...) {
            if (const auto owner = token.lock())
                ((*owner)->*handler)();
        });
        return button;
    };
    using Sound = SoundDefine::ESECommonUI;
    btnRefine = bind(posePage, "Refine/BtnRefine", Sound::TapButton, &SelPoseWindow::OnRefine);
    btnChange = bind(posePage, "ButtonView/Button_Yes", Sound::TapButton, &SelPoseWindow::OnChange);
    btnClose = bind(posePage, "ButtonView/Button_No", Sound::Cancel, &SelPoseWindow::OnClose);
    btnUnitCancel = bind(unitPage, "ButtonView/Button_No", Sound::Cancel, &SelPoseWindow::OnUnitCancel);
    btnUnitDecide = bind(unitPage, "ButtonView/Button_Yes", Sound::TapButton, &SelPoseWindow::OnUnitDecide);
    btnUnitUnlock = bind(unitPage, "Button_Unlock", Sound::TapButton, &SelPoseWindow::OnUnlock);
}

// Has to run before Open, which fills both pages from the lists kept here.
void SelPoseWindow::SetBaseData(const std::vector<std::shared_ptr<PoseData>>& poses,
                                const std::vector<KigaeData::CharDetails>& characters)
{
    poseList = poses;
    selPoseDataId.clear();
    SetTexts();
    hasCharIdList.clear();
    for (const KigaeData::CharDetails& character : characters) {
        // A character whom no owned pose accepts is left out, so she never gets an item on the
        // member page. The others keep the order of the incoming list.
        const bool usable = std::ranges::any_of(
            poseList, [&character](const auto& pose) { return pose && pose->IsUseCharaId(character.charId); });
        if (usable)
            hasCharIdList.push_back(character.charId);
    }
}

void SelPoseWindow::SetTexts()
{
    SetLabelText(textTitlePose, MenuText("POSE_SEL_POSE_TITLE"));
    SetButtonText(btnChange, "POSE_SEL_POSE_BTN_DECIDE");
    SetButtonText(btnClose, "POSE_SEL_POSE_BTN_CANCEL");
    SetButtonText(btnRefine, "POSE_SEL_POSE_BTN_REFINE");
    SetLabelText(textPoseBlank, MenuText("POSE_SEL_POSE_BLANK"));
    SetLabelText(textTitleUnit, MenuText("POSE_SEL_POSE_UNIT_TITLE"));
    SetLabelText(textGuideUnit, MenuText("POSE_SEL_POSE_UNIT_GUIDE"));
    SetButtonText(btnUnitCancel, "POSE_SEL_POSE_UNIT_BTN_CANCEL");
    SetButtonText(btnUnitDecide, "POSE_SEL_POSE_UNIT_BTN_DECIDE");
    SetButtonText(btnUnitUnlock, "POSE_SEL_POSE_UNIT_BTN_UNLOCK");
}

void SelPoseWindow::Open(PoseKind kind, const std::string& poseId, const std::vector<std::string>& memberIds)
{
    poseKind = kind;
    SetShown(topGO, true);
    selPoseDataId.clear();
    selUnitCharId.Set(memberIds);
    // The members must be set by now, as they narrow the list of poses that is shown.
    SetDataPose(RefinePoseData(poseList, selUnitCharId.Members()));
    SetDataUnit(hasCharIdList);
    SetWindow(Window::Pose);
    // Set once the items are filled, because RefreshPosePage drops an id that no item carries. If
    // the given pose doesn't suit the given members, the window opens with nothing selected and
    // the change button disabled.
    selPoseDataId = poseId;
    RefreshPosePage();
    SetShown(topGO, true);
}

void SelPoseWindow::Close()
{
    SetShown(topGO, false);
}

void SelPoseWindow::Dispose()
{
    // Emptying the items releases their pictures; it has to happen before the lists that reach
    // them are cleared.
    for (ItemPose& item : itemPoseList)
        item.SetData(nullptr);
    for (ItemUnit& item : itemUnitList)
        item.SetData({});
    itemPoseList.clear();
    itemUnitList.clear();
}

// Pose page

void SelPoseWindow::SetDataPose(const std::vector<std::shared_ptr<PoseData>>& list)
{
    // OnChange searches this narrowed list, so a pose that isn't on show can't be reported.
    poseViewList = list;
    SetItemPose(list);
    RefreshPosePage();
    SetShown(textPoseBlank ? textPoseBlank->GetGameObject() : Ref<GameObject>{}, list.empty());
}

void SelPoseWindow::SetItemPose(const std::vector<std::shared_ptr<PoseData>>& list)
{
    CreateItemPose(static_cast<int>(list.size()));
    // With five items and a list of three, items 3 and 4 get null and disappear until a longer
    // list needs them.
    for (std::size_t i = 0; i < itemPoseList.size(); ++i)
        itemPoseList[i].SetData(i < list.size() ? list[i] : nullptr);
}

// Items are never removed: those past the list are emptied and hidden.
void SelPoseWindow::CreateItemPose(int n)
{
    const std::weak_ptr<SelPoseWindow*> token = self;
    while (ItemPoseNum() < n) {
        const Ref<GameObject> clone = ExtScrollRect::VQX_AddCloneContent(scrollPose, objPoseBase);
        // Without a clone the count would never reach n, so the loop has to end here.
        if (!clone)
            return;
        clone->SetActive(true);
        ItemPose& item = itemPoseList.emplace_back(clone);
        if (item.Button) {
            // Works from the label and not from the item, because the item can be refilled with
            // another pose later and the list may grow.
            item.Button->SetPushCallback([token](const std::string&, const std::string& label) {
                if (const auto owner = token.lock())
                    (*owner)->OnPose(label);
            });
        }
    }
}

void SelPoseWindow::OnPose(const std::string& label)
{
    // Pressing the selected pose again leaves it selected; there is no toggle.
    selPoseDataId = label;
    RefreshPosePage();
}

void SelPoseWindow::RefreshPosePage()
{
    bool anySelected = false;
    for (ItemPose& item : itemPoseList) {
        if (item.IsEmpty())
            continue;
        item.SetSelect(!selPoseDataId.empty() && selPoseDataId == item.poseData->id());
        anySelected = anySelected || item.isSelect;
    }
    // A selection that is no longer in the list is forgotten, so after a change of members that
    // excludes the pose, another must be picked before the change button works.
    if (!anySelected)
        selPoseDataId.clear();
    SetEnabled(btnChange, !selPoseDataId.empty());
}

void SelPoseWindow::SetRefineTarget()
{
    for (std::size_t place = 0; place < refineTargetList.size(); ++place)
        refineTargetList[place].SetData(selUnitCharId.Places()[place]);
}

// The member list is written into the shared pose object itself, so the pose in poseList carries
// it too. If the id is not found, null is reported, the same answer as closing.
void SelPoseWindow::OnChange()
{
    const auto found =
        std::ranges::find_if(poseViewList, [this](const auto& pose) { return pose && pose->id() == selPoseDataId; });
    std::shared_ptr<PoseData> chosen = found == poseViewList.end() ? nullptr : *found;
    if (chosen)
        chosen->selCharIdList = selUnitCharId.AsList();
    Report(std::move(chosen));
}

void SelPoseWindow::OnClose()
{
    Report(nullptr);
}

void SelPoseWindow::OnRefine()
{
    // OnUnit and OnUnlock change the places directly, so the copy for OnUnitCancel must be taken
    // before the member page opens.
    oldUnitCharId = selUnitCharId;
    SetWindow(Window::Unit);
}

// The callback may open the window again: it closes first.
void SelPoseWindow::Report(std::shared_ptr<PoseData> pose)
{
    Close();
    if (selCallBack)
        selCallBack(std::move(pose));
}

void SelPoseWindow::SetWindow(Window page)
{
    selWindow = page;
    for (std::size_t i = 0; i < objWindow.size(); ++i)
        SetShown(objWindow[i], static_cast<int>(i) == static_cast<int>(page));
    // A page is brought up to date whenever it is shown: the pose page redraws the member icons
    // too, since the members may have changed on the other page.
    if (page == Window::Unit) {
        RefreshUnit();
    } else if (page == Window::Pose) {
        SetRefineTarget();
        RefreshPosePage();
    }
}

// Member page

void SelPoseWindow::SetDataUnit(const std::vector<std::string>& ids)
{
    // Items grow to the length of the list and are not removed; those beyond it get an empty id,
    // which hides them.
    CreateItemUnit(static_cast<int>(ids.size()));
    for (std::size_t i = 0; i < itemUnitList.size(); ++i)
        itemUnitList[i].SetData(i < ids.size() ? ids[i] : std::string{});
}

void SelPoseWindow::CreateItemUnit(int n)
{
    const std::weak_ptr<SelPoseWindow*> token = self;
    while (static_cast<int>(itemUnitList.size()) < n) {
        const Ref<GameObject> clone = ExtScrollRect::VQX_AddCloneContent(scrollUnit, objItemUnitBase);
        if (!clone)
            return;
        clone->SetActive(true);
        ItemUnit& item = itemUnitList.emplace_back(clone);
        if (item.Button) {
            item.Button->SetPushCmnSEType(SoundDefine::ESECommonUI::Switch);
            item.Button->SetPushCallback([token](const std::string&, const std::string& label) {
                if (const auto owner = token.lock())
                    (*owner)->OnUnit(label);
            });
        }
    }
}

void SelPoseWindow::OnUnit(const std::string& label)
{
    selUnitCharId.ExclusiveCharId(label);
    // One press can change the place number or the gray state of other characters, so the whole
    // page is redrawn.
    RefreshUnit();
}

void SelPoseWindow::OnUnlock()
{
    // Empties only the pending choice: OnUnitCancel can still bring the former members back.
    selUnitCharId.Clear();
    RefreshUnit();
}

void SelPoseWindow::OnUnitCancel()
{
    // The pose list needs no refilling, because it was last narrowed by these same members.
    selUnitCharId = oldUnitCharId;
    SetWindow(Window::Pose);
}

void SelPoseWindow::OnUnitDecide()
{
    // Narrows the list before the page appears. If the selected pose falls out, the refresh inside
    // clears the selection.
    SetDataPose(RefinePoseData(poseList, selUnitCharId.Members()));
    SetWindow(Window::Pose);
}

void SelPoseWindow::RefreshUnit()
{
    for (ItemUnit& item : itemUnitList) {
        if (item.IsEmpty())
            continue;
        SetShown(item.TopGO, true);
        // Whether an item is gray depends on the poses and all the places together, so it is
        // worked out anew for each character on every refresh.
        item.SetGray(IsGrayCandidate(poseList, selUnitCharId, item.charId));
        item.SetMenber(selUnitCharId.PlaceOf(item.charId));
    }
    // Members that fail this test can't be confirmed; the choice has to be changed or cancelled
    // first.
    SetEnabled(btnUnitDecide, CanDecideMembers(poseList, selUnitCharId));
}

} // namespace VQX::Menu::KigaePose
