#pragma once

#include "game/ui/icons/parts/BoundView.h"
#include "game/ui/icons/parts/MarkRow.h"

namespace VQX {

// Another player: name, rank, title, last login, and the unit that they show.
class UIFriendListItem2 : public BoundView {
public:
    // With a menu root, the two buttons get their labels from it. The boost id is that of an event's bonus mark.
    void SetData(const std::shared_ptr<UserFriendData>& friendRecord, Ref<Menu::MenuSceneCtrl> menuRoot,
                 const std::string& boostID = {});
    void SetData(const std::shared_ptr<UserProfileData>& profile, const std::string& boostID = {});
    void SetBaseUp(int count);

    const std::shared_ptr<UserFriendData>& FriendData() const { return friendData; }
    Ref<ButtonController> Button();
    Ref<ButtonController> IconButton();
    Ref<ButtonController> VetoButton();
    Ref<ButtonController> ApprovalButton();

protected:
    void BindParts() override;

private:
    void UpdateInfo(const UserProfileData& profile, const std::string& boostID);

    Ref<TextController> loginText;
    Ref<TextController> unitNameText;
    Ref<TextController> powerText;
    Ref<TextController> rankText;
    Ref<TextController> playerNameText;
    Ref<UITitlePlate> titlePlate;
    Ref<GameObject> friendMark;
    Ref<UIUnitIcon2> unitIcon;
    MarkRow baseUpMarks;
    std::shared_ptr<UserFriendData> friendData;
};

} // namespace VQX
