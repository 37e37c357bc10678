// The bill of one finished table: the creator's block (table kind, date, duration, blinds,
// hands, total buy-in), the MVP, the richest player and the big fish, the creator's
// commission with the owner's button to the table's commission page, and one row per
// player. Asked for by bill id from the records, or handed over by the table at the end of
// a match. The page shows only the bill it asked for (or was handed): a "BILL_INFO_BACK"
// for another page's bill leaves it as it is. Main thread only.
#pragma once

#include "Scenes/Record/RecordRecords.h"
#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"

#include <functional>

class AvartarView;
class BillSharePicture;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class RecordDetailCell : public engine::extension::TableViewCell {
public:
    static constexpr const char* kLayout = "BillPlayerListItem.csb";

    ENGINE_CREATE_FUNC(RecordDetailCell)
    void upateInfo(const tagMatchPlayerBillInfo& player, int index);

    engine::Node* rootNode = nullptr;
    AvartarView* avatar = nullptr;

protected:
    RecordDetailCell() = default;
    bool init() override;
};

class RecordDetailPage : public TitleWithBackLayer, public engine::extension::TableViewDataSource {
public:
    static constexpr const char* kLayout = "myrecord.csb";
    static constexpr float kListWidth = 720;
    static constexpr float kListHeight = 630;
    static constexpr float kOwnerListHeight = 520;
    static constexpr float kRowHeight = 145;

    ENGINE_CREATE_FUNC(RecordDetailPage)

    // Empties the page, shows the loading overlay and asks for the bill.
    void setBillID(long long billId, bool unused = false);
    // Shows the bill handed over; no request.
    void setBillInfo(const tagMatchBillInfo& bill);
    // The back button then calls this instead of hiding the page; the back key still hides it.
    void setBackCallback(std::function<void()> callback);
    void setShowMatchCommissionPageCallback(std::function<void(int billId)> callback)
    {
        m_commissionCallback = std::move(callback);
    }
    void updateBillDetail();

    const tagMatchBillInfo& getBill() const { return m_bill; }
    engine::extension::TableView* getList() const { return m_list; }
    BillSharePicture* getSharePicture() const { return m_share; }

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;

    using TitleWithBackLayer::init;
    bool init() override;

protected:
    RecordDetailPage() = default;
    ~RecordDetailPage() override;

private:
    bool initUI();
    void initEvent();
    void onBillBack(const tagMatchBillInfo& bill);

    engine::extension::TableView* m_list = nullptr;
    AvartarView* m_mvpAvatar = nullptr;
    AvartarView* m_richestAvatar = nullptr;
    AvartarView* m_fishAvatar = nullptr;
    tagMatchBillInfo m_bill;
    MessageListeners m_listeners;
    std::function<void(int)> m_commissionCallback;
    AvartarView* m_creatorAvatar = nullptr;
    engine::Node* m_root = nullptr;
    // The bill the page waits for or shows; -1 while it waits for none.
    long long m_wantedBillId = -1;
    engine::ui::Button* m_commissionButton = nullptr;
    BillSharePicture* m_share = nullptr;
};

// The pure rules of the bill: the three titled players of a list sorted by win, largest
// first (indices into it; -1 for an empty list), and the date line of a bill time.
struct BillTitles {
    int mvp = -1;
    int richest = -1;
    int bigFish = -1;
};
BillTitles chooseBillTitles(const std::vector<tagMatchPlayerBillInfo>& sortedByWin);
std::string billTimeText(long long billTime);
