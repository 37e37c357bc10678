// The cash-out pages. The request tab offers five fixed amounts (100 .. 500; as many as the
// balance allows, one per 100000) and a form of account number, holder's name and mobile
// number with its dialling area; the records tab lists the player's cash-out requests,
// newest first, with the sum of those paid out, and a touched row opens the request's
// detail page. The page speaks to the front-end server itself (three requests, three
// answers under their ids) and applies every answer whenever it comes, shown or hidden.
// A cash-out goes out once per touch of the submit button and not again until its answer
// has come. Main thread only.
//
// Names, for finding them: "cash_oper_layer" (the layout's "Button_1" .. "Button_6",
// "Text_8"), "cash_record_layer" ("Image_3", "Text_5", "cash_record_list"), "cash_tab_oper",
// "cash_tab_record", "cash_account_box", "cash_name_box", "cash_mobile_box", "cash_area_button",
// "cash_area_name", "cash_area_code", "cash_area_chooser", "cash_detail_page".
#pragma once

#include "Scenes/Home/account/AnswerLock.h"
#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/Widget.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewCell.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <string>
#include <vector>

class WireReader;
namespace engine {
class Label;
namespace ui {
class Button;
class EditBox;
class ImageView;
} // namespace ui
} // namespace engine

// One cash-out request as the records answer gives it.
struct tagCashInfo {
    enum State { kFailed = -1, kWaiting = 0, kPaid = 1 };

    std::string orderId;
    std::string name;
    int time = 0; // seconds since 1970
    std::string account;
    int value = 0;
    std::string mobile; // dialling code digits, then the number
    int state = kWaiting;
    std::string reason; // why it failed

    // Wire order: order id, time, value, state, account, name, mobile, reason.
    bool unSerialize(WireReader& in);
};

class CashDetailPage : public TitleWithBackLayer {
public:
    ENGINE_CREATE_FUNC(CashDetailPage)

    void setDetailInfo(const tagCashInfo& info);
    void show() override { TitleWithBackLayer::show(); }
    void hide() override { TitleWithBackLayer::hide(); }

protected:
    CashDetailPage() = default;
    using TitleWithBackLayer::init;
    bool init() override;
    void onEnter() override { TitleWithBackLayer::onEnter(); }
    void onExit() override { TitleWithBackLayer::onExit(); }

private:
    void initUI();
    void initEvent() { }

    engine::Node* m_detailLayer = nullptr;
    MessageListeners m_listeners; // none of its own
};

class CashPage : public TitleWithBackLayer,
                 public engine::ui::EditBoxDelegate,
                 public engine::extension::TableViewDataSource,
                 public engine::extension::TableViewDelegate {
public:
    static constexpr int kAmounts = 5;
    static constexpr int kAmountUnit = 100;
    // The balance that makes one more amount available.
    static constexpr int kBalancePerAmount = 100000;
    // The counted sum and a new amount together may not pass it.
    static constexpr int kSumLimit = 500;

    ENGINE_CREATE_FUNC(CashPage)

    void show() override;
    void hide() override;

    void editBoxTextChanged(engine::ui::EditBox*, const std::string&) override { }
    void editBoxReturn(engine::ui::EditBox* box) override;

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView*) override
    {
        return static_cast<ssize_t>(m_records.size());
    }
    void tableCellTouched(
        engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;

    void showOperLayer(bool oper);
    void onTouchBtn(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onSelectValue(engine::Ref* sender, engine::ui::Widget::TouchEventType type, int index);
    void setValidValueNum(int count);
    void UpdateCashInfo(int countedSum, int balance);
    void onTouchCashBtn(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void ReqCashInfo();
    void ReqCashRecord();
    void OnMsgCashInfo(engine::EventCustom* event);
    void OnMsgCashResult(engine::EventCustom* event);
    void OnMsgCashRecord(engine::EventCustom* event);
    void showRecordDetail(int index);
    // The display width of a text: 2 for a character of several bytes, 1 for one byte.
    static int getCharCnt(const std::string& text);

    // What the tests look at.
    int getSelectedAmount() const { return m_selected; }
    int getAvailableAmounts() const { return m_available; }
    int getCountedSum() const { return m_countedSum; }
    int getBalance() const { return m_balance; }
    bool isCashOutAwaited() const { return m_cashOut.isHeld(); }
    const std::vector<tagCashInfo>& getRecords() const { return m_records; }
    engine::ui::Button* getAmountButton(int index) const;
    CashDetailPage* getDetailPage() const { return m_detailPage; }
    engine::extension::TableView* getRecordList() const { return m_recordList; }

protected:
    CashPage() = default;
    ~CashPage() override;
    using TitleWithBackLayer::init;
    bool init() override;
    void onEnter() override { TitleWithBackLayer::onEnter(); }
    void onExit() override;

private:
    bool initUI();
    void initEvent();
    void fillRow(engine::Node* row, const tagCashInfo& record) const;

    engine::Node* m_operLayer = nullptr;
    engine::Node* m_recordLayer = nullptr;
    engine::ui::ImageView* m_rowTemplate = nullptr;
    engine::ui::Button* m_operTab = nullptr;
    engine::ui::Button* m_recordTab = nullptr;
    engine::ui::Button* m_areaButton = nullptr;
    engine::Label* m_areaName = nullptr;
    engine::Label* m_areaCodeLabel = nullptr;
    std::string m_areaCode = "+86";
    int m_mobileLength = 11;
    engine::ui::EditBox* m_accountBox = nullptr;
    engine::ui::EditBox* m_nameBox = nullptr;
    engine::ui::EditBox* m_mobileBox = nullptr;
    engine::Node* m_areaChooser = nullptr; // the login pages' AreaNode
    engine::extension::TableView* m_recordList = nullptr;
    CashDetailPage* m_detailPage = nullptr;
    std::vector<engine::ui::Button*> m_amountButtons;
    MessageListeners m_listeners;
    int m_countedSum = 0;
    int m_available = 0;
    int m_selected = -1;
    int m_balance = 0;
    std::vector<tagCashInfo> m_records;
    AnswerLock m_cashOut; // one cash-out at a time
};
