/*
 * Runs the cash-out form, the record list and the detail page of one record. Opening the page or
 * its form tab asks the server for the counted sum and the balance; the answer sets how many
 * amounts can be chosen, and a submit checks the form before it sends. Opening the record tab asks
 * for the records, which fill m_records, the source for both the table's rows and the detail page.
 * m_cashOut holds back a second submit until it is released, and the answer to a cash-out asks for
 * fresh cash information.
 */
#include "Scenes/Home/account/CashPage.h"

#include "Net/Net/QMessage.h"
#include "Scenes/Home/model/HomeData.h"
#include "base/TextFormat.h"
#include "base/WidgetFactory.h"
#include "common/ReceivedMessage.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "login/AreaNode.h"
#include "network/FrontMsgIds.h"

#include "engine/base/Console.h"
#include "engine/layout/CSLoader.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <new>

using engine::extension::TableView;
using engine::extension::TableViewCell;
using engine::ui::Widget;

namespace {

constexpr const char* kModel = "CashPage";
constexpr const char* kPlaceholderFont = "幼圆";
const engine::Color4B kPlaceholderColour(206, 206, 206, 255);
constexpr float kBoxFontSize = 30;
constexpr float kAccountY = 779;
constexpr float kNameY = 659;
constexpr float kMobileY = 539;
constexpr float kBoxX = 155;
// The end of editing cuts a box to this display width (getCharCnt).
constexpr int kEditWidth = 12;

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

void okBox(const std::string& message)
{
    ui::showBox({ message, text("MSG_BTN_OK"), [] {} });
}

// Gives local calendar time in struct tm terms: the year counts from 1900 and the month from 0, so
// tm_year 124 with tm_mon 2 is March 2024, and callers add 1900 and 1.
std::tm localTime(int seconds)
{
    const std::time_t when = static_cast<std::time_t>(seconds);
    std::tm local {};
    localtime_r(&when, &local);
    return local;
}

// Looks at direct children only and gives null for a null parent, a missing child or a child of
// another type, so callers need a single test.
template <class T> T* childOf(engine::Node* parent, const char* name)
{
    return parent ? dynamic_cast<T*>(parent->getChildByName(name)) : nullptr;
}

void setText(engine::Node* parent, const char* name, const std::string& value)
{
    if (auto* widget = childOf<engine::ui::Text>(parent, name))
        widget->setString(value);
}

// A form box: background picture, placeholder, font sizes and length as the page uses them.
engine::ui::EditBox* makeBox(const engine::Size& size, const std::string& background,
    const char* placeholderId, int maxLength, const engine::Vec2& position, const char* name)
{
    engine::ui::EditBox* box = engine::ui::EditBox::create(size, background);
    if (!box)
        return nullptr;
    box->setName(name);
    box->setAnchorPoint({ 0, 0.5f });
    box->setPosition(position);
    box->setPlaceHolder(text(placeholderId));
    box->setPlaceholderFontColor(kPlaceholderColour);
    box->setPlaceholderFont(kPlaceholderFont, kBoxFontSize);
    box->setFontSize(kBoxFontSize);
    box->setMaxLength(maxLength);
    return box;
}

// The amount button's picture of a look: 0 chosen, 2 not chosen or not available.
std::string amountPicture(int index, int look)
{
    return "ti_icon_m" + std::to_string((index + 1) * CashPage::kAmountUnit) + "_" + std::to_string(look)
        + ".png";
}

} // namespace

// --- one request ------------------------------------------------------------------------

bool tagCashInfo::unSerialize(WireReader& in)
{
    in >> orderId >> time >> value >> state >> account >> name >> mobile >> reason;
    // One check after the chain stands for all eight reads. They follow the wire order, so a field
    // added to the record must be read at its place there.
    return in.ok();
}

// --- the detail page ---------------------------------------------------------------------

bool CashDetailPage::init()
{
    if (!TitleWithBackLayer::init(text("CASH_DETAIL_TITLE")))
        return false;
    initUI();
    initEvent();
    return true;
}

