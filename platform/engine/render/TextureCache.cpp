/*
 * Shares one texture among all requests for the same picture. Names are resolved to a key first,
 * and the map owns one reference per entry, which the remove methods give back. Returned pointers
 * are borrowed: a user that must outlast a removal retains the texture. A removed texture loses
 * its path, as that is its key here.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Console.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

#include <cstdio>

namespace engine {

TextureCache* TextureCache::getInstance()
{
    static TextureCache instance;
    return &instance;
}

TextureCache::~TextureCache()
{
    removeAllTextures();
}

std::string TextureCache::keyFor(const std::string& name)
{
    std::string path = locatePictureFile(name);
    // Two names that resolve to one file share a key; a name with no file behind it is its own
    // key.
    return path.empty() ? name : path;
}

Texture2D* TextureCache::addImage(const std::string& name)
{
    if (name.empty())
        return nullptr;
    std::string key = keyFor(name);
    auto it = m_textures.find(key);
    if (it != m_textures.end())
        return it->second;
    auto* image = new (std::nothrow) Image();
    if (!image)
        return nullptr;
    Texture2D* texture = nullptr;
    if (image->initWithImageFile(name)) {
        texture = new (std::nothrow) Texture2D();
        if (texture && texture->initWithImage(image)) {
            texture->setPath(key);
            // No retain here: the reference from new passes to the map.
            m_textures[key] = texture;
        } else {
            // Nobody else has seen this texture, so it is deleted directly; a failed load is not
            // cached and the next request tries again.
            delete texture;
            texture = nullptr;
        }
    }
    image->release();
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key)
{
    if (!image || key.empty())
        return nullptr;
    auto it = m_textures.find(key);
    // An existing key wins and the given image is ignored.
    if (it != m_textures.end())
        return it->second;
    auto* texture = new (std::nothrow) Texture2D();
    if (!texture || !texture->initWithImage(image)) {
        delete texture;
        return nullptr;
    }
    texture->setPath(key);
    m_textures[key] = texture;
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& name) const
{
    auto it = m_textures.find(keyFor(name));
    // Textures added from an image are stored under the key as given, which keyFor might turn into
    // a path, so the plain name is tried as well.
    if (it == m_textures.end())
        it = m_textures.find(name);
    return it == m_textures.end() ? nullptr : it->second;
}

bool TextureCache::reloadTexture(const std::string& name)
{
    Texture2D* texture = getTextureForKey(name);
    if (!texture)
        return addImage(name) != nullptr;
    auto* image = new (std::nothrow) Image();
    if (!image)
        return false;
    // Refills the same texture object, so sprites holding it get the new pixels; their rectangles
    // stay as set. A failed load keeps the old picture.
    bool ok = image->initWithImageFile(name) && texture->initWithImage(image);
    image->release();
    return ok;
}

void TextureCache::removeTextureForKey(const std::string& name)
{
    auto it = m_textures.find(keyFor(name));
    if (it == m_textures.end())
        it = m_textures.find(name);
    if (it == m_textures.end())
        return;
    // Saved before the erase, which invalidates the iterator.
    Texture2D* texture = it->second;
    m_textures.erase(it);
    texture->setPath(std::string());
    texture->release();
}

void TextureCache::removeTexture(Texture2D* texture)
{
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second == texture) {
            m_textures.erase(it);
            texture->setPath(std::string());
            texture->release();
            // The erased iterator must not be advanced, so the search ends here.
            return;
        }
    }
}

void TextureCache::removeAllTextures()
{
    std::map<std::string, Texture2D*> textures;
    // The member map is already empty when the releases start running destructors.
    textures.swap(m_textures);
    for (auto& entry : textures) {
        entry.second->setPath(std::string());
        entry.second->release();
    }
}

void TextureCache::removeUnusedTextures()
{
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 is the cache's own reference. Cached sprite frames hold their textures too,
        // so remove unneeded frames first.
        if (it->second->getReferenceCount() == 1) {
            it->second->setPath(std::string());
            it->second->release();
            // Erase returns the next entry, so the loop advances only in the other branch.
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

std::string TextureCache::getCachedTextureInfo() const
{
    std::string info;
    char line[512];
    for (const auto& entry : m_textures) {
        const Texture2D* t = entry.second;
        // A line is cut at 511 characters, so a very long key can push out the numbers after it.
        std::snprintf(line, sizeof line, "\"%s\" rc=%u %d x %d\n", entry.first.c_str(),
            t->getReferenceCount(), t->getPixelsWide(), t->getPixelsHigh());
        info += line;
    }
    return info;
}

} // namespace engine
