/*
 * Turns a picture's name, size and optional manifest row into an RGBA picture drawn entirely with
 * vector shapes and text. draw(Spec) is the path through it: kindOf settles what sort of picture
 * it is, the row or defaultColour gives the colour, the row or glyphFor gives the glyph, and one
 * switch hands a Canvas to the drawing function of that kind. What a row leaves out is guessed
 * from words in the file name, so the order of the tests and tables decides many results. Drawing
 * functions paint back to front over the whole canvas, and resolve() is called last to get the
 * pixels.
 */
#include "Pictures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace pictures {

using engine::Vec2;

namespace {

// Single precision is enough here because it feeds shape outlines of at most a few hundred points.
// The angles built on it are in radians, while arcPath is given degrees throughout this code.
constexpr float kPi = 3.14159265358979f;

// The house colours.
constexpr Rgba kInk { 28, 30, 36, 255 };
constexpr Rgba kRed { 204, 36, 44, 255 };
constexpr Rgba kWhite { 255, 255, 255, 255 };
constexpr Rgba kFace { 253, 252, 248, 255 };
constexpr Rgba kGold { 226, 178, 74, 255 };
constexpr Rgba kPageTop { 30, 44, 60, 255 };
constexpr Rgba kPanelTop { 48, 60, 78, 255 };
constexpr Rgba kGreen { 52, 160, 88, 255 };
constexpr Rgba kBlue { 52, 116, 208, 255 };
constexpr Rgba kOrange { 226, 136, 40, 255 };
constexpr Rgba kGrey { 108, 116, 128, 255 };
constexpr Rgba kPurple { 132, 88, 196, 255 };
constexpr Rgba kFelt { 22, 110, 66, 255 };

// --- names ---------------------------------------------------------------------------------

struct Name {
    std::string folder; // "Baccarat_poker/" or ""
    std::string base; // without folder and extension
};

// Looks for the dot only after the last slash, so a dot in a folder name does no harm, and cuts
// only the last extension. "Baccarat_poker/poker_5.png" gives folder "Baccarat_poker/" and base
// "poker_5"; "a.b.png" gives base "a.b". The folder keeps its slash, and the comparisons with
// "Baccarat_poker/" further down depend on that.
Name split(const std::string& name)
{
    Name out;
    size_t slash = name.find_last_of('/');
    out.folder = slash == std::string::npos ? "" : name.substr(0, slash + 1);
    std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
    size_t dot = file.find_last_of('.');
    out.base = dot == std::string::npos ? file : file.substr(0, dot);
    return out;
}

// A plain, case-sensitive search anywhere in the name, not a whole-word match. A short word in one
// of the tables below therefore also hits longer names that happen to contain it, which is why
// those tables are sensitive to their order.
bool has(const std::string& s, const char* part)
{
    return s.find(part) != std::string::npos;
}

bool startsWith(const std::string& s, const char* prefix)
{
    // No length check is needed: compare takes at most the characters that exist, and a string
    // shorter than the prefix compares unequal.
    return s.compare(0, std::strlen(prefix), prefix) == 0;
}

bool endsWith(const std::string& s, const char* suffix)
{
    size_t n = std::strlen(suffix);
    // The size test must come first. With a suffix longer than the string, s.size() - n would wrap
    // round to a huge position and compare would throw std::out_of_range.
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// The number after the last '_' (or the trailing digits); -1 when there is none.
int trailingNumber(const std::string& s)
{
    // Walks back from the end over digits, so "level_12" gives 12, "loading4" gives 4 and
    // "loading" gives -1. The cast to unsigned char is required, as isdigit is undefined for
    // negative values, which bytes of UTF-8 names can be.
    size_t end = s.size(), begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(s[begin - 1])))
        --begin;
    // A run of more than six digits counts as no number, which also keeps atoi well inside the
    // range of an int.
    if (begin == end || end - begin > 6)
        return -1;
    return std::atoi(s.c_str() + begin);
}

// "poker_<a>_<b>": true with both numbers.
bool twoNumbers(const std::string& s, const char* prefix, int& a, int& b)
{
    // The extra %c catches anything after the second number: "poker_3_2" converts two items and
    // passes, "poker_3_2x" converts three and fails. The prefix becomes part of the scanf format,
    // so it must not contain a '%'. On failure a may already be written ("poker_5" sets a to 5 and
    // returns false), so callers may use both values only after a true result, or must want that
    // partial read.
    char tail = 0;
    std::string format = std::string(prefix) + "%d_%d%c";
    return std::sscanf(s.c_str(), format.c_str(), &a, &b, &tail) == 2;
}

// The same trailing %c keeps a two-number name from passing as a one-number name: for "poker_3_2"
// the %d takes 3, the %c takes the '_' and the count is 2, not 1. %d also accepts a sign, so
// callers still check the range themselves.
bool oneNumber(const std::string& s, const char* prefix, int& a)
{
    char tail = 0;
    std::string format = std::string(prefix) + "%d%c";
    return std::sscanf(s.c_str(), format.c_str(), &a, &tail) == 1;
}

// The 32-bit FNV-1a hash. It is written out here because std::hash may differ between libraries,
// while this gives a name the same value on every platform, and so the same colour on every run.
// The arithmetic relies on unsigned overflow wrapping, and reading the bytes as unsigned char
// keeps non-ASCII names independent of whether char is signed.
uint32_t hashOf(const std::string& s)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h;
}

// Gives a name a stable colour from its hash, modulo the eight entries. Different names can share
// a colour. Adding, removing or reordering entries recolours the pictures that depend on it:
// icons, avatars, props and unknown flags without a colour of their own.
Rgba paletteColour(const std::string& name)
{
    static const Rgba palette[]
        = { { 52, 116, 208, 255 }, { 52, 160, 88, 255 }, { 204, 80, 60, 255 }, { 132, 88, 196, 255 },
              { 226, 136, 40, 255 }, { 30, 150, 160, 255 }, { 190, 70, 130, 255 }, { 96, 110, 200, 255 } };
    return palette[hashOf(name) % (sizeof palette / sizeof palette[0])];
}

// A button's colour from what its name says it does.
Rgba buttonColour(const std::string& base)
{
    // The first word found in the name wins, so the order is a ranking and not just a list.
    // "btn_start_blue" contains both "blue" and "start" and becomes blue, because "blue" stands
    // earlier. A new word should be placed with a view to the longer names that contain it.
    struct Hint {
        const char* word;
        Rgba colour;
    };
    static const Hint hints[] = { { "giveup", kGrey }, { "discard", kGrey }, { "cancel", kGrey },
        { "no", kGrey }, { "close", kGrey }, { "over", kRed }, { "allin", kRed }, { "raise", kOrange },
        { "orange", kOrange }, { "follow", kBlue }, { "check", kBlue }, { "pass", kBlue }, { "blue", kBlue },
        { "see", kBlue }, { "yes", kGreen }, { "ok", kGreen }, { "confirm", kGreen }, { "sign", kGreen },
        { "register", kOrange }, { "start", kGreen }, { "talk", kGreen }, { "add", kGreen },
        { "blind", kPurple }, { "pool", kPurple }, { "yzm", kBlue }, { "back", kGrey }, { "share", kBlue } };
    for (const Hint& hint : hints)
        if (has(base, hint.word))
            return hint.colour;
    return kBlue;
}

// "_1" (or a trailing "1" after a button word) is the pressed or chosen state.
ButtonState stateOf(const std::string& base)
{
    // Disabled is tested before pressed, so a name carrying both marks, such as "btn_grey_1", is
    // drawn disabled.
    if (has(base, "disable") || has(base, "grey") || has(base, "gray") || endsWith(base, "_dis"))
        return ButtonState::Disabled;
    if (endsWith(base, "_1") || endsWith(base, "_pressed") || endsWith(base, "_down"))
        return ButtonState::Pressed;
    return ButtonState::Normal;
}

// Used by kindOf only after the special names, the bars, the panels for name plates and the small
// round icons have been sorted out, so a name with "btn" in it does not necessarily end as a
// button.
bool isButtonName(const std::string& base)
{
    static const char* const words[] = { "btn", "button", "game_op_", "bet_confirm", "bet_addbg",
        "bet_control_allin", "app_btn", "ts_btn" };
    for (const char* word : words)
        if (has(base, word))
            return true;
    return false;
}

// --- shapes --------------------------------------------------------------------------------

