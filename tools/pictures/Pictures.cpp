#include "Pictures.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace pictures {

using engine::Vec2;

namespace {

constexpr float kPi = 3.14159265358979f;

// The house colours.
constexpr Rgba kInk { 28, 30, 36, 255 };
constexpr Rgba kRed { 204, 36, 44, 255 };
constexpr Rgba kWhite { 255, 255, 255, 255 };
constexpr Rgba kFace { 253, 252, 248, 255 };
constexpr Rgba kGold { 226, 178, 74, 255 };
constexpr Rgba kPageTop { 30, 44, 60, 255 };
constexpr Rgba kPageBottom { 12, 18, 26, 255 };
constexpr Rgba kPanelTop { 48, 60, 78, 255 };
constexpr Rgba kPanelBottom { 34, 43, 57, 255 };
constexpr Rgba kPanelEdge { 84, 100, 124, 255 };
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

bool has(const std::string& s, const char* part)
{
    return s.find(part) != std::string::npos;
}

bool startsWith(const std::string& s, const char* prefix)
{
    return s.compare(0, std::strlen(prefix), prefix) == 0;
}

bool endsWith(const std::string& s, const char* suffix)
{
    size_t n = std::strlen(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// The number after the last '_' (or the trailing digits); -1 when there is none.
int trailingNumber(const std::string& s)
{
    size_t end = s.size(), begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(s[begin - 1])))
        --begin;
    if (begin == end || end - begin > 6)
        return -1;
    return std::atoi(s.c_str() + begin);
}

// "poker_<a>_<b>": true with both numbers.
bool twoNumbers(const std::string& s, const char* prefix, int& a, int& b)
{
    char tail = 0;
    std::string format = std::string(prefix) + "%d_%d%c";
    return std::sscanf(s.c_str(), format.c_str(), &a, &b, &tail) == 2;
}

bool oneNumber(const std::string& s, const char* prefix, int& a)
{
    char tail = 0;
    std::string format = std::string(prefix) + "%d%c";
    return std::sscanf(s.c_str(), format.c_str(), &a, &tail) == 1;
}

uint32_t hashOf(const std::string& s)
{
    uint32_t h = 2166136261u;
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h;
}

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
    if (has(base, "disable") || has(base, "grey") || has(base, "gray") || endsWith(base, "_dis"))
        return ButtonState::Disabled;
    if (endsWith(base, "_1") || endsWith(base, "_pressed") || endsWith(base, "_down"))
        return ButtonState::Pressed;
    return ButtonState::Normal;
}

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
    std::vector<Path> parts;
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
    switch (suit & 3) {
    case 0: { // diamond, with slightly drawn-in sides
        Path p;
        const Vec2 corners[] = { { 0, -0.5f }, { 0.38f, 0 }, { 0, 0.5f }, { -0.38f, 0 } };
        for (int i = 0; i < 4; ++i) {
            Vec2 a = corners[i], b = corners[(i + 1) % 4];
            for (int k = 0; k < 8; ++k) {
                float t = static_cast<float>(k) / 8;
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
        parts.push_back(transformed(heart(-1), 0.9f, { 0, -0.06f }));
        parts.push_back({ { 0, 0.0f }, { 0.16f, 0.5f }, { -0.16f, 0.5f } });
        break;
    }
    for (Path& p : parts)
        p = transformed(p, size, { cx, cy });
    return parts;
}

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
    Path p;
    for (int i = 0; i <= 32; ++i) {
        float t = kPi * static_cast<float>(i) / 32;
        p.push_back({ cx - rx * std::cos(t), cy + (upper ? -1 : 1) * ry * std::sin(t) });
    }
    return p;
}

Path ring(float cx, float cy, float outer, float inner)
{
    return withHole(circlePath(cx, cy, outer), circlePath(cx, cy, inner));
}

Path frame(float x, float y, float w, float h, float radius, float width)
{
    return withHole(roundRectPath(x, y, w, h, radius),
        roundRectPath(x + width, y + width, w - 2 * width, h - 2 * width, std::max(0.0f, radius - width)));
}

void shadow(Canvas& c, const Path& shape, float dy, uint8_t alpha)
{
    c.fill(transformed(shape, 1, { 0, dy }), Rgba { 0, 0, 0, alpha });
}

// --- glyphs for icons ----------------------------------------------------------------------

enum class Glyph {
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
};

Glyph glyphFor(const std::string& base)
{
    struct Hint {
        const char* word;
        Glyph glyph;
    };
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
    if (base == "no")
        return Glyph::Close;
    return Glyph::None;
}

// A glyph in a box of side size centred on (cx, cy).
void drawGlyph(Canvas& c, Glyph glyph, float cx, float cy, float size, Rgba ink)
{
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
        float d = glyph == Glyph::Up ? -1.0f : 1.0f;
        c.fill(polyline({ at(-0.28f, 0.14f * -d), at(0, 0.14f * d), at(0.28f, 0.14f * -d) }, w * 1.2f), ink);
        break;
    }
    }
}