void CashDetailPage::initUI()
{
    m_detailLayer = engine::CSLoader::createNode("CashDetailLayer.csb");
    // Without the layout the page still opens, with its title alone: setDetailInfo goes through
    // setText, which passes over the null layer.
    if (!m_detailLayer)
        return;
    m_detailLayer->setName("cash_detail_layer");
    addChild(m_detailLayer);
}

// The page is reused from record to record, so each call writes over the previous texts. The state
// picks the status in Text_2 and the explanation in Text_8; for a failed request the latter
// includes the server's reason.
void CashDetailPage::setDetailInfo(const tagCashInfo& info)
{
    TextTable* texts = TextTable::getInstance();
    setText(m_detailLayer, "Text_1", formatText(texts->getTextByID("CASH_DETAIL_ORDER_F"), info.orderId));
    switch (info.state) {
    case tagCashInfo::kWaiting:
        setText(m_detailLayer, "Text_2", texts->getTextByID("CASH_WAITTING"));
        setText(m_detailLayer, "Text_8", texts->getTextByID("CASH_DETAIL_DESC_WAITTING"));
        break;
    case tagCashInfo::kPaid:
        setText(m_detailLayer, "Text_2", texts->getTextByID("CASH_SUCCESS"));
        setText(m_detailLayer, "Text_8", texts->getTextByID("CASH_DETAIL_DESC_SUC"));
        break;
    case tagCashInfo::kFailed:
        setText(m_detailLayer, "Text_2", texts->getTextByID("CASH_FAILED"));
        setText(
            m_detailLayer, "Text_8", formatText(texts->getTextByID("CASH_DETAIL_DESC_FAILED"), info.reason));
        break;
    default: // a state this page does not know leaves both as they were
        break;
    }
    const std::tm local = localTime(info.time);
    setText(m_detailLayer, "Text_3",
        formatText(texts->getTextByID("CASH_DETAIL_TIME_F"), local.tm_year + 1900, local.tm_mon + 1,
            local.tm_mday, local.tm_hour, local.tm_min));
    setText(m_detailLayer, "Text_4", formatText(texts->getTextByID("CASH_DEATIL_VALUE_F"), info.value));
    setText(m_detailLayer, "Text_5", formatText(texts->getTextByID("CASH_DETAIL_ACC_F"), info.account));
    setText(m_detailLayer, "Text_6", formatText(texts->getTextByID("CASH_DETAIL_NAME_F"), info.name));
    setText(m_detailLayer, "Text_7", formatText(texts->getTextByID("CASH_DETAIL_MOBILE_F"), info.mobile));
}

// --- the cash-out page -------------------------------------------------------------------

CashPage::~CashPage()
{
    m_listeners.removeAll();
    // The table points back to the page as data source and delegate and, as a descendant, can
    // outlive this destructor's body, so both pointers are cleared first.
    if (m_recordList) {
        m_recordList->setDataSource(nullptr);
        m_recordList->setDelegate(nullptr);
    }
}

bool CashPage::init()
{
    const bool built = TitleWithBackLayer::init(text("CASH_TITLE"));
    if (built) {
        // A failure stops before initEvent, which uses the two tabs without testing them.
        if (!initUI())
            return false;
        initEvent();
        // Shows the form and sends a request for cash information; until an answer gives a
        // balance, the zero below keeps the amounts disabled.
        showOperLayer(true);
        setValidValueNum(0);
    }
    return built;
}

void CashPage::onExit()
{
    // The answers are listened to from creation until the page leaves the scene, once.
    m_listeners.removeAll();
    TitleWithBackLayer::onExit();
}

