// Sprite frames by name. Frames come from code (addSpriteFrame) or from a frame sheet of
// our own, a JSON file:
//   {"texture": "cards.png",
//    "frames": {"card_1.png": {"x": 0, "y": 0, "width": 80, "height": 110, "rotated": false}}}
// whose texture is found like any picture (a real file or a manifest row).
#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <set>
#include <string>

namespace engine {

class SpriteFrame;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // False (and nothing added) when the sheet, its JSON or its texture is unusable.
    bool addSpriteFramesWithFile(const std::string& sheet);
    bool isSpriteFramesWithFileLoaded(const std::string& sheet) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null, with a log line, when no frame has the name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    bool hasSpriteFrame(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFramesFromFile(const std::string& sheet);
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return m_frames.size(); }

    ~SpriteFrameCache();

private:
    SpriteFrameCache() = default;
    std::map<std::string, SpriteFrame*> m_frames;
    std::map<std::string, std::set<std::string>> m_sheets;
};

} // namespace engine