// --- the kinds -----------------------------------------------------------------------------

void cardOutline(Canvas& c, Rgba fill)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) * 0.08f;
    c.fill(roundRectPath(0.5f, 0.5f, w - 1, h - 1, r), fill);
    c.fill(frame(0.5f, 0.5f, w - 1, h - 1, r, std::max(1.0f, w * 0.012f)), Rgba { 150, 150, 150, 255 });
}

const char* rankText(int rank)
{
    static const char* const ranks[]
        = { "?", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K" };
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
        for (float t = -h; t < w + h; t += step) {
            std::vector<Path> a = segment({ t, m }, { t + (h - 2 * m), h - m }, w * 0.018f, false);
            std::vector<Path> b = segment({ t, h - m }, { t + (h - 2 * m), m }, w * 0.018f, false);
            pattern.insert(pattern.end(), a.begin(), a.end());
            pattern.insert(pattern.end(), b.begin(), b.end());
        }
    } else {
        // Rings of diamonds about the middle.
        for (float k = 0.12f; k < 1.4f; k += 0.14f) {
            float dx = w * k * 0.5f, dy = h * k * 0.5f, t = w * 0.018f;
            pattern.push_back(withHole({ { w / 2, h / 2 - dy }, { w / 2 + dx, h / 2 }, { w / 2, h / 2 + dy },
                                           { w / 2 - dx, h / 2 } },
                { { w / 2, h / 2 - dy + 2 * t }, { w / 2 + dx - 2 * t, h / 2 }, { w / 2, h / 2 + dy - 2 * t },
                    { w / 2 - dx + 2 * t, h / 2 } }));
        }
    }
    c.clipTo({ inner });
    c.fill(pattern, light);
    c.clearClip();
    c.fill(frame(m, m, w - 2 * m, h - 2 * m, r, std::max(1.0f, w * 0.02f)), shade(colour, -0.3f));
    // An emblem in the middle.
    c.fill(ellipsePath(w / 2, h / 2, w * 0.2f, w * 0.2f), kFace);
    c.fill(
        suitShape(design == 0 ? 3 : 2, w / 2, h / 2, w * 0.24f), design == 0 ? colour : shade(colour, -0.1f));
}

void drawCardPlace(Canvas& c)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) * 0.08f;
    c.fill(roundRectPath(1, 1, w - 2, h - 2, r), Rgba { 255, 255, 255, 36 });
    c.fill(frame(1, 1, w - 2, h - 2, r, std::max(1.5f, w * 0.025f)), Rgba { 255, 255, 255, 140 });
}

void drawFlipFrame(Canvas& c, int frameIndex)
{
    // A card turning about its vertical axis: narrower each frame, edge-on at the last.
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float k = std::fabs(std::cos(std::min(5, std::max(0, frameIndex)) * kPi / 10));
    float cw = std::max(2.0f, w * k);
    float r = std::min(cw, h) * 0.08f;
    c.fill(roundRectPath((w - cw) / 2, 0.5f, cw, h - 1, r), shade(kBlue, -0.1f * (1 - k)));
    c.fill(frame((w - cw) / 2, 0.5f, cw, h - 1, r, std::max(1.0f, cw * 0.08f)), kFace);
}

