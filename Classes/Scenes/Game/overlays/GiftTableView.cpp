/*
 * Lists one player's gifts with icon, name and count. refreshListView copies the message's lines
 * into a vector, sorts them by gift id and makes one item for each, taking picture and name from
 * the gift configuration. The data is not kept afterwards, so a further call builds the list anew
 * from its own event. Touch and back key close the view through onTouchBack.
 */
#include "Scenes/Game/overlays/GiftTableView.h"

#include "Scenes/Game/overlays/GiftRules.h"
#include "base/KeyboardDispatcher.h"
#include "common/ConfigManager.h"
#include "common/WireReader.h"
#include "network/GameMsgIds.h"

#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr const char* kModel = "GiftTableView";

} // namespace

bool GiftTableView::init()
{
    return initInSteps(&GiftTableView::initData, &GiftTableView::initUI, &GiftTableView::initEvent);
}

void GiftTableView::initUI()
{
    if (!createUI(kLayoutFile))
        return;
    addTouchEndEventListener(
        dynamic_cast<engine::ui::Widget*>(seekWidgetByName("Button_close")), [this] { onTouchBack(); });
    addTouchEndEventListener(
        dynamic_cast<engine::ui::Widget*>(seekWidgetByName("Panel_1")), [this] { onTouchBack(); });
}

void GiftTableView::refreshListView(engine::EventCustom* event)
{
    int result = -1;
    // Read only to move on to the nickname behind it; without this step the later fields would be
    // read from the wrong place.
    int unused = 0;
    std::string nickname;
    std::vector<GiftInfo> lines;
    // The outcome is not tested: lines that were read whole before a failure are still listed.
    readServerMessage(event, kModel, "gift detail", [&](WireReader& in) {
        int m = 0;
        in >> result >> unused >> nickname >> m;
        // m is the message's own count, so a failed read ends the loop too. Four lines announced
        // with two in the body give two.
        for (int i = 0; i < m && in.ok(); ++i) {
            GiftInfo line;
            in >> line.nGiftID >> line.count;
            if (in.ok())
                lines.push_back(line);
        }
    });
    if (auto* name = dynamic_cast<engine::ui::Text*>(seekWidgetByName("Text_Name")))
        name->setString(nickname);

    // Orders by ascending gift id. The sort is stable, so lines with equal ids keep the message's
    // order: 7, 3, 7 becomes 3, 7, 7 with the first 7 still ahead.
    std::stable_sort(lines.begin(), lines.end(),
        [](const GiftInfo& a, const GiftInfo& b) { return a.nGiftID < b.nGiftID; });
    auto* list = dynamic_cast<engine::ui::ListView*>(seekWidgetByName("ListView_1"));
    auto* model = dynamic_cast<engine::ui::Widget*>(seekWidgetByName("listview_layout"));
    if (!list || !model)
        return;
    list->removeAllItems();
    list->setItemModel(model);
    const std::map<int, GiftCfg>& gifts = ConfigManager::getInstance()->getGiftCfgMap();
    for (const GiftInfo& line : lines) {
        list->pushBackDefaultItem();
        engine::ui::Widget* item = list->getItems().back();
        item->setVisible(true);
        // Searched within the item, because the copies share their child names. A part that is not
        // found is skipped and the rest of the line is still filled.
        auto* icon = dynamic_cast<engine::ui::ImageView*>(seekWidgetByName(item, "head_icon"));
        auto* name = dynamic_cast<engine::ui::Text*>(seekWidgetByName(item, "Text_name"));
        auto gift = gifts.find(line.nGiftID);
        if (gift != gifts.end()) {
            if (icon)
                icon->loadTexture(gift->second.ICON);
            if (name)
                name->setString(gift->second.name);
        } else {
            // NOTE: a gift this client does not know keeps its line, named by its id.
            const std::string what = "unknown gift id " + std::to_string(line.nGiftID);
            logBadMessage(kModel, gamemsg::kGiftDetailReply, what.c_str());
            // Hidden so that the line does not show the model's own picture as if it were this
            // gift's.
            if (icon)
                icon->setVisible(false);
            if (name)
                name->setString("#" + std::to_string(line.nGiftID));
        }
        if (auto* value = dynamic_cast<engine::ui::Text*>(seekWidgetByName(item, "Text_Value")))
            value->setString(giftrules::toString(line.count));
    }
}

void GiftTableView::onTouchBack()
{
    // The parent may hold the last reference, so nothing may use the view after this call;
    // onKeyReleased only returns a constant.
    removeFromParent();
}

bool GiftTableView::onKeyReleased()
{
    onTouchBack();
    return true;
}

void GiftTableView::onEnter()
{
    BaseView::onEnter();
    // A second entry to the stage must not register the view twice.
    if (!KeyboardDispatcher::getInstance()->hasDelegate(this))
        KeyboardDispatcher::getInstance()->addDelegate(this);
}

void GiftTableView::onExit()
{
    // Pairs with onEnter: the dispatcher must not keep a pointer to a view that has been removed.
    KeyboardDispatcher::getInstance()->removeDelegate(this);
    BaseView::onExit();
}
