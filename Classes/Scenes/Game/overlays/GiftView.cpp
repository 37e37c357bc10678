/*
 * Turns the configured gifts into pages of buttons and a press on send into one request to the
 * game server. initData fills m_gifts first, because the pages, the selection marks and the send
 * button built by initUI all read it. Touches change just two indexes, the chosen gift and the
 * chosen count; onTouchSend looks both up again, checks them against the player's balances, sends
 * and closes. Being on the stage also means being registered for the back key.
 */
#include "Scenes/Game/overlays/GiftView.h"

#include "Net/Net/QMessage.h"
#include "Scenes/Game/overlays/GiftRules.h"
#include "Scenes/Game/scene/TableLayout.h"
#include "base/KeyboardDispatcher.h"
#include "common/ConfigManager.h"
#include "common/UiLinks.h"
#include "common/UserData.h"
#include "network/ConnectManager.h"
#include "network/GameMsgIds.h"
#include "network/NetConnect.h"

#include "engine/base/Console.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"

#include <new>
#include <string>

using QSystem::Net::QMessage;

namespace {

// Gives null for a widget of another type just as for a missing one, so code that changes a widget
// tests the result first.
template <class T> T* widget(engine::Node* root, const std::string& name)
{
    return dynamic_cast<T*>(BaseView::seekWidgetByName(root, name));
}

// The layout numbers its widgets from 1 while indexes here start at 0, so a caller holding an
// index passes index + 1: slot 0 becomes "gift_btn_1".
std::string numbered(const char* stem, int number)
{
    return stem + std::to_string(number);
}

} // namespace

bool GiftView::init()
{
    if (!initInSteps(&GiftView::initData, &GiftView::initUI, &GiftView::initEvent))
        return false;
    // Has to follow the steps above, since it writes into text widgets found under the loaded
    // root.
    refreshSelfInfo();
    return true;
}

void GiftView::initData()
{
    m_countIndex = 0;
    m_giftIndex = 0;
    std::vector<std::string> dropped;
    // Rows the rules turn down are left out of m_gifts, and the reason for each is logged below,
    // so a gift missing from the picker can be traced to its configuration.
    m_gifts = giftrules::offeredGifts(ConfigManager::getInstance()->getGiftCfg(), &dropped);
    for (const std::string& why : dropped)
        engine::log("GiftView: %s", why.c_str());
    if (m_gifts.empty())
        engine::log("GiftView: no gift to offer");
}

void GiftView::initUI()
{
    if (!createUI(kLayoutFile))
        return;
    // The pages must exist before chooseGift(0) below, which finds the buttons to mark on them.
    refreshPageView();

    addTouchEndEventListener(widget<engine::ui::Widget>(getRoot(), "Panel_1"), [this] { close(); });
    addTouchEndEventListener(
        widget<engine::ui::Widget>(getRoot(), "Panel_sel_mun_bg"), [this] { showSendMenu(false); });
    addTouchEndEventListener(
        widget<engine::ui::Widget>(getRoot(), "sel_send_num"), [this] { showSendMenu(true); });
    // Each listener captures its own i by value; "Text_X_1" therefore picks count index 0.
    for (int i = 0; i < giftrules::kCountChoices; ++i) {
        addTouchEndEventListener(
            widget<engine::ui::Widget>(getRoot(), numbered("Text_X_", i + 1)), [this, i] { chooseSendX(i); });
    }
    m_sendButton = widget<engine::ui::Button>(getRoot(), "Button_send");
    addTouchEndEventListener(m_sendButton, [this] { onTouchSend(); });
    // NOTE: with nothing configured there is nothing to send: the button stays, dimmed.
    if (m_sendButton && m_gifts.empty())
        m_sendButton->enable(false);

    showSendMenu(false);
    // With no gifts this marks nothing and leaves index 0, which onTouchSend then rejects as out
    // of range.
    chooseGift(0);
    chooseSendX(0);
}

// Rebuilds the pages by cloning the layout's template page. Old pages are removed first, so a
// further call replaces them instead of adding more. Without the page view or the template it
// returns early and no gift button exists.
void GiftView::refreshPageView()
{
    m_pageView = widget<engine::ui::PageView>(getRoot(), "PageView_1");
    auto* pageTemplate = widget<engine::ui::Widget>(getRoot(), "pageview_layout");
    if (!m_pageView || !pageTemplate)
        return;
    m_pageView->removeAllPages();
    const std::vector<GiftCfg> rows = m_gifts;
    for (int p = 0; p < giftrules::kPages; ++p) {
        engine::ui::Widget* page = pageTemplate->clone();
        if (!page)
            continue;
        // The template itself stays hidden in the layout; its pages show.
        page->setVisible(true);
        m_pageView->addPage(page);
        for (int j = 0; j < giftrules::kSlotsPerPage; ++j) {
            auto* button = widget<engine::ui::Button>(page, numbered("gift_btn_", j + 1));
            if (!button)
                continue;
            const int i = giftrules::slotIndex(p, j);
            // Slots beyond the gifts are hidden, not removed, so every page keeps the template's
            // arrangement: ten gifts on two pages of eight leave six hidden buttons.
            if (i < static_cast<int>(rows.size())) {
                const GiftCfg& row = rows[static_cast<size_t>(i)];
                button->setVisible(true);
                if (auto* icon = widget<engine::ui::ImageView>(button, "gift_icon"))
                    icon->loadTexture(row.ICON);
                if (auto* price = widget<engine::ui::Text>(button, "gift_price"))
                    price->setString(giftrules::toString(row.MONEY_COUNT));
                if (auto* currency = widget<engine::ui::ImageView>(button, "dimond_icon"))
                    currency->loadTexture(getGiftMoneyIcon(row.MONEY_TYPE));
            } else {
                button->setVisible(false);
            }
            // i is captured by value and is the index into m_gifts, not the slot on the page, so a
            // touch needs no knowledge of the current page.
            addTouchEndEventListener(button, [this, i] { chooseGift(i); });
        }
    }
    // The page is set before the listener is attached, so the page marks get their first state
    // from the direct call at the end.
    m_pageView->setCurrentPageIndex(0);
    m_pageView->addEventListener([this](engine::Ref*, engine::ui::PageView::EventType type) {
        if (type == engine::ui::PageView::EventType::TURNING)
            onPageViewEvent();
    });
    refreshPageViewIdx();
}