void drawButtonBody(Canvas& c, Rgba base, ButtonState state, float radiusShare)
{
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
        int grey = (base.r * 77 + base.g * 150 + base.b * 29) >> 8;
        Rgba flat { static_cast<uint8_t>((grey + 150) / 2), static_cast<uint8_t>((grey + 150) / 2),
            static_cast<uint8_t>((grey + 150) / 2), 255 };
        top = shade(flat, 0.1f), bottom = shade(flat, -0.08f), edge = shade(flat, -0.3f);
        break;
    }
    }
    c.fillVertical(body, top, bottom);
    if (state == ButtonState::Normal)
        c.fill(roundRectPath(inset * 2, inset * 1.6f, w - 4 * inset, (h - 3 * inset) * 0.42f, r * 0.8f),
            Rgba { 255, 255, 255, 46 });
    c.fill(frame(inset, inset + drop, w - 2 * inset, h - 3 * inset, r, std::max(1.0f, h * 0.03f)), edge);
}

void drawCheckButton(Canvas& c, Rgba base, bool checked)
{
    drawButtonBody(c, checked ? base : kGrey, ButtonState::Normal, 0.5f);
    float h = static_cast<float>(c.height());
    float box = h * 0.42f, x = h * 0.3f, y = (h - box) / 2 - h * 0.02f;
    c.fill(roundRectPath(x, y, box, box, box * 0.2f), Rgba { 255, 255, 255, 230 });
    if (checked)
        drawGlyph(c, Glyph::Check, x + box / 2, y + box / 2, box * 1.1f, shade(base, -0.3f));
}

void drawTab(Canvas& c, Glyph glyph, bool chosen)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fillVertical(rectPath(0, 0, w, h), Rgba { 36, 44, 56, 255 }, Rgba { 24, 30, 40, 255 });
    Rgba ink = chosen ? kGold : Rgba { 150, 160, 176, 255 };
    if (chosen)
        c.fill(rectPath(w * 0.2f, 0, w * 0.6f, std::max(2.0f, h * 0.05f)), kGold);
    drawGlyph(c, glyph, w / 2, h * 0.42f, h * 0.62f, ink);
}

void drawToggle(Canvas& c, bool on)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    Path track = roundRectPath(1, 1, w - 2, h - 2, h / 2);
    c.fillVertical(track, on ? shade(kGreen, 0.1f) : Rgba { 120, 126, 136, 255 }, on ? kGreen : kGrey);
    float r = h / 2 - 3;
    float cx = on ? w - h / 2 : h / 2;
    shadow(c, circlePath(cx, h / 2, r), 1, 70);
    c.fillVertical(circlePath(cx, h / 2, r), kWhite, Rgba { 226, 228, 232, 255 });
}

void drawBar(Canvas& c, Rgba colour, bool track)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    bool vertical = h > w;
    float r = (vertical ? w : h) / 2;
    Path body = roundRectPath(0.5f, 0.5f, w - 1, h - 1, r);
    if (track) {
        c.fillVertical(body, Rgba { 20, 24, 30, 220 }, Rgba { 44, 50, 60, 220 });
        c.fill(withHole(body, roundRectPath(1.5f, 1.5f, w - 3, h - 3, r - 1)), Rgba { 0, 0, 0, 120 });
    } else {
        c.fillVertical(body, shade(colour, 0.3f), shade(colour, -0.1f));
        c.fill(roundRectPath(2, 1.5f, w - 4, (h - 3) * 0.45f, r * 0.8f), Rgba { 255, 255, 255, 60 });
    }
}

void drawKnob(Canvas& c, Rgba colour)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) / 2 - 1.5f;
    shadow(c, circlePath(w / 2, h / 2, r), 1.2f, 90);
    c.fillVertical(circlePath(w / 2, h / 2, r), kWhite, Rgba { 214, 218, 224, 255 });
    c.fill(ring(w / 2, h / 2, r, r - std::max(1.0f, r * 0.08f)), Rgba { 140, 146, 156, 255 });
    c.fill(circlePath(w / 2, h / 2, r * 0.35f), colour);
}

void drawLine(Canvas& c)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fill(rectPath(0, 0, w, h), Rgba { 120, 132, 150, 160 });
}

void drawPage(Canvas& c, Rgba top, Rgba bottom)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fillVertical(rectPath(0, 0, w, h), top, bottom);
    // A faint light from the top.
    c.fillRadial({ rectPath(0, 0, w, h * 0.6f) }, { w / 2, 0 }, std::max(w, h) * 0.6f,
        Rgba { 255, 255, 255, 22 }, Rgba { 255, 255, 255, 0 });
}

