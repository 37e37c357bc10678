// The engine's text measurer: opens fonts through FreeType, once per file, and hands out
// one FontFace per (font, size). Font names go through the font table first.
#pragma once

#include "engine/text/FontFace.h"
#include "engine/text/FontTable.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace engine {

class FontMetrics {
public:
    static FontMetrics* getInstance();

    // The face for a font name or file at the size (in points, > 0). A file FreeType cannot
    // open falls back to the table's default; null only when even that fails.
    const FontFace* face(const std::string& fontName, float size);
    const FontFace* faceForFile(const FontFile& file, float size);
    // Drops every open font (tests that swap the font table).
    void purge();
    ~FontMetrics();

private:
    FontMetrics() = default;
    FontFaceData* open(const FontFile& file);

    struct Library;
    std::unique_ptr<Library> m_library;
    std::map<std::pair<std::string, int>, std::unique_ptr<FontFaceData>> m_files;
    std::map<std::tuple<std::string, int, float>, std::unique_ptr<FontFace>> m_faces;
};

} // namespace engine