// Only the two layouts and the two tabs are required; other parts may be missing, and the code
// that uses them tests for null.
bool CashPage::initUI()
{
    m_operLayer = engine::CSLoader::createNode("CashOperLayer.csb");
    m_recordLayer = engine::CSLoader::createNode("CashRecordLayer.csb");
    if (!m_operLayer || !m_recordLayer)
        return false;
    m_operLayer->setName("cash_oper_layer");
    m_recordLayer->setName("cash_record_layer");
    addChild(m_operLayer);
    addChild(m_recordLayer);

    // The third picture is the disabled look, which here marks the open view, since showOperLayer
    // disables the tab of the view it shows.
    m_operTab = engine::ui::Button::create("ti_btn_caozuo2.png", "", "ti_btn_caozuo1.png");
    m_recordTab = engine::ui::Button::create("ti_btn_record2.png", "", "ti_btn_record1.png");
    if (!m_operTab || !m_recordTab)
        return false;
    m_operTab->setName("cash_tab_oper");
    m_operTab->setPosition({ 247, 1114 });
    addChild(m_operTab);
    m_recordTab->setName("cash_tab_record");
    m_recordTab->setPosition({ 473, 1114 });
    addChild(m_recordTab);

    // The layout's own row is hidden and serves as the pattern that tableCellAtIndex clones. It is
    // looked up before the table is built because the row size comes from it.
    m_rowTemplate = childOf<engine::ui::ImageView>(m_recordLayer, "Image_3");
    if (m_rowTemplate)
        m_rowTemplate->setVisible(false);

    m_recordList = TableView::create(this, engine::Size(720, 990));
    if (m_recordList) {
        m_recordList->setName("cash_record_list");
        m_recordList->setDelegate(this);
        m_recordList->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
        m_recordList->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        m_recordList->setPosition({ 0, 0 });
        m_recordList->reloadData();
        m_recordLayer->addChild(m_recordList);
    }

    // First measures the box background, with 400 by 70 used when the picture is missing, then
    // becomes the mobile row's background. The transparent mobile box starts at x 260, leaving
    // room for the area code at x 179.
    engine::Sprite* boxPicture = engine::Sprite::create("haomabg.png");
    const engine::Size boxSize = boxPicture ? boxPicture->getContentSize() : engine::Size(400, 70);
    m_accountBox
        = makeBox(boxSize, "haomabg.png", "INPUT_ACCONT", 50, { kBoxX, kAccountY }, "cash_account_box");
    m_nameBox = makeBox(boxSize, "haomabg.png", "INPUT_NAME", 50, { kBoxX, kNameY }, "cash_name_box");
    if (boxPicture) {
        boxPicture->setAnchorPoint({ 0, 0.5f });
        boxPicture->setPosition({ kBoxX, kMobileY });
        m_operLayer->addChild(boxPicture);
    }
    m_mobileBox
        = makeBox({ 300, 69 }, "transparent.png", "INPUT_MOBILE", 30, { 260, kMobileY }, "cash_mobile_box");
    for (engine::ui::EditBox* box : { m_accountBox, m_nameBox, m_mobileBox })
        if (box)
            m_operLayer->addChild(box);

    m_areaButton = engine::ui::Button::create("ti_areabg.png");
    if (m_areaButton) {
        m_areaButton->setName("cash_area_button");
        m_areaButton->setPosition({ 565, kMobileY });
        m_areaButton->setZoomScale(0);
        m_operLayer->addChild(m_areaButton);
        m_areaName = createLabel(text("QUYU_CITY_1"), engine::Color4B(255, 255, 255, 255), kSystemFont, 24,
            { 0.5f, 0.5f }, { 84, 35 });
        if (m_areaName) {
            m_areaName->setName("cash_area_name");
            m_areaButton->addChild(m_areaName);
        }
        if (engine::Sprite* arrow = engine::Sprite::create("sj.png")) {
            arrow->setPosition({ 170, 35 });
            m_areaButton->addChild(arrow);
        }
    }
    m_areaCodeLabel = createLabel(
        m_areaCode, engine::Color4B(255, 249, 227, 255), kSystemFont, 30, { 0, 0.5f }, { 179, kMobileY });
    if (m_areaCodeLabel) {
        m_areaCodeLabel->setName("cash_area_code");
        m_operLayer->addChild(m_areaCodeLabel);
    }

    AreaNode* chooser = AreaNode::create("bgarea_1.png");
    if (chooser) {
        // A pick changes the length the submit demands and the code it puts in front of the
        // number, besides the two labels.
        chooser->setAreaChooseCall([this](const std::string& code, int length, const std::string& name) {
            m_mobileLength = length;
            m_areaCode = code;
            if (m_areaCodeLabel)
                m_areaCodeLabel->setString(code);
            if (m_areaName)
                m_areaName->setString(name);
        });
    }
    m_areaChooser = chooser;
    if (m_areaChooser) {
        // Made only to measure the area button's picture. Anchored at its top middle, the chooser
        // hangs down from the button's upper edge: a picture height of 70 puts its top at 539 + 35
        // = 574.
        engine::Sprite* areaPicture = engine::Sprite::create("ti_areabg.png");
        const float half = areaPicture ? areaPicture->getContentSize().height / 2 : 0;
        m_areaChooser->setName("cash_area_chooser");
        m_areaChooser->setAnchorPoint({ 0.5f, 1 });
        m_areaChooser->setPosition({ 565, kMobileY + half });
        m_areaChooser->setVisible(false);
        m_operLayer->addChild(m_areaChooser);
    }

    for (int i = 0; i < kAmounts; ++i) {
        const std::string name = "Button_" + std::to_string(i + 1);
        engine::ui::Button* button = childOf<engine::ui::Button>(m_operLayer, name.c_str());
        // A missing button is stored as null too, so that index i keeps meaning "Button_" with i +
        // 1 and getAmountButton stays right.
        m_amountButtons.push_back(button);
        if (button)
            button->addTouchEventListener([this, i](engine::Ref* sender, Widget::TouchEventType type) {
                onSelectValue(sender, type, i);
            });
    }
    return true;
}