void drawRoom(Canvas& c)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fillRadial({ rectPath(0, 0, w, h) }, { w / 2, h / 2 }, std::max(w, h) * 0.75f, Rgba { 40, 52, 66, 255 },
        Rgba { 8, 12, 18, 255 });
}

void drawFelt(Canvas& c)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    drawRoom(c);
    bool tall = h > w;
    float rx = tall ? w * 0.44f : w * 0.46f, ry = tall ? h * 0.36f : h * 0.4f;
    float cx = w / 2, cy = h / 2;
    // The rim: a wooden band with a thin light edge, then the cloth.
    shadow(c, ellipsePath(cx, cy, rx, ry), std::max(2.0f, h * 0.006f), 110);
    c.fillVertical(ellipsePath(cx, cy, rx, ry), Rgba { 120, 74, 38, 255 }, Rgba { 64, 36, 18, 255 });
    float band = std::min(rx, ry) * 0.09f;
    c.fill(withHole(ellipsePath(cx, cy, rx - band * 0.35f, ry - band * 0.35f),
               ellipsePath(cx, cy, rx - band * 0.45f, ry - band * 0.45f)),
        Rgba { 210, 160, 100, 140 });
    c.fillRadial({ ellipsePath(cx, cy, rx - band, ry - band) }, { cx, cy }, std::max(rx, ry),
        shade(kFelt, 0.12f), shade(kFelt, -0.35f));
    c.fill(withHole(ellipsePath(cx, cy, rx - band * 1.6f, ry - band * 1.6f),
               ellipsePath(cx, cy, rx - band * 1.7f, ry - band * 1.7f)),
        Rgba { 255, 255, 255, 40 });
}

void drawPanel(Canvas& c, bool neutral)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(std::min(w, h) * 0.12f, 18.0f);
    Path body = roundRectPath(0.5f, 0.5f, w - 1, h - 1, r);
    if (neutral) {
        c.fillVertical(body, Rgba { 70, 80, 96, 235 }, Rgba { 56, 64, 78, 235 });
        c.fill(frame(0.5f, 0.5f, w - 1, h - 1, r, std::max(1.0f, std::min(w, h) * 0.025f)),
            Rgba { 120, 132, 150, 255 });
        return;
    }
    c.fillVertical(body, kPanelTop, kPanelBottom);
    c.fill(frame(0.5f, 0.5f, w - 1, h - 1, r, std::max(1.0f, std::min(w, h) * 0.015f)), kPanelEdge);
}

void drawDialog(Canvas& c)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    drawPanel(c, false);
    float bar = std::min(h * 0.18f, 70.0f), r = std::min(std::min(w, h) * 0.12f, 18.0f);
    float edge = std::max(1.0f, std::min(w, h) * 0.015f);
    c.clipTo({ roundRectPath(0.5f + edge, 0.5f + edge, w - 1 - 2 * edge, h - 1 - 2 * edge, r - edge) });
    c.fillVertical(rectPath(0, 0, w, bar), shade(kPanelTop, 0.15f), kPanelTop);
    c.clearClip();
    c.fill(rectPath(r, bar, w - 2 * r, std::max(1.0f, h * 0.004f)), withAlpha(kGold, 180));
}

void drawTitleBar(Canvas& c)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fillVertical(rectPath(0, 0, w, h), Rgba { 44, 58, 78, 255 }, Rgba { 30, 40, 56, 255 });
    c.fill(rectPath(0, h - std::max(1.0f, h * 0.03f), w, std::max(1.0f, h * 0.03f)), withAlpha(kGold, 200));
}

void drawTabBar(Canvas& c)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fillVertical(rectPath(0, 0, w, h), Rgba { 36, 44, 56, 255 }, Rgba { 22, 28, 36, 255 });
    c.fill(rectPath(0, 0, w, std::max(1.0f, h * 0.02f)), Rgba { 90, 104, 124, 255 });
}

void drawRing(Canvas& c, Rgba colour, float widthShare, bool track)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) / 2 - 1;
    float t = r * widthShare;
    if (track)
        c.fill(ring(w / 2, h / 2, r, r - t), Rgba { 0, 0, 0, 90 });
    c.fill(ring(w / 2, h / 2, r - t * 0.1f, r - t * 0.9f), colour);
}

