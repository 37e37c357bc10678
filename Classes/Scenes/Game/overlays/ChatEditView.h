// The chat input panel the action bar's chat button opens: the preset phrases, one touch
// sending one, over a one-line text field sent with the keyboard's send key. What to do with
// the text is the creator's (the send callback); an empty field sends nothing.
//
// Touches while shown: all are claimed; one that begins outside the panel's background
// hides it. The back key hides it. Main thread only.
#pragma once

#include "base/KeyboardDispatcherDelegate.h"

#include "engine/scene/Layer.h"
#include "engine/ui/EditBoxDelegate.h"
#include "engine/ui/extension/TableView.h"
#include "engine/ui/extension/TableViewDataSource.h"
#include "engine/ui/extension/TableViewDelegate.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class EventListenerTouchOneByOne;
class Sprite;
namespace ui {
class EditBox;
}
} // namespace engine

class ChatEditView : public engine::Layer,
                     public engine::extension::TableViewDataSource,
                     public engine::extension::TableViewDelegate,
                     public KeyboardDispatcherDelegate,
                     public engine::ui::EditBoxDelegate {
public:
    static constexpr int kMaxTextLength = 20;
    using SendCallback = std::function<void(const std::string& text)>;

    ENGINE_CREATE_FUNC(ChatEditView)
    bool init() override;
    bool onKeyReleased() override;

    void show();
    void hide();
    // Set once by the creator.
    void setSendCallback(SendCallback callback) { m_sendCallback = std::move(callback); }

    // --- the phrase list ----------------------------------------------------------------
    engine::Size cellSizeForTable(engine::extension::TableView* table) override;
    engine::extension::TableViewCell* tableCellAtIndex(
        engine::extension::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::extension::TableView* table) override;
    void tableCellTouched(
        engine::extension::TableView* table, engine::extension::TableViewCell* cell) override;
    void editBoxReturn(engine::ui::EditBox* box) override;

    // --- what the tests look at ----------------------------------------------------------
    engine::extension::TableView* getPhraseList() const { return m_phraseList; }
    engine::ui::EditBox* getEditBox() const { return m_editBox; }
    engine::Sprite* getBackground() const { return m_background; }
    const std::vector<std::string>& getPhraseIds() const { return m_phraseIds; }

protected:
    ChatEditView() = default;
    ~ChatEditView() override;

private:
    void send(const std::string& text);

    engine::Sprite* m_background = nullptr;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr; // the dispatcher holds it
    engine::extension::TableView* m_phraseList = nullptr;
    engine::ui::EditBox* m_editBox = nullptr;
    std::vector<std::string> m_phraseIds;
    SendCallback m_sendCallback;
};
