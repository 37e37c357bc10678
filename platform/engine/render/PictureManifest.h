// The pictures the application names but does not ship: each name gets a size and a
// flat colour, so that sprites built from them have the geometry the pages rely on.
// A real image file found on disk always wins over a manifest row. The build draws a
// picture for every row of the shipped manifest (tools/pictures) into the drawn folder;
// that drawn picture stands in for the row, and the flat colour is the fallback.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

struct PictureEntry {
    int width = 0;
    int height = 0;
    uint8_t rgba[4] = { 255, 255, 255, 255 };
    // Rows read from a manifest file may be replaced by their drawn picture; rows added in
    // code keep the colour they were given.
    bool drawable = false;
    // The row's key, set when it is added.
    std::string name = {};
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

    // Where the drawn pictures are (one file per row name, folders kept); empty means flat
    // stand-ins only. The default is the folder this build draws into.
    void setDrawnFolder(const std::string& folder);
    static std::string defaultDrawnFolder();
    const std::string& getDrawnFolder() const { return m_drawnFolder; }
    // The drawn file of a drawable row, or empty when the row is drawn flat. A drawable row
    // without a drawn file is logged once per name.
    std::string drawnFileFor(const PictureEntry& entry);
    // Logs, once per name, that a row falls back to its flat colour and why.
    void reportFlatStandIn(const std::string& name, const std::string& why);

private:
    PictureManifest();
    const PictureEntry* findExact(const std::string& key) const;

    std::unordered_map<std::string, PictureEntry> m_entries;
    std::vector<std::string> m_roots;
    bool m_loaded = false;
    std::string m_drawnFolder;
    std::unordered_set<std::string> m_reportedFlat;
};

} // namespace engine