// A suit centred on (cx, cy), size its height.
std::vector<Path> suitShape(int suit, float cx, float cy, float size)
{
    // Builds the suit in a unit box about the origin, roughly -0.5 to 0.5 with y pointing down,
    // and only at the end scales it by size and moves it to (cx, cy). The parts of one suit are
    // returned as separate overlapping paths, to be filled together in one call.
    std::vector<Path> parts;
    // The classic parametric heart curve. Its x runs from -16 to 16 and its y from about -12 to
    // 17, so subtracting 2.5 centres it vertically and dividing by 31 brings it to about one unit:
    // y ends near -0.47 and 0.47. A flip of -1 turns it upside down, which is what the spade uses.
    auto heart = [](float flip) {
        Path p;
        for (int i = 0; i < 96; ++i) {
            float t = 2 * kPi * static_cast<float>(i) / 96;
            float s = std::sin(t);
            float x = 16 * s * s * s;
            float y = -(13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
            p.push_back({ x / 31, flip * (y - 2.5f) / 31 });
        }
        return p;
    };
    // The suit order is 0 diamond, 1 club, 2 heart, 3 spade, and suitColour and the card numbering
    // in draw use the same one. Masking with 3 keeps an out-of-range suit drawable, since 4 comes
    // round to the diamond again.
    switch (suit & 3) {
    case 0: { // diamond, with slightly drawn-in sides
        Path p;
        const Vec2 corners[] = { { 0, -0.5f }, { 0.38f, 0 }, { 0, 0.5f }, { -0.38f, 0 } };
        for (int i = 0; i < 4; ++i) {
            Vec2 a = corners[i], b = corners[(i + 1) % 4];
            for (int k = 0; k < 8; ++k) {
                float t = static_cast<float>(k) / 8;
                // The pull towards the centre is zero at the corners and greatest halfway along a
                // side. There bow is 0.05, so the point (0.19, -0.25) is scaled by 0.9 to (0.171,
                // -0.225), while the four corners stay exactly where the table puts them.
                float bow = 0.05f * std::sin(t * kPi);
                Vec2 m { a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t };
                p.push_back({ m.x * (1 - bow * 2), m.y * (1 - bow * 2) });
            }
        }
        parts.push_back(p);
        break;
    }
    case 1: // club: three leaves and a stem
        parts.push_back(circlePath(0, -0.24f, 0.2f));
        parts.push_back(circlePath(-0.23f, 0.06f, 0.2f));
        parts.push_back(circlePath(0.23f, 0.06f, 0.2f));
        parts.push_back(circlePath(0, 0.0f, 0.12f));
        parts.push_back({ { 0, -0.05f }, { 0.16f, 0.5f }, { -0.16f, 0.5f } });
        break;
    case 2:
        parts.push_back(heart(1));
        break;
    default: // spade: a heart upside down and a stem
        // The inverted heart is shrunk to 0.9 and lifted by 0.06 so that the stem, which reaches
        // down to 0.5, shows beneath it.
        parts.push_back(transformed(heart(-1), 0.9f, { 0, -0.06f }));
        parts.push_back({ { 0, 0.0f }, { 0.16f, 0.5f }, { -0.16f, 0.5f } });
        break;
    }
    for (Path& p : parts)
        p = transformed(p, size, { cx, cy });
    return parts;
}

// Ten points, alternately on the outer and the inner radius, 36 degrees apart. Starting at -kPi /
// 2 puts the first tip straight up, since y grows downwards.
std::vector<Path> star(float cx, float cy, float outer, float inner)
{
    Path p;
    for (int i = 0; i < 10; ++i) {
        float r = i % 2 ? inner : outer;
        float t = -kPi / 2 + kPi * static_cast<float>(i) / 5;
        p.push_back({ cx + r * std::cos(t), cy + r * std::sin(t) });
    }
    return { p };
}

// The upper or lower half of an ellipse, closed along its middle.
Path halfEllipse(float cx, float cy, float rx, float ry, bool upper)
{
    // Runs from the left end to the right end of the middle line, and filling closes the path with
    // that straight line. The upper half serves as shoulders in the person glyphs, the lower half
    // as the open mouth of a laughing emote.
    Path p;
    for (int i = 0; i <= 32; ++i) {
        float t = kPi * static_cast<float>(i) / 32;
        p.push_back({ cx - rx * std::cos(t), cy + (upper ? -1 : 1) * ry * std::sin(t) });
    }
    return p;
}

// Takes two radii, unlike arcPath, whose fourth argument is a stroke width. Callers that think in
// widths pass outer minus width as the inner radius.
Path ring(float cx, float cy, float outer, float inner)
{
    return withHole(circlePath(cx, cy, outer), circlePath(cx, cy, inner));
}

// The border lies wholly inside the given box. The hole's corner radius is reduced by the border's
// width so that the band keeps an even thickness round the corners, and it is held at zero for
// square frames, such as the flag's with radius 0 and width 1.
Path frame(float x, float y, float w, float h, float radius, float width)
{
    return withHole(roundRectPath(x, y, w, h, radius),
        roundRectPath(x + width, y + width, w - 2 * width, h - 2 * width, std::max(0.0f, radius - width)));
}

// A copy of the shape in translucent black, moved down by dy. It must be called before the shape
// itself is filled, or it would darken the shape instead of lying under it.
void shadow(Canvas& c, const Path& shape, float dy, uint8_t alpha)
{
    c.fill(transformed(shape, 1, { 0, dy }), Rgba { 0, 0, 0, alpha });
}

// --- glyphs for icons ----------------------------------------------------------------------

enum class Glyph {
    // None doubles as "no glyph": glyphFor returns it when no word matches, drawGlyph draws
    // nothing for it, and kindOf treats it as a sign that the name is not an icon.
    None,
    Close,
    Plus,
    Check,
    Search,
    Gear,
    SoundOn,
    SoundOff,
    Eye,
    Clock,
    Warning,
    Diamond,
    Share,
    Chat,
    Lock,
    Star,
    Play,
    Pause,
    Replay,
    Back,
    Speed,
    Menu,
    Exit,
    Person,
    Home,
    Club,
    Compass,
    List,
    Photo,
    Crown,
    Voice,
    Gift,
    Hash,
    Table,
    Chip,
    Up,
    Down,
    ArrowLeft,
    ArrowRight,
    WeChat,
    Moments,
    Facebook,
    Messenger,
    Trash,
    Upload,
    PersonAdd,
    Shop,
    Card,
    Question,
    Egg,
    EggBroken,
    Yolk,
    Flower,
    Bomb,
    Spark,
    Blast,
    Smoke,
    Tear,
    Steam,
    Calendar,
    Coin,
};

struct GlyphName {
    const char* name;
    Glyph glyph;
};

// The words a manifest row may use for a glyph, also handed out in this order by glyphNames. Two
// words may share a glyph, as "close" and "cross" do. This is separate from the guesses in
// glyphFor: "wechat" as a row's glyph gives the two-bubble mark, while the same word in a file
// name gives the plain chat bubble. A new enumerator needs an entry here to be nameable and a case
// in drawGlyph to be visible.
const GlyphName kGlyphNames[] = { { "close", Glyph::Close }, { "cross", Glyph::Close },
    { "plus", Glyph::Plus }, { "tick", Glyph::Check }, { "search", Glyph::Search }, { "gear", Glyph::Gear },
    { "sound-on", Glyph::SoundOn }, { "sound-off", Glyph::SoundOff }, { "eye", Glyph::Eye },
    { "clock", Glyph::Clock }, { "warning", Glyph::Warning }, { "diamond", Glyph::Diamond },
    { "share", Glyph::Share }, { "chat", Glyph::Chat }, { "lock", Glyph::Lock }, { "star", Glyph::Star },
    { "play", Glyph::Play }, { "pause", Glyph::Pause }, { "replay", Glyph::Replay }, { "back", Glyph::Back },
    { "speed", Glyph::Speed }, { "menu", Glyph::Menu }, { "exit", Glyph::Exit }, { "person", Glyph::Person },
    { "home", Glyph::Home }, { "club", Glyph::Club }, { "compass", Glyph::Compass }, { "list", Glyph::List },
    { "photo", Glyph::Photo }, { "crown", Glyph::Crown }, { "voice", Glyph::Voice }, { "gift", Glyph::Gift },
    { "hash", Glyph::Hash }, { "table", Glyph::Table }, { "chip", Glyph::Chip }, { "up", Glyph::Up },
    { "down", Glyph::Down }, { "arrow-left", Glyph::ArrowLeft }, { "arrow-right", Glyph::ArrowRight },
    { "wechat", Glyph::WeChat }, { "moments", Glyph::Moments }, { "facebook", Glyph::Facebook },
    { "messenger", Glyph::Messenger }, { "trash", Glyph::Trash }, { "upload", Glyph::Upload },
    { "person-add", Glyph::PersonAdd }, { "shop", Glyph::Shop }, { "card", Glyph::Card },
    { "question", Glyph::Question }, { "egg", Glyph::Egg }, { "egg-broken", Glyph::EggBroken },
    { "yolk", Glyph::Yolk }, { "flower", Glyph::Flower }, { "bomb", Glyph::Bomb }, { "spark", Glyph::Spark },
    { "blast", Glyph::Blast }, { "smoke", Glyph::Smoke }, { "tear", Glyph::Tear }, { "steam", Glyph::Steam },
    { "calendar", Glyph::Calendar }, { "coin", Glyph::Coin } };

// Matches the whole word exactly and leaves out untouched when nothing fits, so a caller's initial
// Glyph::None survives an unknown name.
bool glyphNamed(const std::string& name, Glyph& out)
{
    for (const GlyphName& entry : kGlyphNames)
        if (name == entry.name) {
            out = entry.glyph;
            return true;
        }
    return false;
}

// Does more than choose a drawing: kindOf asks it whether a small picture is an icon at all.
// Adding a word here can therefore turn pictures that were buttons, panels or neutral into round
// icons.
Glyph glyphFor(const std::string& base)
{
    struct Hint {
        const char* word;
        Glyph glyph;
    };
    // The first match wins, so specific words must stand before the shorter ones inside them.
    // "replay_replay" has to precede "play", or the replay mark would become a play triangle;
    // "replay_pause" likewise reaches "pause" before "play".
    static const Hint hints[] = { { "menu_open", Glyph::Menu }, { "quit", Glyph::Exit },
        { "close", Glyph::Close }, { "search", Glyph::Search }, { "sound_off", Glyph::SoundOff },
        { "sound_on", Glyph::SoundOn }, { "option", Glyph::Gear }, { "setup", Glyph::Gear },
        { "setting", Glyph::Gear }, { "eye", Glyph::Eye }, { "show", Glyph::Eye }, { "clock", Glyph::Clock },
        { "delay", Glyph::Clock }, { "time", Glyph::Clock }, { "warning", Glyph::Warning },
        { "err", Glyph::Warning }, { "diamond", Glyph::Diamond }, { "_zs", Glyph::Diamond },
        { "share", Glyph::Share }, { "wechat", Glyph::Chat }, { "msg", Glyph::Chat },
        { "messege", Glyph::Chat }, { "chat", Glyph::Chat }, { "what", Glyph::Chat }, { "wei", Glyph::Chat },
        { "pass", Glyph::Lock }, { "lock", Glyph::Lock }, { "star", Glyph::Star }, { "pause", Glyph::Pause },
        { "replay_replay", Glyph::Replay }, { "review", Glyph::Replay }, { "speed", Glyph::Speed },
        { "play", Glyph::Play }, { "start", Glyph::Play }, { "back", Glyph::Back }, { "standup", Glyph::Up },
        { "detail_up", Glyph::Up }, { "detail_down", Glyph::Down }, { "add", Glyph::Plus },
        { "new", Glyph::Plus }, { "photo", Glyph::Photo }, { "vip", Glyph::Crown }, { "level", Glyph::Crown },
        { "yuyin", Glyph::Voice }, { "voice", Glyph::Voice }, { "gift", Glyph::Gift }, { "num", Glyph::Hash },
        { "code", Glyph::Hash }, { "table", Glyph::Table }, { "home", Glyph::Home }, { "club", Glyph::Club },
        { "found", Glyph::Compass }, { "record", Glyph::List }, { "his_", Glyph::List },
        { "col_", Glyph::List }, { "data", Glyph::List }, { "person", Glyph::Person },
        { "man", Glyph::Person }, { "fri", Glyph::Person }, { "fans", Glyph::Person },
        { "member", Glyph::Person }, { "head", Glyph::Person }, { "check", Glyph::Check },
        { "yes", Glyph::Check }, { "menu_f", Glyph::Person }, { "menu_ti", Glyph::Exit },
        { "menu_tq", Glyph::Chip }, { "menu_cm", Glyph::Chip } };
    for (const Hint& hint : hints)
        if (has(base, hint.word))
            return hint.glyph;
    // Compared as a whole name because the two letters "no" occur inside many unrelated names.
    if (base == "no")
        return Glyph::Close;
    return Glyph::None;
}

// A glyph in a box of side size centred on (cx, cy).
void drawGlyph(Canvas& c, Glyph glyph, float cx, float cy, float size, Rgba ink)
{
    // All coordinates below are fractions of the box, about -0.5 to 0.5, which at() turns into
    // pixels. The usual stroke w is a tenth of the box but at least one pixel, so that glyphs on
    // very small pictures do not fade away. Details laid over a filled body, such as the pupil or
    // the door, are painted in translucent dark ink over the chosen colour.
    const float s = size, w = std::max(1.0f, s * 0.1f);
    auto at = [&](float x, float y) { return Vec2 { cx + x * s, cy + y * s }; };
    auto line = [&](Vec2 a, Vec2 b, float width) { c.fill(segment(a, b, width), ink); };
    switch (glyph) {
    case Glyph::None:
        break;
    case Glyph::Close:
        c.fill(segment(at(-0.3f, -0.3f), at(0.3f, 0.3f), w), ink);
        c.fill(segment(at(0.3f, -0.3f), at(-0.3f, 0.3f), w), ink);
        break;
    case Glyph::Plus:
        c.fill({ rectPath(cx - w / 2, cy - 0.32f * s, w, 0.64f * s),
                   rectPath(cx - 0.32f * s, cy - w / 2, 0.64f * s, w) },
            ink);
        break;
    case Glyph::Check:
        c.fill(polyline({ at(-0.3f, 0.0f), at(-0.08f, 0.24f), at(0.32f, -0.24f) }, w * 1.2f), ink);
        break;
    case Glyph::Search:
        c.fill(ring(cx - 0.06f * s, cy - 0.06f * s, 0.26f * s, 0.26f * s - w), ink);
        line(at(0.13f, 0.13f), at(0.34f, 0.34f), w * 1.3f);
        break;
    case Glyph::Gear: {
        std::vector<Path> teeth;
        // Eight teeth, 45 degrees apart and 20 degrees wide. They are filled in one call with the
        // ring, so a translucent ink does not show darker where a tooth meets the ring.
        for (int i = 0; i < 8; ++i)
            teeth.push_back(arcPath(cx, cy, 0.3f * s, 0.16f * s, i * 45.0f - 10, i * 45.0f + 10));
        teeth.push_back(ring(cx, cy, 0.3f * s, 0.12f * s));
        c.fill(teeth, ink);
        break;
    }
    case Glyph::SoundOn:
    case Glyph::SoundOff: {
        c.fill({ rectPath(cx - 0.34f * s, cy - 0.1f * s, 0.14f * s, 0.2f * s),
                   { at(-0.22f, -0.1f), at(0.02f, -0.3f), at(0.02f, 0.3f), at(-0.22f, 0.1f) } },
            ink);
        // Both sound glyphs share the loudspeaker; what differs is to its right, two arcs for on
        // and a small cross for off. arcPath angles are degrees clockwise from twelve o'clock, so
        // 40 to 140 opens to the right.
        if (glyph == Glyph::SoundOn) {
            c.fill(arcPath(cx + 0.02f * s, cy, 0.14f * s, w * 0.8f, 40, 140), ink);
            c.fill(arcPath(cx + 0.02f * s, cy, 0.27f * s, w * 0.8f, 40, 140), ink);
        } else {
            line(at(0.12f, -0.12f), at(0.34f, 0.12f), w * 0.8f);
            line(at(0.34f, -0.12f), at(0.12f, 0.12f), w * 0.8f);
        }
        break;
    }
    case Glyph::Eye: {
        // One closed outline: along the upper lid from left to right, then back along the lower
        // lid from right to left. Both halves must run in these opposite directions, or the
        // outline would cross itself.
        Path lens;
        for (int i = 0; i <= 16; ++i) {
            float t = static_cast<float>(i) / 16;
            lens.push_back(at(-0.36f + 0.72f * t, -0.22f * std::sin(t * kPi)));
        }
        for (int i = 0; i <= 16; ++i) {
            float t = static_cast<float>(i) / 16;
            lens.push_back(at(0.36f - 0.72f * t, 0.22f * std::sin(t * kPi)));
        }
        c.fill(lens, ink);
        c.fill(circlePath(cx, cy, 0.12f * s), withAlpha(kInk, 200));
        break;
    }
    case Glyph::Clock:
        c.fill(ring(cx, cy, 0.34f * s, 0.34f * s - w), ink);
        c.fill(polyline({ at(0, -0.2f), at(0, 0), at(0.14f, 0.1f) }, w * 0.9f), ink);
        break;
    case Glyph::Warning:
        c.fill(withHole({ at(0, -0.34f), at(0.36f, 0.3f), at(-0.36f, 0.3f) },
                   { at(0, -0.22f), at(0.26f, 0.24f), at(-0.26f, 0.24f) }),
            ink);
        c.fill({ rectPath(cx - w / 2, cy - 0.1f * s, w, 0.2f * s), circlePath(cx, cy + 0.17f * s, w * 0.6f) },
            ink);
        break;
    case Glyph::Diamond:
        c.fill(
            Path { at(-0.3f, -0.1f), at(-0.16f, -0.28f), at(0.16f, -0.28f), at(0.3f, -0.1f), at(0, 0.32f) },
            ink);
        // A faint dark layer over everything below the girdle, which makes the flat outline read
        // as a cut stone.
        c.fill(Path { at(-0.3f, -0.1f), at(0.3f, -0.1f), at(0, 0.32f) }, withAlpha(kInk, 50));
        break;
    case Glyph::Share:
        c.fill(
            { circlePath(cx + 0.22f * s, cy - 0.22f * s, 0.1f * s), circlePath(cx - 0.22f * s, cy, 0.1f * s),
                circlePath(cx + 0.22f * s, cy + 0.22f * s, 0.1f * s) },
            ink);
        line(at(-0.22f, 0), at(0.22f, -0.22f), w * 0.7f);
        line(at(-0.22f, 0), at(0.22f, 0.22f), w * 0.7f);
        break;
    case Glyph::Chat:
        c.fill({ roundRectPath(cx - 0.36f * s, cy - 0.28f * s, 0.72f * s, 0.46f * s, 0.12f * s),
                   { at(-0.18f, 0.14f), at(-0.02f, 0.14f), at(-0.24f, 0.34f) } },
            ink);
        break;
    case Glyph::Lock:
        c.fill(roundRectPath(cx - 0.26f * s, cy - 0.04f * s, 0.52f * s, 0.38f * s, 0.06f * s), ink);
        c.fill(arcPath(cx, cy - 0.08f * s, 0.16f * s, w, -90, 90), ink);
        c.fill({ rectPath(cx - 0.16f * s - w / 2, cy - 0.08f * s, w, 0.08f * s),
                   rectPath(cx + 0.16f * s - w / 2, cy - 0.08f * s, w, 0.08f * s) },
            ink);
        break;
    case Glyph::Star:
        c.fill(star(cx, cy, 0.36f * s, 0.15f * s), ink);
        break;
    case Glyph::Play:
        c.fill(Path { at(-0.2f, -0.3f), at(0.3f, 0), at(-0.2f, 0.3f) }, ink);
        break;
    case Glyph::Pause:
        c.fill({ rectPath(cx - 0.22f * s, cy - 0.28f * s, 0.14f * s, 0.56f * s),
                   rectPath(cx + 0.08f * s, cy - 0.28f * s, 0.14f * s, 0.56f * s) },
            ink);
        break;
    case Glyph::Replay:
        // The arc leaves a 60 degree gap about twelve o'clock, and the arrowhead is placed at its
        // right-hand end.
        c.fill(arcPath(cx, cy, 0.27f * s, w, 30, 330), ink);
        c.fill(Path { at(-0.02f, -0.42f), at(0.2f, -0.27f), at(-0.02f, -0.12f) }, ink);
        break;
    case Glyph::Back:
        c.fill(polyline({ at(0.12f, -0.3f), at(-0.16f, 0), at(0.12f, 0.3f) }, w * 1.2f), ink);
        break;
    case Glyph::Speed:
        c.fill({ { at(-0.34f, -0.26f), at(0, 0), at(-0.34f, 0.26f) },
                   { at(0, -0.26f), at(0.34f, 0), at(0, 0.26f) } },
            ink);
        break;
    case Glyph::Menu:
        for (int i = -1; i <= 1; ++i)
            line(at(-0.28f, 0.2f * i), at(0.28f, 0.2f * i), w);
        break;
    case Glyph::Exit:
        c.fill(frame(cx - 0.32f * s, cy - 0.32f * s, 0.4f * s, 0.64f * s, 0.04f * s, w * 0.8f), ink);
        line(at(-0.06f, 0), at(0.3f, 0), w);
        c.fill(Path { at(0.36f, 0), at(0.2f, -0.14f), at(0.2f, 0.14f) }, ink);
        break;
    case Glyph::Person:
        c.fill(circlePath(cx, cy - 0.14f * s, 0.15f * s), ink);
        c.fill(halfEllipse(cx, cy + 0.3f * s, 0.3f * s, 0.26f * s, true), ink);
        break;
    case Glyph::Home:
        c.fill({ { at(0, -0.34f), at(0.36f, -0.02f), at(-0.36f, -0.02f) },
                   rectPath(cx - 0.24f * s, cy - 0.04f * s, 0.48f * s, 0.34f * s) },
            ink);
        c.fill(rectPath(cx - 0.07f * s, cy + 0.1f * s, 0.14f * s, 0.2f * s), withAlpha(kInk, 160));
        break;
    case Glyph::Club:
        c.fill(suitShape(1, cx, cy, 0.7f * s), ink);
        break;
    case Glyph::Compass:
        c.fill(ring(cx, cy, 0.34f * s, 0.34f * s - w), ink);
        c.fill(Path { at(0.16f, -0.16f), at(0.05f, 0.05f), at(-0.05f, -0.05f) }, ink);
        c.fill(Path { at(-0.16f, 0.16f), at(0.05f, 0.05f), at(-0.05f, -0.05f) }, withAlpha(ink, 140));
        break;
    case Glyph::List:
        for (int i = -1; i <= 1; ++i) {
            c.fill(circlePath(cx - 0.26f * s, cy + 0.2f * s * i, w * 0.7f), ink);
            line(at(-0.12f, 0.2f * i), at(0.3f, 0.2f * i), w * 0.9f);
        }
        break;
    case Glyph::Photo:
        c.fill(withHole(roundRectPath(cx - 0.36f * s, cy - 0.2f * s, 0.72f * s, 0.5f * s, 0.06f * s),
                   circlePath(cx, cy + 0.05f * s, 0.14f * s)),
            ink);
        c.fill(rectPath(cx - 0.12f * s, cy - 0.3f * s, 0.24f * s, 0.1f * s), ink);
        break;
    case Glyph::Crown:
        c.fill(Path { at(-0.34f, -0.2f), at(-0.16f, 0.0f), at(0, -0.28f), at(0.16f, 0.0f), at(0.34f, -0.2f),
                   at(0.28f, 0.24f), at(-0.28f, 0.24f) },
            ink);
        break;
    case Glyph::Voice:
        c.fill(circlePath(cx - 0.22f * s, cy, 0.07f * s), ink);
        c.fill(arcPath(cx - 0.22f * s, cy, 0.2f * s, w * 0.8f, 45, 135), ink);
        c.fill(arcPath(cx - 0.22f * s, cy, 0.36f * s, w * 0.8f, 50, 130), ink);
        break;
    case Glyph::Gift:
        c.fill({ rectPath(cx - 0.3f * s, cy - 0.1f * s, 0.6f * s, 0.4f * s),
                   rectPath(cx - 0.34f * s, cy - 0.22f * s, 0.68f * s, 0.12f * s) },
            ink);
        c.fill(rectPath(cx - w / 2, cy - 0.22f * s, w, 0.52f * s), withAlpha(kInk, 120));
        c.fill({ ellipsePath(cx - 0.1f * s, cy - 0.3f * s, 0.1f * s, 0.06f * s),
                   ellipsePath(cx + 0.1f * s, cy - 0.3f * s, 0.1f * s, 0.06f * s) },
            ink);
        break;
    case Glyph::Hash:
        for (int i = -1; i <= 1; i += 2) {
            line(at(-0.08f + 0.14f * i, -0.3f), at(-0.14f + 0.14f * i + 0.12f, 0.3f), w * 0.8f);
            line(at(-0.3f, 0.11f * i), at(0.3f, 0.11f * i), w * 0.8f);
        }
        break;
    case Glyph::Table:
        c.fill(ellipsePath(cx, cy, 0.38f * s, 0.24f * s), ink);
        c.fill(ellipsePath(cx, cy, 0.3f * s, 0.17f * s), withAlpha(kFelt, 230));
        break;
    case Glyph::Chip:
        c.fill(ring(cx, cy, 0.32f * s, 0.18f * s), ink);
        for (int i = 0; i < 6; ++i)
            c.fill(
                arcPath(cx, cy, 0.25f * s, 0.14f * s, i * 60.0f - 10, i * 60.0f + 10), withAlpha(kInk, 120));
        break;
    case Glyph::Up:
    case Glyph::Down: {
        // y grows downwards, so d is -1 for the upward chevron: its tip lies at -0.14 and its feet
        // at 0.14. The arrows below use the same trick on x, where d is 1 for the left one.
        float d = glyph == Glyph::Up ? -1.0f : 1.0f;
        c.fill(polyline({ at(-0.28f, 0.14f * -d), at(0, 0.14f * d), at(0.28f, 0.14f * -d) }, w * 1.2f), ink);
        break;
    }
    case Glyph::ArrowLeft:
    case Glyph::ArrowRight: {
        float d = glyph == Glyph::ArrowLeft ? 1.0f : -1.0f;
        c.fill(Path { at(-0.3f * d, 0), at(0.2f * d, -0.36f), at(0.2f * d, 0.36f) }, ink);
        break;
    }
    case Glyph::WeChat: // two speech bubbles, the second over the first
        c.fill({ ellipsePath(cx - 0.1f * s, cy - 0.08f * s, 0.26f * s, 0.21f * s),
                   { at(-0.26f, 0.04f), at(-0.14f, 0.1f), at(-0.3f, 0.22f) } },
            ink);
        c.fill({ ellipsePath(cx + 0.14f * s, cy + 0.1f * s, 0.22f * s, 0.18f * s),
                   { at(0.24f, 0.2f), at(0.3f, 0.34f), at(0.14f, 0.26f) } },
            ink);
        // Both bubbles have the same ink, so without this darker rim on the second one they would
        // run together into a single blot.
        c.fill(ring(cx + 0.14f * s, cy + 0.1f * s, 0.22f * s, 0.17f * s), withAlpha(kInk, 110));
        for (float x : { -0.2f, 0.0f })
            c.fill(circlePath(cx + x * s, cy - 0.12f * s, 0.035f * s), withAlpha(kInk, 150));
        break;
    case Glyph::Moments: { // the aperture: six blades about a hole
        std::vector<Path> blades;
        for (int i = 0; i < 6; ++i)
            blades.push_back(arcPath(cx, cy, 0.26f * s, 0.14f * s, i * 60.0f + 6, i * 60.0f + 54));
        c.fill(blades, ink);
        c.fill(ring(cx, cy, 0.36f * s, 0.33f * s), ink);
        break;
    }
    case Glyph::Facebook: // a lower-case f
        c.fill(arcPath(cx + 0.14f * s, cy - 0.12f * s, 0.16f * s, w * 1.3f, -90, 10), ink);
        c.fill(rectPath(cx - 0.02f * s - w * 0.65f, cy - 0.12f * s, w * 1.3f, 0.5f * s), ink);
        c.fill(rectPath(cx - 0.18f * s, cy + 0.02f * s, 0.34f * s, w * 1.1f), ink);
        break;
    case Glyph::Messenger: // a round bubble with a lightning zigzag
        c.fill({ ellipsePath(cx, cy - 0.02f * s, 0.36f * s, 0.32f * s),
                   { at(-0.2f, 0.2f), at(-0.24f, 0.38f), at(-0.04f, 0.28f) } },
            ink);
        c.fill(
            polyline({ at(-0.2f, 0.08f), at(-0.06f, -0.08f), at(0.04f, 0.04f), at(0.2f, -0.12f) }, w * 0.9f),
            withAlpha(kInk, 170));
        break;
    case Glyph::Trash:
        c.fill(rectPath(cx - 0.3f * s, cy - 0.26f * s, 0.6f * s, w), ink);
        c.fill(rectPath(cx - 0.1f * s, cy - 0.34f * s, 0.2f * s, w), ink);
        c.fill(Path { at(-0.24f, -0.16f), at(0.24f, -0.16f), at(0.19f, 0.34f), at(-0.19f, 0.34f) }, ink);
        for (float x : { -0.09f, 0.09f })
            c.fill(
                rectPath(cx + x * s - w * 0.3f, cy - 0.08f * s, w * 0.6f, 0.34f * s), withAlpha(kInk, 140));
        break;
    case Glyph::Upload:
        c.fill(Path { at(0, -0.36f), at(0.24f, -0.1f), at(-0.24f, -0.1f) }, ink);
        c.fill(rectPath(cx - w * 0.6f, cy - 0.12f * s, w * 1.2f, 0.32f * s), ink);
        c.fill(
            polyline({ at(-0.32f, 0.12f), at(-0.32f, 0.32f), at(0.32f, 0.32f), at(0.32f, 0.12f) }, w), ink);
        break;
    case Glyph::PersonAdd:
        c.fill(circlePath(cx - 0.08f * s, cy - 0.14f * s, 0.14f * s), ink);
        c.fill(halfEllipse(cx - 0.08f * s, cy + 0.3f * s, 0.26f * s, 0.24f * s, true), ink);
        c.fill({ rectPath(cx + 0.26f * s - w / 2, cy - 0.3f * s, w, 0.32f * s),
                   rectPath(cx + 0.1f * s, cy - 0.14f * s - w / 2, 0.32f * s, w) },
            ink);
        break;
    case Glyph::Shop: // a bag with a handle
        c.fill(roundRectPath(cx - 0.3f * s, cy - 0.12f * s, 0.6f * s, 0.46f * s, 0.06f * s), ink);
        c.fill(arcPath(cx, cy - 0.12f * s, 0.16f * s, w * 0.9f, -90, 90), ink);
        break;
    case Glyph::Card:
        c.fill(withHole(roundRectPath(cx - 0.38f * s, cy - 0.24f * s, 0.76f * s, 0.48f * s, 0.06f * s),
                   rectPath(cx - 0.38f * s + w, cy - 0.1f * s, 0.76f * s - 2 * w, 0.08f * s)),
            ink);
        break;
    case Glyph::Question:
        c.fill(arcPath(cx, cy - 0.12f * s, 0.16f * s, w * 1.2f, -80, 160), ink);
        c.fill(segment(at(0.08f, 0.02f), at(0, 0.12f), w * 1.2f), ink);
        c.fill(circlePath(cx, cy + 0.28f * s, w * 0.8f), ink);
        break;
    case Glyph::Egg:
        c.fill(ellipsePath(cx, cy + 0.02f * s, 0.3f * s, 0.4f * s), ink);
        c.fill(ellipsePath(cx - 0.1f * s, cy - 0.14f * s, 0.07f * s, 0.12f * s), Rgba { 255, 255, 255, 140 });
        break;
    case Glyph::EggBroken: // two halves of a shell with a jagged edge
        c.fill(Path { at(-0.46f, 0.0f), at(-0.36f, -0.1f), at(-0.28f, 0.0f), at(-0.2f, -0.1f),
                   at(-0.1f, 0.0f), at(-0.12f, 0.22f), at(-0.3f, 0.3f), at(-0.44f, 0.2f) },
            ink);
        c.fill(Path { at(0.1f, 0.0f), at(0.2f, -0.1f), at(0.28f, 0.0f), at(0.36f, -0.1f), at(0.46f, 0.0f),
                   at(0.44f, 0.2f), at(0.3f, 0.3f), at(0.12f, 0.22f) },
            ink);
        break;
    case Glyph::Yolk:
        // The white of the egg is a fixed colour; the ink given by the caller colours just the
        // yolk.
        c.fill(circlePath(cx, cy, 0.42f * s), Rgba { 255, 255, 255, 230 });
        c.fill(circlePath(cx, cy, 0.24f * s), ink);
        break;
    case Glyph::Flower: {
        std::vector<Path> petals;
        for (int i = 0; i < 5; ++i) {
            float a = static_cast<float>(i) * 2 * kPi / 5 - kPi / 2;
            petals.push_back(circlePath(cx + std::cos(a) * 0.2f * s, cy + std::sin(a) * 0.2f * s, 0.16f * s));
        }
        c.fill(petals, ink);
        c.fill(circlePath(cx, cy, 0.11f * s), kGold);
        break;
    }
    case Glyph::Bomb:
        c.fill(circlePath(cx - 0.04f * s, cy + 0.06f * s, 0.3f * s), ink);
        c.fill(rectPath(cx + 0.08f * s, cy - 0.3f * s, 0.12f * s, 0.12f * s), shade(ink, 0.3f));
        c.fill(polyline({ at(0.14f, -0.3f), at(0.2f, -0.4f), at(0.32f, -0.38f) }, w * 0.6f), kGold);
        c.fill(circlePath(cx - 0.14f * s, cy - 0.04f * s, 0.06f * s), Rgba { 255, 255, 255, 110 });
        break;
    case Glyph::Spark:
        c.fill(star(cx, cy, 0.44f * s, 0.16f * s), ink);
        break;
    case Glyph::Blast: {
        // Twelve tips with notches between them, the tips alternately long and short. With s = 100
        // the even points lie at 46 and 41.4, since every second tip is reduced to 0.9, and the
        // odd points lie at 23.4.
        Path burst;
        for (int i = 0; i < 24; ++i) {
            float r = (i % 2 ? 0.26f : 0.46f) * s * (i % 4 == 0 ? 1.0f : 0.9f);
            float a = -kPi / 2 + kPi * static_cast<float>(i) / 12;
            burst.push_back({ cx + r * std::cos(a), cy + r * std::sin(a) });
        }
        c.fill(burst, ink);
        c.fill(circlePath(cx, cy, 0.18f * s), Rgba { 255, 236, 120, 255 });
        break;
    }
    case Glyph::Smoke:
        c.fill({ ellipsePath(cx - 0.22f * s, cy + 0.06f * s, 0.2f * s, 0.16f * s),
                   ellipsePath(cx + 0.02f * s, cy - 0.06f * s, 0.24f * s, 0.2f * s),
                   ellipsePath(cx + 0.24f * s, cy + 0.08f * s, 0.2f * s, 0.15f * s) },
            ink);
        break;
    case Glyph::Tear: {
        // The half circle runs from the right through the bottom to the left, and the single point
        // added after the loop is the tip on top. Closing the path draws the right flank.
        Path drop;
        for (int i = 0; i <= 24; ++i) {
            float t = kPi * static_cast<float>(i) / 24;
            drop.push_back(at(0.28f * std::cos(t), 0.16f + 0.28f * std::sin(t)));
        }
        drop.push_back(at(0, -0.44f));
        c.fill(drop, ink);
        break;
    }
    case Glyph::Steam:
        for (float x : { -0.22f, 0.0f, 0.22f })
            c.fill(
                polyline({ at(x, 0.34f), at(x - 0.08f, 0.12f), at(x + 0.06f, -0.1f), at(x - 0.04f, -0.34f) },
                    w * 0.9f),
                ink);
        break;
    case Glyph::Calendar:
        c.fill(withHole(roundRectPath(cx - 0.32f * s, cy - 0.26f * s, 0.64f * s, 0.58f * s, 0.06f * s),
                   rectPath(cx - 0.32f * s + w, cy - 0.08f * s, 0.64f * s - 2 * w, 0.4f * s - w)),
            ink);
        for (float x : { -0.16f, 0.16f })
            c.fill(rectPath(cx + x * s - w / 2, cy - 0.36f * s, w, 0.16f * s), ink);
        break;
    case Glyph::Coin:
        c.fill(circlePath(cx, cy, 0.36f * s), ink);
        c.fill(ring(cx, cy, 0.26f * s, 0.2f * s), withAlpha(kInk, 80));
        break;
    }
}

// --- captions ------------------------------------------------------------------------------

// The lines of a caption ("\n" breaks a line).
std::vector<std::string> linesOf(const std::string& text)
{
    // Returns at least one line, even for empty text, so callers may take front() without asking.
    // A trailing "\n" adds an empty last line, which drawCaption counts as a row when it works out
    // the size.
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1)
        lines.push_back(text.substr(from, at - from));
    lines.push_back(text.substr(from));
    return lines;
}