void drawSeatFrame(Canvas& c)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) / 2 - 1;
    c.fill(ring(w / 2, h / 2, r, r * 0.86f), Rgba { 70, 50, 20, 255 });
    c.fillVertical({ ring(w / 2, h / 2, r - r * 0.02f, r * 0.88f) }, shade(kGold, 0.3f), shade(kGold, -0.3f));
}

void drawEmptySeat(Canvas& c, bool sitDown)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) / 2 - 1;
    c.fill(circlePath(w / 2, h / 2, r), Rgba { 0, 0, 0, 110 });
    for (int i = 0; i < 12; ++i)
        c.fill(arcPath(w / 2, h / 2, r - r * 0.06f, r * 0.08f, i * 30.0f + 5, i * 30.0f + 22),
            Rgba { 220, 228, 236, 200 });
    drawGlyph(c, sitDown ? Glyph::Plus : Glyph::Person, w / 2, h / 2, r * 1.1f, Rgba { 220, 228, 236, 220 });
}

void drawDealerButton(Canvas& c)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) / 2 - 1.5f;
    shadow(c, circlePath(w / 2, h / 2, r), 1.5f, 100);
    c.fillVertical(circlePath(w / 2, h / 2, r), kWhite, Rgba { 214, 214, 206, 255 });
    c.fill(ring(w / 2, h / 2, r * 0.86f, r * 0.8f), Rgba { 180, 40, 40, 255 });
    c.text("D", w / 2, h / 2, r * 1.05f, kInk, Align::Centre, true);
}

void drawPotPlate(Canvas& c)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    c.fill(roundRectPath(0.5f, 0.5f, w - 1, h - 1, h / 2), Rgba { 0, 0, 0, 150 });
    c.fill(frame(0.5f, 0.5f, w - 1, h - 1, h / 2, 1), Rgba { 255, 255, 255, 40 });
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
    float tail = std::min(w * 0.12f, h * 0.3f);
    float x = tailRight ? 0.5f : tail, bw = w - tail - 0.5f, bh = h - 1;
    float r = std::min(bh * 0.4f, 20.0f);
    std::vector<Path> shape { roundRectPath(x, 0.5f, bw, bh, r) };
    float ty = h * 0.55f;
    if (tailRight)
        shape.push_back({ { x + bw - 2, ty - tail * 0.5f }, { w - 0.5f, ty + tail * 0.3f },
            { x + bw - 2, ty + tail * 0.4f } });
    else
        shape.push_back(
            { { tail + 2, ty - tail * 0.5f }, { 0.5f, ty + tail * 0.3f }, { tail + 2, ty + tail * 0.4f } });
    c.fillVertical(shape, shade(colour, 0.12f), shade(colour, -0.08f));
    c.fill(roundRectPath(x + r * 0.4f, 2, bw - r * 0.8f, bh * 0.35f, r * 0.6f), Rgba { 255, 255, 255, 40 });
}

void drawIcon(Canvas& c, Glyph glyph, const std::string& base)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) / 2 - 1;
    Rgba back = paletteColour(base);
    if (has(base, "close") || base == "no")
        back = Rgba { 190, 60, 56, 255 };
    else if (has(base, "yes") || has(base, "add"))
        back = kGreen;
    c.fillVertical(circlePath(w / 2, h / 2, r), shade(back, 0.15f), shade(back, -0.15f));
    drawGlyph(c, glyph, w / 2, h / 2, r * 1.3f, kWhite);
}

void drawCheck(Canvas& c, bool checked, bool round)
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
        if (round)
            c.fill(circlePath(w / 2, h / 2, s * 0.2f), kWhite);
        else
            drawGlyph(c, Glyph::Check, w / 2, h / 2, s, kWhite);
    }
}

void drawEmote(Canvas& c, const std::string& base)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) / 2 - 1, cx = w / 2, cy = h / 2;
    Rgba skin = has(base, "angry") ? Rgba { 236, 96, 60, 255 } : Rgba { 250, 204, 60, 255 };
    c.fillRadial({ circlePath(cx, cy, r) }, { cx - r * 0.3f, cy - r * 0.3f }, r * 1.6f, shade(skin, 0.35f),
        shade(skin, -0.2f));
    Rgba ink { 90, 50, 20, 255 };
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
    if (has(base, "angry")) {
        c.fill(segment({ cx - eyeX - r * 0.15f, eyeY - r * 0.3f },
                   { cx - eyeX + r * 0.15f, eyeY - r * 0.18f }, t),
            ink);
        c.fill(segment({ cx + eyeX + r * 0.15f, eyeY - r * 0.3f },
                   { cx + eyeX - r * 0.15f, eyeY - r * 0.18f }, t),
            ink);
    }
    float mouthY = cy + r * 0.35f;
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
        start = false;
    }
    return out.empty() ? "?" : out;
}

