// The banner that drops in from the top of the table shortly before the match ends, stays
// 3 s, fades out and removes itself. The table scene decides when (TimeWarningTrigger)
// and shows it once per scene. Main thread only.
#pragma once

#include "engine/render/Sprite.h"

namespace engine {
class Label;
}

class TimeWarningView : public engine::Sprite {
public:
    static constexpr const char* kPicture = "time_warning.png";
    // The match record's end type of a match that ends by time; any other ends by hands.
    static constexpr int kEndsByTime = 1;
    static constexpr float kDropSeconds = 0.2f;
    static constexpr float kStaySeconds = 3;
    static constexpr float kFadeSeconds = 0.2f;

    // Null when the picture or the label cannot be made.
    static TimeWarningView* create();
    ~TimeWarningView() override;

    // A match that ends by time says so; any other keeps the hands text of the creation.
    void setEndType(int endType);
    // Drops in from above the design area, stays, fades out and removes itself.
    // NOTE: the removal destroys the view unless someone else holds it.
    void show();

    engine::Label* getLabel() const { return m_label; }

private:
    TimeWarningView() = default;
    // NOTE: not an override of init: the sprite's picture set-up calls init itself.
    bool initWarning();

    engine::Label* m_label = nullptr;
};