// Each page has two marks, one for current and one for not current, and one of the pair shows at a
// time. Marks count from 1 and pages from 0: page index 1 lights "page_idx_cur_2". Without a page
// view the first page counts as current.
void GiftView::refreshPageViewIdx()
{
    const ssize_t current = m_pageView ? m_pageView->getCurrentPageIndex() : 0;
    for (int k = 1; k <= giftrules::kPages; ++k) {
        const bool isCurrent = current == k - 1;
        if (auto* mark = widget<engine::ui::Widget>(getRoot(), numbered("page_idx_cur_", k)))
            mark->setVisible(isCurrent);
        if (auto* mark = widget<engine::ui::Widget>(getRoot(), numbered("page_idx_other_", k)))
            mark->setVisible(!isCurrent);
    }
}

void GiftView::onPageViewEvent()
{
    refreshPageViewIdx();
}

// Goes the opposite way to refreshPageView, from gift index to page and slot, and must build the
// same button name. The range check comes first, so hidden slots past the last gift are not handed
// out.
engine::ui::Button* GiftView::giftButton(int index) const
{
    if (!m_pageView || index < 0 || index >= static_cast<int>(m_gifts.size()))
        return nullptr;
    engine::ui::Widget* page = m_pageView->getPage(giftrules::pageOf(index));
    return widget<engine::ui::Button>(page, numbered("gift_btn_", giftrules::slotOf(index) + 1));
}

// Stores the index unchecked; onTouchSend tests its range. The loop visits all gifts, which clears
// the previous mark without having to remember it.
void GiftView::chooseGift(int index)
{
    m_giftIndex = index;
    for (int n = 0; n < static_cast<int>(m_gifts.size()); ++n) {
        if (auto* mark = widget<engine::ui::Widget>(giftButton(n), "Image_choose"))
            mark->setVisible(n == index);
    }
}

// Takes an index into the fixed counts, not the count itself. Choosing also closes the menu, so a
// menu entry needs no other action.
void GiftView::chooseSendX(int index)
{
    m_countIndex = index;
    auto* selector = widget<engine::ui::Widget>(getRoot(), "sel_send_num");
    // Searched level by level, from the selector to "Text_X" to "send_text", so that the text
    // found is the one inside the selector.
    if (auto* text = widget<engine::ui::Text>(widget<engine::ui::Widget>(selector, "Text_X"), "send_text"))
        text->setString(giftrules::toString(giftrules::countAt(index)));
    showSendMenu(false);
}

void GiftView::showSendMenu(bool show)
{
    if (auto* menu = widget<engine::ui::Widget>(getRoot(), "Panel_sel_mun_bg"))
        menu->setVisible(show);
}

void GiftView::refreshSelfInfo()
{
    UserData* user = UserData::getInstance();
    if (auto* diamonds = widget<engine::ui::Text>(getRoot(), "dimond_value"))
        diamonds->setString(giftrules::toString(user->GetDiamonNum()) + " >");
    if (auto* tickets = widget<engine::ui::Text>(getRoot(), "piao_value"))
        tickets->setString(giftrules::toString(user->GetTickets()));
}

// Stops at the first obstacle: an index without a gift, then a refusal by the rules. The picker
// stays open in both cases, so the player can choose again.
void GiftView::onTouchSend()
{
    // An empty list ends here too, as index 0 is not below size 0.
    if (m_giftIndex < 0 || m_giftIndex >= static_cast<int>(m_gifts.size())) {
        engine::log("GiftView: no gift %d to send", m_giftIndex);
        return;
    }
    const GiftCfg gift = m_gifts[static_cast<size_t>(m_giftIndex)];
    UserData* user = UserData::getInstance();
    // The rules answer with the text to show the player; no text means the send may go on.
    const std::string refused
        = giftrules::refusal(gift, m_countIndex, user->GetDiamonNum(), user->GetTickets());
    if (!refused.empty()) {
        ui::showTextBox(refused, "MSG_BTN_OK");
        return;
    }
    // The server gets the gift's configured ID followed by the real count from countAt, not the
    // two indexes held here. The order of the two fields is part of the message.
    QMessage* request = new QMessage(gamemsg::kGiftSendRequest, 0);
    *request << gift.ID << giftrules::countAt(m_countIndex);
    ConnectManager::getConnect(SERVER_TYPE_GAME)->sendMessage(request);
    // Kept last: leaving the parent can release the view, so no member may be used after it.
    close();
}

void GiftView::close()
{
    removeFromParent();
}

bool GiftView::onKeyReleased()
{
    close();
    return true;
}

void GiftView::onEnter()
{
    BaseView::onEnter();
    // The check keeps the view registered once even if it enters the stage again.
    if (!KeyboardDispatcher::getInstance()->hasDelegate(this))
        KeyboardDispatcher::getInstance()->addDelegate(this);
}

void GiftView::onExit()
{
    // Unregistered on leaving the stage, so the dispatcher does not keep a pointer to a view that
    // may be destroyed next.
    KeyboardDispatcher::getInstance()->removeDelegate(this);
    BaseView::onExit();
}
