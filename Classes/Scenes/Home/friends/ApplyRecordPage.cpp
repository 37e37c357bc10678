/*
 * Turns the applications held by HomeData into table rows and sends the player's decision on one
 * of them back to HomeData. updateRecordList copies the open applications into m_records, the
 * table reads that copy through the data source methods, and tableCellAtIndex fills a new or
 * recycled row from it. An answer changes only the look of its row: m_records stays as it is until
 * the next friend-list event rebuilds it. init builds the table before the first updateRecordList,
 * so that the first records are drawn.
 */
#include "Scenes/Home/friends/ApplyRecordPage.h"

#include "Scenes/Home/model/HomeData.h"
#include "base/Display.h"
#include "base/LabelPresets.h"
#include "base/PageKit.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "network/AvartarView.h"

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <new>

using engine::extension::TableView;

namespace {

std::string text(const char* id)
{
    return TextTable::getInstance()->getTextByID(id);
}

} // namespace

// --- one row ---------------------------------------------------------------------------

bool ApplyRecordCell::init()
{
    if (!engine::extension::TableViewCell::init())
        return false;
    initUI();
    initEvent();
    return true;
}

void ApplyRecordCell::initUI()
{
    // Every other widget of the row hangs on this picture. Without it they all stay null, and
    // upateInfo then only stores the account id.
    m_bgSprite = engine::Sprite::create("app_bglist.png");
    if (!m_bgSprite)
        return;
    m_bgSprite->setName("row_bg");
    const engine::Size size = m_bgSprite->getContentSize();
    // Half the size for the centre puts the picture's lower left corner on the row's origin: a
    // picture of 700 by 130 sits at (350, 65).
    m_bgSprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    addChild(m_bgSprite);
    const float h = size.height;
    m_avatarView = AvartarView::create();
    if (m_avatarView) {
        m_avatarView->setName("avatar");
        m_avatarView->setPosition(engine::Vec2(80, h / 2));
        m_bgSprite->addChild(m_avatarView);
    }
    // Anchored at the middle of their left edge, the labels start at the same x however long the
    // text is.
    const engine::Vec2 left(0, 0.5f);
    m_nameLabel = createLabelCream28(text("APPLYRECORD_USERNAME"), engine::Vec2(150, 90), left);
    if (m_nameLabel) {
        m_nameLabel->setName("name");
        m_nameLabel->setTextColor(engine::Color4B(217, 171, 90, 255));
        m_bgSprite->addChild(m_nameLabel);
    }
    m_requestLabel = createLabelCream26(text("APPLYRECORD_WANTFRIEND"), engine::Vec2(150, 40), left);
    if (m_requestLabel) {
        m_requestLabel->setName("request");
        m_bgSprite->addChild(m_requestLabel);
    }
    m_statusLabel = createLabelCream26(text("APPLYRECORD_DEAL"), engine::Vec2(570, h / 2), left);
    if (m_statusLabel) {
        m_statusLabel->setName("status");
        m_bgSprite->addChild(m_statusLabel);
    }
    // The address of the member lets one loop fill both button fields, which initEvent, upateInfo
    // and answer use later.
    struct Spec {
        const char* picture;
        const char* title;
        const char* name;
        engine::Vec2 position;
        engine::ui::Button** button;
    };
    for (const Spec& s : { Spec { "app_btnyes.png", "APPLYRECORD_ACCEPT", "btn_accept",
                               engine::Vec2(500, h / 2 + 20), &m_agreeButton },
             Spec { "app_btnno.png", "APPLYRECORD_REFRUSE", "btn_refuse", engine::Vec2(640, 84),
                 &m_refuseButton } }) {
        *s.button = engine::ui::Button::create(s.picture);
        // The member stays null and the other button is still built; the later uses test for null.
        if (!*s.button)
            continue;
        (*s.button)->setName(s.name);
        (*s.button)->setZoomScale(0.01f);
        (*s.button)->setTitleText(text(s.title));
        (*s.button)->setTitleFontSize(26);
        (*s.button)->setPosition(s.position);
        m_bgSprite->addChild(*s.button);
    }
}

// The lambdas carry no account id. answer reads m_accountId at the touch, so a reused row answers
// for the applicant it shows by then.
void ApplyRecordCell::initEvent()
{
    if (m_agreeButton)
        pagekit::onTouchEnded(m_agreeButton, [this] { answer(kAccept); });
    if (m_refuseButton)
        pagekit::onTouchEnded(m_refuseButton, [this] { answer(kRefuse); });
}

