/*
 * Binds the widgets of one row object at construction, then overwrites their contents each time
 * the row is given another mail, so that a row can be reused from page to page.
 */
#include "game/menus/presents/PresentDataUI.h"

#include "game/menus/presents/PresentTexts.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

PresentDataUI::PresentDataUI(Ref<GameObject> row)
    : top_GO(row), top_Button(row->GetComponent<ButtonController>()), day_Text(row->Find<TextController>("Text_Time")),
      name_Text(row->Find<TextController>("Text_Name")), comment_Text(row->Find<TextController>("Text_Comment")),
      obj_Icon(row->GetComponentInChildren<UIIconLoader>()), obj_new(row->Find("Announce_Upper/Image"))
{
    // The mark may be missing from a row, hence the test; the other widgets are used later without
    // one.
    if (obj_new)
        obj_new->SetActive(false);
}

void PresentDataUI::ShowAttachment(const UserRecvMailData& mail, IconOf icon, std::string_view signTextID) const
{
    // The attachment is touched only once IsAttachPresent has said yes. The conditional yields a
    // temporary, which the const reference keeps alive to the end of the method.
    const auto& reward = mail.IsAttachPresent() ? mail.attachmentData->Reward() : nullptr;
    if (!reward) {
        obj_Icon->HideIcon();
        name_Text->SetText({});
        return;
    }
    obj_Icon->CreateIcon_ByPresentData(icon == IconOf::Expected ? reward->ExpectPresentData()
                                                                : reward->ActualPresentData());
    name_Text->SetText(PresentTexts::AttachmentName(mail, signTextID));
}

void PresentDataUI::ShowTexts(const std::string& day, const std::string& comment) const
{
    day_Text->SetText(day);
    comment_Text->SetText(comment);
}

} // namespace VQX::Menu
