#include "base/LabelPresets.h"

#include "base/WidgetFactory.h"

#include "engine/math/Color.h"

namespace {

const engine::Color4B kCream(255, 249, 227, 255);
const engine::Color4B kGold(192, 163, 117, 255);
const engine::Color4B kAmber(192, 130, 4, 255);
const engine::Color4B kStone(207, 200, 188, 255);
const engine::Color4B kGrey(145, 139, 129, 255);
const engine::Color4B kNavy(13, 43, 76, 255);
const engine::Color4B kInk(25, 24, 20, 255);

} // namespace

// The presets take the position before the anchor; createLabel the other way round.
// One preset a column reads better than the formatter's reflow.
// clang-format off
#define QV_LABEL_PRESET(Colour, Size) \
    engine::Label* createLabel##Colour##Size(const std::string& text, const engine::Vec2& position, \
                                             const engine::Vec2& anchor) \
    { \
        return createLabel(text, k##Colour, kSystemFont, Size, anchor, position); \
    }
#define QV_LABEL_PRESETS_20_TO_30(Colour) \
    QV_LABEL_PRESET(Colour, 20) QV_LABEL_PRESET(Colour, 22) QV_LABEL_PRESET(Colour, 24) \
    QV_LABEL_PRESET(Colour, 26) QV_LABEL_PRESET(Colour, 28) QV_LABEL_PRESET(Colour, 30)

QV_LABEL_PRESETS_20_TO_30(Cream)
QV_LABEL_PRESETS_20_TO_30(Gold)
QV_LABEL_PRESETS_20_TO_30(Amber)
QV_LABEL_PRESETS_20_TO_30(Stone)
QV_LABEL_PRESET(Grey, 20) QV_LABEL_PRESET(Grey, 22) QV_LABEL_PRESET(Grey, 24)
QV_LABEL_PRESET(Grey, 26) QV_LABEL_PRESET(Grey, 28)
QV_LABEL_PRESET(Navy, 22) QV_LABEL_PRESET(Navy, 24) QV_LABEL_PRESET(Navy, 26) QV_LABEL_PRESET(Navy, 28)
QV_LABEL_PRESET(Ink, 30)