// Dark ink on a light colour, white on a dark one.
Rgba inkFor(Rgba back)
{
    // The weights are the usual brightness weights and add up to 1000, so light runs from 0 to
    // 255000. The house gold (226, 178, 74) gives 180496 and gets dark ink; the green (52, 160,
    // 88) gives 119500 and gets white. Alpha is not considered, so a nearly transparent ground is
    // judged by its colour alone.
    int light = back.r * 299 + back.g * 587 + back.b * 114;
    return light > 160000 ? kInk : kWhite;
}

// The caption centred in the box, as large as fits: at most 60 % of the box's height per
// line and 88 % of its width. Light ink gets a soft dark shadow, so it reads on any colour.
void drawCaption(Canvas& c, const std::string& text, float x, float y, float w, float h, Rgba ink, bool bold)
{
    if (text.empty() || w <= 0 || h <= 0)
        return;
    std::vector<std::string> lines = linesOf(text);
    float rows = static_cast<float>(lines.size());
    float size = std::min(h * 0.6f / rows, h / (rows * 1.25f));
    // One size serves all the lines. Each line is measured at the size already reduced by those
    // before it, and shrinks it further if it is still too wide: in a box 100 wide, a line
    // measuring 176 at size 30 brings the size down to 15, and the next line is measured at 15.
    for (const std::string& line : lines) {
        float width = c.textWidth(line, size);
        if (width > w * 0.88f)
            size *= w * 0.88f / width;
    }
    // The floor of 4 overrides the fit, so in a tiny box the words may run past its edges instead
    // of vanishing.
    size = std::max(size, 4.0f);
    float pitch = size * 1.25f;
    // The middle of the first line, placed so that the block as a whole is centred. For two lines
    // in a box 100 high the size is 30 and the pitch 37.5, so the lines sit at 31.25 and 68.75.
    float top = y + h / 2 - pitch * (rows - 1) / 2;
    // Judged from the ink and not from the ground, because here the ground is unknown. The shadow
    // is drawn before the ink and at least one pixel lower, or it would be hidden under small
    // letters.
    bool light = ink.r + ink.g + ink.b > 3 * 150;
    for (size_t i = 0; i < lines.size(); ++i) {
        float ly = top + pitch * static_cast<float>(i);
        if (light)
            c.text(lines[i], x + w / 2, ly + std::max(1.0f, size * 0.06f), size, Rgba { 0, 0, 0, 110 },
                Align::Centre, bold);
        c.text(lines[i], x + w / 2, ly, size, ink, Align::Centre, bold);
    }
}

