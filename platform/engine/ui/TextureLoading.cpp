// Picture loading for the widgets' renderers.
#include "engine/ui/TextureLoading.h"

#include "engine/base/Console.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace engine::ui {

// The sprite is changed only after its frame or texture has been found, so each false return
// leaves the old picture in place.
bool loadPicture(Sprite* sprite, const std::string& name, Widget::TextureResType type)
{
    if (!sprite || name.empty())
        return false;
    // Frames come from the frame cache by name and nothing is loaded here, so the frame has to be
    // in that cache already.
    if (type == Widget::TextureResType::PLIST) {
        SpriteFrame* frame = SpriteFrameCache::getInstance()->getSpriteFrameByName(name);
        if (!frame)
            return false;
        sprite->setSpriteFrame(frame);
        return true;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(name);
    if (!texture) {
        log("ui: picture \"%s\" not found", name.c_str());
        return false;
    }
    sprite->setTexture(name);
    return true;
}

} // namespace engine::ui
