// The table's chat log: a list of lines it builds itself from the game server's messages (a
// system notice first, then the players' chat lines and the gifts given at the table), with
// an input line of its own. A touch on a player's line opens that player's panel. The log
// keeps its newest lines only (kMaxLines), the notice always first. Main thread only.
//
// A chat line reaches the log once the server has it: the sender's own line comes back in
// the acknowledgement, which the log raises again as the table's chat notice.
#pragma once

#include "Scenes/Game/overlays/BaseView.h"

#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <map>
#include <string>
#include <vector>

class PlayerInteractivePanel;

namespace engine {
namespace ui {
class EditBox;
class Layout;
class Text;
} // namespace ui
} // namespace engine

// The kind of a line of the log.
enum ChatType : int {
    CHAT_TYPE_SYSTEM = 1,
    CHAT_TYPE_CHAT = 2,
    CHAT_TYPE_GIFT = 3,
};

struct MatchChatInfo {
    ChatType type = CHAT_TYPE_SYSTEM;
    unsigned int senderId = 0; // 0: the system notice
    std::string senderName;
    long long senderPhoto = 0;
    std::string text; // as shown
};

class ChatView : public BaseView,
                 public engine::extension::TableViewDataSource,
                 public engine::extension::TableViewDelegate,
                 public engine::ui::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "UIGameChat.csb";
    // The lines kept, the system notice included; older chat and gift lines are dropped.
    static constexpr size_t kMaxLines = 200;
    // A row is as high as its wrapped text and this much more.
    static constexpr float kRowPadding = 5;
    static constexpr const char* kMeasureFont = "MSYH.TTF";

    ENGINE_CREATE_FUNC(ChatView)
    bool init() override;

    void pushMsgText(const MatchChatInfo& line);
    void showEditBox(bool shown);
    void onChatBtnClick();
    void onChatSendBtnClick();
    void showPlayerPanel(unsigned int senderId);

    // --- the list ---------------------------------------------------------------------------
    engine::Size tableCellSizeForIndex(engine::extension::TableView* table, ssize_t idx) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void tableCellTouched(
        engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::extension::ScrollView*) override { }

    // --- the input line ---------------------------------------------------------------------
    void editBoxEditingDidBegin(engine::ui::EditBox*) override { }
    void editBoxEditingDidEnd(engine::ui::EditBox*) override { }
    void editBoxReturn(engine::ui::EditBox* box) override;

    // --- what the table scene and the tests look at ---------------------------------------
    const std::vector<MatchChatInfo>& getLines() const { return m_lines; }
    engine::extension::TableView* getTableView() const { return m_tableView; }
    engine::ui::EditBox* getEditBox() const { return m_editBox; }
    PlayerInteractivePanel* getPlayerPanel() const { return m_playerPanel; }

protected:
    ChatView() = default;

private:
    void onChatNotifyEvent(engine::EventCustom* event);
    void onChatAckEvent(engine::EventCustom* event);
    void onGiftNotifyEvent(engine::EventCustom* event);
    void jumpToBottom();
    engine::Size measure(const MatchChatInfo& line) const;

    engine::extension::TableView* m_tableView = nullptr;
    engine::ui::EditBox* m_editBox = nullptr;
    engine::ui::Layout* m_editPanel = nullptr;
    engine::ui::Widget* m_lineTemplate = nullptr;
    std::vector<MatchChatInfo> m_lines; // oldest first
    std::vector<engine::Size> m_textSizes; // each line's wrapped text, beside m_lines
    std::map<int, engine::ui::Text*> m_textTemplates;
    PlayerInteractivePanel* m_playerPanel = nullptr; // a child, made on the first touch
};