void drawAvatar(Canvas& c, const std::string& base)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) / 2 - 0.5f;
    Rgba back = paletteColour(base);
    c.fillVertical(circlePath(w / 2, h / 2, r), shade(back, 0.2f), shade(back, -0.15f));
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
    std::string code
        = base.substr(base.find_last_of('_') == std::string::npos ? 0 : base.find_last_of('_') + 1);
    if (code == "86" || code == "cn") {
        band(0, 1, Rgba { 222, 41, 16, 255 });
        c.fill(star(w * 0.2f, h * 0.3f, h * 0.17f, h * 0.07f), Rgba { 255, 222, 0, 255 });
    } else if (code == "81" || code == "jp") {
        band(0, 1, kWhite);
        c.fill(circlePath(w / 2, h / 2, h * 0.3f), Rgba { 188, 0, 45, 255 });
    } else if (code == "1" || code == "us") {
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
        int age = (frameIndex * 12 / std::max(1, frames) - i + 24) % 12;
        uint8_t alpha = static_cast<uint8_t>(255 - age * 17);
        float a = i * 30.0f * kPi / 180;
        Vec2 from { w / 2 + std::sin(a) * r * 0.55f, h / 2 - std::cos(a) * r * 0.55f };
        Vec2 to { w / 2 + std::sin(a) * r, h / 2 - std::cos(a) * r };
        c.fill(segment(from, to, r * 0.16f), Rgba { 255, 255, 255, alpha });
    }
}

void drawBanner(Canvas& c)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float fold = w * 0.08f;
    c.fill({ { 0, h * 0.3f }, { fold * 1.6f, h * 0.3f }, { fold * 1.6f, h * 0.9f }, { 0, h * 0.9f },
               { fold * 0.6f, h * 0.6f } },
        shade(kRed, -0.35f));
    c.fill({ { w, h * 0.3f }, { w - fold * 1.6f, h * 0.3f }, { w - fold * 1.6f, h * 0.9f }, { w, h * 0.9f },
               { w - fold * 0.6f, h * 0.6f } },
        shade(kRed, -0.35f));
    Path ribbon = roundRectPath(fold, h * 0.15f, w - 2 * fold, h * 0.6f, h * 0.08f);
    c.fillVertical(ribbon, shade(kRed, 0.2f), shade(kRed, -0.15f));
    c.fill(frame(fold, h * 0.15f, w - 2 * fold, h * 0.6f, h * 0.08f, std::max(1.5f, h * 0.03f)), kGold);
    c.fill(star(w / 2, h * 0.12f, h * 0.11f, h * 0.045f), kGold);
}

