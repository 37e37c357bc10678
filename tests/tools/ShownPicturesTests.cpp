// What a player sees of the drawn set: every picture a shipped layout or the code names is a
// manifest row the build draws as something (never the neutral fallback panel), and pictures
// that stand for different things (normal and pressed, on and off, the current and another
// page, the share targets, the win titles, the stripes, the road marks) are drawn apart.
#include "pictures/Manifest.h"
#include "pictures/Pictures.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <stb_image.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool isPictureName(const std::string& s)
{
    return !pictures::pictureExtension(s).empty();
}

std::map<std::string, pictures::Spec> manifestRows()
{
    std::vector<pictures::Spec> rows;
    std::vector<std::string> problems;
    EXPECT_TRUE(pictures::readManifestFile(QV_RESOURCES_DIR "/pictures.json", rows, problems));
    for (const std::string& problem : problems)
        ADD_FAILURE() << problem;
    std::map<std::string, pictures::Spec> byName;
    for (pictures::Spec& row : rows)
        byName[row.name] = row;
    return byName;
}

// Every string a layout's nodes or timeline hold that names a picture, with the file it is in.
void collectStrings(
    const rapidjson::Value& value, const std::string& file, std::map<std::string, std::string>& out)
{
    if (value.IsString()) {
        if (isPictureName(value.GetString()))
            out.emplace(value.GetString(), file);
    } else if (value.IsObject()) {
        for (const auto& member : value.GetObject())
            collectStrings(member.value, file, out);
    } else if (value.IsArray()) {
        for (const auto& item : value.GetArray())
            collectStrings(item, file, out);
    }
}

std::map<std::string, std::string> layoutPictures()
{
    std::map<std::string, std::string> names;
    int layouts = 0;
    for (const auto& entry : fs::recursive_directory_iterator(QV_RESOURCES_DIR "/res")) {
        std::string ext = entry.path().extension().string();
        if (ext != ".csb" && ext != ".ExportJson")
            continue;
        std::string text = readText(entry.path());
        rapidjson::Document doc;
        doc.Parse<rapidjson::kParseCommentsFlag>(text.c_str(), text.size());
        EXPECT_FALSE(doc.HasParseError()) << entry.path();
        if (doc.HasParseError())
            continue;
        ++layouts;
        collectStrings(doc, entry.path().filename().string(), names);
    }
    EXPECT_GT(layouts, 50);
    return names;
}

// The quoted strings of a source text that name pictures (letters, digits and "_%./<>-").
std::vector<std::string> quotedPictureNames(const std::string& text)
{
    std::vector<std::string> out;
    for (size_t open = text.find('"'); open != std::string::npos;) {
        size_t close = text.find('"', open + 1);
        if (close == std::string::npos)
            break;
        std::string inside = text.substr(open + 1, close - open - 1);
        bool plain = !inside.empty() && std::all_of(inside.begin(), inside.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("_%./<>-", c);
        });
        if (plain && isPictureName(inside)) {
            out.push_back(inside);
            open = text.find('"', close + 1);
        } else {
            open = close; // the closing quote may open the next string
        }
    }
    return out;
}

// Whether the name is one the printf pattern makes, each "%d" standing for digits.
bool matchesPattern(const std::string& name, const std::string& pattern, size_t n = 0, size_t p = 0)
{
    if (p == pattern.size())
        return n == name.size();
    if (pattern.compare(p, 2, "%d") == 0) {
        size_t digits = n;
        while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits])))
            ++digits;
        for (size_t end = digits; end > n; --end)
            if (matchesPattern(name, pattern, end, p + 2))
                return true;
        return false;
    }
    return n < name.size() && name[n] == pattern[p] && matchesPattern(name, pattern, n + 1, p + 1);
}

