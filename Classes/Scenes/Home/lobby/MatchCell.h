// One row of the discover lists: a 720 x 700 card with the table's picture, its name, its
// blinds (or the word for baccarat), its players, its remaining and total time and how long
// ago it was created; a closed table shows the rest mask instead of the details. The card is
// the "MATCHCELL" pattern of "UIFoundGamePage.csb". The picture comes from the writable
// folder or is downloaded; a download that ends for another id (the row was reused) is
// ignored. Main thread only.
#pragma once

#include "Scenes/Home/lobby/MatchCellDataAdapter.h"
#include "common/MessageListeners.h"

#include "engine/ui/extension/TableViewCell.h"

#include <functional>
#include <string>

namespace engine {
class Sprite;
namespace ui {
class Text;
}
} // namespace engine

class MatchCell : public engine::extension::TableViewCell {
public:
    static constexpr const char* kLayout = "UIFoundGamePage.csb";
    static constexpr const char* kRestPicture = "found/found_rest.png";
    static constexpr float kWidth = 720;
    static constexpr float kHeight = 700;

    ENGINE_CREATE_FUNC(MatchCell)
    bool init() override;

    void setGameOpen(bool open);
    bool getGameOpen() const { return m_open; }
    void setMatch(const MatchCellDataAdapter& adapter);
    void setMatchPhoto(long long pictureId);
    long long getPictureId() const { return m_pictureId; }

    // Whole minutes since t (seconds), by the cell's clock.
    static long long _getMinutesForm(long long t);
    // The time texts for a card at the time now (seconds); a baccarat room has no times of
    // its own and shows none.
    static std::string timeInfoText(const MatchCellDataAdapter& adapter, long long now);
    static std::string createTimeText(const MatchCellDataAdapter& adapter, long long now);
    // "matchimg/<id>.jpg" under the writable folder.
    static std::string picturePath(long long pictureId);

    // Tests: the clock in seconds (default: the system's); null restores the default.
    static void setClock(std::function<long long()> clock);
    static long long now();

protected:
    MatchCell() = default;
    ~MatchCell() override;

private:
    bool initUI();
    void initEvent();

    engine::Node* m_root = nullptr; // "MATCHCELL"
    engine::Node* m_cellUi = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::Node* m_restMask = nullptr;
    engine::Sprite* m_picture = nullptr;
    engine::ui::Text* m_createTime = nullptr;
    engine::Node* m_personBg = nullptr;
    engine::ui::Text* m_blinds = nullptr;
    engine::ui::Text* m_players = nullptr;
    engine::ui::Text* m_timeInfo = nullptr;
    bool m_open = true;
    long long m_pictureId = 0;
    MessageListeners m_listeners;
};
