// The emote chooser of the chat pages: a 720 x 250 panel of nine emote pictures that a chat
// page puts just below itself (at (0, -250)) and then slides up over. A touch on an emote
// hands its picture name to the choice callback; any other touch that ends, on the panel
// or anywhere else, runs the cover's close callback. It never removes itself.
// Main thread only.
//
//   ExpressionChooseLayer* chooser = ExpressionChooseLayer::show(page, [](const std::string& picture) {});
//   chooser->closeCallback = [](CoverLayer* cover) { cover->removeFromParent(); };
#pragma once

#include "common/CoverLayer.h"

#include <array>
#include <functional>
#include <string>

namespace engine {
class Scale9Sprite;
}

class ExpressionChooseLayer : public CoverLayer {
public:
    using ChoiceCallback = std::function<void(const std::string& picture)>;

    static constexpr int kEmoteCount = 9;
    static constexpr float kHeight = 250;
    static constexpr int kLocalZOrder = 5000;
    // The pictures of the buttons 0 to 8, in this order; an emote message names one of them.
    static const std::array<const char*, kEmoteCount> emotePictures;
    static bool isEmotePicture(const std::string& name);

    ENGINE_CREATE_FUNC(ExpressionChooseLayer)
    // A new chooser at (0, -250) of the parent, at local z-order 5000.
    static ExpressionChooseLayer* show(engine::Node* parent, ChoiceCallback onChosen);
    void setExpressClickCallback(ChoiceCallback callback) { m_choiceCallback = std::move(callback); }
    engine::Scale9Sprite* getPanel() const { return m_panel; }

protected:
    ExpressionChooseLayer() = default;
    bool init() override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void initIU();

    engine::Scale9Sprite* m_panel = nullptr;
    ChoiceCallback m_choiceCallback;
};
