// The lobby page that opens a baccarat room: a room name, one of the baccarat modes of the
// configuration (its room level and minimum bet) and the player's broadcaster picture,
// which is required. Confirming hands over to the lobby's create road, which reads the name
// and the mode back once the game server's address has arrived. The rows are built once,
// from the modes known when the page is made. Main thread only.
#pragma once

#include "common/TitleWithBackLayer.h"

#include <string>
#include <vector>

namespace engine::ui {
class Button;
class EditBox;
class Text;
} // namespace engine::ui

class CreateBaccaratPage : public TitleWithBackLayer {
public:
    static constexpr const char* kLayout = "UIBaccaratCreatePage.csb";
    static constexpr const char* kRowLayout = "UIBaccaratCreateCell.csb";
    static constexpr float kFirstRowY = 622;
    static constexpr float kRowStep = 100;

    ENGINE_CREATE_FUNC(CreateBaccaratPage)
    // The titled init of the base stays callable beside this one.
    using TitleWithBackLayer::init;
    bool init() override;

    void show() override;
    void hide() override;
    // Marks the mode at the index as the chosen one.
    void selectMode(int index);
    // Checks the name and the broadcaster picture (and that a mode exists), with a box for
    // the first refusal.
    bool gameCreateCommit();
    std::string getRoomName() const;
    // The mode id of the chosen mode; 0 without modes.
    int getGameType() const;

    // What the tests look at.
    const std::vector<engine::Node*>& getRows() const { return m_rows; }
    engine::ui::EditBox* getNameBox() const { return m_nameBox; }
    int getSelectedMode() const { return m_selected; }

protected:
    CreateBaccaratPage() = default;

private:
    bool initUI();
    void initEvent();

    engine::Node* m_root = nullptr;
    engine::ui::Button* m_pictureButton = nullptr;
    engine::ui::Text* m_heading = nullptr;
    engine::ui::Button* m_yesButton = nullptr;
    engine::ui::EditBox* m_nameBox = nullptr;
    std::vector<engine::Node*> m_rows;
    std::vector<engine::ui::Button*> m_checkBoxes;
    std::vector<int> m_modeIds;
    int m_selected = 0;
};