// The picture names written in the code: whole names as they stand, printf patterns
// ("poker_%d_%d.png") matched against the manifest. Pieces of a name put together in code
// ("_0.png") are not names; the manifest's own rows cover what they build.
std::map<std::string, std::string> codePictures(const std::map<std::string, pictures::Spec>& manifest)
{
    // Files the application writes or downloads itself, not pictures of the set.
    static const std::set<std::string> written = { "TakePhoto.jpg", "ClubCreate.jpg", "match_share_code.jpg",
        "match_code_small.jpg", "BILL_SHARE.png", "BILL_SHARE_THUMB.png", "0.jpg", "-7.jpg" };
    std::map<std::string, std::string> names;
    for (const char* folder : { "Classes", "launch", "login" })
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(QV_SOURCE_DIR) / folder)) {
            std::string ext = entry.path().extension().string();
            if (ext != ".cpp" && ext != ".h")
                continue;
            std::string text = readText(entry.path());
            std::string where = entry.path().filename().string();
            for (const std::string& name : quotedPictureNames(text)) {
                if (name.front() == '_' || name.front() == '.' || name.find('<') != std::string::npos
                    || written.count(name))
                    continue;
                if (name.find('%') == std::string::npos) {
                    names.emplace(name, where);
                    continue;
                }
                if (name.find("%lld") != std::string::npos)
                    continue; // downloaded pictures by id
                int found = 0;
                for (const auto& row : manifest)
                    if (matchesPattern(row.first, name)) {
                        names.emplace(row.first, where);
                        ++found;
                    }
                EXPECT_GT(found, 0) << name << " in " << where << " names no row of the manifest";
            }
        }
    return names;
}

// A layout node's two faces that must differ: a button's normal and pressed, a check box's
// background and chosen background, when they are different pictures.
void collectFaces(const rapidjson::Value& node, std::vector<std::vector<std::string>>& groups)
{
    if (!node.IsObject())
        return;
    const char* const pairs[][2] = { { "normal", "pressed" }, { "background", "backgroundSelected" } };
    for (const auto& pair : pairs)
        if (node.HasMember(pair[0]) && node.HasMember(pair[1]) && node[pair[0]].IsString()
            && node[pair[1]].IsString()
            && std::string(node[pair[0]].GetString()) != node[pair[1]].GetString())
            groups.push_back({ node[pair[0]].GetString(), node[pair[1]].GetString() });
    if (node.HasMember("children") && node["children"].IsArray())
        for (const auto& child : node["children"].GetArray())
            collectFaces(child, groups);
}

struct Drawn {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

Drawn loadDrawn(const std::string& name)
{
    Drawn out;
    int channels = 0;
    std::string path = std::string(QV_DRAWN_PICTURES) + "/" + name;
    stbi_uc* pixels = stbi_load(path.c_str(), &out.width, &out.height, &channels, 4);
    if (pixels) {
        out.rgba.assign(pixels, pixels + static_cast<size_t>(out.width) * out.height * 4);
        stbi_image_free(pixels);
    }
    return out;
}

// How far apart two pictures look, each sampled at the same relative places: the mean
// difference of their premultiplied colours (0 .. 255), and the share of pixels that differ
// by more than 48 in some channel.
struct Apart {
    double mean = 0;
    double strongShare = 0;
    bool seen() const { return mean > 3 || strongShare > 0.004; }
};

Apart apart(const Drawn& a, const Drawn& b)
{
    int w = std::max(a.width, b.width), h = std::max(a.height, b.height);
    double sum = 0;
    long strong = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint8_t* p
                = &a.rgba[(static_cast<size_t>(y * a.height / h) * a.width + x * a.width / w) * 4];
            const uint8_t* q
                = &b.rgba[(static_cast<size_t>(y * b.height / h) * b.width + x * b.width / w) * 4];
            double most = 0;
            for (int i = 0; i < 4; ++i) {
                double pa = i < 3 ? p[i] * p[3] / 255.0 : p[3];
                double qa = i < 3 ? q[i] * q[3] / 255.0 : q[3];
                sum += std::fabs(pa - qa) / 4;
                most = std::max(most, std::fabs(pa - qa));
            }
            strong += most > 48 ? 1 : 0;
        }
    double n = static_cast<double>(w) * h;
    return { sum / n, static_cast<double>(strong) / n };
}

} // namespace

TEST(ShownPictures, EveryPictureALayoutOrTheCodeShowsIsAManifestRowDrawnAsWhatItIs)
{
    const std::map<std::string, pictures::Spec> manifest = manifestRows();
    ASSERT_GT(manifest.size(), 500u);
    std::map<std::string, std::string> shown = layoutPictures();
    ASSERT_GT(shown.size(), 150u);
    std::map<std::string, std::string> fromCode = codePictures(manifest);
    ASSERT_GT(fromCode.size(), 300u);
    shown.insert(fromCode.begin(), fromCode.end());
    for (const auto& name : shown) {
        SCOPED_TRACE(name.first + " (" + name.second + ")");
        EXPECT_TRUE(manifest.count(name.first)) << "not in the manifest";
    }
    // The manifest holds only what the application names, so every row is shown somewhere
    // (names put together in code included).
    for (const auto& row : manifest)
        shown.emplace(row.first, "pictures.json");
    std::vector<std::string> neutral;
    for (const auto& name : shown) {
        auto row = manifest.find(name.first);
        if (row != manifest.end() && pictures::kindOf(row->second) == pictures::Kind::Neutral)
            neutral.push_back(name.first + " (" + name.second + ")");
    }
    EXPECT_TRUE(neutral.empty()) << "drawn as the neutral panel: " << ::testing::PrintToString(neutral);
}

