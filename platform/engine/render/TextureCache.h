// Textures by key, so that a picture is decoded once. The key of a file is its full path
// (the key of a manifest picture its name), and a name given to any call is resolved the
// same way, so "bg.png" and its full path find the same texture.
//
// A file that was overwritten (a new capture, a fresh download) keeps its old texture until
// the texture is removed by key or reloaded; the next addImage then reads the new file.
#pragma once

#include "engine/base/Ref.h"

#include <map>
#include <string>

namespace engine {

class Image;
class Texture2D;

class TextureCache {
public:
    static TextureCache* getInstance();

    // Null (with a log line) when the name is neither a file nor a manifest picture.
    Texture2D* addImage(const std::string& name);
    // Caches a texture of an image already in memory under the key (replacing nothing:
    // an existing texture under the key is returned instead).
    Texture2D* addImage(Image* image, const std::string& key);
    Texture2D* getTextureForKey(const std::string& name) const;
    // Decodes the file again into the cached texture (or adds it); false when it is gone.
    bool reloadTexture(const std::string& name);

    void removeTextureForKey(const std::string& name);
    void removeTexture(Texture2D* texture);
    void removeAllTextures();
    // Drops the textures nobody but the cache holds.
    void removeUnusedTextures();

    size_t getTextureCount() const { return m_textures.size(); }
    std::string getCachedTextureInfo() const;
    // The cache key a name resolves to.
    static std::string keyFor(const std::string& name);

    ~TextureCache();

private:
    TextureCache() = default;
    std::map<std::string, Texture2D*> m_textures;
};

} // namespace engine
