/*
 * Fills the ranking from the server's answer and opens one player's gifts over it. refreshListView
 * first reads the whole message into rows, then makes the list items and ties each to its player's
 * id. A touched row sends a request and puts up the loading sign; onGiftDetailEvent takes the sign
 * down and adds a GiftTableView as a child. The touch controls and the back key both close the
 * view through onTouchBack.
 */
#include "Scenes/Game/overlays/GiftListView.h"

#include "Net/Net/QMessage.h"
#include "Scenes/Game/overlays/GiftRules.h"
#include "Scenes/Game/overlays/GiftTableView.h"
#include "base/KeyboardDispatcher.h"
#include "common/UiLinks.h"
#include "common/WireReader.h"
#include "network/ConnectManager.h"
#include "network/GameMsgIds.h"
#include "network/NetConnect.h"

#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <new>
#include <vector>

using QSystem::Net::QMessage;

namespace {

constexpr const char* kModel = "GiftListView";

// One player as the message gives it. No rank is sent: refreshListView derives it from the row's
// place.
struct RankRow {
    unsigned int playerId = 0;
    std::string nickname;
    int number = 0;
};

} // namespace

bool GiftListView::init()
{
    return initInSteps(&GiftListView::initData, &GiftListView::initUI, &GiftListView::initEvent);
}

void GiftListView::initUI()
{
    if (!createUI(kLayoutFile))
        return;
    addTouchEndEventListener(
        dynamic_cast<engine::ui::Widget*>(seekWidgetByName("Image_back")), [this] { onTouchBack(); });
    addTouchEndEventListener(
        dynamic_cast<engine::ui::Widget*>(seekWidgetByName("Panel_1")), [this] { onTouchBack(); });
}

void GiftListView::initEvent()
{
    addServerEvent(gamemsg::kGiftDetailReply, [this](engine::EventCustom* e) { onGiftDetailEvent(e); });
}

// Ranks count from 1, so 0 would get the common colour, as 4 and later ranks do.
engine::Color3B GiftListView::rankColour(int rank)
{
    switch (rank) {
    case 1:
        return engine::Color3B(221, 19, 19);
    case 2:
        return engine::Color3B(255, 147, 19);
    case 3:
        return engine::Color3B(51, 226, 187);
    default:
        return engine::Color3B(207, 200, 188);
    }
}

void GiftListView::refreshListView(engine::EventCustom* event)
{
    int result = -1;
    std::vector<RankRow> rows;
    int total = 0;
    // Tells a total of 0 from a total that could not be read: the first shows "0", the second an
    // empty text.
    bool haveTotal = false;
    // NOTE: every listener of the answer shares this message: it is read from its first
    // field and left there, whoever reads it next.
    readServerMessage(event, kModel, "gift ranking", [&](WireReader& in) {
        int n = 0;
        in >> result >> n;
        // n comes from the message, so the loop also stops at the first failed read, and a row cut
        // short is not kept. Five rows announced with only three in the body give three rows.
        for (int i = 0; i < n && in.ok(); ++i) {
            RankRow row;
            in >> row.playerId >> row.nickname >> row.number;
            if (in.ok())
                rows.push_back(std::move(row));
        }
        in >> total;
        haveTotal = in.ok();
    });

    auto* list = dynamic_cast<engine::ui::ListView*>(seekWidgetByName("ListView_1"));
    auto* model = dynamic_cast<engine::ui::Widget*>(seekWidgetByName("listview_layout"));
    if (list && model) {
        // Clearing first lets a later answer replace the ranking instead of adding to it.
        list->removeAllItems();
        list->setItemModel(model);
        for (size_t i = 0; i < rows.size(); ++i) {
            const RankRow& row = rows[i];
            list->pushBackDefaultItem();
            engine::ui::Widget* item = list->getItems().back();
            // The model stays hidden where the layout keeps it; its copies show.
            item->setVisible(true);
            // The server's order is the ranking, as nothing is sorted here: index 0 becomes rank
            // 1.
            const int rank = static_cast<int>(i) + 1;
            const struct {
                const char* name;
                std::string text;
            } texts[] = { { "Text_id", giftrules::toString(rank) }, { "Text_Name", row.nickname },
                { "Text_Num", giftrules::toString(row.number) } };
            for (const auto& entry : texts) {
                if (auto* text = dynamic_cast<engine::ui::Text*>(seekWidgetByName(item, entry.name))) {
                    text->setString(entry.text);
                    text->setColor(rankColour(rank));
                }
            }
            // The touch handler keeps copies of its own, because rows is gone when this method
            // returns and the touch comes later.
            const unsigned int playerId = row.playerId;
            const std::string nickname = row.nickname;
            addTouchEndEventListener(item, [this, playerId, nickname] { onTouchItem(playerId, nickname); });
        }
    }
    if (auto* text = dynamic_cast<engine::ui::Text*>(seekWidgetByName("Text_total")))
        text->setString(haveTotal ? giftrules::toString(total) : std::string());
}

void GiftListView::onTouchItem(unsigned int playerId, const std::string&)
{
    // The cast decides the type that is written: the id goes out as an int, although the ranking
    // reads it as unsigned.
    QMessage* request = new QMessage(gamemsg::kGiftDetailRequest, 0);
    *request << static_cast<int>(playerId);
    ConnectManager::getConnect(SERVER_TYPE_GAME)->sendMessage(request);
    ui::showLoading();
}

void GiftListView::onGiftDetailEvent(engine::EventCustom* event)
{
    // Comes before the checks, so that an unreadable or refused answer also takes down the sign
    // that onTouchItem put up.
    ui::hideLoading();
    int result = -1;
    if (!readServerMessage(event, kModel, "gift detail", [&](WireReader& in) { in >> result; })
        || result != 0)
        return;
    // One detail over the ranking: a new answer replaces the one open.
    if (GiftTableView* detail = GiftTableView::create()) {
        // The detail reads the same message again from the start, which works because the read
        // above took only the result and left the message at its first field.
        detail->refreshListView(event);
        // The new detail has neither its name nor a parent yet, so this loop can only find older
        // ones. Adding it first would remove it as well.
        while (engine::Node* open = getChildByName(kDetailName))
            open->removeFromParent();
        detail->setName(kDetailName);
        addChild(detail);
    }
}

void GiftListView::onTouchBack()
{
    removeFromParent();
}

// Nothing of the view is used after onTouchBack, since leaving the parent may be the end of it.
bool GiftListView::onKeyReleased()
{
    onTouchBack();
    return true;
}

void GiftListView::onEnter()
{
    BaseView::onEnter();
    // Keeps the view from being registered twice if it enters the stage again.
    if (!KeyboardDispatcher::getInstance()->hasDelegate(this))
        KeyboardDispatcher::getInstance()->addDelegate(this);
}

void GiftListView::onExit()
{
    // Undoes onEnter's registration, so the dispatcher does not go on calling a view that has left
    // the stage.
    KeyboardDispatcher::getInstance()->removeDelegate(this);
    BaseView::onExit();
}