void drawRoadMark(Canvas& c, const std::string& base)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) / 2 - 1;
    Rgba colour = has(base, "blue") || has(base, "xian") ? kBlue : has(base, "he") ? kGreen : kRed;
    if (has(base, "bigRoad")) {
        c.fill(ring(w / 2, h / 2, r * 0.8f, r * 0.55f), colour);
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

void drawLaunch(Canvas& c)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    drawRoom(c);
    // A fan of four aces over a pile of chips.
    float cw = w * 0.22f, ch = cw * 1.36f;
    const int suits[] = { 3, 2, 1, 0 };
    for (int i = 0; i < 4; ++i) {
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
    static const char* const names[] = { "card face", "card back", "card place", "chip", "button",
        "check button", "tab", "toggle", "bar", "knob", "line", "felt", "room", "page", "panel", "title bar",
        "tab bar", "seat frame", "empty seat", "dealer button", "pot plate", "countdown ring", "bubble",
        "chat bubble", "icon", "emote", "avatar", "flag", "spinner", "banner", "road mark", "badge",
        "transparent", "neutral panel" };
    return names[static_cast<int>(kind)];
}

Rgba suitColour(int suit)
{
    return suit == 0 || suit == 2 ? kRed : kInk;
}

Rgba chipColour(int index)
{
    static const Rgba colours[] = { { 232, 232, 228, 255 }, { 200, 44, 40, 255 }, { 44, 96, 200, 255 },
        { 40, 150, 70, 255 }, { 40, 40, 46, 255 }, { 122, 60, 176, 255 }, { 226, 160, 28, 255 } };
    return colours[(std::max(1, std::min(7, index)) - 1)];
}

int samplesFor(int width, int height)
{
    long area = static_cast<long>(width) * height;
    return area >= 200000 ? 2 : area >= 40000 ? 3 : 4;
}

void drawCardFace(Canvas& c, int rank, int suit)
{
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    cardOutline(c, kFace);
    Rgba ink = suitColour(suit);
    const char* text = rankText(rank);
    float size = h * 0.15f;
    float x = w * 0.15f;
    c.text(text, x, h * 0.11f, size, ink, Align::Centre, true);
    c.fill(suitShape(suit, x, h * 0.24f, w * 0.13f), ink);
    c.text(text, w - x, h - h * 0.11f, size, ink, Align::Centre, true);
    c.fill(suitShape(suit, w - x, h - h * 0.24f, w * 0.13f), ink);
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
    float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    float r = std::min(w, h) / 2 - 1, cx = w / 2, cy = h / 2;
    Rgba colour = chipColour(index);
    Rgba mark = index == 1 ? Rgba { 44, 96, 200, 255 } : kWhite;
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
    if (width <= 0 || height <= 0)
        return Kind::Neutral;
    if (b == "transparent")
        return Kind::Transparent;
    if (n.folder == "Baccarat_poker/") {
        if (b == "poker_back")
            return Kind::CardBack;
        if (oneNumber(b, "poker_", a))
            return a >= 1 && a <= 52 ? Kind::CardFace : Kind::CardPlace;
    }
    if (twoNumbers(b, "poker_", a, k) && a >= 1 && a <= 13 && k >= 0 && k <= 3)
        return Kind::CardFace;
    if (startsWith(b, "poker_back") || startsWith(b, "flipcard_"))
        return Kind::CardBack;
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
    if (b == "moneybg" || b == "bg_w100")
        return Kind::PotPlate;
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
    if (std::min(width, height) <= 3)
        return Kind::Line;
    if (b == "game_table_bg")
        return Kind::Felt;
    if (b == "bg_game" || b == "game_bg3")
        return Kind::Room;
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
    if (smallSquare && glyphFor(b) != Glyph::None)
        return Kind::Icon;
    if (isButtonName(b))
        return Kind::Button;
    if (width >= 600 && height >= 1000)
        return Kind::Page;
    if (glyphFor(b) != Glyph::None && width <= 160 && height <= 160)
        return Kind::Icon;
    if (has(b, "bg") || has(b, "panel") || has(b, "list") || has(b, "input") || has(b, "kuang")
        || has(b, "area") || has(b, "prompt") || has(b, "shadow"))
        return Kind::Panel;
    return Kind::Neutral;
}

Picture draw(const std::string& name, int width, int height)
{
    Picture out;
    out.width = std::max(1, width);
    out.height = std::max(1, height);
    out.kind = kindOf(name, width, height);
    Canvas c(out.width, out.height, samplesFor(out.width, out.height));
    Name n = split(name);
    const std::string& b = n.base;
    int a = 0, k = 0;
    switch (out.kind) {
    case Kind::Transparent:
        break;
    case Kind::CardFace:
        if (n.folder == "Baccarat_poker/" && oneNumber(b, "poker_", a))
            drawCardFace(c, (a - 1) / 4 + 1, (a - 1) % 4);
        else if (twoNumbers(b, "poker_", a, k))
            drawCardFace(c, a, k);
        break;
    case Kind::CardBack:
        if (oneNumber(b, "flipcard_", a))
            drawFlipFrame(c, a);
        else if (n.folder == "Baccarat_poker/")
            drawBack(c, 1, Rgba { 26, 110, 84, 255 });
        else if (b == "poker_back_2")
            drawBack(c, 1, Rgba { 176, 36, 48, 255 });
        else
            drawBack(c, 0, kBlue);
        break;
    case Kind::CardPlace:
        drawCardPlace(c);
        break;
    case Kind::Chip:
        if (oneNumber(b, "icon_c_", a) || oneNumber(b, "m_", a))
            drawChip(c, a);
        else if (startsWith(b, "ti_icon_m")) {
            int value = 0, state = 0;
            twoNumbers(b, "ti_icon_m", value, state);
            drawChip(c, 2 + (value / 100) % 6);
            float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
            c.text(std::to_string(value), w / 2, h / 2, std::min(w, h) * 0.24f, kWhite, Align::Centre, true);
            if (state != 0)
                c.fill(ring(w / 2, h / 2, std::min(w, h) / 2 - 0.5f, std::min(w, h) / 2 - 3), kGold);
        } else
            drawChip(c, 7);
        break;
    case Kind::Button:
        drawButton(c, buttonColour(b), stateOf(b));
        break;
    case Kind::CheckButton:
        drawCheckButton(c, buttonColour(b), endsWith(b, "_1"));
        break;
    case Kind::Tab:
        drawTab(c, glyphFor(b.substr(3)), endsWith(b, "_1"));
        break;
    case Kind::Toggle:
        drawToggle(c, true);
        break;
    case Kind::Bar: {
        bool track = has(b, "bg") || b == "huadongtiao" || b == "scrollbar1" || b == "bet_control_bg";
        drawBar(c, has(b, "1") ? kGreen : kGold, track);
        break;
    }
    case Kind::Knob:
        drawKnob(c, kGold);
        break;
    case Kind::Line:
        drawLine(c);
        break;
    case Kind::Felt:
        drawFelt(c);
        break;
    case Kind::Room:
        drawRoom(c);
        break;
    case Kind::Page:
        if (b == "launch")
            drawLaunch(c);
        else if (has(b, "login"))
            drawPage(c, Rgba { 20, 60, 48, 255 }, Rgba { 8, 24, 20, 255 });
        else
            drawPage(c, kPageTop, kPageBottom);
        break;
    case Kind::Panel:
        if (b == "bg_tishi" || b == "bg_share" || b == "bg_what")
            drawDialog(c);
        else
            drawPanel(c, false);
        break;
    case Kind::TitleBar:
        drawTitleBar(c);
        break;
    case Kind::TabBar:
        drawTabBar(c);
        break;
    case Kind::SeatFrame:
        drawSeatFrame(c);
        break;
    case Kind::EmptySeat:
        drawEmptySeat(c, b == "sitdown");
        break;
    case Kind::DealerButton:
        drawDealerButton(c);
        break;
    case Kind::PotPlate:
        drawPotPlate(c);
        break;
    case Kind::CountdownRing:
        drawRing(c, b == "allinthinking" ? kRed : b == "self_thinking" ? kGold : kGreen, 0.12f, true);
        break;
    case Kind::Bubble:
        drawBubble(c, bubbleColour(b), endsWith(b, "_r"));
        break;
    case Kind::ChatBubble:
        drawBubble(c,
            has(b, "self") || endsWith(b, "_r") ? Rgba { 150, 220, 110, 255 } : Rgba { 244, 246, 250, 255 },
            has(b, "self") || endsWith(b, "_r"));
        break;
    case Kind::Icon:
        if (b == "check" || b == "checked" || startsWith(b, "club_iconcheck"))
            drawCheck(c, has(b, "checked"), false);
        else if (startsWith(b, "icon_radio"))
            drawCheck(c, has(b, "checked"), true);
        else
            drawIcon(c, glyphFor(b), b);
        break;
    case Kind::Emote:
        drawEmote(c, b);
        break;
    case Kind::Avatar:
        drawAvatar(c, b);
        break;
    case Kind::Flag:
        drawFlag(c, b);
        break;
    case Kind::Spinner: {
        int index = std::max(1, trailingNumber(b));
        drawSpinner(c, index - 1, has(b, "_") ? 5 : 6);
        break;
    }
    case Kind::Banner:
        drawBanner(c);
        break;
    case Kind::RoadMark:
        drawRoadMark(c, b);
        break;
    case Kind::Badge:
        if (startsWith(b, "level_"))
            drawBadge(c, std::to_string(std::max(0, trailingNumber(b))), kPurple);
        else
            drawBadge(c, "", kRed);
        break;
    case Kind::Neutral:
        drawPanel(c, true);
        break;
    }
    out.rgba = c.resolve();
    return out;
}

} // namespace pictures
