#include "Scenes/Home/friends/FriendAddPage.h"

#include "Scenes/Home/friends/FriendSearchBar.h"
#include "Scenes/Home/model/HomeData.h"
#include "Scenes/Home/model/WireText.h"
#include "base/Display.h"
#include "base/LabelPresets.h"
#include "base/PageKit.h"
#include "base/StringFormat.h"
#include "common/ConfigManager.h"
#include "common/EventNames.h"
#include "common/TextTable.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "network/AvartarView.h"

#include "engine/event/EventCustom.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/EditBox.h"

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

bool FriendSearchCell::init()
{
    if (!engine::extension::TableViewCell::init())
        return false;
    initUI();
    initEvent();
    return true;
}

void FriendSearchCell::initUI()
{
    m_background = engine::Sprite::create("fri_bglist.png");
    if (!m_background)
        return;
    m_background->setName("row_bg");
    m_background->setAnchorPoint(engine::Vec2::ZERO);
    addChild(m_background);
    m_avatar = AvartarView::create();
    if (m_avatar) {
        m_avatar->setName("avatar");
        m_avatar->setScale(0.8f);
        m_avatar->setPosition(engine::Vec2(80, 64));
        m_background->addChild(m_avatar);
    }
    const engine::Vec2 left(0, 0.5f);
    m_nameLabel = createLabelCream26("", engine::Vec2(160, 80), left);
    m_idLabel = createLabelGold24("ID:123456", engine::Vec2(160, 40), left);
    m_statusLabel = createLabelGrey24(text("FRIENDADD_INVITED"), engine::Vec2(580, 64), left);
    const char* names[] = { "name", "id", "status" };
    engine::Label* labels[] = { m_nameLabel, m_idLabel, m_statusLabel };
    for (int i = 0; i < 3; ++i) {
        if (labels[i]) {
            labels[i]->setName(names[i]);
            m_background->addChild(labels[i]);
        }
    }
    m_addButton = engine::ui::Button::create("btn_add.png");
    if (m_addButton) {
        m_addButton->setName("btn_add");
        m_addButton->setPosition(engine::Vec2(580, 64));
        m_background->addChild(m_addButton);
    }
}

void FriendSearchCell::initEvent()
{
    if (m_addButton)
        pagekit::onTouchEnded(m_addButton, [this] { onAdd(); });
}

void FriendSearchCell::upateInfo(const tagUnionAccountInfo& account)
{
    m_accountId = account.accountId;
    if (m_nameLabel)
        m_nameLabel->setString(lobbywire::fieldText(account.nickName));
    if (m_idLabel)
        m_idLabel->setString(fmtstr("ID:%d", static_cast<int>(account.accountId)));
    const char* status = nullptr;
    const std::vector<unsigned int>& friends = HomeData::getInstance()->GetFriendList();
    if (account.accountId == UserData::getInstance()->getAccountID())
        status = "FRIENDADD_MYSELF";
    else if (std::find(friends.begin(), friends.end(), account.accountId) != friends.end())
        status = "FRIENDADD_ADDED";
    if (m_statusLabel) {
        m_statusLabel->setVisible(status != nullptr);
        if (status)
            m_statusLabel->setString(text(status));
    }
    if (m_addButton)
        m_addButton->setVisible(status == nullptr);
    if (m_avatar)
        m_avatar->setAvartarInfo(account.photoId, false);
}

void FriendSearchCell::onAdd()
{
    HomeData* home = HomeData::getInstance();
    const VipCfg vip = ConfigManager::getInstance()->getCurrentVIPCfg();
    if (home->GetFriendList().size() >= static_cast<unsigned int>(vip.friendUpbound)) {
        ui::showBox({ text("FRIENDADD_ADDFAILED"), text("FRIENDADD_SURE") });
        return;
    }
    home->RequestAddFriend(static_cast<int>(m_accountId), std::string());
    if (m_addButton)
        m_addButton->setVisible(false);
    if (m_statusLabel) {
        m_statusLabel->setString(text("FRIENDADD_APPLYED"));
        m_statusLabel->setVisible(true);
    }
}

// --- the page --------------------------------------------------------------------------

