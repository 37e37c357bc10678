// The action bar's raise control. At rest only the raise picture shows; pressing it
// unfolds a vertical track above it with a thumb at the bottom and a confirm button at
// the top, dragging up moves the thumb over equal intervals (positions 0..count), and
// lifting the finger confirms the position and folds the track. The slider knows no
// chips: it reports positions and the bar turns them into amounts and requests.
//
// One gesture at a time, frame by frame:
//   touch              | slider folded                   | track open (a gesture holds it)
//   began on picture   | opens, claims, began callback   | not claimed (one finger drives it)
//   began elsewhere    | not claimed                     | not claimed
//   moved (its touch)  | -                               | thumb follows, value in steps
//   ended (its touch)  | -                               | confirm (once), fold, ended callback
//   cancelled          | -                               | fold, ended callback, no confirm
//   confirm released   | (hidden with the track)         | confirm, unless the gesture did
// So one gesture confirms at most once, whichever of its two ways comes first.
// Touches are not swallowed. Hiding the slider mid-gesture folds it without a confirm.
#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

namespace engine {
class EventListenerTouchOneByOne;
class Label;
class Sprite;
class Touch;
namespace ui {
class Button;
}
} // namespace engine

class BetControlSlider : public engine::Node {
public:
    ENGINE_CREATE_FUNC(BetControlSlider)
    bool init() override;

    // Visible and touchable, track folded.
    void show();
    // Invisible and deaf; a gesture under way ends without a confirm.
    void hide();

    // n intervals: positions 0..n.
    void setApartNumber(unsigned int count);
    void setPlayerChips(int chips);
    // Moves the thumb there; no callback.
    void setValue(int value);
    int getValue() const { return m_value; }
    // The thumb's text; the all-in thumb when allIn.
    void setChipsValue(const std::string& text, bool allIn);

    void setValueChagneCallback(const std::function<void(int)>& callback) { m_valueChanged = callback; }
    void setTouchBeganCallback(const std::function<void()>& callback) { m_touchBegan = callback; }
    void setTouchEndedCallback(const std::function<void()>& callback) { m_touchEnded = callback; }
    // Set it before the slider is shown.
    void setConfirmCallback(const std::function<void()>& callback) { m_confirm = callback; }

    // The position a thumb height stands for: 2 points of slack absorb rounding at an
    // interval's boundary; never above the count; 0 without intervals.
    static int positionAt(float thumbY, float lowestY, float intervalHeight, unsigned int count);
    // Where the thumb goes for a finger at touchY that started at startY.
    static float thumbYFor(float touchY, float startY, float lowestY, float highestY);

    // --- what the bar and the tests look at --------------------------------------------
    bool isOpen() const { return m_activeTouch != nullptr; }
    unsigned int getApartNumber() const { return m_intervalCount; }
    float getIntervalHeight() const { return m_intervalHeight; }
    float getTrackLength() const { return m_trackLength; }
    float getLowestThumbY() const { return m_lowestThumbY; }
    engine::Sprite* getTrack() const { return m_track; }
    engine::Sprite* getThumb() const { return m_thumb; }
    engine::Sprite* getRaisePicture() const { return m_raisePicture; }
    engine::ui::Button* getConfirmButton() const { return m_confirmButton; }
    engine::Label* getConfirmLabel() const { return m_confirmLabel; }
    engine::Label* getThumbLabel() const { return m_thumbLabel; }

    // Off the stage the touch is lost to the slider: the gesture ends without a confirm.
    void onExit() override;

protected:
    BetControlSlider() = default;
    ~BetControlSlider() override;

private:
    // Folded, shown and the point on the raise picture (the listener's claim test).
    bool claimsTouchAt(const engine::Vec2& worldLocation) const;
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);
    void onConfirmReleased();
    // Runs the confirm callback unless this gesture already did.
    void confirm();
    // Track hidden, thumb at rest, raise picture normal.
    void fold();
    // The gesture is over: fold and tell the bar.
    void endGesture();

    engine::Sprite* m_track = nullptr;
    engine::Sprite* m_thumb = nullptr;
    engine::Sprite* m_raisePicture = nullptr;
    engine::ui::Button* m_confirmButton = nullptr;
    engine::Label* m_confirmLabel = nullptr;
    engine::Label* m_thumbLabel = nullptr;
    unsigned int m_intervalCount = 0;
    int m_value = 0;
    float m_intervalHeight = 0;
    float m_trackLength = 0;
    float m_lowestThumbY = 0;
    float m_highestThumbY = 0;
    float m_touchStartY = 0;
    std::function<void(int)> m_valueChanged;
    std::function<void()> m_touchBegan;
    std::function<void()> m_touchEnded;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr; // the dispatcher holds it
    std::function<void()> m_confirm;
    engine::Touch* m_activeTouch = nullptr; // the touch holding the track open, retained
    // The last gesture has confirmed, or was cut short: nothing more confirms until the
    // next gesture opens the track.
    bool m_gestureSpent = true;
};