// --- the kinds -----------------------------------------------------------------------------

void cardOutline(Canvas& c, Rgba fill)
{
    // The half-pixel margin keeps the card's edge inside the canvas, so its smoothing is not cut
    // off at the border.
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) * 0.08f;
    c.fill(roundRectPath(0.5f, 0.5f, w - 1, h - 1, r), fill);
    c.fill(frame(0.5f, 0.5f, w - 1, h - 1, r, std::max(1.0f, w * 0.012f)), Rgba { 150, 150, 150, 255 });
}

const char* rankText(int rank)
{
    static const char* const ranks[]
        = { "?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K" };
    // Index 0 is a filler that lets ranks be used directly, ace as 1 and king as 13. Anything
    // outside prints as "?" instead of reading beyond the table.
    return rank >= 1 && rank <= 13 ? ranks[rank] : "?";
}

void drawBack(Canvas& c, int design, Rgba colour)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    cardOutline(c, kFace);
    float m = w * 0.08f, r = w * 0.05f;
    Path inner = roundRectPath(m, m, w - 2 * m, h - 2 * m, r);
    c.fillVertical(inner, shade(colour, 0.12f), shade(colour, -0.15f));
    std::vector<Path> pattern;
    Rgba light = withAlpha(shade(colour, 0.45f), 110);
    if (design == 0) {
        // A lattice of thin diagonals.
        float step = w * 0.11f;
        // The stripes lean by the full height of the inner panel, so the loop starts a whole
        // height left of the card. Starting at 0 would leave a bare triangle on the left. What
        // sticks out is cut away by the clip below.
        for (float t = -h; t < w + h; t += step) {
            std::vector<Path> a = segment({ t, m }, { t + (h - 2 * m), h - m }, w * 0.018f, false);
            std::vector<Path> b = segment({ t, h - m }, { t + (h - 2 * m), m }, w * 0.018f, false);
            pattern.insert(pattern.end(), a.begin(), a.end());
            pattern.insert(pattern.end(), b.begin(), b.end());
        }
    } else {
        // Rings of diamonds about the middle.
        for (float k = 0.12f; k < 1.4f; k += 0.14f) {
            // The diamonds go on past k = 1, where one merely touches the middles of the card's
            // edges, so that the pattern spreads towards the corners. The smallest one must stay
            // larger than its border: at k = 0.12 dx is 0.06 w and the hole is taken in by 0.036
            // w, which leaves 0.024 w.
            float dx = w * k * 0.5f, dy = h * k * 0.5f, t = w * 0.018f;
            pattern.push_back(withHole({ { w / 2, h / 2 - dy }, { w / 2 + dx, h / 2 }, { w / 2, h / 2 + dy },
                                           { w / 2 - dx, h / 2 } },
                { { w / 2, h / 2 - dy + 2 * t }, { w / 2 + dx - 2 * t, h / 2 }, { w / 2, h / 2 + dy - 2 * t },
                    { w / 2 - dx + 2 * t, h / 2 } }));
        }
    }
    // The clip holds the pattern to the inner panel. It must be cleared before the frame and the
    // emblem are drawn, since it applies to each fill until then.
    c.clipTo({ inner });
    c.fill(pattern, light);
    c.clearClip();
    c.fill(frame(m, m, w - 2 * m, h - 2 * m, r, std::max(1.0f, w * 0.02f)), shade(colour, -0.3f));
    // An emblem in the middle.
    c.fill(ellipsePath(w / 2, h / 2, w * 0.2f, w * 0.2f), kFace);
    c.fill(
        suitShape(design == 0 ? 3 : 2, w / 2, h / 2, w * 0.24f), design == 0 ? colour : shade(colour, -0.1f));
}

void drawCardPlace(Canvas& c, Rgba edge)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) * 0.08f;
    // The inside is the edge's colour at a quarter of its alpha, so a more opaque edge gives a
    // stronger fill too. With the default alpha of 140 the fill gets 35.
    c.fill(roundRectPath(1, 1, w - 2, h - 2, r), withAlpha(edge, static_cast<uint8_t>(edge.a / 4)));
    c.fill(frame(1, 1, w - 2, h - 2, r, std::max(1.5f, w * 0.025f)), edge);
}

void drawFlipFrame(Canvas& c, int frameIndex)
{
    // A card turning about its vertical axis: narrower each frame, edge-on at the last.
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // The frame number is held to 0..5 and each step turns the card 18 degrees: frame 0 gives 1,
    // frame 3 about 0.59 and frame 5 about 0. A card 100 wide is then drawn 100, 59 and, through
    // the floor below, 2 pixels wide, so that the edge-on card is still a visible line.
    float k = std::fabs(std::cos(std::min(5, std::max(0, frameIndex)) * kPi / 10));
    float cw = std::max(2.0f, w * k);
    float r = std::min(cw, h) * 0.08f;
    c.fill(roundRectPath((w - cw) / 2, 0.5f, cw, h - 1, r), shade(kBlue, -0.1f * (1 - k)));
    c.fill(frame((w - cw) / 2, 0.5f, cw, h - 1, r, std::max(1.0f, cw * 0.08f)), kFace);
}

void drawButtonBody(Canvas& c, Rgba base, ButtonState state, float radiusShare)
{
    // The body takes the height less three insets: one above and two below, which leave room for
    // the shadow or for the pressed shift. At h = 100 the inset is 4, so the body spans 4 to 92,
    // its shadow 8 to 96, and the pressed body 8 to 96 too. drawButtonFace repeats the inset and
    // drop sums to keep the words on the body, so both must be changed together.
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) * radiusShare;
    float inset = std::max(1.0f, h * 0.04f);
    float drop = state == ButtonState::Pressed ? inset : 0;
    Path body = roundRectPath(inset, inset + drop, w - 2 * inset, h - 3 * inset, r);
    if (state != ButtonState::Pressed)
        shadow(c, body, inset, 90);
    Rgba top, bottom, edge;
    switch (state) {
    case ButtonState::Normal:
        top = shade(base, 0.28f), bottom = shade(base, -0.12f), edge = shade(base, -0.45f);
        break;
    case ButtonState::Pressed:
        top = shade(base, -0.32f), bottom = shade(base, -0.12f), edge = shade(base, -0.55f);
        break;
    case ButtonState::Disabled: {
        // The weights add up to 256, hence the shift by 8. Averaging with 150 then pulls each
        // colour towards a middle grey, so that a dark and a bright button look alike when
        // disabled: the house green gives 119 and ends at 134.
        int grey = (base.r * 77 + base.g * 150 + base.b * 29) >> 8;
        Rgba flat { static_cast<uint8_t>((grey + 150) / 2), static_cast<uint8_t>((grey + 150) / 2),
            static_cast<uint8_t>((grey + 150) / 2), 255 };
        top = shade(flat, 0.1f), bottom = shade(flat, -0.08f), edge = shade(flat, -0.3f);
        break;
    }
    }
    c.fillVertical(body, top, bottom);
    // The gloss on the upper part belongs to the normal state alone; its absence helps to make the
    // other two look flat.
    if (state == ButtonState::Normal)
        c.fill(roundRectPath(inset * 2, inset * 1.6f, w - 4 * inset, (h - 3 * inset) * 0.42f, r * 0.8f),
            Rgba { 255, 255, 255, 46 });
    c.fill(frame(inset, inset + drop, w - 2 * inset, h - 3 * inset, r, std::max(1.0f, h * 0.03f)), edge);
}

void drawCheckButton(Canvas& c, Rgba base, bool checked)
{
    // Off, a darker grey than the other grey buttons: the table writes its cream caption on it.
    constexpr Rgba kOffGrey { 58, 64, 74, 255 };
    // On and off are told apart by the ground and the tick, not by the button state, so the body
    // is drawn as Normal in both cases.
    drawButtonBody(c, checked ? base : kOffGrey, ButtonState::Normal, 0.5f);
    float h = static_cast<float>(c.height());
    // The box's left edge and width in terms of h are repeated in draw, where the caption starts
    // right of it. Moving or resizing the box here means changing the caption's start there.
    float box = h * 0.42f, x = h * 0.3f, y = (h - box) / 2 - h * 0.02f;
    c.fill(roundRectPath(x, y, box, box, box * 0.2f), Rgba { 255, 255, 255, 230 });
    if (checked)
        drawGlyph(c, Glyph::Check, x + box / 2, y + box / 2, box * 1.1f, shade(base, -0.3f));
}

// A tab's glyph (and its caption under it, or the caption alone) in its ink; the chosen tab
// has a bar of its ink along the top.
void drawTab(Canvas& c, Glyph glyph, const std::string& caption, bool chosen, Rgba ink)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fillVertical(rectPath(0, 0, w, h), Rgba { 36, 44, 56, 255 }, Rgba { 24, 30, 40, 255 });
    if (chosen)
        c.fill(rectPath(w * 0.2f, 0, w * 0.6f, std::max(2.0f, h * 0.05f)), ink);
    // Three layouts: a large glyph alone, the words alone, or a smaller glyph with the words
    // beneath. With neither a glyph nor a caption only the ground and the bar of a chosen tab are
    // seen.
    if (caption.empty()) {
        drawGlyph(c, glyph, w / 2, h * 0.42f, h * 0.62f, ink);
    } else if (glyph == Glyph::None) {
        drawCaption(c, caption, 0, 0, w, h, ink, true);
    } else {
        drawGlyph(c, glyph, w / 2, h * 0.36f, h * 0.5f, ink);
        drawCaption(c, caption, 0, h * 0.62f, w, h * 0.34f, ink, false);
    }
}

// A switch's track without its knob (the switch moves a knob of its own over it): the on
// half in the colour with its word on the left, where the knob, resting right, leaves it
// seen; the off half grey with its word on the right, seen when the knob rests left. Each
// word is centred in its half and no taller than the knob's inside (the knob is about the
// track's height), so the resting knob hides the other word whole.
void drawToggle(Canvas& c, Rgba on, const std::string& onWord, const std::string& offWord)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    Path track = roundRectPath(1, 1, w - 2, h - 2, h / 2);
    c.fillVertical(track, Rgba { 120, 126, 136, 255 }, kGrey);
    // The coloured half is a plain rectangle; clipping it to the track gives it the rounded left
    // end. The clip has to be gone before the rim and the words are drawn.
    c.clipTo({ track });
    c.fillVertical(rectPath(0, 0, w / 2, h), shade(on, 0.1f), on);
    c.clearClip();
    c.fill(withHole(track, roundRectPath(2, 2, w - 4, h - 4, h / 2 - 1)), Rgba { 0, 0, 0, 70 });
    float half = w / 2;
    drawCaption(c, onWord, 0, h * 0.1f, half, h * 0.8f, kWhite, true);
    drawCaption(c, offWord, half, h * 0.1f, half, h * 0.8f, Rgba { 236, 238, 242, 255 }, true);
}

void drawBar(Canvas& c, Rgba colour, bool track)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // The longer side decides the direction, and half the shorter side is the corner radius, so
    // both ends are full half circles whichever way the bar lies.
    bool vertical = h > w;
    float r = (vertical ? w : h) / 2;
    Path body = roundRectPath(0.5f, 0.5f, w - 1, h - 1, r);
    // The track is darker at the top with a dark rim, which makes it look sunken; the fill is
    // lighter at the top with a gloss, which makes it look raised. The two are drawn as separate
    // pictures.
    if (track) {
        c.fillVertical(body, colour, shade(colour, 0.12f));
        c.fill(withHole(body, roundRectPath(1.5f, 1.5f, w - 3, h - 3, r - 1)), Rgba { 0, 0, 0, 120 });
    } else {
        c.fillVertical(body, shade(colour, 0.3f), shade(colour, -0.1f));
        c.fill(roundRectPath(2, 1.5f, w - 4, (h - 3) * 0.45f, r * 0.8f), Rgba { 255, 255, 255, 60 });
    }
}

void drawKnob(Canvas& c, Rgba colour)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // The margin of 1.5 leaves room for the shadow, which reaches 1.2 pixels below the knob.
    float r = std::min(w, h) / 2 - 1.5f;
    shadow(c, circlePath(w / 2, h / 2, r), 1.2f, 90);
    c.fillVertical(circlePath(w / 2, h / 2, r), kWhite, Rgba { 214, 218, 224, 255 });
    c.fill(ring(w / 2, h / 2, r, r - std::max(1.0f, r * 0.08f)), Rgba { 140, 146, 156, 255 });
    c.fill(circlePath(w / 2, h / 2, r * 0.35f), colour);
}

void drawLine(Canvas& c, Rgba colour)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fill(rectPath(0, 0, w, h), colour);
}

void drawPage(Canvas& c, Rgba top, Rgba bottom)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // The glow added after this fades to the same white at alpha 0, so it runs out without leaving
    // a visible edge or a dark fringe.
    c.fillVertical(rectPath(0, 0, w, h), top, bottom);
    // A faint light from the top.
    c.fillRadial({ rectPath(0, 0, w, h * 0.6f) }, { w / 2, 0 }, std::max(w, h) * 0.6f,
        Rgba { 255, 255, 255, 22 }, Rgba { 255, 255, 255, 0 });
}

// The default centre is the same colour that defaultColour gives a room, so the surroundings of
// the table in drawFelt match a plain room picture. Changing one of them means changing the other.
void drawRoom(Canvas& c, Rgba centre = Rgba { 40, 52, 66, 255 })
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fillRadial(
        { rectPath(0, 0, w, h) }, { w / 2, h / 2 }, std::max(w, h) * 0.75f, centre, shade(centre, -0.8f));
}

// Only the cloth takes the given colour; the room and the wooden rim are fixed. An upright picture
// gets a table that uses less of the height, 0.36 against 0.4 for each half.
void drawFelt(Canvas& c, Rgba cloth)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    drawRoom(c);
    bool tall = h > w;
    float rx = tall ? w * 0.44f : w * 0.46f, ry = tall ? h * 0.36f : h * 0.4f;
    float cx = w / 2, cy = h / 2;
    // The rim: a wooden band with a thin light edge, then the cloth.
    shadow(c, ellipsePath(cx, cy, rx, ry), std::max(2.0f, h * 0.006f), 110);
    c.fillVertical(ellipsePath(cx, cy, rx, ry), Rgba { 120, 74, 38, 255 }, Rgba { 64, 36, 18, 255 });
    // All rim measures hang on this band, worked from the outside in. For a picture 1000 by 600
    // the half axes are 460 and 240, so the band is 21.6: the light line lies 7.6 to 9.7 inside
    // the edge, the cloth begins at 21.6 and the faint white line runs from 34.6 to 36.7.
    float band = std::min(rx, ry) * 0.09f;
    c.fill(withHole(ellipsePath(cx, cy, rx - band * 0.35f, ry - band * 0.35f),
               ellipsePath(cx, cy, rx - band * 0.45f, ry - band * 0.45f)),
        Rgba { 210, 160, 100, 140 });
    c.fillRadial({ ellipsePath(cx, cy, rx - band, ry - band) }, { cx, cy }, std::max(rx, ry),
        shade(cloth, 0.12f), shade(cloth, -0.35f));
    c.fill(withHole(ellipsePath(cx, cy, rx - band * 1.6f, ry - band * 1.6f),
               ellipsePath(cx, cy, rx - band * 1.7f, ry - band * 1.7f)),
        Rgba { 255, 255, 255, 40 });
}