FriendAddPage::~FriendAddPage()
{
    m_listeners.removeAll();
    if (m_table)
        m_table->setDataSource(nullptr);
}

bool FriendAddPage::init()
{
    if (!TitleWithBackLayer::init(text("FRIEND_T_INV")))
        return false;
    initUI();
    initEvent();
    setSearchResultVisible(true);
    return true;
}

void FriendAddPage::initUI()
{
    m_searchBox = addFriendSearchBar(this, text("FRIEND_SEARCH_INPUT_NOTE"), this, nullptr);
    m_table = TableView::create(this, engine::Size(Display::width, 1065));
    if (m_table) {
        m_table->setName("search_results");
        m_table->setDirection(engine::extension::ScrollView::Direction::VERTICAL);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        m_table->setPosition(engine::Vec2::ZERO);
        addChild(m_table);
    }
    m_notFound = engine::Node::create();
    if (m_notFound) {
        m_notFound->setName("not_found");
        m_notFound->setContentSize(Display::visibleSize);
        m_notFound->setVisible(false);
        addChild(m_notFound);
        if (auto* warning = engine::Sprite::create("icon_warning.png")) {
            warning->setPosition(engine::Vec2(360, 800));
            m_notFound->addChild(warning);
        }
        const engine::Vec2 middle(0.5f, 0.5f);
        if (engine::Label* line = createLabelCream28(text("FRIEND_NOT_FIND"), engine::Vec2(360, 675), middle))
            m_notFound->addChild(line);
        if (engine::Label* line
            = createLabelCream28(text("FRIEND_INPUT_ERROR"), engine::Vec2(360, 630), middle))
            m_notFound->addChild(line);
    }
    if (m_optionButton)
        m_optionButton->setVisible(false);
}

void FriendAddPage::initEvent()
{
    m_listeners.add(events::kSearchFriendEnd, [this](engine::EventCustom* event) { searchFriendEnd(event); });
    m_listeners.add(events::kAddFriendEnd, [](engine::EventCustom* event) {
        const int* result = static_cast<const int*>(event ? event->getUserData() : nullptr);
        const bool sent = result && *result == 0;
        ui::showBox(
            { text(sent ? "FRIENDADD_SENDSUCCESS" : "FRIENDADD_SENDFAILED"), text("FRIENDADD_SURE") });
    });
}

void FriendAddPage::setSearchResultVisible(bool visible)
{
    if (m_table)
        m_table->setVisible(visible);
}

void FriendAddPage::searchFriendEnd(engine::EventCustom* event)
{
    const int* result = static_cast<const int*>(event ? event->getUserData() : nullptr);
    const bool found
        = result && *result == 0 && !HomeData::getInstance()->getFriendSearchResultList().empty();
    setSearchResultVisible(found);
    if (m_notFound)
        m_notFound->setVisible(!found);
    if (found && m_table)
        m_table->reloadData();
}

void FriendAddPage::editBoxReturn(engine::ui::EditBox* box)
{
    if (box != m_searchBox)
        return;
    const std::string typed = box->getText();
    if (typed.empty()) {
        setSearchResultVisible(true);
        return;
    }
    HomeData::getInstance()->RequestSearchFriend(typed);
}

void FriendAddPage::editBoxTextChanged(engine::ui::EditBox*, const std::string& typed)
{
    if (!typed.empty())
        return;
    setSearchResultVisible(true);
    if (m_notFound)
        m_notFound->setVisible(false);
}

ssize_t FriendAddPage::numberOfCellsInTableView(TableView*)
{
    return static_cast<ssize_t>(HomeData::getInstance()->getFriendSearchResultList().size());
}

engine::extension::TableViewCell* FriendAddPage::tableCellAtIndex(TableView* table, ssize_t idx)
{
    auto* cell = dynamic_cast<FriendSearchCell*>(table->dequeueCell());
    if (!cell)
        cell = FriendSearchCell::create();
    const std::vector<tagUnionAccountInfo>& results = HomeData::getInstance()->getFriendSearchResultList();
    if (cell && idx >= 0 && static_cast<size_t>(idx) < results.size())
        cell->upateInfo(results[static_cast<size_t>(idx)]);
    return cell;
}