void CashPage::initEvent()
{
    // Released by the answer, or after the time-out or a lost connection with a box.
    m_cashOut.attach(this, "cashOutAnswer");
    auto tabs = [this](engine::Ref* sender, Widget::TouchEventType type) { onTouchBtn(sender, type); };
    m_operTab->addTouchEventListener(tabs);
    m_recordTab->addTouchEventListener(tabs);
    if (m_areaButton)
        m_areaButton->addTouchEventListener([this](engine::Ref*, Widget::TouchEventType) {
            // No touch phase is tested, so the touch-down already opens the chooser.
            if (m_areaChooser)
                m_areaChooser->setVisible(true);
        });
    if (auto* submit = childOf<engine::ui::Button>(m_operLayer, "Button_6"))
        submit->addTouchEventListener(
            [this](engine::Ref* sender, Widget::TouchEventType type) { onTouchCashBtn(sender, type); });

    // Ascending ids.
    m_listeners.add(frontmsg::kCashInfoReply, [this](engine::EventCustom* event) { OnMsgCashInfo(event); });
    m_listeners.add(frontmsg::kCashOutReply, [this](engine::EventCustom* event) { OnMsgCashResult(event); });
    m_listeners.add(
        frontmsg::kCashRecordReply, [this](engine::EventCustom* event) { OnMsgCashRecord(event); });
}

// The balance may have changed while the page was hidden, so each showing asks again; the answer
// also clears an amount chosen before.
void CashPage::show()
{
    TitleWithBackLayer::show();
    ReqCashInfo();
}

void CashPage::hide()
{
    TitleWithBackLayer::hide();
}

// Switches between form and records and fetches fresh data for the view shown. Disabling the open
// view's tab keeps a repeated touch from sending the same request again.
void CashPage::showOperLayer(bool oper)
{
    m_operTab->setEnabled(!oper);
    m_recordTab->setEnabled(oper);
    m_operLayer->setVisible(oper);
    m_recordLayer->setVisible(!oper);
    if (oper)
        ReqCashInfo();
    else
        ReqCashRecord();
}

void CashPage::onTouchBtn(engine::Ref* sender, Widget::TouchEventType type)
{
    if (type != Widget::TouchEventType::ENDED)
        return;
    showOperLayer(sender == m_operTab);
}

