// A ready-made card of 327 x 190 points showing one hold'em match on a table picture
// (its name, blinds, and duration or number of hands), or an "add" picture when it has
// none, which reports a tap with its match. A vertical drift of more than 5 points is a
// scroll, not a tap. Main thread only.
//
// Names, for finding them: "info" (the layer with the match's icons and labels),
// "add", "name", "blinds", "limit".
#pragma once

#include "engine/scene/Node.h"

#include <functional>
#include <string>

struct MatchInfo;

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Label;
class Layer;
class Sprite;
class Touch;
} // namespace engine

class GameSelectNode : public engine::Node {
public:
    static constexpr float kWidth = 327;
    static constexpr float kHeight = 190;
    static constexpr float kScrollSlop = 5;

    ENGINE_CREATE_FUNC(GameSelectNode)

    // Null is "no match": the add picture shows. The card keeps the pointer, not a copy:
    // the owner keeps the record alive while it is shown.
    void show(MatchInfo* match);
    MatchInfo* getMatch() const { return m_match; }
    void setOnclickListener(std::function<void(MatchInfo*)> callback)
    {
        m_clickCallback = std::move(callback);
    }

    // A white "幼圆" 24 label of the text on the card, anchored at the middle of its left
    // edge; null when it cannot be made.
    engine::Label* addInfoLabel(const std::string& text, const engine::Vec2& position);

    bool init() override;
    void onEnter() override;
    void onExit() override;

    // Shown and the point on the card (the listener's claim test).
    bool claimsTouchAt(const engine::Vec2& worldLocation) const;
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMove(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnd(engine::Touch* touch, engine::Event* event);

    ~GameSelectNode() override;

protected:
    GameSelectNode() = default;

private:
    engine::Layer* m_infoLayer = nullptr;
    engine::Sprite* m_addPicture = nullptr;
    engine::Label* m_nameLabel = nullptr;
    engine::Label* m_blindsLabel = nullptr;
    engine::Label* m_limitLabel = nullptr;
    MatchInfo* m_match = nullptr;
    std::function<void(MatchInfo*)> m_clickCallback;
    bool m_pressed = false;
    engine::EventListenerTouchOneByOne* m_touchListener = nullptr;
};
