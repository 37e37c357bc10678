// Line breaking and measuring for labels, deterministic for a given font:
//   - "\n" always ends a line;
//   - with a maximum width, a line ends before the first piece that does not fit:
//     CJK and other ideographic characters are pieces of their own (a break anywhere),
//     Latin words break only at spaces, and a word wider than a whole line is cut
//     between characters; the spaces at a wrap are dropped;
//   - the size is the widest line by (number of lines × line height).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class FontFace;

struct TextLine {
    std::string text;
    float width = 0;
};

struct TextLayoutOptions {
    float maxWidth = 0; // 0: no wrapping
    float extraAdvance = 0; // added to every glyph (bold, additional kerning)
    float lineHeight = 0; // 0: the font's own
};

struct TextLayoutResult {
    std::vector<TextLine> lines;
    float width = 0;
    float height = 0;
    float lineHeight = 0;
};

TextLayoutResult layoutText(const FontFace& face, const std::string& utf8, const TextLayoutOptions& options);
// The same with any advance rule (bitmap fonts); options.lineHeight is then the line height.
using GlyphAdvance = std::function<float(char32_t)>;
TextLayoutResult layoutText(
    const GlyphAdvance& advance, const std::string& utf8, const TextLayoutOptions& options);

// UTF-8 to code points; a malformed byte becomes U+FFFD and decoding goes on.
std::u32string decodeUtf8(const std::string& utf8);
std::string encodeUtf8(const std::u32string& text);

// Characters a line may break before or after (CJK ideographs, kana, Hangul, full-width forms
// and CJK punctuation).
bool isBreakAnywhere(char32_t c);

} // namespace engine