engine::ui::Button* CashPage::getAmountButton(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_amountButtons.size()))
        return nullptr;
    return m_amountButtons[static_cast<size_t>(index)];
}

// Enables the first count buttons: with count 2, indexes 0 and 1 can be chosen. onSelectValue may
// have left one with the chosen look, so look 2 is loaded again, and the choice itself is dropped
// with it.
void CashPage::setValidValueNum(int count)
{
    for (int i = 0; i < kAmounts; ++i) {
        engine::ui::Button* button = getAmountButton(i);
        if (!button)
            continue;
        button->setEnabled(i < count);
        button->loadTextureDisabled(amountPicture(i, 2));
    }
    m_available = count;
    m_selected = -1;
}

// Every touch phase of an amount button chooses it, the touch-down included.
void CashPage::onSelectValue(engine::Ref*, Widget::TouchEventType, int index)
{
    // Counted from 1, so that the amount is m_selected times kAmountUnit; -1 means none is chosen.
    m_selected = index + 1;
    for (int j = 0; j < kAmounts; ++j) {
        engine::ui::Button* button = getAmountButton(j);
        if (!button)
            continue;
        // The chosen button is disabled so that it shows its disabled picture, here look 0. The
        // other available ones are enabled again with look 2 back, which undoes an earlier choice.
        if (j < m_available && j == index) {
            button->loadTextureDisabled(amountPicture(j, 0));
            button->setEnabled(false);
        } else if (j < m_available) {
            button->loadTextureDisabled(amountPicture(j, 2));
            button->setEnabled(true);
        } else {
            button->setEnabled(false);
        }
    }
}

// Keeps the counted sum for the submit's limit check and turns the balance into a number of
// choices: a little over three times kBalancePerAmount gives 3, unless kAmounts is smaller.
void CashPage::UpdateCashInfo(int countedSum, int balance)
{
    m_countedSum = countedSum;
    m_balance = balance;
    if (auto* shown = childOf<engine::ui::Text>(m_operLayer, "Text_8"))
        shown->setString(std::to_string(balance));
    // A negative balance makes none available: the division truncates towards zero.
    setValidValueNum(std::min(std::max(balance / kBalancePerAmount, 0), kAmounts));
}

// The first check that fails shows its box and ends the call, in the order amount, account, name,
// number, number length, sum limit. Nothing is changed before the send, so a refused form can be
// corrected and submitted again.
void CashPage::onTouchCashBtn(engine::Ref*, Widget::TouchEventType type)
{
    if (type != Widget::TouchEventType::ENDED)
        return;
    if (m_selected == -1) {
        okBox(text("CASH_PLZ_SELECT_VALUE"));
        return;
    }
    const std::string account = m_accountBox ? m_accountBox->getText() : std::string();
    const std::string name = m_nameBox ? m_nameBox->getText() : std::string();
    const std::string number = m_mobileBox ? m_mobileBox->getText() : std::string();
    if (account.empty()) {
        okBox(text("CASH_ACCOUNT_EMPTY"));
        return;
    }
    if (name.empty()) {
        okBox(text("CASH_NAME_EMPTY"));
        return;
    }
    if (number.empty()) {
        okBox(text("CASH_MOBILE_EMPTY"));
        return;
    }
    // The size counts bytes, which equals digits for a plain number, and must match the chosen
    // area's length exactly.
    if (static_cast<long long>(number.size()) != m_mobileLength) {
        okBox(text("CASH_MOBILE_LEN"));
        return;
    }
    const int amount = m_selected * kAmountUnit;
    // 64 bits: the counted sum is the server's and may lie at the end of int.
    if (static_cast<long long>(m_countedSum) + amount > kSumLimit) {
        okBox(text("CASH_OPER_SUM_LIMIT"));
        return;
    }
    // One cash-out at a time: a second touch before the answer would ask for the money twice.
    if (m_cashOut.isHeld()) {
        engine::log("CashPage: a cash-out awaits its answer; not sent again");
        return;
    }
    // Only the first character of the area code is dropped, whatever it is: "+86" puts "86" before
    // the number. The empty test is needed because substr(1) throws std::out_of_range on an empty
    // string.
    const std::string mobile = (m_areaCode.empty() ? std::string() : m_areaCode.substr(1)) + number;
    auto* request = new QSystem::Net::QMessage(frontmsg::kCashOutRequest, 0);
    *request << account << name << mobile << amount;
    HomeData::getInstance()->sendMsgToFEP(request);
    // From here the answer, the time-out or a lost front-end connection lets go of the lock.
    m_cashOut.hold();
}

