#include "game/menus/information/InformationPages.h"

#include "game/core/Settings.h"
#include "game/menus/information/InformationDialogs.h"
#include "game/network/HttpDefine.h"
#include "game/ui/menu/dialogs/SysCopyrightAndroid_Dialog.h"
#include "game/ui/menu/web/SysWebViewWindow.h"

#include <array>

namespace VQX::Menu {
namespace {

struct PageForms {
    const char* path;
    TaskHandle (*openDialog)(InformationSettings);
};

// By InformationPage.
constexpr std::array<PageForms, 5> Pages{{
    {"html/notice.html", GameManager::CreateSys_Notice_Dialog},
    {"html/copyright/copyright_android.html", GameManager::CreateSys_CopyrightAndroid_Dialog},
    {"html/privacypolicy/privacypolicy.html", GameManager::CreateSys_Privacypolicy_Dialog},
    {"html/credit/credit.html", GameManager::CreateSys_Credit_Dialog},
    {"html/termofservice/1.0.0/termsofservice.html", GameManager::CreateSys_Termsofservice_Dialog},
}};

} // namespace

TaskHandle ShowInformationPage(InformationPage page)
{
    const PageForms& forms = Pages.at(static_cast<std::size_t>(page));
    if (HttpDefine::GetDontCommunication())
        return forms.openDialog({});
    return GameManager::CreateWebViewWindow({.url = Settings().info_pages_url + forms.path});
}

} // namespace VQX::Menu
