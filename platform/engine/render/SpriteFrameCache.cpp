/*
 * Keeps sprite frames by name and remembers which names came from which sheet. Loading a sheet
 * first builds its frames in a temporary list and moves them into the cache only when all rows are
 * good. The frame map holds one reference per entry, while the sheet map holds plain names, so
 * removing a sheet means removing its names one by one.
 */
#include "engine/render/SpriteFrameCache.h"

#include "engine/base/Console.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

#include <rapidjson/document.h>

#include <vector>

namespace engine {

SpriteFrameCache* SpriteFrameCache::getInstance()
{
    static SpriteFrameCache instance;
    return &instance;
}

SpriteFrameCache::~SpriteFrameCache()
{
    removeSpriteFrames();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheet)
{
    std::string text;
    if (!FileUtils::getInstance()->getContents(sheet, text)) {
        log("SpriteFrameCache: no frame sheet \"%s\"", sheet.c_str());
        return false;
    }
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    // The order matters: members may be looked up only in an object, and a member's type checked
    // only once it is known to exist.
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("texture") || !doc["texture"].IsString()
        || !doc.HasMember("frames") || !doc["frames"].IsObject()) {
        log("SpriteFrameCache: \"%s\" is not a frame sheet", sheet.c_str());
        return false;
    }
    // The texture stays in the texture cache even if a row below turns out bad.
    Texture2D* texture = TextureCache::getInstance()->addImage(doc["texture"].GetString());
    if (!texture) {
        log("SpriteFrameCache: no texture \"%s\" for \"%s\"", doc["texture"].GetString(), sheet.c_str());
        return false;
    }
    // Frames wait here with a reference each, so a bad row can end the loop before the cache has
    // changed.
    std::vector<std::pair<std::string, SpriteFrame*>> parsed;
    bool ok = true;
    for (const auto& row : doc["frames"].GetObject()) {
        const rapidjson::Value& v = row.value;
        auto number = [&](const char* key) { return v.HasMember(key) && v[key].IsNumber(); };
        // IsObject must come first, because the number helper looks up members of the row.
        if (!v.IsObject() || !number("x") || !number("y") || !number("width") || !number("height")
            || (v.HasMember("rotated") && !v["rotated"].IsBool())) {
            log("SpriteFrameCache: bad frame \"%s\" in \"%s\"", row.name.GetString(), sheet.c_str());
            ok = false;
            break;
        }
        Rect rect(v["x"].GetFloat(), v["y"].GetFloat(), v["width"].GetFloat(), v["height"].GetFloat());
        bool rotated = v.HasMember("rotated") && v["rotated"].GetBool();
        // The original size is upright while the rectangle is as stored: a rotated row of width 80
        // and height 110 gives an original size of 110 × 80.
        Size original = rotated ? Size(rect.size.height, rect.size.width) : rect.size;
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, rotated, Vec2::ZERO, original);
        if (!frame) {
            ok = false;
            break;
        }
        frame->setName(row.name.GetString());
        frame->retain();
        parsed.emplace_back(row.name.GetString(), frame);
    }
    if (ok) {
        for (auto& entry : parsed) {
            addSpriteFrame(entry.second, entry.first);
            m_sheets[sheet].insert(entry.first);
        }
        // A sheet without frames still gets an entry, so it counts as loaded.
        if (parsed.empty())
            m_sheets[sheet];
    }
    // Drops the temporary references on success and failure alike; added frames live on through
    // the one addSpriteFrame took.
    for (auto& entry : parsed)
        entry.second->release();
    return ok;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& sheet) const
{
    return m_sheets.count(sheet) != 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (!frame || name.empty())
        return;
    // Retain first: if the same frame is added again under its name, its count goes 1, 2, 1
    // instead of touching zero.
    frame->retain();
    auto it = m_frames.find(name);
    if (it != m_frames.end()) {
        it->second->release();
        it->second = frame;
    } else {
        m_frames.emplace(name, frame);
    }
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const
{
    auto it = m_frames.find(name);
    if (it == m_frames.end()) {
        log("SpriteFrameCache: frame \"%s\" not found", name.c_str());
        return nullptr;
    }
    // The pointer is borrowed; a caller that keeps it past the entry's removal must retain it.
    return it->second;
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const
{
    return m_frames.count(name) != 0;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    auto it = m_frames.find(name);
    if (it == m_frames.end())
        return;
    it->second->release();
    m_frames.erase(it);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheet)
{
    auto it = m_sheets.find(sheet);
    if (it == m_sheets.end())
        return;
    // The loop walks the sheet's set while the call changes only m_frames, so the iterator stays
    // valid.
    for (const std::string& name : it->second)
        removeSpriteFrameByName(name);
    m_sheets.erase(it);
}

void SpriteFrameCache::removeSpriteFrames()
{
    std::map<std::string, SpriteFrame*> frames;
    // Emptied before the releases, so code run by a frame's destruction finds no half-released
    // entries.
    frames.swap(m_frames);
    for (auto& entry : frames)
        entry.second->release();
    m_sheets.clear();
}

} // namespace engine
