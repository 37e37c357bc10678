/*
 * Opens font files through FreeType and answers measurements and rendered glyphs from caches. A
 * request resolves a font name to a file, opens that file once, and builds one FontFace per file
 * and size. Those faces share a single FreeType face, whose size is switched on demand, so code
 * that reads sized data must call selectSize() first. Advances and glyph bitmaps are then kept in
 * each FontFace, and purge() drops everything at once.
 */
#include "engine/text/FontMetrics.h"

#include "engine/base/Console.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cmath>
#include <cstddef>

namespace engine {

struct FontFaceData {
    // currentSize is the size last set on the shared face. It starts at 0, which no request
    // matches, because faceForFile() refuses sizes that are not above 0.
    FT_Face face = nullptr;
    float currentSize = 0;
};

struct FontMetrics::Library {
    FT_Library library = nullptr;
    ~Library()
    {
        if (library)
            FT_Done_FreeType(library);
    }
};

namespace {

// Sizes are set per call because faces of one file share the FreeType face.
bool selectSize(FontFaceData* data, float size)
{
    if (data->currentSize == size)
        return true;
    // FreeType takes sizes in 64ths of a point, so 12.5 becomes 800. At 72 dpi one point is one
    // pixel.
    FT_F26Dot6 charSize = static_cast<FT_F26Dot6>(std::lround(size * 64.0f));
    if (FT_Set_Char_Size(data->face, 0, charSize, 72, 72) != 0)
        return false;
    // Recorded only after success, so a failed size is tried again next time.
    data->currentSize = size;
    return true;
}

} // namespace

FontMetrics* FontMetrics::getInstance()
{
    static FontMetrics instance;
    return &instance;
}

FontMetrics::~FontMetrics()
{
    // Must run before the members are destroyed: the faces have to be closed while the FreeType
    // library is still alive.
    purge();
}

void FontMetrics::purge()
{
    // The FontFace objects go first because they point into m_files. Pointers that face() or
    // glyph() handed out are dangling after this.
    m_faces.clear();
    for (auto& entry : m_files)
        FT_Done_Face(entry.second->face);
    m_files.clear();
}

FontFaceData* FontMetrics::open(const FontFile& file)
{
    auto key = std::make_pair(file.path, file.faceIndex);
    auto it = m_files.find(key);
    if (it != m_files.end())
        return it->second.get();
    if (!m_library) {
        // Stays set even when FreeType fails to start, so later calls stop at the null check below
        // instead of starting it and logging again.
        m_library = std::make_unique<Library>();
        if (FT_Init_FreeType(&m_library->library) != 0) {
            m_library->library = nullptr;
            log("FontMetrics: FreeType did not start");
            return nullptr;
        }
    }
    if (!m_library->library)
        return nullptr;
    FT_Face face = nullptr;
    // A failed open is not remembered, so each later request for the file tries and logs again.
    if (FT_New_Face(m_library->library, file.path.c_str(), file.faceIndex, &face) != 0) {
        log("FontMetrics: cannot open font \"%s\" (face %d)", file.path.c_str(), file.faceIndex);
        return nullptr;
    }
    auto data = std::make_unique<FontFaceData>();
    data->face = face;
    FontFaceData* raw = data.get();
    m_files.emplace(key, std::move(data));
    return raw;
}

const FontFace* FontMetrics::face(const std::string& fontName, float size)
{
    FontTable* table = FontTable::getInstance();
    const FontFace* found = faceForFile(table->resolve(fontName), size);
    // Falls back to the default font, unless that is the file that just failed. The result can
    // still be null.
    if (!found && !(table->resolve(fontName) == table->getDefault()))
        found = faceForFile(table->getDefault(), size);
    return found;
}

const FontFace* FontMetrics::faceForFile(const FontFile& file, float size)
{
    // Written as a negation so that NaN is turned away too.
    if (!(size > 0))
        return nullptr;
    auto key = std::make_tuple(file.path, file.faceIndex, size);
    auto it = m_faces.find(key);
    if (it != m_faces.end())
        return it->second.get();
    FontFaceData* data = open(file);
    if (!data || !selectSize(data, size))
        return nullptr;
    std::unique_ptr<FontFace> face(new FontFace());
    face->m_data = data;
    face->m_path = file.path;
    face->m_size = size;
    // These metrics belong to the size just selected and change with the next selectSize(), so
    // they are copied now. They are in 64ths of a pixel: 768 becomes 12.
    const FT_Size_Metrics& metrics = data->face->size->metrics;
    face->m_ascender = metrics.ascender / 64.0f;
    face->m_descender = metrics.descender / 64.0f;
    face->m_lineHeight = metrics.height / 64.0f;
    const FontFace* raw = face.get();
    m_faces.emplace(key, std::move(face));
    return raw;
}

float FontFace::advance(char32_t codepoint) const
{
    auto it = m_advances.find(codepoint);
    if (it != m_advances.end())
        return it->second;
    float value = 0;
    if (selectSize(m_data, m_size)) {
        // A character the font lacks measures as its missing-glyph box (glyph 0).
        FT_UInt glyph = FT_Get_Char_Index(m_data->face, codepoint);
        FT_Fixed advance = 0;
        // The advance comes in 65536ths of a pixel, so 655360 is 10. If a step fails, 0 is kept
        // and cached.
        if (FT_Get_Advance(m_data->face, glyph, FT_LOAD_NO_HINTING, &advance) == 0)
            value = static_cast<float>(advance / 65536.0);
    }
    m_advances.emplace(codepoint, value);
    return value;
}

const GlyphBitmap* FontFace::glyph(char32_t codepoint) const
{
    auto it = m_glyphs.find(codepoint);
    if (it != m_glyphs.end())
        return &it->second;
    GlyphBitmap bitmap;
    bool ok = selectSize(m_data, m_size)
        && FT_Load_Char(m_data->face, codepoint, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) == 0;
    if (ok) {
        // The next load on this face overwrites the slot, so the pixels are copied out.
        const FT_GlyphSlot slot = m_data->face->glyph;
        const FT_Bitmap& source = slot->bitmap;
        bitmap.width = static_cast<int>(source.width);
        bitmap.height = static_cast<int>(source.rows);
        bitmap.left = slot->bitmap_left;
        bitmap.top = slot->bitmap_top;
        bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
        for (int y = 0; y < bitmap.height; ++y) {
            // The pitch is the signed byte step between rows and may exceed the width because of
            // padding.
            const unsigned char* row = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
            for (int x = 0; x < bitmap.width; ++x) {
                // One-bit bitmaps hold eight pixels per byte, leftmost in the highest bit: x = 10
                // is bit 5 of byte 1. They widen to 0 or 255.
                uint8_t value = source.pixel_mode == FT_PIXEL_MODE_MONO
                    ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0)
                    : row[x];
                bitmap.coverage[static_cast<size_t>(y) * bitmap.width + x] = value;
            }
        }
    }
    auto inserted = m_glyphs.emplace(codepoint, std::move(bitmap));
    return ok ? &inserted.first->second : nullptr;
}

// Needs no selectSize(), as the character map does not depend on the size.
bool FontFace::hasGlyph(char32_t codepoint) const
{
    return FT_Get_Char_Index(m_data->face, codepoint) != 0;
}

} // namespace engine
