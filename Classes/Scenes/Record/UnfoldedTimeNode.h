// The fold-out date control of the baccarat table settlement page: the fold button shows the
// date and state of the settlement on screen; touching it unfolds the dates the lobby server
// offers, and touching one of them asks for that date's settlement and folds the list again.
// The owner rebuilds the date buttons with loadTimeBtn whenever a settlement answer has been
// stored. Main thread only.
#pragma once

#include "engine/scene/Node.h"

#include <string>
#include <vector>

struct BaccaratSettleTime;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class UnfoldedTimeNode : public engine::Node {
public:
    static constexpr float kRowHeight = 40;

    ENGINE_CREATE_FUNC(UnfoldedTimeNode)
    bool init() override;

    // The settlement kind sent with every request; the current state text shows for 0 only.
    void setQequestType(int type);
    int getRequestType() const { return m_requestType; }
    // Rebuilds the current texts and the date buttons from the lobby model's date rows.
    void loadTimeBtn();
    // "ing" (0), "settle" (1), "Completed" (anything else): shown as written.
    static std::string getStateStr(int state);

    // What the tests look at.
    const std::vector<engine::ui::Button*>& getDateButtons() const { return m_dateButtons; }
    engine::Node* getList() const { return m_list; }

protected:
    UnfoldedTimeNode() = default;
    ~UnfoldedTimeNode() override;

private:
    bool initUI();
    void initEvent();
    void chooseRow(const BaccaratSettleTime& row);

    engine::ui::Button* m_foldButton = nullptr;
    engine::ui::Text* m_currentDate = nullptr;
    engine::ui::Text* m_currentState = nullptr;
    engine::Node* m_list = nullptr;
    engine::Node* m_listBg = nullptr;
    engine::ui::Button* m_template = nullptr;
    std::vector<engine::ui::Button*> m_dateButtons;
    int m_requestType = 0;
};