TEST(ShownPictures, PicturesThatStandForDifferentThingsAreDrawnApart)
{
    const std::map<std::string, pictures::Spec> manifest = manifestRows();
    std::vector<std::vector<std::string>> groups = {
        // the share targets, the win titles, the waiting banners, the quick raises
        { "btn_share_wx.png", "btn_share_tl.png", "btn_share_fb.png", "btn_share_mes.png" },
        { "waitRoom/share_wx.png", "waitRoom/share_tl.png", "waitRoom/share_fb.png",
            "waitRoom/share_ms.png" },
        { "win_hulu.png", "win_jingang.png", "win_tonghua.png", "win_huangjia.png" },
        { "wait_next_hand.png", "wait_host_begin.png", "wait_player_join.png" },
        { "btn_blind_1.png", "btn_blind_2.png", "btn_blind_3.png", "btn_pool_1_0.png", "btn_pool_2_0.png",
            "btn_pool_3_0.png" },
        { "game_op_raise.png", "game_op_raise_0.png" },
        // stripes, the page marks, on and off
        { "review_ssklist1.png", "review_ssklist2.png" },
        { "record/bill_cell_bg_1.png", "record/bill_cell_bg_2.png" },
        { "page_mark_cur.png", "page_mark_other.png" },
        { "Baccarat/sound_on.png", "Baccarat/sound_off.png" },
        { "store/shop_icong.png", "store/shop_iconx.png" },
        { "store/shop_iconk.png", "store/shop_iconkg.png" },
        { "myscore/his_btn_right.png", "myscore/his_btn_right_off.png" },
        { "ti_btn_caozuo1.png", "ti_btn_caozuo2.png" },
        { "ti_btn_record1.png", "ti_btn_record2.png" },
        { "col_del.png", "col_iconcm.png" },
        { "cir_blue.png", "cir_green.png" },
        { "m_light0.png", "m_light1.png" },
        // the road marks: banker red, player blue, tie green
        { "baccarat_bigRoad_red.png", "baccarat_bigRoad_blue.png" },
        { "baccarat_smallRoad_red.png", "baccarat_smallRoad_blue.png" },
        { "baccarat_he_red.png", "baccarat_he_blue.png" },
        { "baccarat_icon_red.png", "baccarat_icon_blue.png" },
        { "baccarat_icon_zhuang.png", "baccarat_icon_xian.png", "baccarat_icon_he.png" },
        { "Baccarat/chip_1.png", "Baccarat/chip_2.png", "Baccarat/chip_3.png", "Baccarat/chip_4.png",
            "Baccarat/chip_5.png", "Baccarat/chip_6.png", "Baccarat/chip_7.png", "Baccarat/chip_8.png",
            "Baccarat/chip_9.png", "Baccarat/chip_10.png" },
        { "icon_c_1.png", "icon_c_2.png", "icon_c_3.png", "icon_c_4.png", "icon_c_5.png", "icon_c_6.png",
            "icon_c_7.png" },
        { "store/card1.png", "store/card2.png", "store/card3.png", "store/card4.png", "store/card5.png" },
        { "club/member/cjz.png", "club/member/gly.png" },
    };
    // Pairs by name: the normal and pressed face of the blind raises, and every "_0" with its "_1"
    // (a tab, an automatic action, a star: chosen or not, on or off).
    for (int i = 1; i <= 3; ++i)
        groups.push_back(
            { "btn_blind_" + std::to_string(i) + ".png", "btn_blind_" + std::to_string(i) + "_0.png" });
    for (const auto& row : manifest) {
        const std::string& name = row.first;
        size_t at = name.rfind("_0.");
        if (at != std::string::npos && manifest.count(name.substr(0, at) + "_1" + name.substr(at + 2)))
            groups.push_back({ name, name.substr(0, at) + "_1" + name.substr(at + 2) });
    }
    // The layouts' buttons and check boxes: the pressed face and the chosen one differ from the normal.
    for (const auto& entry : fs::recursive_directory_iterator(QV_RESOURCES_DIR "/res")) {
        if (entry.path().extension() != ".csb")
            continue;
        std::string text = readText(entry.path());
        rapidjson::Document doc;
        doc.Parse<rapidjson::kParseCommentsFlag>(text.c_str(), text.size());
        if (!doc.HasParseError() && doc.IsObject() && doc.HasMember("root"))
            collectFaces(doc["root"], groups);
    }
    ASSERT_GT(groups.size(), 50u);
    std::map<std::string, Drawn> drawn;
    for (const auto& group : groups)
        for (size_t i = 0; i < group.size(); ++i)
            for (size_t k = i + 1; k < group.size(); ++k) {
                SCOPED_TRACE(group[i] + " and " + group[k]);
                for (const std::string& name : { group[i], group[k] })
                    if (!drawn.count(name))
                        drawn[name] = loadDrawn(name);
                const Drawn& a = drawn[group[i]];
                const Drawn& b = drawn[group[k]];
                ASSERT_FALSE(a.rgba.empty() || b.rgba.empty());
                // A change a player sees: a few pixels quite different, or a little all over.
                Apart d = apart(a, b);
                EXPECT_TRUE(d.seen()) << "mean " << d.mean << ", strong " << d.strongShare;
            }
}

