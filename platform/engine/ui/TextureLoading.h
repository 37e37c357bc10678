// Loading a picture into a widget's renderer by file name or by sprite-frame name, the
// two ways the widgets are told their pictures.
#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class Sprite;
}

namespace engine::ui {

// False (with the console line of the sprite) when the picture or frame does not exist;
// the sprite then shows what it showed before.
bool loadPicture(Sprite* sprite, const std::string& name, Widget::TextureResType type);

} // namespace engine::ui