void CashPage::ReqCashInfo()
{
    HomeData::getInstance()->sendMsgToFEP(new QSystem::Net::QMessage(frontmsg::kCashInfoRequest, 0));
}

void CashPage::ReqCashRecord()
{
    HomeData::getInstance()->sendMsgToFEP(new QSystem::Net::QMessage(frontmsg::kCashRecordRequest, 0));
}

void CashPage::OnMsgCashInfo(engine::EventCustom* event)
{
    ReceivedMessage message(event, kModel);
    if (!message)
        return;
    int countedSum = 0;
    int balance = 0;
    message.in() >> countedSum >> balance;
    // A reply cut short leaves the balance, the buttons and the choice as they were.
    if (message.cutShort("cash information"))
        return;
    UpdateCashInfo(countedSum, balance);
}

void CashPage::OnMsgCashResult(engine::EventCustom* event)
{
    ReceivedMessage message(event, kModel);
    if (!message)
        return;
    // Whatever it says, the answer has come: the next touch may ask again.
    m_cashOut.release();
    int result = -1;
    message.in() >> result;
    const bool read = !message.cutShort("cash-out result");
    // Asked whatever the result, so that the balance and the amounts offered follow the server
    // again.
    ReqCashInfo();
    if (read && result == 0)
        okBox(text("CASH_MSG_REQ_SUC"));
    else
        ui::showBox({ "Cash Failed", "OK", [] {} });
}

void CashPage::OnMsgCashRecord(engine::EventCustom* event)
{
    ReceivedMessage message(event, kModel);
    if (!message)
        return;
    int count = 0;
    message.in() >> count;
    if (message.cutShort("cash records"))
        return;
    // The old list goes only after the count was read, so a reply without one leaves the records
    // and the sum on screen.
    m_records.clear();
    long long sum = 0; // the paid values are 32-bit each, their sum is not
    // Records of each state are kept, but only the paid ones are added up: 100 paid, 50 waiting
    // and 30 paid give 130.
    message.readRecords<tagCashInfo>(
        message.boundedCount(count), "cash record", [&](const tagCashInfo& record) {
            m_records.push_back(record);
            if (record.state == tagCashInfo::kPaid)
                sum += record.value;
        });
    // Newest first: times 100, 300, 200 become 300, 200, 100, and equal times keep their order of
    // arrival. The reload must follow, since a row's index is its index in m_records.
    std::stable_sort(m_records.begin(), m_records.end(),
        [](const tagCashInfo& a, const tagCashInfo& b) { return a.time > b.time; });
    if (m_recordList)
        m_recordList->reloadData();
    setText(m_recordLayer, "Text_5", formatText(text("CASH_SUC_SUM"), sum));
}

engine::Size CashPage::tableCellSizeForIndex(TableView*, ssize_t)
{
    return m_rowTemplate ? m_rowTemplate->getContentSize() : engine::Size(720, 150);
}

