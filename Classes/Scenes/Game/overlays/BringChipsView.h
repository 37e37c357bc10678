// The buy-in dialog: the local player chooses how many chips to bring to the table, a whole
// number of the match's buy-in steps between the owner's lowest and highest number, sees
// the amount and the account's chips, and sends the buy-in through the table model. An
// amount the account cannot pay disables OK ("BRING_CHIPS_SHORT"); confirmed anyway (the
// chips dropped meanwhile), it asks the table scene for the store instead.
//
// Touches while shown (every touch is swallowed):
//   begins inside the panel   | its widgets (selector, OK) have it; nothing else happens
//   begins outside the panel  | hides the dialog; a seat still waiting to buy in stands up
// The back key hides it without standing up. Main thread only.
#pragma once

#include "base/KeyboardDispatcherDelegate.h"
#include "common/MessageListeners.h"

#include "engine/scene/LayerColor.h"

class BlockValueSelector;
struct MatchInfo;

namespace engine {
class EventListenerTouchOneByOne;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

class BringChipsView : public engine::LayerColor, public KeyboardDispatcherDelegate {
public:
    static constexpr const char* kLayout = "UIBring.csb";

    // The owner's range in steps as the selector offers it: positions 0 .. count - 1, the
    // amount of position p being unit × (low + p). A range whose highest number lies below
    // its lowest offers the lowest alone (and is logged): never less than the owner asked.
    struct Range {
        int low = 0;
        int positions = 1;
        int unit = 0;
        long long amountAt(int position) const { return static_cast<long long>(unit) * (low + position); }
    };
    static Range rangeOf(const MatchInfo& match);

    ENGINE_CREATE_FUNC(BringChipsView)
    bool init() override;
    bool onKeyReleased() override;

    void show();
    void hide();
    // The selector sized to the range and back at its first position; then the refresh.
    void updateSetting();
    void updateChipsNumber();
    void slideCallback(int value);

    // --- what the tests look at ---------------------------------------------------------
    BlockValueSelector* getSelector() const { return m_selector; }
    engine::Node* getPanel() const { return m_panel; }
    engine::ui::Button* getOkButton() const { return m_okButton; }
    long long getAmount() const;

protected:
    BringChipsView() = default;
    ~BringChipsView() override;

private:
    void AddScore();
    // A touch outside the panel closes the view (and stands a player waiting to bring up).
    void onTouchDown(const engine::Vec2& worldPoint);

    engine::Node* m_panel = nullptr;
    engine::ui::Button* m_okButton = nullptr;
    BlockValueSelector* m_selector = nullptr;
    engine::ui::Text* m_amountText = nullptr;
    engine::ui::Text* m_chipsText = nullptr;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr; // the dispatcher holds it
    MessageListeners m_listeners; // "E_ID_MATCH_SETTING"
};
