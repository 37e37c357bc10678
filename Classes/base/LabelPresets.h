// The application's label looks: createLabel + colour + size, each a label in "幼圆" with
// an opaque text colour. Cream, Gold, Amber and Stone come in 20 to 30, Grey in 20 to 28,
// Navy in 22 to 28, Ink in 30. Main thread only.
#pragma once

#include "engine/math/Vec2.h"

#include <string>

namespace engine {
class Label;
}

// One preset a column reads better than the formatter's reflow.
// clang-format off
#define QV_LABEL_PRESET(Name) \
    engine::Label* createLabel##Name(const std::string& text, const engine::Vec2& position, \
                                     const engine::Vec2& anchor);
#define QV_LABEL_PRESETS_20_TO_30(Colour) \
    QV_LABEL_PRESET(Colour##20) QV_LABEL_PRESET(Colour##22) QV_LABEL_PRESET(Colour##24) \
    QV_LABEL_PRESET(Colour##26) QV_LABEL_PRESET(Colour##28) QV_LABEL_PRESET(Colour##30)

QV_LABEL_PRESETS_20_TO_30(Cream)  // 255, 249, 227
QV_LABEL_PRESETS_20_TO_30(Gold)   // 192, 163, 117
QV_LABEL_PRESETS_20_TO_30(Amber)  // 192, 130, 4
QV_LABEL_PRESETS_20_TO_30(Stone)  // 207, 200, 188
QV_LABEL_PRESET(Grey20) QV_LABEL_PRESET(Grey22) QV_LABEL_PRESET(Grey24) // 145, 139, 129
QV_LABEL_PRESET(Grey26) QV_LABEL_PRESET(Grey28)
QV_LABEL_PRESET(Navy22) QV_LABEL_PRESET(Navy24) QV_LABEL_PRESET(Navy26) // 13, 43, 76
QV_LABEL_PRESET(Navy28)
QV_LABEL_PRESET(Ink30) // 25, 24, 20

#undef QV_LABEL_PRESETS_20_TO_30
#undef QV_LABEL_PRESET