// Writes one record into a cloned row, which may have shown another record before. A null row is
// passed over by setText and childOf.
void CashPage::fillRow(engine::Node* row, const tagCashInfo& record) const
{
    TextTable* texts = TextTable::getInstance();
    setText(row, "Text_1", formatText(texts->getTextByID("CASH_ORDERID_F"), record.orderId));
    const std::tm local = localTime(record.time);
    char date[48];
    std::snprintf(date, sizeof date, "%04d.%02d.%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    setText(row, "Text_2", date);
    setText(row, "Text_3", formatText(texts->getTextByID("CASH_VALUE_F"), record.value));
    auto* state = childOf<engine::ui::Text>(row, "Text_4");
    if (!state)
        return;
    switch (record.state) {
    case tagCashInfo::kWaiting:
        state->setString(texts->getTextByID("CASH_WAITTING"));
        state->setTextColor(engine::Color4B(206, 206, 206, 255));
        break;
    case tagCashInfo::kPaid:
        state->setString(texts->getTextByID("CASH_SUCCESS"));
        state->setTextColor(engine::Color4B(192, 163, 117, 255));
        break;
    case tagCashInfo::kFailed:
        state->setString(texts->getTextByID("CASH_FAILED"));
        state->setTextColor(engine::Color4B(153, 153, 153, 255));
        break;
    default:
        break;
    }
}

// Reuses a cell when the table has one to spare, and otherwise builds one around a clone of the
// template row, made visible because the template is hidden.
TableViewCell* CashPage::tableCellAtIndex(TableView* table, ssize_t idx)
{
    TableViewCell* cell = table->dequeueCell();
    if (!cell) {
        cell = TableViewCell::create();
        if (m_rowTemplate) {
            Widget* row = m_rowTemplate->clone();
            row->setPosition(
                { m_rowTemplate->getContentSize().width / 2, m_rowTemplate->getContentSize().height / 2 });
            row->setVisible(true);
            cell->addChild(row);
        }
    }
    // Finding the row by "Image_3" relies on the clone keeping the template's name. The bounds
    // test covers an index that m_records does not have.
    if (idx >= 0 && idx < static_cast<ssize_t>(m_records.size()))
        fillRow(cell->getChildByName("Image_3"), m_records[static_cast<size_t>(idx)]);
    return cell;
}

void CashPage::tableCellTouched(TableView*, TableViewCell* cell)
{
    if (cell)
        showRecordDetail(static_cast<int>(cell->getIdx()));
}

// The detail page is built at the first valid call and kept as a child for later ones; if it
// cannot be created, the next call tries again. Its texts are set before it is shown.
void CashPage::showRecordDetail(int index)
{
    if (index < 0 || index >= static_cast<int>(m_records.size()))
        return;
    if (!m_detailPage) {
        m_detailPage = CashDetailPage::create();
        if (!m_detailPage)
            return;
        m_detailPage->setName("cash_detail_page");
        m_detailPage->setLocalZOrder(256);
        addChild(m_detailPage);
    }
    m_detailPage->setDetailInfo(m_records[static_cast<size_t>(index)]);
    m_detailPage->show();
}

// Measures display width in UTF-8 text: the lead byte gives a character's length, one-byte
// characters count 1 and longer ones 2. "ab" and one three-byte character make 1 + 1 + 2 = 4.
int CashPage::getCharCnt(const std::string& value)
{
    int width = 0;
    for (size_t i = 0; i < value.size();) {
        const auto lead = static_cast<unsigned char>(value[i]);
        size_t bytes = 1;
        if (lead >= 0xf0)
            bytes = 4;
        else if (lead >= 0xe0)
            bytes = 3;
        else if (lead >= 0xc0)
            bytes = 2;
        width += bytes > 1 ? 2 : 1;
        i += bytes;
    }
    return width;
}

// Never called: the page is no box's delegate. It would cut the text to a width of 12.
void CashPage::editBoxReturn(engine::ui::EditBox* box)
{
    if (!box)
        return;
    const std::string& typed = box->getText();
    std::string kept;
    int width = 0;
    // Steps by whole characters, so the cut does not split a well-formed one: after eleven letters
    // a wide character would make 13, over 12, and is left out, while a twelfth letter still fits.
    for (size_t i = 0; i < typed.size();) {
        const auto lead = static_cast<unsigned char>(typed[i]);
        const size_t bytes = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
        const int charWidth = bytes > 1 ? 2 : 1;
        if (width + charWidth > kEditWidth)
            break;
        width += charWidth;
        kept += typed.substr(i, bytes);
        i += bytes;
    }
    if (kept != typed)
        box->setText(kept);
}