TEST(ShownPictures, ASelectorsTrackIsDarkerThanWhatFillsIt)
{
    // The background and the fill each selector or bar of the pages is built from: at the
    // lowest value the track must not look full.
    const char* const pairs[][2] = { { "createMatch/scrollbar1.png", "createMatch/scrollbar2.png" },
        { "createMatch/scrollbar1_5.png", "createMatch/scrollbar2_5.png" },
        { "tq_scrobg.png", "tq_scroll.png" }, { "add_bghuadongtiao.png", "add_huadongt.png" },
        { "huadongtiao.png", "huadongtiao1.png" }, { "replay_progress_bg.png", "replay_progress.png" },
        { "player_winrate_bg.png", "player_winrate_bar.png" } };
    auto light = [](const Drawn& d) {
        double sum = 0;
        for (size_t i = 0; i < d.rgba.size(); i += 4)
            sum += (d.rgba[i] * 0.3 + d.rgba[i + 1] * 0.59 + d.rgba[i + 2] * 0.11) * d.rgba[i + 3] / 255.0;
        return sum / static_cast<double>(d.rgba.size() / 4);
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(std::string(pair[0]) + " under " + pair[1]);
        Drawn track = loadDrawn(pair[0]), fill = loadDrawn(pair[1]);
        ASSERT_FALSE(track.rgba.empty() || fill.rgba.empty());
        EXPECT_LT(light(track), 60); // a dark groove, whatever the fill's colour
        EXPECT_LT(light(track) + 30, light(fill));
    }
}

TEST(ShownPictures, TranslucentRowsStayTranslucentAndTheirColourIsTheirs)
{
    const std::map<std::string, pictures::Spec> manifest = manifestRows();
    int checked = 0;
    for (const auto& row : manifest) {
        const pictures::Spec& spec = row.second;
        pictures::Kind kind = pictures::kindOf(spec);
        if (!spec.hasColour || spec.colour.a >= 200 || kind != pictures::Kind::Panel || !spec.caption.empty())
            continue;
        SCOPED_TRACE(row.first);
        Drawn picture = loadDrawn(row.first);
        ASSERT_FALSE(picture.rgba.empty());
        const uint8_t* middle
            = &picture
                   .rgba[(static_cast<size_t>(picture.height / 2) * picture.width + picture.width / 2) * 4];
        EXPECT_LE(middle[3], spec.colour.a + 8);
        EXPECT_LE(std::abs(middle[0] - spec.colour.r), 40);
        EXPECT_LE(std::abs(middle[1] - spec.colour.g), 40);
        EXPECT_LE(std::abs(middle[2] - spec.colour.b), 40);
        ++checked;
    }
    EXPECT_GE(checked, 5);
}

TEST(ShownPictures, TheBuildWroteAContactSheetOfEveryPicture)
{
    const std::map<std::string, pictures::Spec> manifest = manifestRows();
    int width = 0, height = 0, channels = 0;
    std::string path = std::string(QV_DRAWN_PICTURES) + "/contact-sheet.png";
    ASSERT_TRUE(stbi_info(path.c_str(), &width, &height, &channels)) << path;
    // Twelve cells a row, a row of cells for every twelve pictures.
    int rows = static_cast<int>((manifest.size() + 11) / 12);
    EXPECT_EQ(width % 12, 0);
    EXPECT_EQ(height % rows, 0);
    EXPECT_GT(height / rows, 100);
}
