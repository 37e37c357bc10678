/*
 * Breaks UTF-8 text into measured lines. The text is decoded to code points and split at newlines,
 * and one LineBuilder takes each paragraph in turn, appending finished lines to the shared result;
 * width and height are totalled at the end. Glyph widths come from a callback, so the same rules
 * serve FreeType faces, bitmap fonts and fixed cells. Words stay whole where they fit, while CJK
 * characters and the like may part anywhere.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/FontFace.h"

namespace engine {

// Malformed input never fails: a bad byte becomes U+FFFD and decoding resumes at the very next
// byte, so the valid characters after it survive.
std::u32string decodeUtf8(const std::string& utf8)
{
    // Smallest code point allowed for each count of extra bytes. It refuses overlong forms: C0 AF
    // decodes to 0x2F, which is below 0x80.
    static const char32_t minimum[4] = { 0, 0x80, 0x800, 0x10000 };
    std::u32string out;
    out.reserve(utf8.size());
    const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
    const size_t n = utf8.size();
    size_t i = 0;
    while (i < n) {
        unsigned char b = s[i];
        // A value of 4 marks a byte that cannot start a character. It lies outside the minimum
        // table, so the test of ok further down must come first.
        size_t extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : 4;
        bool ok = extra < 4 && i + extra < n;
        // The shifted mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one,
        // two or three extra bytes. E5 B9 BC gives 5, 0x39 and 0x3C, which join to U+5E7C.
        char32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
        for (size_t k = 1; ok && k <= extra; ++k) {
            unsigned char c = s[i + k];
            ok = (c >> 6) == 0x2;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok || cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// Does not check its input; the code points from decodeUtf8 are already within range and free of
// surrogates.
std::string encodeUtf8(const std::u32string& text)
{
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Each of these characters is placed as a piece of its own. Punctuation gets no special treatment,
// so a full-width comma can begin a line.
bool isBreakAnywhere(char32_t c)
{
    return (c >= 0x1100 && c <= 0x11FF) // Hangul jamo
        || (c >= 0x2E80 && c <= 0x9FFF) // CJK radicals, punctuation, kana, ideographs
        || (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7FF) // Hangul
        || (c >= 0xF900 && c <= 0xFAFF) // compatibility ideographs
        || (c >= 0xFE30 && c <= 0xFE4F) // CJK compatibility forms
        || (c >= 0xFF00 && c <= 0xFFEF) // full-width forms
        || (c >= 0x1F000 && c <= 0x1FAFF) // emoji and symbols
        || (c >= 0x20000 && c <= 0x3FFFF); // ideograph extensions
}

namespace {

// The ideographic space U+3000 is not counted here: it falls under isBreakAnywhere and is not
// trimmed at line ends.
bool isSpace(char32_t c)
{
    return c == ' ' || c == '\t';
}

// Holds the line being filled and its width, which finishLine resets, so one builder can serve all
// paragraphs. It keeps references to its three arguments, which must outlive it.
class LineBuilder {
public:
    LineBuilder(const GlyphAdvance& advance, const TextLayoutOptions& options, TextLayoutResult& result)
        : m_advance(advance)
        , m_options(options)
        , m_result(result)
    {
    }

    float measure(char32_t c) const { return m_advance(c) + m_options.extraAdvance; }

    void layoutParagraph(const std::u32string& text)
    {
        size_t i = 0;
        while (i < text.size()) {
            char32_t c = text[i];
            if (isSpace(c)) {
                float w = measure(c);
                // A space that does not fit ends the line and vanishes with the spaces after it.
                // At 10 per character and a limit of 50, "hello world" becomes "hello" and
                // "world", each 50 wide.
                if (wraps() && m_width + w > m_options.maxWidth && !m_line.empty()) {
                    finishLine();
                    ++i;
                    while (i < text.size() && isSpace(text[i]))
                        ++i;
                    continue;
                }
                append(c, w);
                ++i;
                continue;
            }
            if (isBreakAnywhere(c)) {
                placePiece(text, i, i + 1);
                ++i;
                continue;
            }
            size_t end = i;
            while (end < text.size() && !isSpace(text[end]) && !isBreakAnywhere(text[end]))
                ++end;
            placePiece(text, i, end);
            i = end;
        }
        // Runs even for an empty paragraph, so a blank line in the text yields a line of its own.
        finishLine();
    }

private:
    bool wraps() const { return m_options.maxWidth > 0; }

    void append(char32_t c, float w)
    {
        m_line.push_back(c);
        m_width += w;
    }

    void placePiece(const std::u32string& text, size_t begin, size_t end)
    {
        float pieceWidth = 0;
        for (size_t k = begin; k < end; ++k)
            pieceWidth += measure(text[k]);
        if (!wraps() || m_width + pieceWidth <= m_options.maxWidth) {
            for (size_t k = begin; k < end; ++k)
                append(text[k], measure(text[k]));
            return;
        }
        // A line holding only spaces is emptied instead of finished, so an overlong first word
        // does not leave a blank line above it.
        if (hasVisible())
            finishLine();
        else
            trimLine();
        // A piece wider than a whole line is cut between its characters; one character
        // always goes on the line so that a narrow width still makes progress.
        for (size_t k = begin; k < end; ++k) {
            float w = measure(text[k]);
            // With a limit of 30 and 10 per character, "abcdefg" becomes "abc", "def" and "g"; the
            // "g" stays open for the text that follows.
            if (m_width + w > m_options.maxWidth && hasVisible())
                finishLine();
            append(text[k], w);
        }
    }

    bool hasVisible() const
    {
        for (char32_t c : m_line)
            if (!isSpace(c))
                return true;
        return false;
    }

    void trimLine()
    {
        while (!m_line.empty() && isSpace(m_line.back())) {
            m_width -= measure(m_line.back());
            m_line.pop_back();
        }
        // Resetting to zero removes any rounding residue left by the subtractions.
        if (m_line.empty())
            m_width = 0;
    }

    void finishLine()
    {
        // Without a wrapping limit, trailing spaces stay in the text and count in its width.
        if (wraps())
            trimLine();
        m_result.lines.push_back(TextLine { encodeUtf8(m_line), m_width });
        m_line.clear();
        m_width = 0;
    }

    const GlyphAdvance& m_advance;
    const TextLayoutOptions& m_options;
    TextLayoutResult& m_result;
    std::u32string m_line;
    float m_width = 0;
};

} // namespace

TextLayoutResult layoutText(const FontFace& face, const std::string& utf8, const TextLayoutOptions& options)
{
    TextLayoutOptions withHeight = options;
    // Only this overload fills in a missing line height; the one below uses the value as given, so
    // its callers must set it.
    if (!(withHeight.lineHeight > 0))
        withHeight.lineHeight = face.lineHeight();
    return layoutText([&face](char32_t c) { return face.advance(c); }, utf8, withHeight);
}

TextLayoutResult layoutText(
    const GlyphAdvance& advance, const std::string& utf8, const TextLayoutOptions& options)
{
    TextLayoutResult result;
    result.lineHeight = options.lineHeight;
    // An empty text has no lines and no height, whereas a lone newline gives two empty lines.
    if (utf8.empty())
        return result;
    std::u32string text = decodeUtf8(utf8);
    LineBuilder builder(advance, options, result);
    size_t start = 0;
    while (true) {
        size_t nl = text.find(U'\n', start);
        std::u32string paragraph
            = text.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
        // Drops the carriage return of a Windows line ending, which would otherwise be measured as
        // a character.
        if (!paragraph.empty() && paragraph.back() == U'\r')
            paragraph.pop_back();
        builder.layoutParagraph(paragraph);
        if (nl == std::u32string::npos)
            break;
        start = nl + 1;
    }
    for (const TextLine& line : result.lines)
        if (line.width > result.width)
            result.width = line.width;
    result.height = result.lineHeight * static_cast<float>(result.lines.size());
    return result;
}

} // namespace engine