// A panel in its colour, darker to the bottom, with a lighter edge. Its corners stay within a
// third of each side, so a layout may stretch it as a nine-slice with the default caps.
void drawPanel(Canvas& c, Rgba top)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(std::min(w, h) * 0.12f, 18.0f);
    Path body = roundRectPath(0.5f, 0.5f, w - 1, h - 1, r);
    Rgba bottom = shade(top, -0.29f);
    Rgba edge = shade(top, 0.22f);
    // The edge is 40 steps more opaque than the body, held at 255 because a larger sum would wrap
    // in the 8-bit field and leave the edge almost invisible.
    edge.a = static_cast<uint8_t>(std::min(255, top.a + 40));
    c.fillVertical(body, top, bottom);
    c.fill(frame(0.5f, 0.5f, w - 1, h - 1, r, std::max(1.0f, std::min(w, h) * 0.015f)), edge);
}

// The fallback for a name nobody described: a quiet grey-blue panel with a strong edge.
void drawNeutral(Canvas& c)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // The same corner rule as drawPanel but with fixed colours and a thicker edge. A neutral
    // picture therefore ignores its row's colour, glyph and caption.
    float r = std::min(std::min(w, h) * 0.12f, 18.0f);
    Path body = roundRectPath(0.5f, 0.5f, w - 1, h - 1, r);
    c.fillVertical(body, Rgba { 70, 80, 96, 235 }, Rgba { 56, 64, 78, 235 });
    c.fill(frame(0.5f, 0.5f, w - 1, h - 1, r, std::max(1.0f, std::min(w, h) * 0.025f)),
        Rgba { 120, 132, 150, 255 });
}

void drawDialog(Canvas& c, Rgba top)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    drawPanel(c, top);
    // The radius and edge sums repeat those of drawPanel, because the title band is clipped to the
    // inside of that panel's border and must follow its corners. The band is 18 % of the height up
    // to 70 pixels: 54 at a height of 300, and 70 at 400, where 18 % would be 72.
    float bar = std::min(h * 0.18f, 70.0f), r = std::min(std::min(w, h) * 0.12f, 18.0f);
    float edge = std::max(1.0f, std::min(w, h) * 0.015f);
    c.clipTo({ roundRectPath(0.5f + edge, 0.5f + edge, w - 1 - 2 * edge, h - 1 - 2 * edge, r - edge) });
    c.fillVertical(rectPath(0, 0, w, bar), shade(top, 0.15f), top);
    c.clearClip();
    c.fill(rectPath(r, bar, w - 2 * r, std::max(1.0f, h * 0.004f)), withAlpha(kGold, 180));
}

void drawTitleBar(Canvas& c, Rgba top)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fillVertical(rectPath(0, 0, w, h), top, shade(top, -0.3f));
    c.fill(rectPath(0, h - std::max(1.0f, h * 0.03f), w, std::max(1.0f, h * 0.03f)), withAlpha(kGold, 200));
}

void drawTabBar(Canvas& c, Rgba top)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fillVertical(rectPath(0, 0, w, h), top, shade(top, -0.38f));
    c.fill(rectPath(0, 0, w, std::max(1.0f, h * 0.02f)), Rgba { 90, 104, 124, 255 });
}

void drawRing(Canvas& c, Rgba colour, float widthShare, bool track)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) / 2 - 1;
    // The dark track takes the whole width t and the coloured ring just the middle 80 %, so a thin
    // dark line remains on both sides. With r = 50 and a share of 0.12 the track runs from 50 to
    // 44 and the colour from 49.4 to 44.6.
    float t = r * widthShare;
    if (track)
        c.fill(ring(w / 2, h / 2, r, r - t), Rgba { 0, 0, 0, 90 });
    c.fill(ring(w / 2, h / 2, r - t * 0.1f, r - t * 0.9f), colour);
}

void drawSeatFrame(Canvas& c, Rgba gold)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) / 2 - 1;
    // The dark ring is slightly wider than the gold one on both sides, 1 to 0.86 against 0.98 to
    // 0.88, and what is left showing outlines the gold.
    c.fill(ring(w / 2, h / 2, r, r * 0.86f), shade(gold, -0.7f));
    c.fillVertical({ ring(w / 2, h / 2, r - r * 0.02f, r * 0.88f) }, shade(gold, 0.3f), shade(gold, -0.3f));
}

void drawEmptySeat(Canvas& c, bool sitDown, Rgba back)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) / 2 - 1;
    c.fill(circlePath(w / 2, h / 2, r), back);
    // A dashed rim of twelve dashes, each 17 degrees long with a gap of 13. A seat one can take
    // shows a plus, the other a person.
    for (int i = 0; i < 12; ++i)
        c.fill(arcPath(w / 2, h / 2, r - r * 0.06f, r * 0.08f, i * 30.0f + 5, i * 30.0f + 22),
            Rgba { 220, 228, 236, 200 });
    drawGlyph(c, sitDown ? Glyph::Plus : Glyph::Person, w / 2, h / 2, r * 1.1f, Rgba { 220, 228, 236, 220 });
}

void drawDealerButton(Canvas& c, Rgba face)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) / 2 - 1.5f;
    shadow(c, circlePath(w / 2, h / 2, r), 1.5f, 100);
    c.fillVertical(circlePath(w / 2, h / 2, r), face, shade(face, -0.16f));
    c.fill(ring(w / 2, h / 2, r * 0.86f, r * 0.8f), Rgba { 180, 40, 40, 255 });
    c.text("D", w / 2, h / 2, r * 1.05f, kInk, Align::Centre, true);
}

void drawPotPlate(Canvas& c, Rgba plate)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fill(roundRectPath(0.5f, 0.5f, w - 1, h - 1, h / 2), plate);
    c.fill(frame(0.5f, 0.5f, w - 1, h - 1, h / 2, 1), Rgba { 255, 255, 255, 40 });
    // The coin sits in the round left end, centred half a height from the side, so it stays round
    // and in place however wide the plate is. No caption is drawn on this kind.
    float r = h * 0.32f;
    c.fill(circlePath(h / 2, h / 2, r), kGold);
    c.fill(ring(h / 2, h / 2, r * 0.7f, r * 0.55f), shade(kGold, 0.45f));
}

Rgba bubbleColour(const std::string& base)
{
    struct Hint {
        const char* word;
        Rgba colour;
    };
    // The first word found wins. The pale fallback is light enough for inkFor to choose dark
    // letters, while the listed colours get white ones.
    static const Hint hints[]
        = { { "pass", Rgba { 90, 110, 130, 255 } }, { "follow", kBlue }, { "filling", kOrange },
              { "allin", kRed }, { "discard", Rgba { 70, 74, 80, 255 } }, { "delay", kPurple } };
    for (const Hint& hint : hints)
        if (has(base, hint.word))
            return hint.colour;
    return Rgba { 240, 242, 246, 255 };
}

void drawBubble(Canvas& c, Rgba colour, bool tailRight)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // The tail's width decides where the body begins and how wide it is, and draw repeats this sum
    // to centre the caption on the body without the tail. A bubble 200 by 60 has a tail of 18, the
    // smaller of 24 and 18; with the tail on the left the body runs from 18 to 199.5.
    float tail = std::min(w * 0.12f, h * 0.3f);
    float x = tailRight ? 0.5f : tail, bw = w - tail - 0.5f, bh = h - 1;
    float r = std::min(bh * 0.4f, 20.0f);
    std::vector<Path> shape { roundRectPath(x, 0.5f, bw, bh, r) };
    float ty = h * 0.55f;
    // The tail starts two pixels inside the body so that no seam shows between them, and both are
    // filled in one call so that a single gradient runs over the whole shape.
    if (tailRight)
        shape.push_back({ { x + bw - 2, ty - tail * 0.5f }, { w - 0.5f, ty + tail * 0.3f },
            { x + bw - 2, ty + tail * 0.4f } });
    else
        shape.push_back(
            { { tail + 2, ty - tail * 0.5f }, { 0.5f, ty + tail * 0.3f }, { tail + 2, ty + tail * 0.4f } });
    c.fillVertical(shape, shade(colour, 0.12f), shade(colour, -0.08f));
    c.fill(roundRectPath(x + r * 0.4f, 2, bw - r * 0.8f, bh * 0.35f, r * 0.6f), Rgba { 255, 255, 255, 40 });
}

Rgba iconColour(const std::string& base)
{
    // Red for closing and green for agreeing or adding; any other name gets its own colour from
    // the palette, so unrelated icons can be told apart.
    if (has(base, "close") || base == "no")
        return Rgba { 190, 60, 56, 255 };
    if (has(base, "yes") || has(base, "add"))
        return kGreen;
    return paletteColour(base);
}

// A round icon in its colour with its glyph, or with a short caption when it has no glyph.
void drawIcon(Canvas& c, Glyph glyph, const std::string& caption, Rgba back, Rgba ink)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) / 2 - 1;
    c.fillVertical(circlePath(w / 2, h / 2, r), shade(back, 0.15f), shade(back, -0.15f));
    // The caption is used only when there is no glyph; with neither, a bare disc remains. The
    // caption's box is 1.5 r by 1.2 r, its corners about 0.96 r from the centre, so it just fits
    // in the disc.
    if (glyph == Glyph::None && !caption.empty()) {
        drawCaption(c, caption, w / 2 - r * 0.75f, h / 2 - r * 0.6f, r * 1.5f, r * 1.2f, ink, true);
        return;
    }
    drawGlyph(c, glyph, w / 2, h / 2, r * 1.3f, ink);
}

// The last parameter hides the file's constant of the same name: inside this function kGreen is
// the colour the caller passes, which is the row's colour if it has one.
void drawCheck(Canvas& c, bool checked, bool round, Rgba kGreen)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float s = std::min(w, h) * 0.7f;
    Path box
        = round ? circlePath(w / 2, h / 2, s / 2) : roundRectPath((w - s) / 2, (h - s) / 2, s, s, s * 0.18f);
    c.fill(box, kWhite);
    Path inner = round
        ? circlePath(w / 2, h / 2, s / 2 - std::max(1.5f, s * 0.08f))
        : roundRectPath((w - s) / 2 + s * 0.08f, (h - s) / 2 + s * 0.08f, s * 0.84f, s * 0.84f, s * 0.12f);
    c.fill(inner, checked ? kGreen : Rgba { 230, 232, 236, 255 });
    if (checked) {
        // The round form is a radio button with a dot, the square one a box with a tick. The
        // border that stays white is what the smaller inner shape leaves uncovered.
        if (round)
            c.fill(circlePath(w / 2, h / 2, s * 0.2f), kWhite);
        else
            drawGlyph(c, Glyph::Check, w / 2, h / 2, s, kWhite);
    }
}

void drawEmote(Canvas& c, const std::string& base, Rgba skin)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) / 2 - 1, cx = w / 2, cy = h / 2;
    c.fillRadial({ circlePath(cx, cy, r) }, { cx - r * 0.3f, cy - r * 0.3f }, r * 1.6f, shade(skin, 0.35f),
        shade(skin, -0.2f));
    Rgba ink { 90, 50, 20, 255 };
    // Every feature is measured from the face's radius, so small and large emotes keep the same
    // expression. The stroke has a floor of one pixel.
    float eyeY = cy - r * 0.2f, eyeX = r * 0.35f, t = std::max(1.0f, r * 0.1f);
    if (has(base, "laugh") || has(base, "applause")) {
        c.fill(arcPath(cx - eyeX, eyeY + r * 0.05f, r * 0.12f, t, -70, 70), ink);
        c.fill(arcPath(cx + eyeX, eyeY + r * 0.05f, r * 0.12f, t, -70, 70), ink);
    } else {
        c.fill({ ellipsePath(cx - eyeX, eyeY, r * 0.09f, r * 0.14f),
                   ellipsePath(cx + eyeX, eyeY, r * 0.09f, r * 0.14f) },
            ink);
    }
    if (has(base, "cry") || has(base, "sorrow"))
        c.fill(ellipsePath(cx - eyeX, eyeY + r * 0.35f, r * 0.07f, r * 0.14f), Rgba { 90, 170, 240, 255 });
    // The brows slope down towards the nose: the outer ends lie 0.3 r above the eyes and the inner
    // ends 0.18 r.
    if (has(base, "angry")) {
        c.fill(segment({ cx - eyeX - r * 0.15f, eyeY - r * 0.3f },
                   { cx - eyeX + r * 0.15f, eyeY - r * 0.18f }, t),
            ink);
        c.fill(segment({ cx + eyeX + r * 0.15f, eyeY - r * 0.3f },
                   { cx + eyeX - r * 0.15f, eyeY - r * 0.18f }, t),
            ink);
    }
    float mouthY = cy + r * 0.35f;
    // One mouth is chosen, the first that fits. The downward mouth is the top of a circle set
    // below it and the smile the bottom of a circle set above it. The smile is also the fallback,
    // so a name with no known mood still gets a friendly face.
    if (has(base, "surprise"))
        c.fill(ellipsePath(cx, mouthY, r * 0.14f, r * 0.18f), ink);
    else if (has(base, "quiet"))
        c.fill(segment({ cx - r * 0.25f, mouthY }, { cx + r * 0.25f, mouthY }, t), ink);
    else if (has(base, "cry") || has(base, "sorrow") || has(base, "angry") || has(base, "shame"))
        c.fill(arcPath(cx, mouthY + r * 0.3f, r * 0.3f, t, -50, 50), ink);
    else if (has(base, "laugh") || has(base, "applause"))
        c.fill(halfEllipse(cx, mouthY - r * 0.1f, r * 0.32f, r * 0.32f, false), ink);
    else
        c.fill(arcPath(cx, mouthY - r * 0.35f, r * 0.4f, t, 130, 230), ink);
    if (has(base, "shame"))
        c.fill({ ellipsePath(cx - r * 0.55f, cy + r * 0.12f, r * 0.16f, r * 0.08f),
                   ellipsePath(cx + r * 0.55f, cy + r * 0.12f, r * 0.16f, r * 0.08f) },
            Rgba { 240, 110, 110, 160 });
}

// The initials an avatar shows: the first letters of the words after "avatar".
std::string initialsOf(const std::string& base)
{
    std::string words = base;
    // Only the first prefix that fits is taken off, and "avatar_" is tried before "avatar".
    // "avatar_li_wei" leaves "li_wei" and so gives "LW"; "avatar" alone leaves nothing and gives
    // "?".
    for (const char* prefix : { "avatar_", "avatar", "head_", "photo_" })
        if (startsWith(words, prefix)) {
            words = words.substr(std::strlen(prefix));
            break;
        }
    std::string out;
    bool start = true;
    for (char ch : words) {
        if (ch == '_' || ch == '-' || ch == ' ') {
            start = true;
            continue;
        }
        if (start && std::isalnum(static_cast<unsigned char>(ch)) && out.size() < 2)
            out += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        // Cleared after any character, counted or not, so a word that begins with a sign or a
        // non-ASCII byte adds no initial instead of lending its second character.
        start = false;
    }
    return out.empty() ? "?" : out;
}

