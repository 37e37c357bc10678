// The baccarat betting table built from "Baccarat_bet.csb": bet areas with everybody's,
// the creator's and the player's totals, the chip pages, confirm, cancel and repeat, the
// countdown, the dealt-cards panel, the settlement lights and points, the waiting tip, a
// transient tip and the player's chips. It holds no game state: the controllers call its
// operations, and cards and chips are clones of its templates flying by the animations
// of "Baccarat_Animation.ExportJson", which it loads. One lives at a time.
#pragma once

#include "base/SmartWidget.h"

#include "engine/math/Rect.h"
#include "engine/scene/Layer.h"
#include "engine/ui/PageView.h"

#include <functional>
#include <string>
#include <vector>

class GameLayer : public engine::Layer {
public:
    static constexpr const char* kLayout = "Baccarat_bet.csb";
    static constexpr const char* kAnimationFile = "Baccarat_Animation.ExportJson";

    using TouchEnded = SmartWidget::TouchEndedCallback;
    using PageCallback = engine::ui::PageView::ccPageViewCallback;

    static GameLayer* getInstance();
    static GameLayer* peekInstance();
    bool init() override;

    // The named descendant (breadth first, remembered); an empty handle, with a console
    // line, when the layout lacks it.
    SmartWidget getWidget(const std::string& name);
    // A descendant of a named widget ("Radio_3", "all_chip").
    SmartWidget getChildWidget(const std::string& parent, const std::string& name);
    const std::string& getAnimationFile() const { return m_animationFile; }
    engine::ui::Widget* getAnimationRoot() const { return m_animationRoot.get(); }

    void showCardPanel(bool show);
    void setPlayerBetInfo(int type, int count, int total);
    void setCreatorBetInfo(int type, int amount);
    void setSelfBetInfo(int type, int amount);
    // "fly_area" of the bet area in world coordinates.
    engine::Rect getBetButtonRect(int type);

    void initPageView(const PageCallback& callback);
    int getCurPageIdx();
    int pageToNext();
    int pageToLast();
    // Chip index (from 0) on its page; empty when the settings give no chips per page.
    SmartWidget getPageChip(int index);
    void setPageChipCallback(int index, const TouchEnded& callback);
    void setPageChipChecked(int index, bool checked);
    void setPageViewLeftCallback(const TouchEnded& callback);
    void setPageViewRightCallback(const TouchEnded& callback);
    void showPageView(bool show);

    void setBetOKCallback(const TouchEnded& callback);
    void setBetCancelCallback(const TouchEnded& callback);
    void setBetResetCallback(const TouchEnded& callback);
    void setBetButtonCallback(int type, const TouchEnded& callback);
    void showBetOK(bool show);
    void showBetCancel(bool show);
    void showBetReset(bool show);

    void setTimer(int minutes, int seconds);
    void showResultPanel(bool show);
    void setPlayer2BankerValue(int player, int banker);
    void showResultWinInfo(int resultWinType, bool show);
    void showResultDragonInfo(int resultWinType, int points, int multiple);
    void showCardBG(int index, bool show);
    void showWattingInfo(bool show);
    void softText(const std::string& text);
    void setGold(int chips);

protected:
    GameLayer() = default;
    ~GameLayer() override;

private:
    void setBadge(int type, const char* badge, const char* label, int amount);
    void onTouchEnded(const std::string& name, const TouchEnded& callback);

    SmartWidget m_root;
    std::string m_animationFile;
    SmartWidget m_animationRoot;
    std::vector<engine::ui::Widget*> m_chipPages; // the page view's, as built last
};
