/*
 * Builds the callback that ends a contact: a success passes its text to the reader, a failure may
 * send the menu to the title, and the shared outcome is then set.
 */
#include "game/menus/movie/MovieCallEnd.h"

#include "game/ui/menu/MenuSceneCtrl.h"

namespace VQX::Menu {

using GameManager::ContactResult;

GameManager::DelegateContactEnd MovieCallEnd(std::function<void(const std::string&)> read,
                                             Outcome<ContactResult> result)
{
    return [read = std::move(read), result](const ContactResult& contact) {
        if (contact.IsSuccess()) {
            if (read)
                read(contact.resultStr);
        } else if (contact.errorAction == GameDefine::VQXErrorAction::ReturnTitle) {
            MenuSceneCtrl::Instance()->SetStep(MenuSceneCtrl::EStep::RequestWait);
            MenuSceneCtrl::Instance()->RequestReturnTitle();
        }
        // Set last, so the reply has been read before the outcome shows.
        result.Set(contact);
    };
}

} // namespace VQX::Menu