void drawAvatar(Canvas& c, const std::string& base, Rgba back)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) / 2 - 0.5f;
    c.fillVertical(circlePath(w / 2, h / 2, r), shade(back, 0.2f), shade(back, -0.15f));
    // A few names stand for "no particular person" and get the figure; club avatars get the club
    // sign. The initials are the rest, in a smaller size when there are two of them.
    if (base == "avatar_default" || base == "btn_head_2" || base == "head_icon") {
        drawGlyph(c, Glyph::Person, w / 2, h / 2 + r * 0.1f, r * 1.6f, Rgba { 255, 255, 255, 230 });
    } else if (has(base, "club")) {
        drawGlyph(c, Glyph::Club, w / 2, h / 2, r * 1.5f, Rgba { 255, 255, 255, 230 });
    } else {
        std::string initials = initialsOf(base);
        c.text(
            initials, w / 2, h / 2, r * (initials.size() > 1 ? 0.75f : 0.95f), kWhite, Align::Centre, true);
    }
}

// Flags by the dialling area's code or country letters in the name; any other a plain
// two-colour flag of its own.
void drawFlag(Canvas& c, const std::string& base)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    auto band
        = [&](float y0, float y1, Rgba colour) { c.fill(rectPath(0, h * y0, w, h * (y1 - y0)), colour); };
    // The part after the last '_', so "area_86" gives "86"; a name without one is compared whole.
    // The flag's colours are fixed, and a colour in the row has no effect on it.
    std::string code
        = base.substr(base.find_last_of('_') == std::string::npos ? 0 : base.find_last_of('_') + 1);
    if (code == "86" || code == "cn") {
        band(0, 1, Rgba { 222, 41, 16, 255 });
        c.fill(star(w * 0.2f, h * 0.3f, h * 0.17f, h * 0.07f), Rgba { 255, 222, 0, 255 });
    } else if (code == "81" || code == "jp") {
        band(0, 1, kWhite);
        c.fill(circlePath(w / 2, h / 2, h * 0.3f), Rgba { 188, 0, 45, 255 });
    } else if (code == "1" || code == "us") {
        // Thirteen equal stripes: the seven red ones at even places, then the six white ones
        // between them. The blue field covers the upper seven stripes, so it must be painted after
        // both loops.
        for (int i = 0; i < 7; ++i)
            band(i * 2 / 13.0f, (i * 2 + 1) / 13.0f, Rgba { 178, 34, 52, 255 });
        for (int i = 0; i < 6; ++i)
            band((i * 2 + 1) / 13.0f, (i * 2 + 2) / 13.0f, kWhite);
        c.fill(rectPath(0, 0, w * 0.4f, h * 7 / 13.0f), Rgba { 60, 59, 110, 255 });
    } else if (code == "65" || code == "sg" || code == "852" || code == "hk") {
        band(0, code == "852" || code == "hk" ? 1.0f : 0.5f, Rgba { 222, 41, 16, 255 });
        if (code == "65" || code == "sg")
            band(0.5f, 1, kWhite);
        c.fill(circlePath(w * (code == "852" || code == "hk" ? 0.5f : 0.22f),
                   h * (code == "852" || code == "hk" ? 0.5f : 0.25f), h * 0.14f),
            kWhite);
    } else {
        // The lower half is hashed from the name with a "2" added to get a second colour. Should
        // both hashes land on the same entry, the lightening by 0.3 still separates the halves.
        band(0, 0.5f, paletteColour(base));
        band(0.5f, 1, shade(paletteColour(base + "2"), 0.3f));
    }
    c.fill(frame(0, 0, w, h, 0, 1), Rgba { 0, 0, 0, 60 });
}

void drawSpinner(Canvas& c, int frameIndex, int frames)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) * 0.36f;
    c.fill(roundRectPath(w / 2 - r * 1.3f, h / 2 - r * 1.3f, r * 2.6f, r * 2.6f, r * 0.3f),
        Rgba { 0, 0, 0, 120 });
    for (int i = 0; i < 12; ++i) {
        // How many steps a dash trails the brightest one; adding 24 keeps the left side of % from
        // going negative. At frame 2 of 6 the head is dash 4: it has age 0 and alpha 255, dash 3
        // has 238, and dash 5, just ahead, has age 11 and the faintest alpha, 68. From frame to
        // frame the bright dash thus moves clockwise.
        int age = (frameIndex * 12 / std::max(1, frames) - i + 24) % 12;
        uint8_t alpha = static_cast<uint8_t>(255 - age * 17);
        float a = i * 30.0f * kPi / 180;
        Vec2 from { w / 2 + std::sin(a) * r * 0.55f, h / 2 - std::cos(a) * r * 0.55f };
        Vec2 to { w / 2 + std::sin(a) * r, h / 2 - std::cos(a) * r };
        c.fill(segment(from, to, r * 0.16f), Rgba { 255, 255, 255, alpha });
    }
}

// A ribbon in its colour with folded ends and a star above; its caption, if any, on the ribbon:
// in its middle, or on its upper half when the view lays cards on the lower one (the big-hand
// celebration's five cards stand from 0.44 of the title's height down).
void drawBanner(Canvas& c, Rgba ribbon, const std::string& caption, Rgba ink, bool cardsBelow)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float fold = w * 0.08f;
    // The two notched ends are drawn first and reach under the band, which then covers their inner
    // edges, so the ends seem to fold behind it.
    c.fill({ { 0, h * 0.3f }, { fold * 1.6f, h * 0.3f }, { fold * 1.6f, h * 0.9f }, { 0, h * 0.9f },
               { fold * 0.6f, h * 0.6f } },
        shade(ribbon, -0.35f));
    c.fill({ { w, h * 0.3f }, { w - fold * 1.6f, h * 0.3f }, { w - fold * 1.6f, h * 0.9f }, { w, h * 0.9f },
               { w - fold * 0.6f, h * 0.6f } },
        shade(ribbon, -0.35f));
    Path band = roundRectPath(fold, h * 0.15f, w - 2 * fold, h * 0.6f, h * 0.08f);
    c.fillVertical(band, shade(ribbon, 0.2f), shade(ribbon, -0.15f));
    c.fill(frame(fold, h * 0.15f, w - 2 * fold, h * 0.6f, h * 0.08f, std::max(1.5f, h * 0.03f)), kGold);
    c.fill(star(w / 2, h * 0.12f, h * 0.11f, h * 0.045f), kGold);
    // Both boxes start at 0.2 of the height; the upper one ends at 0.44, exactly where the cards
    // begin. Making it taller would put letters under the cards.
    if (cardsBelow)
        drawCaption(c, caption, fold * 1.4f, h * 0.2f, w - 2.8f * fold, h * 0.24f, ink, true);
    else
        drawCaption(c, caption, fold * 1.4f, h * 0.2f, w - 2.8f * fold, h * 0.5f, ink, true);
}

// The road mark's colour from its name: the banker's red, the player's blue, a tie's green;
// a tie mark named after a side ("baccarat_he_red") takes that side's colour.
Rgba roadColour(const std::string& base)
{
    // The colour words are tested together with the sides and before the green fallback, so a tie
    // mark that names a side does not stay green.
    if (has(base, "red") || has(base, "zhuang"))
        return kRed;
    if (has(base, "blue") || has(base, "xian"))
        return kBlue;
    return kGreen;
}

void drawRoadMark(Canvas& c, const std::string& base, Rgba colour)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) / 2 - 1;
    // The tests run from the most specific name. "_he_" with both underscores marks a tie drawn as
    // a slash, as in "baccarat_he_red", whereas a name ending in "_he" passes on to the solid disc
    // with its word.
    if (has(base, "bigRoad")) {
        // A thin ring with a wide hole: a tie's count is drawn in the hole, in the ring's colour.
        c.fill(ring(w / 2, h / 2, r * 0.95f, r * 0.72f), colour);
    } else if (has(base, "smallRoad")) {
        c.fill(circlePath(w / 2, h / 2, r * 0.6f), colour);
    } else if (has(base, "_he_")) {
        c.fill(segment({ w * 0.2f, h * 0.8f }, { w * 0.8f, h * 0.2f }, r * 0.2f), colour);
    } else {
        c.fillVertical(circlePath(w / 2, h / 2, r), shade(colour, 0.2f), shade(colour, -0.15f));
        const char* word = has(base, "zhuang") ? "庄"
            : has(base, "xian")                ? "闲"
            : has(base, "he")                  ? "和"
                                               : "";
        // A name with no known side leaves the word empty, and the disc stays plain.
        if (*word)
            c.text(word, w / 2, h / 2, r * 1.1f, kWhite);
    }
}

void drawBadge(Canvas& c, const std::string& text, Rgba colour)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) / 2 - 1;
    c.fillVertical(circlePath(w / 2, h / 2, r), shade(colour, 0.2f), shade(colour, -0.2f));
    c.fill(ring(w / 2, h / 2, r, r - std::max(1.0f, r * 0.1f)), Rgba { 255, 255, 255, 160 });
    if (!text.empty())
        c.text(text, w / 2, h / 2, r * (text.size() > 1 ? 0.85f : 1.1f), kWhite, Align::Centre, true);
}

// A badge with words (a role, a mark): a pill as wide as the picture, or a disc when the
// picture is square, its caption or glyph in the middle.
void drawLabelBadge(Canvas& c, const std::string& caption, Glyph glyph, Rgba colour, Rgba ink)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // Nearly square counts as square: the sides may differ by less than a quarter of the shorter
    // one. 40 by 48 is a disc, since 8 is below 10, while 40 by 50 becomes a pill.
    bool square = std::fabs(w - h) < std::min(w, h) * 0.25f;
    Path body = square ? circlePath(w / 2, h / 2, std::min(w, h) / 2 - 1)
                       : roundRectPath(0.5f, 0.5f, w - 1, h - 1, (h - 1) / 2);
    c.fillVertical(body, shade(colour, 0.2f), shade(colour, -0.2f));
    // The glyph is drawn only when there is no caption; given both, the words win and the glyph is
    // dropped.
    if (glyph != Glyph::None && caption.empty()) {
        drawGlyph(c, glyph, w / 2, h / 2, std::min(w, h) * 0.8f, ink);
        return;
    }
    float inset = square ? std::min(w, h) * 0.16f : h * 0.3f;
    drawCaption(c, caption, inset, square ? inset : 0, w - 2 * inset, square ? h - 2 * inset : h, ink, true);
}

void drawLaunch(Canvas& c)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    drawRoom(c);
    // A fan of four aces over a pile of chips.
    float cw = w * 0.22f, ch = cw * 1.36f;
    const int suits[] = { 3, 2, 1, 0 };
    for (int i = 0; i < 4; ++i) {
        // The cards stand 0.55 of a card's width apart and are drawn from left to right, so each
        // covers the right part of the one before and leaves its corner mark in view. The two
        // outer cards sit a little lower than the inner two, which gives the fan its curve.
        float x = w / 2 + (i - 1.5f) * cw * 0.55f - cw / 2, y = h * 0.36f + std::fabs(i - 1.5f) * ch * 0.06f;
        Path face = roundRectPath(x, y, cw, ch, cw * 0.08f);
        shadow(c, face, h * 0.004f, 120);
        c.fill(face, kFace);
        c.fill(frame(x, y, cw, ch, cw * 0.08f, std::max(1.0f, cw * 0.012f)), Rgba { 150, 150, 150, 255 });
        Rgba ink = suitColour(suits[i]);
        c.text("A", x + cw * 0.14f, y + ch * 0.1f, ch * 0.12f, ink, Align::Centre, true);
        c.fill(suitShape(suits[i], x + cw * 0.14f, y + ch * 0.22f, cw * 0.12f), ink);
        c.fill(suitShape(suits[i], x + cw / 2, y + ch / 2, cw * 0.42f), ink);
    }
    for (int i = 0; i < 5; ++i) {
        float cx = w / 2 + (i - 2) * w * 0.09f, cy = h * 0.68f;
        // Stacks of 3, 4, 5, 3 and 4 chips, drawn from the bottom up so that each chip covers the
        // top of the one beneath. The darker ellipse just below each chip is its edge.
        for (int k = 0; k < 3 + (i % 3); ++k) {
            float y = cy - k * w * 0.012f;
            Rgba colour = chipColour(i + 2);
            c.fill(ellipsePath(cx, y + w * 0.008f, w * 0.04f, w * 0.018f), shade(colour, -0.4f));
            c.fill(ellipsePath(cx, y, w * 0.04f, w * 0.018f), colour);
            c.fill(withHole(ellipsePath(cx, y, w * 0.028f, w * 0.012f),
                       ellipsePath(cx, y, w * 0.022f, w * 0.009f)),
                Rgba { 255, 255, 255, 180 });
        }
    }
}

} // namespace

// --- public --------------------------------------------------------------------------------

const char* kindName(Kind kind)
{
    // The order must be that of the Kind enumeration, because the enumerator's value is the index
    // and nothing checks it. The same words are what a row's kind is compared with, so rewording
    // one here changes which rows are understood.
    static const char* const names[] = { "card face", "card back", "card place", "chip", "button",
        "check button", "tab", "toggle", "bar", "knob", "line", "felt", "room", "page", "panel", "title bar",
        "tab bar", "seat frame", "empty seat", "dealer button", "pot plate", "countdown ring", "bubble",
        "chat bubble", "icon", "emote", "avatar", "flag", "spinner", "banner", "road mark", "badge",
        "transparent", "prop", "neutral panel" };
    return names[static_cast<int>(kind)];
}

Rgba suitColour(int suit)
{
    // Follows the suit numbers of suitShape, diamond 0 and heart 2 being red. Unlike that function
    // it does not wrap the number, so it expects 0 to 3.
    return suit == 0 || suit == 2 ? kRed : kInk;
}

Rgba chipColour(int index)
{
    static const Rgba colours[] = { { 232, 232, 228, 255 }, { 200, 44, 40, 255 }, { 44, 96, 200, 255 },
        { 40, 150, 70, 255 }, { 40, 40, 46, 255 }, { 122, 60, 176, 255 }, { 226, 160, 28, 255 } };
    // Chips count from 1, and an index outside 1 to 7 is held to the nearest end, so 0 gets the
    // first colour and 12 the seventh.
    return colours[(std::max(1, std::min(7, index)) - 1)];
}

int samplesFor(int width, int height)
{
    // Larger pictures get fewer samples, which limits the work and memory that would otherwise
    // grow with the area: 100 by 100 uses 4, 200 by 280 (56000 pixels) uses 3, and 640 by 1136
    // uses 2. The width is widened before the product is taken.
    long area = static_cast<long>(width) * height;
    return area >= 200000 ? 2 : area >= 40000 ? 3 : 4;
}

void drawCardFace(Canvas& c, int rank, int suit)
{
    drawCardFaceOn(c, rank, suit, kFace);
}

void drawCardFaceOn(Canvas& c, int rank, int suit, Rgba paper)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    cardOutline(c, paper);
    Rgba ink = suitColour(suit);
    const char* text = rankText(rank);
    float size = h * 0.15f;
    float x = w * 0.15f;
    // The two corner marks are placed point-symmetrically, but the lower right one is not turned
    // upside down, so it can be read upright as well.
    c.text(text, x, h * 0.11f, size, ink, Align::Centre, true);
    c.fill(suitShape(suit, x, h * 0.24f, w * 0.13f), ink);
    c.text(text, w - x, h - h * 0.11f, size, ink, Align::Centre, true);
    c.fill(suitShape(suit, w - x, h - h * 0.24f, w * 0.13f), ink);
    // Ranks from 11 up are court cards and leave early with a large letter over a faint suit. The
    // number cards show one large suit in the middle and not a count of pips, the ace's being the
    // largest.
    if (rank >= 11) {
        // Court cards: a gold frame with the letter over a large suit.
        float fx = w * 0.27f, fy = h * 0.17f;
        c.fill(roundRectPath(fx, fy, w - 2 * fx, h - 2 * fy, w * 0.04f), Rgba { 248, 238, 206, 255 });
        c.fill(frame(fx, fy, w - 2 * fx, h - 2 * fy, w * 0.04f, std::max(1.0f, w * 0.02f)), kGold);
        c.fill(suitShape(suit, w / 2, h / 2, w * 0.4f), withAlpha(ink, 60));
        c.text(text, w / 2, h / 2, h * 0.3f, ink, Align::Centre, true);
        return;
    }
    c.fill(suitShape(suit, w / 2, h / 2, w * (rank == 1 ? 0.56f : 0.46f)), ink);
}

