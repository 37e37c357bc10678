// What the club chat page and the friend chat page share: the message list of one chat
// group in ClubChatCell rows (the first row 80 higher), the input bar with the text field,
// the emote button and the send button, the emote chooser sliding in from below, the
// earlier messages asked for when the list is pulled 100 points past its top, and the
// redraw on the chat store's notices: after a new message the list shows the newest row
// when the player was there or sent it, and otherwise keeps the rows being read; after a
// batch of earlier messages the rows on screen stay where they are. Built in
// code. The page that entered the running scene last is the chat store's observer.
// Main thread only.
//
// Widget names: the base's, "chat_list", "input_bar", "chat_input", "btn_emote",
// "btn_send", "expressionLayer" (the chooser while open), tag 99 the loading spinner.
#pragma once

#include "common/ChatMsgInfo.h"
#include "common/MessageListeners.h"
#include "common/TitleWithBackLayer.h"

#include "engine/ui/Widget.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <functional>
#include <vector>

namespace engine {
class Scale9Sprite;
namespace ui {
class Button;
class EditBox;
} // namespace ui
} // namespace engine

class ChatPage : public TitleWithBackLayer,
                 public engine::extension::TableViewDataSource,
                 public engine::extension::TableViewDelegate {
public:
    static constexpr float kListHeight = 1035;
    static constexpr float kInputBarHeight = 100;
    static constexpr float kFirstRowExtra = 80;
    static constexpr float kPullToLoad = 100;
    static constexpr float kChooserSlide = 250;
    static constexpr float kSlideSeconds = 0.3f;
    static constexpr int kCloseChooserTag = 889;
    static constexpr int kSpinnerTag = 99;
    static constexpr int kMaxTextLength = 80;
    static constexpr const char* kChooserName = "expressionLayer";
    // Within this of the newest row the player counts as reading the newest messages.
    static constexpr float kAtNewestSlack = 1;

    // The chat store's observer: a group changed; mode 0 a batch of earlier messages.
    void reviceMsg(int groupId, int mode);
    // Asks the server for the messages before this one.
    virtual void rquestMsgsFrom(ChatMsgInfo& oldest) = 0;
    // Sends the chosen emote and closes the chooser (unless it is already closing).
    void sendExpressionMsg(const std::string& picture);

    int getGroupId() const { return m_groupId; }
    bool isLoadingEarlier() const { return m_isLoadingEarlier; }
    engine::extension::TableView* getTableView() const { return m_tableView; }
    engine::ui::EditBox* getEditBox() const { return m_editBox; }
    engine::ui::Button* getEmoteButton() const { return m_emoteButton; }
    engine::ui::Button* getSendButton() const { return m_sendButton; }

    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void scrollViewDidScroll(engine::extension::ScrollView* view) override;
    void tableCellTouched(engine::extension::TableView*, engine::extension::TableViewCell*) override { }

    void onEnter() override;
    void onExit() override;

protected:
    ChatPage() = default;
    ~ChatPage() override;

    // The list, the input bar and its controls; the text field on the page or on the bar.
    enum class InputParent { Page, InputBar };
    void buildChat(InputParent inputParent);
    void onExpressionBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    void onTextBtnClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type);
    // The newest row at the bottom when the list is taller than the view.
    void scrollToNewest();
    virtual void send(ChatMsgInfo& message) = 0;
    // Before a reload for a new message, with the content's size until then.
    virtual void beforeNewMessageReload(const engine::Size& content) { (void)content; }

    int m_groupId = 0;
    bool m_isLoadingEarlier = false;
    bool m_followNewest = false; // the player's own message is on its way to the list
    engine::extension::TableView* m_tableView = nullptr;
    engine::Scale9Sprite* m_inputBar = nullptr;
    engine::ui::Button* m_emoteButton = nullptr;
    engine::ui::Button* m_sendButton = nullptr;
    engine::ui::EditBox* m_editBox = nullptr;
    MessageListeners m_listeners;

private:
    // The sliding move of the page back down, then the chooser's removal, tagged 889.
    engine::Action* closeChooserAction();
};
