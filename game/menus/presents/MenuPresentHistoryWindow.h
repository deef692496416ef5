#pragma once

#include "game/menus/presents/PresentDataUI.h"
#include "game/ui/menu/windows/RowList.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include <cstdint>

namespace VQX::Menu {

// The presents already received, newest first, ten to a page. The present box loads it with itself, opens it from its
// history button and waits while it is open.
class MenuPresentHistoryWindow : public SysCmnDialogWindow {
public:
    enum class EChangePage : std::uint8_t { UP, DOWN, MAX };

    static constexpr int MAX_DRAWITEMLIST = 10;

    void Open(RecordList<UserRecvMailData> mails);

    bool IsOpen() const { return isOpen; }
    int NowPage() const { return nowPage; }
    int PageLimit() const { return pageLimit; }
    const RecordList<UserRecvMailData>& MailList() const { return mailList; }

    // A wish to see one mail's detail, which the present box takes.
    bool IsRequestViewDetail() const { return isRequestViewDetail; }
    int RequestViewDetailMailID() const { return requestViewDetailMailID; }
    void ClearRequest();

protected:
    void OnCreate() override;

private:
    void BuildRows();
    void BuildPages();
    void DrawPage(int page);
    void FillRow(std::size_t index, const UserRecvMailData& mail) const;
    void ShowPageCounter() const;
    void OnChangePage(EChangePage direction);
    void OnClose();

    RowList listObject;
    std::vector<PresentDataUI> presentUIList;
    RecordList<UserRecvMailData> mailList;
    std::vector<RecordList<UserRecvMailData>> itemListData;
    std::uint16_t nowPage = 1;
    std::uint16_t pageLimit = 1;
    bool isOpen = false;
    bool isRequestViewDetail = false;
    int requestViewDetailMailID = 0;
};

} // namespace VQX::Menu
