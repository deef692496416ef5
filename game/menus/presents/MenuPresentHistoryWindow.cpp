/*
 * Shows received mails in pages whose rows are reused. Open sorts and caps the list, creates the
 * row widgets for the first page and cuts the list into pages; an arrow then refills those same
 * rows through DrawPage. The rows of listObject and the entries of presentUIList run in parallel,
 * so one index must mean the same row in both. OnClose empties everything that Open builds up.
 */
#include "game/menus/presents/MenuPresentHistoryWindow.h"

#include "engine/base/StableSort.h"
#include "game/core/define/Limits.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextEx.h"

namespace VQX::Menu {
namespace {

constexpr std::string_view PatternPath =
    "Dialog_Widget/Dialog_Present_History/Scroll View/Viewport/Content/Prefab_PresentList";
constexpr std::string_view PageCountPath = "Asset_Page/ValueObj_WithImage/rightValue";
constexpr std::string_view NowPagePath = "Asset_Page/ValueObj_WithImage/leftValue";

// Newest first; mails received at the same moment keep no particular order.
RecordList<UserRecvMailData> NewestFirst(RecordList<UserRecvMailData> mails)
{
    StableSort(mails, [](const auto& left, const auto& right) { return left->receipted_Date > right->receipted_Date; });
    // The cut comes after the sort, so the mails that drop out are those received longest ago.
    if (mails.size() > GameDefine::USER_MAIL_RECV_DATA_MAX)
        mails.resize(GameDefine::USER_MAIL_RECV_DATA_MAX);
    return mails;
}

} // namespace

VQX_COMPONENT(MenuPresentHistoryWindow, "VQX.Menu.MenuPresentHistoryWindow");

void MenuPresentHistoryWindow::OnCreate()
{
    using Window = MenuPresentHistoryWindow;
    SysCmnDialogWindow::OnCreate();
    SetPartText(DescriptionPath, MenuText("PRESENT_HISTRY_DIALOG_COMMENT"));
    BindButton("Button_Close", Bind(this, &Window::OnClose), SoundDefine::ESECommonUI::Cancel);
    BindButton("Asset_Page/Button_Arrow_R", Bind(this, &Window::OnChangePage, EChangePage::UP));
    BindButton("Asset_Page/Button_Arrow_L", Bind(this, &Window::OnChangePage, EChangePage::DOWN));
    listObject = RowList(Body()->Find(PatternPath));
}

void MenuPresentHistoryWindow::Open(RecordList<UserRecvMailData> mails)
{
    SysCmnDialogWindow::Open();
    SetMenuActive(true);
    isOpen = true;
    mailList = NewestFirst(std::move(mails));
    BuildRows();
    BuildPages();
    // Needs the pageLimit that BuildPages has just set. nowPage is 1 here, from its initial value
    // or from the last OnClose.
    ShowPageCounter();
}

void MenuPresentHistoryWindow::ClearRequest()
{
    isRequestViewDetail = false;
    requestViewDetailMailID = 0;
}

// Rows for the first page only: the later ones reuse them.
void MenuPresentHistoryWindow::BuildRows()
{
    // No later page is longer than the first, so 23 mails need only 10 rows, 4 mails need 4, and
    // an empty list needs none.
    const std::size_t count = std::min<std::size_t>(mailList.size(), MAX_DRAWITEMLIST);
    for (std::size_t index = 0; index < count; ++index) {
        // The entry must exist before FillRow, which looks it up by index.
        presentUIList.emplace_back(listObject.Add());
        FillRow(index, *mailList[index]);
    }
    listObject.PassDragsOn();
}

void MenuPresentHistoryWindow::BuildPages()
{
    // Rounds up: 23 mails give (23 + 9) / 10 = 3 pages and 20 give 29 / 10 = 2. An empty list
    // still counts as one page, so the counter never shows a limit of 0.
    pageLimit = static_cast<std::uint16_t>(
        std::max<std::size_t>((mailList.size() + MAX_DRAWITEMLIST - 1) / MAX_DRAWITEMLIST, 1));
    for (std::size_t first = 0; first < static_cast<std::size_t>(pageLimit) * MAX_DRAWITEMLIST;
         first += MAX_DRAWITEMLIST) {
        // Both ends are held to the list's size. With 23 mails the third page runs from 20 to
        // min(30, 23) = 23, and with none the single page is empty.
        const auto begin = mailList.begin() + static_cast<std::ptrdiff_t>(std::min(first, mailList.size()));
        const auto end =
            mailList.begin() + static_cast<std::ptrdiff_t>(std::min(first + MAX_DRAWITEMLIST, mailList.size()));
        itemListData.emplace_back(begin, end);
    }
}

// Pages count from 1, and the caller must keep the number between 1 and pageLimit, since it is
// used as an index without a check.
void MenuPresentHistoryWindow::DrawPage(int page)
{
    listObject.ScrollToTop();
    // Hides all rows first because the last page can be shorter: page 3 of 23 mails shows three
    // rows and leaves seven hidden.
    for (const Ref<GameObject>& row : listObject.Rows())
        row->SetActive(false);
    const RecordList<UserRecvMailData>& mails = itemListData[page - 1];
    for (std::size_t index = 0; index < mails.size(); ++index) {
        listObject.Rows()[index]->SetActive(true);
        FillRow(index, *mails[index]);
    }
    ShowPageCounter();
}

void MenuPresentHistoryWindow::FillRow(std::size_t index, const UserRecvMailData& mail) const
{
    const PresentDataUI& row = presentUIList[index];
    row.top_Button->SetLabel(std::to_string(mail.mailID));
    row.ShowAttachment(mail, PresentDataUI::IconOf::Expected, "PRESENT_HISTRY_ITEMSIGN");
    row.ShowTexts(mail.receipted_Date.ToString(MenuText("PRESENT_HISTRY_DAY")), mail.body);
}

void MenuPresentHistoryWindow::ShowPageCounter() const
{
    FindPart<TextEx>(PageCountPath)->SetBodyText(std::to_string(pageLimit));
    FindPart<TextEx>(NowPagePath)->SetBodyText(std::to_string(nowPage));
}

void MenuPresentHistoryWindow::OnChangePage(EChangePage direction)
{
    // The arrows do nothing past either end. The number is stepped before the call, because
    // DrawPage also refreshes the counter from nowPage.
    if (direction == EChangePage::UP && nowPage < pageLimit)
        DrawPage(++nowPage);
    else if (direction == EChangePage::DOWN && nowPage >= 2)
        DrawPage(--nowPage);
}

void MenuPresentHistoryWindow::OnClose()
{
    constexpr bool PlaysSound = true;
    Close(PlaysSound);
    SetMenuActive(false);
    isOpen = false;
    // Open appends to the page and row lists. Pages left here would stand in front of the new
    // ones, and DrawPage would show old mails.
    mailList.clear();
    nowPage = 1;
    itemListData.clear();
    presentUIList.clear();
    listObject.Clear();
    listObject.ScrollToTop();
}

} // namespace VQX::Menu
