// The pictures the application names but does not ship: each name gets a size and a
// flat colour, so that sprites built from them have the geometry the pages rely on.
// A real image file found on disk always wins over a manifest row.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct PictureEntry {
    int width = 0;
    int height = 0;
    uint8_t rgba[4] = { 255, 255, 255, 255 };
};

class PictureManifest {
public:
    static PictureManifest* getInstance();

    static constexpr const char* kDefaultFile = "pictures.json";

    // Reads a JSON object {"pictures": {"name": {"width": w, "height": h, "color": "#rrggbb[aa]"}}}.
    // Rows are added to (or replace) the ones already known; a malformed file or row is
    // logged and skipped, and false is returned when the file could not be used at all.
    bool loadFile(const std::string& path);
    bool loadString(const std::string& json, const std::string& origin);

    void addPicture(const std::string& name, const PictureEntry& entry);
    void removePicture(const std::string& name);
    void clear();

    // Looks the name up as given, then with a search path (or the folder of a loaded
    // manifest) stripped from its front, as a full path names the same picture. Null when
    // unknown. The first lookup loads "pictures.json" from the search paths unless a
    // manifest was loaded already.
    const PictureEntry* find(const std::string& name);
    size_t size() const { return m_entries.size(); }

    void addRoot(const std::string& folder);

private:
    PictureManifest() = default;
    const PictureEntry* findExact(const std::string& key) const;

    std::unordered_map<std::string, PictureEntry> m_entries;
    std::vector<std::string> m_roots;
    bool m_loaded = false;
};

} // namespace engine
