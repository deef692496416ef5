/*
 * Turns an InformationPage into an open window: a web view on the information host or, while
 * server contact is off, a built-in dialog. ShowInformationPage makes that choice anew at each
 * call and returns the handle of whichever window it started, so a caller can wait for either in
 * the same way.
 */
#include "game/menus/information/InformationPages.h"

#include "game/core/Settings.h"
#include "game/menus/information/InformationDialogs.h"
#include "game/menus/information/SysCopyrightAndroid_Dialog.h"
#include "game/network/HttpDefine.h"
#include "game/ui/menu/web/SysWebViewWindow.h"

#include <array>

namespace VQX::Menu {
namespace {

// By InformationPage.
constexpr std::array PagePaths{
    "html/notice.html",        "html/copyright/copyright_android.html",        "html/privacypolicy/privacypolicy.html",
    "html/credit/credit.html", "html/termofservice/1.0.0/termsofservice.html",
};

TaskHandle OpenDialog(InformationPage page)
{
    switch (page) {
    case InformationPage::Notice:
        return GameManager::CreateSys_Notice_Dialog();
    case InformationPage::Copyright:
        return GameManager::CreateSys_CopyrightAndroid_Dialog();
    case InformationPage::PrivacyPolicy:
        return GameManager::CreateSys_Privacypolicy_Dialog();
    case InformationPage::Credits:
        return GameManager::CreateSys_Credit_Dialog();
    case InformationPage::TermsOfService:
        return GameManager::CreateSys_Termsofservice_Dialog();
    }
    // Reached only with a value that is none of the enumerators; the handle is then a default one.
    return {};
}

} // namespace

TaskHandle ShowInformationPage(InformationPage page)
{
    if (HttpDefine::GetDontCommunication())
        return OpenDialog(page);
    // The enum value is the index, so PagePaths must keep the order of InformationPage: Credits is
    // 3 and picks "html/credit/credit.html".
    const char* path = PagePaths.at(static_cast<std::size_t>(page));
    return GameManager::CreateWebViewWindow({.url = Settings().info_pages_url + path});
}

void ShowNotices()
{
    ShowInformationPage(InformationPage::Notice);
}

} // namespace VQX::Menu