// Also undoes what answer did, since a recycled row may have been answered for another applicant:
// both buttons come back and the status text goes.
void ApplyRecordCell::upateInfo(const ApplyRecordCellInfo& row)
{
    if (m_avatarView)
        m_avatarView->setAvartarInfo(row.photoId, false);
    m_accountId = row.accountId;
    for (engine::ui::Button* button : { m_agreeButton, m_refuseButton })
        if (button)
            button->setVisible(true);
    if (m_statusLabel)
        m_statusLabel->setVisible(false);
    if (m_requestLabel)
        m_requestLabel->setVisible(true);
    if (m_nameLabel) {
        m_nameLabel->setVisible(true);
        m_nameLabel->setString(row.name);
    }
}

void ApplyRecordCell::answer(int decision)
{
    // Both buttons go before the request is made, so the row offers no second answer to the same
    // application.
    for (engine::ui::Button* button : { m_agreeButton, m_refuseButton })
        if (button)
            button->setVisible(false);
    if (m_statusLabel) {
        m_statusLabel->setString(text("APPLYRECORD_SUBMIT"));
        m_statusLabel->setVisible(true);
    }
    HomeData::getInstance()->RequestDealAddFriend(m_accountId, decision);
}

// --- the page --------------------------------------------------------------------------

ApplyRecordPage::~ApplyRecordPage()
{
    // The listener's lambda and the table both hold a plain pointer to this page, so they are cut
    // off before its members are destroyed.
    m_listeners.removeAll();
    if (m_tableView) {
        m_tableView->setDataSource(nullptr);
        m_tableView->setDelegate(nullptr);
    }
}

bool ApplyRecordPage::init()
{
    if (!TitleWithBackLayer::init(text("APPLYRECORD_APPLY")))
        return false;
    initUI();
    initEvent();
    updateRecordList();
    return true;
}

void ApplyRecordPage::initUI()
{
    m_tableView = TableView::create(this, engine::Size(Display::width, 1035));
    if (!m_tableView)
        return;
    m_tableView->setName("apply_list");
    m_tableView->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
    m_tableView->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_tableView->reloadData();
    m_tableView->setDelegate(this);
    m_tableView->setPosition(engine::Vec2(0, 130));
    addChild(m_tableView);
}

void ApplyRecordPage::initEvent()
{
    m_listeners.add(events::kUserFriendListBack, [this](engine::EventCustom*) {
        if (m_tableView)
            updateRecordList();
    });
}

void ApplyRecordPage::updateRecordList()
{
    m_records.clear();
    // A spareInt other than 0 marks an application that is left out. With 11, 12 and 13 in the
    // list and 12 marked, m_records becomes 11, 13 and after the reversal 13, 11.
    for (const auto& apply : HomeData::getInstance()->friendApplyList)
        if (apply->spareInt == 0)
            m_records.push_back({ apply->accountId, apply->nickName, apply->photoId, apply->spareInt });
    std::reverse(m_records.begin(), m_records.end());
    if (m_tableView)
        m_tableView->reloadData();
}

// Must give the same size as cellSizeForTable, since the rows all have one height; change the two
// together.
engine::Size ApplyRecordPage::tableCellSizeForIndex(TableView*, ssize_t)
{
    return engine::Size(Display::width, kRowHeight);
}

engine::Size ApplyRecordPage::cellSizeForTable(TableView*)
{
    return engine::Size(Display::width, kRowHeight);
}

ssize_t ApplyRecordPage::numberOfCellsInTableView(TableView*)
{
    return static_cast<ssize_t>(m_records.size());
}

engine::extension::TableViewCell* ApplyRecordPage::tableCellAtIndex(TableView* table, ssize_t idx)
{
    // dequeueCell yields null when no row is free for reuse; the cast then gives null too and a
    // new row is made.
    auto* cell = dynamic_cast<ApplyRecordCell*>(table->dequeueCell());
    if (!cell)
        cell = ApplyRecordCell::create();
    // An index outside m_records leaves the row's content untouched instead of reading past the
    // vector.
    if (cell && idx >= 0 && static_cast<size_t>(idx) < m_records.size())
        cell->upateInfo(m_records[static_cast<size_t>(idx)]);
    return cell;
}
