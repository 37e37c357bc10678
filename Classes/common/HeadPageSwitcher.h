// A strip of tab titles across the design width with an indicator that slides under the
// chosen tab in 0.1 s (the club search results).
#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
namespace ui {
class Button;
}
} // namespace engine

class HeadPageSwitcher : public engine::Node {
public:
    static HeadPageSwitcher* create(
        const std::vector<std::string>& titles, const std::string& indicatorPicture);
    ~HeadPageSwitcher() override;

    using engine::Node::init;
    virtual bool init(const std::vector<std::string>& titles, const std::string& indicatorPicture);

    void setTitleCallback(const std::function<void(int)>& callback) { m_titleCallback = callback; }
    // Entry i becomes tab i's title (extra entries are ignored, missing ones leave a tab).
    void updateTitles(const std::vector<std::string>& titles);
    // Slides the indicator under the tab; the callback is not run.
    void selectTitle(int index);

    const std::vector<engine::ui::Button*>& getTabs() const { return m_tabs; }
    engine::Sprite* getIndicator() const { return m_indicator; }

protected:
    HeadPageSwitcher() = default;

private:
    void onSelectTitle(int index);
    float tabWidth() const;

    std::vector<engine::ui::Button*> m_tabs; // children
    engine::Sprite* m_indicator = nullptr; // a child
    std::function<void(int)> m_titleCallback;
};
