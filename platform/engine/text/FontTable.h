// Maps the font names the pages use (system names such as "幼圆" and font files such as
// "MSYH.TTF") to fonts installed on this machine. A font file that really exists on the
// search paths is used as it is; any other name falls back to the table's default.
#pragma once

#include <string>
#include <unordered_map>

namespace engine {

struct FontFile {
    std::string path;
    int faceIndex = 0;
    bool operator==(const FontFile& other) const
    {
        return path == other.path && faceIndex == other.faceIndex;
    }
};

class FontTable {
public:
    static FontTable* getInstance();

    // {"default": {"file": path, "face": n}, "fonts": {"name": {"file": path, "face": n}}}.
    // Relative file names are taken from the table's own folder. A bad file leaves the
    // table as it was and returns false.
    bool loadFile(const std::string& path);
    bool loadString(const std::string& json, const std::string& folder);

    void setFont(const std::string& name, const FontFile& file);
    void setDefault(const FontFile& file);
    const FontFile& getDefault() const { return m_default; }
    void reset();

    // Real font file on the search paths, then the table (exact name, then ignoring ASCII
    // case), then the default. The first fallback for each name is logged once.
    FontFile resolve(const std::string& name);
    bool hasEntry(const std::string& name) const;

private:
    FontTable();
    const FontFile* lookup(const std::string& name) const;

    std::unordered_map<std::string, FontFile> m_fonts;
    std::unordered_map<std::string, bool> m_reportedFallbacks;
    FontFile m_default;
};

} // namespace engine
