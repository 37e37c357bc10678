// The drop-down list of the dialling areas of "logincfg.json": a header row and one row
// per area (its name), 60 points apart from the top down. Picking a row reports the area's
// dialling code, phone length and name to the owner and closes the list; a touch outside
// the open list closes it and passes on. The owner places it, adds it and opens it by
// making it visible; it never removes itself. Main thread only.
//
// Names, for finding them: "area_header", "area_0" ... "area_<n-1>" (in the file's order).
#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Widget.h"

#include <functional>
#include <string>

class AreaNode : public engine::Sprite {
public:
    static constexpr float kRowHeight = 60;
    static constexpr float kRowX = 94;

    using PickCallback
        = std::function<void(const std::string& code, int phoneLength, const std::string& name)>;

    // Null when the background picture cannot be loaded.
    static AreaNode* create(const std::string& background);

    void setAreaChooseCall(PickCallback callback) { m_pickCallback = std::move(callback); }
    void buttonClickCall(engine::Ref* sender, engine::ui::Widget::TouchEventType type);

protected:
    AreaNode() = default;

private:
    bool initWithBackground(const std::string& background);
    void initUI();
    void initEvent();

    PickCallback m_pickCallback;
};