void drawChip(Canvas& c, int index)
{
    drawChipIn(c, chipColour(index));
}

void drawChipIn(Canvas& c, Rgba colour)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) / 2 - 1, cx = w / 2, cy = h / 2;
    // Light chips take dark edge marks.
    Rgba mark = colour.r + colour.g + colour.b > 3 * 200 ? Rgba { 44, 96, 200, 255 } : kWhite;
    // Order matters from here on: shadow, disc, marks, rim, then the raised centre with its own
    // ring of dashes. The centre's gradient is aimed a little up and left, so the chip seems lit
    // from there.
    shadow(c, circlePath(cx, cy, r), std::max(1.0f, r * 0.04f), 90);
    c.fill(circlePath(cx, cy, r), colour);
    // Six edge marks, one at twelve o'clock.
    for (int i = 0; i < 6; ++i)
        c.fill(arcPath(cx, cy, r * 0.86f, r * 0.26f, i * 60.0f - 12, i * 60.0f + 12), mark);
    c.fill(ring(cx, cy, r, r - std::max(1.0f, r * 0.04f)), shade(colour, -0.35f));
    c.fillRadial({ circlePath(cx, cy, r * 0.62f) }, { cx - r * 0.15f, cy - r * 0.15f }, r * 0.9f,
        shade(colour, 0.18f), shade(colour, -0.12f));
    for (int i = 0; i < 12; ++i)
        c.fill(arcPath(cx, cy, r * 0.56f, std::max(1.0f, r * 0.04f), i * 30.0f + 4, i * 30.0f + 22),
            withAlpha(mark, 200));
}

void drawButton(Canvas& c, Rgba base, ButtonState state)
{
    drawButtonBody(c, base, state, 0.32f);
}

Kind kindOf(const std::string& name, int width, int height)
{
    Name n = split(name);
    const std::string& b = n.base;
    int a = 0, k = 0;
    // A picture without a real size has no shape to judge by. Taking it out here also keeps the
    // size comparisons further down to positive numbers.
    if (width <= 0 || height <= 0)
        return Kind::Neutral;
    if (b == "transparent")
        return Kind::Transparent;
    // In this folder cards are numbered straight through from 1 to 52, and another number is the
    // empty card place. A name with two numbers fails oneNumber and goes on to the general card
    // test below, where the folder no longer matters.
    if (n.folder == "Baccarat_poker/") {
        if (b == "poker_back")
            return Kind::CardBack;
        if (oneNumber(b, "poker_", a))
            return a >= 1 && a <= 52 ? Kind::CardFace : Kind::CardPlace;
    }
    // Exact names and prefixes are tested from here down to the line test, before size and loose
    // words get a say. Most later tests are broader than the earlier ones, so moving a test up can
    // steal names from those it passes. A new special name belongs in this upper part.
    if (twoNumbers(b, "poker_", a, k) && a >= 1 && a <= 13 && k >= 0 && k <= 3)
        return Kind::CardFace;
    if (startsWith(b, "poker_back") || startsWith(b, "flipcard_"))
        return Kind::CardBack;
    // The || stops at the pattern that fits, so a holds that pattern's number when the range is
    // checked. "icon_c_9" is out of range and falls through to the later tests.
    if ((oneNumber(b, "icon_c_", a) || oneNumber(b, "m_", a)) && a >= 1 && a <= 7)
        return Kind::Chip;
    if (startsWith(b, "ti_icon_m") || b == "cm_2" || b == "cm_4" || startsWith(b, "applychip")
        || b == "icon_give_cm")
        return Kind::Chip;
    if (b == "game_icon_zhuang")
        return Kind::DealerButton;
    if (b == "head_border")
        return Kind::SeatFrame;
    if (b == "kongwei" || b == "sitdown")
        return Kind::EmptySeat;
    if (b == "circle_thinking" || b == "self_thinking" || b == "allinthinking")
        return Kind::CountdownRing;
    if (b == "moneybg")
        return Kind::PotPlate;
    // The pot's plate is a plain stretchable ground: its amount is centred on it, and a coin
    // drawn at its left lay under the amount's first digit.
    if (b == "bg_w100")
        return Kind::Panel;
    if (startsWith(b, "bubble_"))
        return Kind::Bubble;
    if (startsWith(b, "bg_talk") || startsWith(b, "bg_yuyin") || b == "bg_tishi_chat")
        return Kind::ChatBubble;
    if (startsWith(b, "baccarat_"))
        return Kind::RoadMark;
    if (has(b, "avatar") || b == "btn_head_2")
        return Kind::Avatar;
    if (has(b, "flag") || startsWith(b, "area_"))
        return Kind::Flag;
    if (startsWith(b, "loading"))
        return Kind::Spinner;
    if (startsWith(b, "win_") || b == "youwin" || b == "game_win")
        return Kind::Banner;
    if (b == "angry" || b == "applause" || b == "cry" || b == "laugh" || b == "shame" || b == "smile"
        || b == "sorrow" || b == "surprise" || b == "quiet" || b == "icon_smile")
        return Kind::Emote;
    if (startsWith(b, "level_") || b == "redcir" || b == "clubcountbg" || b == "match_cntcircle")
        return Kind::Badge;
    if (b == "onoff")
        return Kind::Toggle;
    if (startsWith(b, "game_auto_"))
        return Kind::CheckButton;
    if (startsWith(b, "bt_"))
        return Kind::Tab;
    if (b == "check" || b == "checked" || startsWith(b, "icon_radio") || startsWith(b, "club_iconcheck"))
        return Kind::Icon;
    // From here on the size takes part. A picture at most three pixels thick is a line whatever
    // words its name holds, since nothing else could be made out in it.
    if (std::min(width, height) <= 3)
        return Kind::Line;
    if (b == "game_table_bg")
        return Kind::Felt;
    if (b == "bg_game" || b == "game_bg3")
        return Kind::Room;
    // A flat bar is at most 24 high and four times as wide, such as 200 by 20; an upright one may
    // be up to 80 wide if it is four times as high. The felt and the rooms have already been taken
    // out by name.
    if ((height <= 24 && width >= 4 * height) || (width <= 80 && height >= 4 * width))
        return Kind::Bar;
    if (b == "tq_scroll" || b == "add_cir" || b == "circle" || b == "yuan" || b == "bet_control_thumb")
        return Kind::Knob;
    if (b == "titlebg" || b == "m_title" || has(b, "titbg") || b == "option_title")
        return Kind::TitleBar;
    if (b == "bg_bar" || b == "replay_control_bg")
        return Kind::TabBar;
    // A name plate behind a nickname, whatever word its name starts with.
    if (endsWith(b, "namebg"))
        return Kind::Panel;
    // Small square buttons with a glyph of their own are round icons.
    bool smallSquare = width <= 100 && height <= 100 && std::abs(width - height) <= width / 4;
    // Must come before the button test: "btn_close" at 60 by 60 fits both, and here it becomes a
    // round icon. The sides may differ by a quarter of the width, so 80 by 96 still counts as
    // square.
    if (smallSquare && glyphFor(b) != Glyph::None)
        return Kind::Icon;
    if (isButtonName(b))
        return Kind::Button;
    if (width >= 600 && height >= 1000)
        return Kind::Page;
    // A second, looser icon test up to 160 pixels with no demand on the shape. Standing after the
    // button test, it gets only those names that hold no button word.
    if (glyphFor(b) != Glyph::None && width <= 160 && height <= 160)
        return Kind::Icon;
    // The loosest words come last, since "bg", "list" or "area" occur in many names that the tests
    // above have already claimed.
    if (has(b, "bg") || has(b, "panel") || has(b, "list") || has(b, "input") || has(b, "kuang")
        || has(b, "area") || has(b, "prompt") || has(b, "shadow"))
        return Kind::Panel;
    return Kind::Neutral;
}

bool parseColour(const std::string& text, Rgba& out)
{
    // Both lengths are odd, a '#' and three or four pairs of digits, so the loop below can read
    // two characters at a time without running over the end.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
        return false;
    // Alpha starts at 255, which is what a colour with only six digits keeps. "#CC242C" gives 204,
    // 36, 44 and 255. The result goes to out only when every digit was good, so a bad text leaves
    // the caller's colour as it was.
    uint8_t bytes[4] = { 0, 0, 0, 255 };
    for (size_t i = 1; i < text.size(); i += 2) {
        int value = 0;
        for (size_t k = i; k < i + 2; ++k) {
            char ch = static_cast<char>(std::tolower(static_cast<unsigned char>(text[k])));
            int digit = ch >= '0' && ch <= '9' ? ch - '0' : ch >= 'a' && ch <= 'f' ? ch - 'a' + 10 : -1;
            if (digit < 0)
                return false;
            value = value * 16 + digit;
        }
        bytes[(i - 1) / 2] = static_cast<uint8_t>(value);
    }
    out = { bytes[0], bytes[1], bytes[2], bytes[3] };
    return true;
}

bool kindNamed(const std::string& name, Kind& out)
{
    // Neutral must stay the last enumerator, because this loop takes it as the end of the range; a
    // kind placed after it could not be named in a row.
    for (int k = 0; k <= static_cast<int>(Kind::Neutral); ++k)
        if (name == kindName(static_cast<Kind>(k))) {
            out = static_cast<Kind>(k);
            return true;
        }
    return false;
}

const std::vector<std::string>& glyphNames()
{
    // Built once, on the first call, and kept for the rest of the program, so the reference that
    // is returned stays valid. Both words of a shared glyph are in the list.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const GlyphName& entry : kGlyphNames)
            out.push_back(entry.name);
        return out;
    }();
    return names;
}

Rgba chipColourForValue(double value)
{
    // One colour a step of value, the small ones light and the large ones rich.
    struct Step {
        double from;
        Rgba colour;
    };
    // Must stay sorted by from, as the loop below keeps overwriting the colour and the last step
    // reached wins. A value of 150 passes 0, 2, 10, 40 and 100 and stops there; a value below 0
    // passes none and keeps the first colour.
    static const Step steps[] = { { 0, { 232, 232, 228, 255 } }, { 2, { 200, 44, 40, 255 } },
        { 10, { 44, 96, 200, 255 } }, { 40, { 40, 150, 70, 255 } }, { 100, { 30, 150, 160, 255 } },
        { 200, { 40, 40, 46, 255 } }, { 500, { 190, 70, 130, 255 } }, { 1000, { 122, 60, 176, 255 } },
        { 2000, { 226, 160, 28, 255 } }, { 5000, { 226, 110, 30, 255 } }, { 10000, { 150, 90, 40, 255 } },
        { 20000, { 180, 150, 20, 255 } }, { 50000, { 170, 30, 60, 255 } } };
    Rgba colour = steps[0].colour;
    for (const Step& step : steps)
        if (value >= step.from)
            colour = step.colour;
    return colour;
}

Kind kindOf(const Spec& spec)
{
    Kind kind;
    // The row's own word wins over any guess from the name, but only if it is a known kind and the
    // size is real. The order of the conditions matters: kind has no value until kindNamed returns
    // true, and it is returned only after that.
    if (!spec.kind.empty() && kindNamed(spec.kind, kind) && spec.width > 0 && spec.height > 0)
        return kind;
    return kindOf(spec.name, spec.width, spec.height);
}

