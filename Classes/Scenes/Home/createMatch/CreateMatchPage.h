// The lobby page that sets up a new hold'em table: its name, one of eight blind presets
// ("MatchCfg.json" rows 1 to 8), one of five durations, the advanced switch and the buy-in
// range. The create button checks the name and the broadcaster picture, then hands over to
// the lobby's create road (the start-now callback), which reads the settings back with
// getCreateMatchInfo once the game server's address has arrived. The lobby scene keeps one
// instance and dresses it for the kind of table on every opening. Main thread only.
#pragma once

#include "common/TitleWithBackLayer.h"

#include "engine/ui/EditBoxDelegate.h"

#include <functional>
#include <string>

class BlockValueSelector;
class MutilValueSelector;
class Switcher;

namespace engine::ui {
class Button;
class EditBox;
class ImageView;
class Text;
} // namespace engine::ui

// The settings of the table to create, as the page yields them.
struct CreateMatchInfo {
    std::string matchName;
    int constOne = 1;
    int blindLevel = 1; // 1..8, the blind preset's row id
    int matchType = 1; // 1 private, 2 public, 3 club
    int ownerId = 0; // the account id, or the club id for a club table
    int durationLevel = 1; // 1..5: 0.5H, 1H, 2H, 4H, 6H
    bool advancedFlag = false;
    int seatCount = 6;
    int bringMinStep = 1;
    int bringMaxStep = 5;
};

class CreateMatchPage : public TitleWithBackLayer, public engine::ui::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "createMatch.csb";
    static constexpr int kBlindLevels = 8;
    static constexpr int kDurationLevels = 5;
    // The widest name, in width units (a Latin letter 1, any other character 2).
    static constexpr int kNameWidth = 20;

    ENGINE_CREATE_FUNC(CreateMatchPage)
    // The titled init of the base stays callable beside this one.
    using TitleWithBackLayer::init;
    bool init() override;

    void setStartNowClickedCallback(std::function<void()> callback) { m_startNow = std::move(callback); }
    // Kind 1 private, 2 public, 3 club, with the account or club id that owns the table.
    void setGameType(int kind, int ownerId);
    void show() override;
    void hide() override;
    CreateMatchInfo getCreateMatchInfo() const;
    // Refreshes the picture button from the player's broadcaster picture id.
    void _broastImgChange();

    void editBoxReturn(engine::ui::EditBox* box) override;

    // The name cut to at most kNameWidth units, never inside a UTF-8 character.
    static std::string cutName(const std::string& name);
    // The duration text of a level 1..5 ("0.5H" .. "6H"); empty for any other.
    static const char* durationText(int level);

    // What the tests look at.
    engine::ui::EditBox* getNameBox() const { return m_nameBox; }
    BlockValueSelector* getBlindSelector() const { return m_blindSelector; }
    BlockValueSelector* getDurationSelector() const { return m_durationSelector; }
    MutilValueSelector* getRangeSelector() const { return m_rangeSelector; }
    Switcher* getAdvancedSwitch() const { return m_advancedSwitch; }
    engine::ui::Button* getPictureButton() const { return m_pictureButton; }
    int getKind() const { return m_kind; }

protected:
    CreateMatchPage() = default;

private:
    bool initUI();
    void initEvent();
    void initData();
    void updateBlind(int position);
    void updateDuration(int position);
    void updateRange(float low, float high);
    void onCreate();
    void applyNameCut();

    engine::Node* m_root = nullptr;
    engine::ui::Text* m_betText = nullptr;
    engine::ui::Text* m_takeText = nullptr;
    engine::ui::Text* m_durationText = nullptr;
    engine::ui::ImageView* m_basicBg = nullptr;
    engine::ui::ImageView* m_advanceBg = nullptr;
    engine::ui::Button* m_createButton = nullptr;
    engine::ui::Button* m_pictureButton = nullptr;
    engine::ui::EditBox* m_nameBox = nullptr;
    BlockValueSelector* m_blindSelector = nullptr;
    BlockValueSelector* m_durationSelector = nullptr;
    Switcher* m_advancedSwitch = nullptr;
    MutilValueSelector* m_rangeSelector = nullptr;
    int m_kind = 1;
    int m_ownerId = 0;
    std::function<void()> m_startNow;
};
