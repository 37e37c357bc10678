// One font file at one size, measured with FreeType: glyph advances and line metrics in
// points (one point = one design pixel). Faces are shared and cached by FontMetrics.
// NOTE: main thread only; FreeType faces are not thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

struct FontFaceData;

// One glyph rendered by FreeType: 8-bit coverage rows from the top; left and top place
// the bitmap from the pen position on the baseline (top is upwards), in pixels.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<uint8_t> coverage;
};

class FontFace {
public:
    float advance(char32_t codepoint) const;
    // Distance between two baselines, from the font's own metrics at this size.
    float lineHeight() const { return m_lineHeight; }
    float ascender() const { return m_ascender; }
    float descender() const { return m_descender; }
    float size() const { return m_size; }
    bool hasGlyph(char32_t codepoint) const;
    const std::string& path() const { return m_path; }
    // The glyph at this size, rendered on first use and kept with the face; null when
    // FreeType cannot render it.
    const GlyphBitmap* glyph(char32_t codepoint) const;

private:
    friend class FontMetrics;
    FontFace() = default;

    FontFaceData* m_data = nullptr;
    std::string m_path;
    float m_size = 0;
    float m_lineHeight = 0;
    float m_ascender = 0;
    float m_descender = 0;
    mutable std::unordered_map<char32_t, float> m_advances;
    mutable std::unordered_map<char32_t, GlyphBitmap> m_glyphs;
};

} // namespace engine