namespace {

// What a name is drawn in when its row gives no colour: the house's choice for its kind.
Rgba defaultColour(Kind kind, const std::string& name)
{
    Name n = split(name);
    const std::string& b = n.base;
    int a = 0;
    switch (kind) {
    case Kind::CardFace:
        return kFace;
    case Kind::CardBack:
        // The folder's card back has its own colour, and draw gives it the diamond pattern as
        // well, so the two decks can be told apart by both.
        if (n.folder == "Baccarat_poker/")
            return Rgba { 26, 110, 84, 255 };
        if (b == "poker_back_2")
            return Rgba { 176, 36, 48, 255 };
        return kBlue;
    case Kind::CardPlace:
        return Rgba { 255, 255, 255, 140 };
    case Kind::Chip:
        if (oneNumber(b, "icon_c_", a) || oneNumber(b, "m_", a))
            return chipColour(a);
        if (startsWith(b, "ti_icon_m")) {
            int value = 0, state = 0;
            twoNumbers(b, "ti_icon_m", value, state);
            // The hundreds of the amount pick one of six colours, 2 to 7: 100 gives 3, 500 gives 7
            // and 600 comes round to 2. The result of twoNumbers is ignored on purpose of the sum:
            // a name with just the amount still fills value, and one with no number leaves it 0.
            return chipColour(2 + (value / 100) % 6);
        }
        return chipColour(7);
    case Kind::Button:
    case Kind::CheckButton:
        return buttonColour(b);
    case Kind::Tab:
        return endsWith(b, "_1") ? kGold : Rgba { 150, 160, 176, 255 };
    case Kind::Toggle:
        return kGreen;
    // draw makes the same test on the name to choose between track and fill. The two lists must
    // stay alike, or a bar would get a track's colour with a fill's gloss.
    case Kind::Bar: {
        bool track
            = has(b, "bg") || b == "huadongtiao" || startsWith(b, "scrollbar1") || b == "bet_control_bg";
        return track ? Rgba { 20, 24, 30, 220 } : has(b, "1") ? kGreen : kGold;
    }
    case Kind::Knob:
        return kGold;
    case Kind::Line:
        return Rgba { 120, 132, 150, 160 };
    case Kind::Felt:
        return kFelt;
    case Kind::Room:
        return Rgba { 40, 52, 66, 255 };
    case Kind::Page:
        return has(b, "login") ? Rgba { 20, 60, 48, 255 } : kPageTop;
    case Kind::Panel:
        return kPanelTop;
    case Kind::TitleBar:
        return Rgba { 44, 58, 78, 255 };
    case Kind::TabBar:
        return Rgba { 36, 44, 56, 255 };
    case Kind::SeatFrame:
        return kGold;
    case Kind::EmptySeat:
        return Rgba { 0, 0, 0, 110 };
    case Kind::DealerButton:
        return kWhite;
    case Kind::PotPlate:
        return Rgba { 0, 0, 0, 150 };
    case Kind::CountdownRing:
        // Three rings are told apart by name: red for the all-in one, gold for one's own, green
        // for the remaining one.
        return b == "allinthinking" ? kRed : b == "self_thinking" ? kGold : kGreen;
    case Kind::Bubble:
        return bubbleColour(b);
    case Kind::ChatBubble:
        return has(b, "self") || endsWith(b, "_r") ? Rgba { 150, 220, 110, 255 }
                                                   : Rgba { 244, 246, 250, 255 };
    case Kind::Icon:
        // These are the names that draw sends to drawCheck, where this colour fills the box once
        // it is checked. Other icons take a colour from their name.
        if (b == "check" || b == "checked" || startsWith(b, "club_iconcheck") || startsWith(b, "icon_radio"))
            return kGreen;
        return iconColour(b);
    case Kind::Emote:
        return has(b, "angry") ? Rgba { 236, 96, 60, 255 } : Rgba { 250, 204, 60, 255 };
    case Kind::Avatar:
        return paletteColour(b);
    case Kind::Flag:
        return paletteColour(b);
    case Kind::Spinner:
        return kWhite;
    case Kind::Banner:
        return kRed;
    case Kind::RoadMark:
        return roadColour(b);
    case Kind::Badge:
        return startsWith(b, "level_") ? kPurple : kRed;
    case Kind::Prop:
        return paletteColour(b);
    case Kind::Transparent:
        return Rgba { 0, 0, 0, 0 };
    case Kind::Neutral:
        break;
    }
    // Reached by the neutral kind, whose drawing uses fixed colours and does not take this one.
    return Rgba { 70, 80, 96, 235 };
}

// A state in the row overrides the name, so "normal" can undo a "_1" ending. An empty or different
// word falls back to stateOf.
ButtonState buttonStateOf(const Spec& spec, const std::string& base)
{
    if (spec.state == "pressed")
        return ButtonState::Pressed;
    if (spec.state == "disabled")
        return ButtonState::Disabled;
    if (spec.state == "normal")
        return ButtonState::Normal;
    return stateOf(base);
}

// Chosen, checked or on: the state a row gives, else a name ending in "_1".
bool chosenOf(const Spec& spec, const std::string& base)
{
    if (spec.state == "chosen" || spec.state == "on")
        return true;
    // The negative words are needed as well as the positive ones, because without them a name
    // ending in "_1" could not be shown as not chosen.
    if (spec.state == "other" || spec.state == "off" || spec.state == "normal")
        return false;
    return endsWith(base, "_1");
}

// A chip's value as it is printed: 10, 500, 1000, 1万, 2.5万.
std::string valueText(double value)
{
    char text[32];
    if (value >= 10000) {
        double tens = value / 10000;
        // The division may leave a tiny remainder, so whole multiples are recognised with a
        // tolerance and printed without a decimal: 20000 becomes 2万 and 25000 becomes 2.5万. Other
        // amounts are rounded to one place, so 12345 prints as 1.2万.
        if (std::fabs(tens - std::round(tens)) < 1e-9)
            std::snprintf(text, sizeof text, "%.0f万", tens);
        else
            std::snprintf(text, sizeof text, "%.1f万", tens);
    } else {
        std::snprintf(text, sizeof text, "%.0f", value);
    }
    return text;
}

// A button's face: its glyph left of its caption, or either alone in the middle.
void drawButtonFace(Canvas& c, ButtonState state, Glyph glyph, const std::string& caption, Rgba ink)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    // The same inset and drop as in drawButtonBody, so the words sit on the body and sink with it
    // when it is pressed.
    float inset = std::max(1.0f, h * 0.04f);
    float drop = state == ButtonState::Pressed ? inset : 0;
    float x = inset * 2, y = inset + drop, bw = w - 4 * inset, bh = h - 3 * inset;
    if (state == ButtonState::Disabled)
        ink = withAlpha(ink, 170);
    if (glyph != Glyph::None && caption.empty()) {
        drawGlyph(c, glyph, w / 2, y + bh / 2, std::min(bw, bh) * 0.9f, ink);
        return;
    }
    // With the body at least 0.7 as high as it is wide, there is no room for words beside the
    // glyph, so they go beneath it.
    if (glyph != Glyph::None && bh >= bw * 0.7f) {
        // A square button: the mark above, the words under it.
        drawGlyph(c, glyph, w / 2, y + bh * 0.38f, bh * 0.5f, ink);
        drawCaption(c, caption, x, y + bh * 0.64f, bw, bh * 0.28f, ink, true);
        return;
    }
    if (glyph != Glyph::None) {
        float g = std::min(bh * 0.8f, bw * 0.3f);
        // An estimate of the caption's width at a moderate size plus some air, used to centre
        // glyph and words as one group. With a body 200 by 50 and words 60 wide at that size, g is
        // 40, textWidth is 70 and the group starts 45 from the left.
        float textWidth = std::min(bw - g, c.textWidth(caption, bh * 0.45f) + bh * 0.2f);
        float left = x + (bw - g - textWidth) / 2;
        drawGlyph(c, glyph, left + g / 2, y + bh / 2, g, ink);
        // drawCaption fills at most 88 % of its box, so dividing by 0.88 lets the words take up
        // the full textWidth. In the example above the box is about 79.5 wide and the words come
        // out 70 wide.
        drawCaption(c, caption, left + g, y, textWidth / 0.88f, bh, ink, true);
        return;
    }
    drawCaption(c, caption, x, y, bw, bh, ink, true);
}

} // namespace

Picture draw(const std::string& name, int width, int height)
{
    // With nothing but a name and a size in the row, the colour, glyph and state all come from the
    // guesses on the name, and there is no caption.
    Spec spec;
    spec.name = name;
    spec.width = width;
    spec.height = height;
    return draw(spec);
}

Picture draw(const Spec& spec)
{
    Picture out;
    // The canvas gets at least one pixel each way, while kindOf below sees the size as given. A
    // row with a zero or negative size thus yields a tiny neutral picture instead of failing.
    out.width = std::max(1, spec.width);
    out.height = std::max(1, spec.height);
    out.kind = kindOf(spec);
    Canvas c(out.width, out.height, samplesFor(out.width, out.height));
    Name n = split(spec.name);
    const std::string& b = n.base;
    const Rgba colour = spec.hasColour ? spec.colour : defaultColour(out.kind, spec.name);
    Glyph named = Glyph::None;
    // Remembers whether the row itself named a known glyph. Several kinds below draw the guessed
    // glyph only where there is no caption, or not at all, so hasGlyph and glyph must not be mixed
    // up. An unknown word counts as no glyph and leaves the guess in force.
    const bool hasGlyph = !spec.glyph.empty() && glyphNamed(spec.glyph, named);
    const Glyph glyph = hasGlyph ? named : glyphFor(b);
    const std::string& caption = spec.caption;
    // Ink given by the row wins; otherwise it is chosen for contrast with the ground that is
    // passed in, which is why the chip and the check button pass something other than colour.
    auto inkOn = [&](Rgba back) { return spec.hasInk ? spec.ink : inkFor(back); };
    float w = static_cast<float>(out.width), h = static_cast<float>(out.height);
    int a = 0, k = 0;
    switch (out.kind) {
    case Kind::Transparent:
        break;
    case Kind::CardFace:
        // Four suits to a rank: poker_1 is rank 1 suit 0, the ace of diamonds; poker_6 is rank 2
        // suit 1, the two of clubs; poker_52 is rank 13 suit 3, the king of spades. Outside this
        // folder the name gives rank and suit directly. A name of neither form draws nothing.
        if (n.folder == "Baccarat_poker/" && oneNumber(b, "poker_", a))
            drawCardFaceOn(c, (a - 1) / 4 + 1, (a - 1) % 4, colour);
        else if (twoNumbers(b, "poker_", a, k))
            drawCardFaceOn(c, a, k, colour);
        break;
    case Kind::CardBack:
        // The turning card has fixed colours, so a row's colour does not reach it.
        if (oneNumber(b, "flipcard_", a))
            drawFlipFrame(c, a);
        else
            drawBack(c, n.folder == "Baccarat_poker/" || b == "poker_back_2" ? 1 : 0, colour);
        break;
    case Kind::CardPlace:
        drawCardPlace(c, colour);
        break;
    case Kind::Chip: {
        Rgba chip = colour;
        // The colour goes by the value only if the row gives a value and no colour of its own; it
        // then replaces the default taken from the name.
        if (spec.hasValue && !spec.hasColour)
            chip = chipColourForValue(spec.value);
        drawChipIn(c, chip);
        std::string text = caption;
        // The value is printed only on a row that calls itself a chip. A row that is a chip by its
        // name alone gets the value's colour but no figures, and a caption of its own comes before
        // either.
        if (text.empty() && spec.hasValue && spec.kind == kindName(Kind::Chip))
            text = valueText(spec.value);
        if (text.empty() && startsWith(b, "ti_icon_m")) {
            // No amount on the chip: the cash page's button writes it on top as its title,
            // and both drawn read as doubled digits.
            int value = 0, state = 0;
            twoNumbers(b, "ti_icon_m", value, state);
            // A second number other than 0 marks the chosen chip, shown by a gold ring round the
            // rim.
            if (state != 0)
                c.fill(ring(w / 2, h / 2, std::min(w, h) / 2 - 0.5f, std::min(w, h) / 2 - 3), kGold);
        }
        float r = std::min(w, h) / 2;
        drawCaption(c, text, w / 2 - r * 0.55f, h / 2 - r * 0.4f, r * 1.1f, r * 0.8f, inkOn(chip), true);
        break;
    }
    case Kind::Button: {
        ButtonState state = buttonStateOf(spec, b);
        drawButton(c, colour, state);
        // Only a glyph named by the row appears on a button. The guess from the name is left out,
        // so a plain "btn_share" stays without a mark.
        drawButtonFace(c, state, hasGlyph ? glyph : Glyph::None, caption, inkOn(colour));
        break;
    }
    case Kind::CheckButton: {
        bool checked = chosenOf(spec, b);
        drawCheckButton(c, colour, checked);
        // The caption begins a little right of the box that drawCheckButton drew: 0.3 + 0.42 +
        // 0.12 makes 0.84 of the height. It ends 0.2 of the height before the right side, clear of
        // the rounded end.
        float box = h * 0.42f, x = h * 0.3f + box + h * 0.12f;
        drawCaption(c, caption, x, 0, w - x - h * 0.2f, h * 0.94f, inkOn(checked ? colour : kGrey), true);
        break;
    }
    case Kind::Tab:
        // A caption without a named glyph is shown alone; the guessed glyph fills in only when
        // there are no words. Icons below follow the same rule.
        drawTab(c, hasGlyph || caption.empty() ? glyph : Glyph::None, caption, chosenOf(spec, b), colour);
        break;
    case Kind::Toggle:
        // The first line of the caption is the on word and the second the off word. A missing
        // caption gives ON and OFF, and a caption of one line replaces just the on word. Further
        // lines are ignored.
        drawToggle(c, colour, caption.empty() ? "ON" : linesOf(caption).front(),
            caption.empty() || linesOf(caption).size() < 2 ? "OFF" : linesOf(caption)[1]);
        break;
    case Kind::Bar: {
        bool track
            = has(b, "bg") || b == "huadongtiao" || startsWith(b, "scrollbar1") || b == "bet_control_bg";
        // The row's state overrides the guess from the name, in either direction; other words
        // leave the guess as it is.
        if (spec.state == "track")
            track = true;
        else if (spec.state == "fill")
            track = false;
        drawBar(c, colour, track);
        break;
    }
    case Kind::Knob:
        drawKnob(c, colour);
        break;
    case Kind::Line:
        drawLine(c, colour);
        break;
    case Kind::Felt:
        drawFelt(c, colour);
        break;
    case Kind::Room:
        drawRoom(c, colour);
        break;
    case Kind::Page:
        if (b == "launch")
            drawLaunch(c);
        else
            drawPage(c, colour, shade(colour, -0.6f));
        drawCaption(c, caption, 0, h * 0.4f, w, h * 0.1f, inkOn(colour), true);
        break;
    case Kind::Panel:
        // These few names are dialogs and get a title band on top of the panel; their colour and
        // caption are handled as for any panel.
        if (b == "bg_tishi" || b == "bg_share" || b == "bg_what")
            drawDialog(c, colour);
        else
            drawPanel(c, colour);
        if (hasGlyph && caption.empty())
            drawGlyph(c, glyph, w / 2, h / 2, std::min(w, h) * 0.9f, inkOn(colour));
        else if (hasGlyph) {
            // Glyph on the left, words in the remaining room. The caption's box begins at 0.15 h +
            // g and ends 0.15 h before the right side, so both ends have the same margin.
            float g = std::min(h * 0.8f, w * 0.3f);
            drawGlyph(c, glyph, h * 0.15f + g / 2, h / 2, g, inkOn(colour));
            drawCaption(c, caption, h * 0.15f + g, 0, w - g - h * 0.3f, h, inkOn(colour), true);
        } else
            drawCaption(c, caption, 0, 0, w, h, inkOn(colour), true);
        break;
    case Kind::TitleBar:
        drawTitleBar(c, colour);
        drawCaption(c, caption, 0, 0, w, h, inkOn(colour), true);
        break;
    case Kind::TabBar:
        drawTabBar(c, colour);
        break;
    case Kind::SeatFrame:
        drawSeatFrame(c, colour);
        break;
    case Kind::EmptySeat:
        drawEmptySeat(c, b == "sitdown", colour);
        break;
    case Kind::DealerButton:
        drawDealerButton(c, colour);
        break;
    case Kind::PotPlate:
        drawPotPlate(c, colour);
        break;
    case Kind::CountdownRing:
        drawRing(c, colour, 0.12f, true);
        break;
    case Kind::Bubble: {
        bool right = endsWith(b, "_r");
        drawBubble(c, colour, right);
        // The same sum as in drawBubble, so the caption is centred on the body and not on the body
        // with its tail.
        float tail = std::min(w * 0.12f, h * 0.3f);
        drawCaption(c, caption, right ? 0.5f : tail, 0.5f, w - tail - 0.5f, h - 1, inkOn(colour), true);
        break;
    }
    case Kind::ChatBubble:
        drawBubble(c, colour, has(b, "self") || endsWith(b, "_r"));
        break;
    case Kind::Icon:
        // Tests the same names as defaultColour does, and "checked" anywhere in the name switches
        // the mark on. These pictures take no caption or glyph from the row.
        if (b == "check" || b == "checked" || startsWith(b, "club_iconcheck"))
            drawCheck(c, has(b, "checked"), false, colour);
        else if (startsWith(b, "icon_radio"))
            drawCheck(c, has(b, "checked"), true, colour);
        else
            drawIcon(c, hasGlyph || caption.empty() ? glyph : Glyph::None, caption, colour, inkOn(colour));
        break;
    case Kind::Emote:
        drawEmote(c, b, colour);
        break;
    case Kind::Avatar:
        drawAvatar(c, b, colour);
        break;
    case Kind::Flag:
        drawFlag(c, b);
        break;
    case Kind::Spinner: {
        // Frames are numbered from 1 in the names, and a name without a number counts as the
        // first. An underscore tells the two sets apart: "loading_3" is the third of five frames,
        // "loading4" the fourth of six.
        int index = std::max(1, trailingNumber(b));
        drawSpinner(c, index - 1, has(b, "_") ? 5 : 6);
        break;
    }
    case Kind::Banner:
        // Names starting with "win_" keep the lower half of the ribbon free for the cards; the
        // other banners centre their caption.
        drawBanner(c, colour, caption, inkOn(colour), startsWith(b, "win_"));
        break;
    case Kind::RoadMark:
        drawRoadMark(c, b, colour);
        break;
    case Kind::Badge:
        // Words or a named glyph from the row come first. Without them a level badge shows the
        // number at the end of its name, "level_12" giving 12 and a name without digits 0, and the
        // other badges stay blank.
        if (!caption.empty() || hasGlyph)
            drawLabelBadge(c, caption, hasGlyph ? glyph : Glyph::None, colour, inkOn(colour));
        else if (startsWith(b, "level_"))
            drawBadge(c, std::to_string(std::max(0, trailingNumber(b))), colour);
        else
            drawBadge(c, "", colour);
        break;
    case Kind::Prop:
        // A thing on its own (a flying emote's part): its glyph in its colour, nothing behind.
        drawGlyph(c, glyph, w / 2, h / 2, std::min(w, h), colour);
        drawCaption(c, caption, 0, 0, w, h, inkOn(colour), true);
        break;
    case Kind::Neutral:
        drawNeutral(c);
        break;
    }
    // Has to follow all the drawing, since this is where the finished pixels are taken from the
    // canvas.
    out.rgba = c.resolve();
    return out;
}

} // namespace pictures
