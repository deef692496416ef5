/*
 * Adds to the list that a Dropdown opens: scrolling to the chosen option, a field and a button
 * that choose one, and a second drop-down that copies the first. Typing and the buttons end in
 * Choose, which sets the value of the parent Dropdown and then recentres the list. The choice
 * itself lives in that Dropdown, and the parts here read it from there.
 */
#include "game/ui/toolkit/pickers/DropdownExtensions.h"

#include "engine/base/Strings.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Dropdown.h"
#include "engine/canvas/widgets/InputField.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/canvas/widgets/Scrollbar.h"
#include "game/core/util/ScrollUtil.h"

#include <algorithm>

namespace VQX {

VQX_COMPONENT(DropdownItemCenterizer, "VQX.DropdownItemCenterizer");
VQX_COMPONENT(DropdownKeyInput, "VQX.DropdownKeyInput");
VQX_COMPONENT(DropdownKeyInputEx, "VQX.DropdownKeyInputEx");
VQX_COMPONENT(DropdownSubShow, "VQX.DropdownSubShow");

namespace {

constexpr float ButtonShift = 110;
constexpr float FinderLift = -1.2f;
constexpr Vector2 SideListPosition{223, 90};

void Recentre(const GameObject& list)
{
    // Centring is optional: a list without the component is left where it is.
    if (const auto centerizer = list.GetComponent<DropdownItemCenterizer>())
        centerizer->SetCenterItem();
}

} // namespace

void DropdownItemCenterizer::SetCenterItem()
{
    const Ref<Dropdown> dropdown = GetComponentInParent<Dropdown>();
    const Ref<GameObject> content = FindDeep("Content");
    if (const Ref<ScrollRect> view = dropdown && content ? content->GetComponentInParent<ScrollRect>() : nullptr)
        Util::CentreOnItem(*view, dropdown->Value());
}

void DropdownFinder::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, SrcInput);
}

void DropdownFinder::OnStart()
{
    // Without a pattern nothing is subscribed, so the handlers that use parentDropdown and
    // CopyInput are not reached while these are null.
    if (!SrcInput)
        return;
    parentDropdown = GetComponentInParent<Dropdown>();
    CopyInput = Place(*SrcInput, 0)->GetComponent<InputField>();
    // The caption goes in before the subscription, so filling the field does not count as typing.
    CopyInput->SetText(parentDropdown->Caption());
    CopyInput->valueChanged.Subscribe(Bind(this, &DropdownFinder::OnTyped));
    if (const Ref<GameObject> pattern = ButtonPattern())
        Place(*pattern, ButtonShift)->GetComponent<Button>()->clicked.Subscribe(Bind(this, &DropdownFinder::OnButton));
}

void DropdownFinder::Choose(int index)
{
    parentDropdown->SetValue(index);
    // Setting the value can run listeners that close the list and destroy this component, so its
    // object is touched only if it is still alive.
    if (IsAlive())
        Recentre(*GetGameObject());
}

Ref<GameObject> DropdownFinder::Place(const GameObject& pattern, float shift) const
{
    const Ref<GameObject> copy = pattern.Clone(GetGameObject());
    const Ref<RectTransform> rect = copy->GetComponent<RectTransform>();
    rect->SetLocalPosition({});
    // With the local position zeroed, the anchored position read here follows from the anchors and
    // the pivot, not from where the pattern stood. For the button, (0, -30) becomes (110, 36).
    rect->SetAnchoredPosition({rect->AnchoredPosition().x + shift, rect->AnchoredPosition().y * FinderLift});
    copy->SetActive(true);
    return copy;
}

// An option that is the very text wins over an earlier one that contains it.
void DropdownFinder::OnTyped(const std::string& text)
{
    const std::vector<std::string>& options = parentDropdown->Options();
    // The first search respects case, the second does not. With the options "Map10" and "Map1",
    // typing "Map1" chooses index 1, but "map1" chooses index 0. Without a match the choice stays.
    auto found = std::ranges::find(options, text);
    if (found == options.end()) {
        found = std::ranges::find_if(options, [sought = Strings::ToLower(text)](const std::string& option) {
            return Strings::Contains(Strings::ToLower(option), sought);
        });
    }
    if (found != options.end())
        Choose(static_cast<int>(found - options.begin()));
}

void DropdownKeyInput::ListFields(Fields& fields)
{
    DropdownFinder::ListFields(fields);
    FIELDS(fields, DefaultInput);
}

void DropdownKeyInputEx::ListFields(Fields& fields)
{
    DropdownFinder::ListFields(fields);
    FIELDS(fields, NewInput);
}

void DropdownKeyInputEx::OnButton()
{
    parentDropdown->AddOptions({CopyInput->GetText()});
    // The new option is the last one: after a fourth is added, index 3 is chosen. Hide comes after
    // this because Choose still works on the open list.
    Choose(static_cast<int>(parentDropdown->Options().size()) - 1);
    parentDropdown->Hide();
}

void DropdownSubShow::ListFields(Fields& fields)
{
    Component::ListFields(fields);
    FIELDS(fields, SrcInput, data);
}

void DropdownSubShow::OnStart()
{
    if (!SrcInput)
        return;
    parentDropdown = GetComponentInParent<Dropdown>();
    thisDropdown = SrcInput->Clone(GetGameObject())->GetComponent<Dropdown>();
    thisDropdown->OwnRect().SetLocalScale(Vector3(1));
    thisDropdown->OwnRect().SetLocalPosition({SideListPosition, 0});
    thisDropdown->AddOptions(data);
    thisDropdown->SetActive(true);
}

void DropdownSubShow::OnUpdate()
{
    if (!thisDropdown)
        return;
    if (const Ref<GameObject> sideList = thisDropdown->Find(Dropdown::ListName))
        FollowScrolling(*sideList);
    // The choice is copied from the first list to the second only when they differ, so this costs
    // little in most frames.
    if (thisDropdown->Value() == parentDropdown->Value())
        return;
    thisDropdown->SetValue(parentDropdown->Value());
    // An open list has already done its centring at the start and must be told to repeat it; a
    // closed one is opened with the value already set.
    if (const Ref<GameObject> sideList = thisDropdown->Find(Dropdown::ListName))
        Recentre(*sideList);
    else
        thisDropdown->Show();
}

void DropdownSubShow::FollowScrolling(const GameObject& sideList) const
{
    const Ref<RectTransform> rect = sideList.GetComponent<RectTransform>();
    // Hangs the list by its top edge from the bottom edge of its parent.
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({});
    thisDropdown->OwnRect().SetAnchoredPosition(SideListPosition);

    // The leader is sought below this object, the follower below the side list; if either has no
    // scroll bar, they scroll apart.
    const Ref<Scrollbar> leader = Find<Scrollbar>("Scrollbar");
    const Ref<Scrollbar> follower = sideList.Find<Scrollbar>("Scrollbar");
    if (leader && follower)
        follower->SetValue(leader->Value());
}

} // namespace VQX
