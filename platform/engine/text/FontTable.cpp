/*
 * Reads a JSON table of font names and answers which font file a name leads to. Loading parses
 * into local values first and then merges them over what the one shared instance already holds,
 * while resolving tries the disk, the table and the default in that order. Names are compared
 * through lowerAscii, so bytes outside A to Z, such as UTF-8 Chinese, must match exactly.
 */
#include "engine/text/FontTable.h"

#include "engine/base/Console.h"
#include "engine/platform/FileUtils.h"

#include <rapidjson/document.h>

#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Used until a table is loaded: the CJK font every build machine has installed.
const char* const kBuiltInDefault = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

std::string lowerAscii(std::string s)
{
    for (char& c : s)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return s;
}

bool isFontFileName(const std::string& name)
{
    // The length test below wants more than four bytes, so a bare ".ttf" does not count as a file
    // name.
    std::string lower = lowerAscii(name);
    for (const char* ext : { ".ttf", ".otf", ".ttc" })
        if (lower.size() > 4 && lower.compare(lower.size() - 4, 4, ext) == 0)
            return true;
    return false;
}

bool readEntry(const rapidjson::Value& v, const std::string& folder, FontFile& out)
{
    if (!v.IsObject() || !v.HasMember("file") || !v["file"].IsString())
        return false;
    std::string file = v["file"].GetString();
    if (file.empty())
        return false;
    // The two parts are joined as they stand, so folder must be empty or end in a slash, which
    // loadFile keeps: "/res/" and "a.ttf" give "/res/a.ttf".
    out.path = file[0] == '/' ? file : folder + file;
    out.faceIndex = 0;
    if (v.HasMember("face")) {
        if (!v["face"].IsInt() || v["face"].GetInt() < 0)
            return false;
        out.faceIndex = v["face"].GetInt();
    }
    return true;
}

} // namespace

FontTable* FontTable::getInstance()
{
    static FontTable instance;
    return &instance;
}

FontTable::FontTable()
{
    reset();
}

void FontTable::reset()
{
    m_fonts.clear();
    m_reportedFallbacks.clear();
    m_default = FontFile { kBuiltInDefault, 0 };
}

bool FontTable::loadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log("FontTable: cannot read \"%s\"", path.c_str());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    size_t slash = path.find_last_of('/');
    return loadString(text.str(), slash == std::string::npos ? std::string() : path.substr(0, slash + 1));
}

bool FontTable::loadString(const std::string& json, const std::string& folder)
{
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("fonts") || !doc["fonts"].IsObject()) {
        log("FontTable: not a font table");
        return false;
    }
    // Starting from the current default lets a table without one keep it. No member changes until
    // every row has been read.
    FontFile fallback = m_default;
    if (doc.HasMember("default") && !readEntry(doc["default"], folder, fallback)) {
        log("FontTable: bad default font");
        return false;
    }
    std::unordered_map<std::string, FontFile> fonts;
    for (const auto& row : doc["fonts"].GetObject()) {
        FontFile file;
        if (!readEntry(row.value, folder, file)) {
            log("FontTable: bad row \"%s\"", row.name.GetString());
            return false;
        }
        fonts[row.name.GetString()] = file;
    }
    m_default = fallback;
    // Rows replace entries of the same name and leave the rest, so a second table extends the
    // first.
    for (auto& entry : fonts)
        m_fonts[entry.first] = entry.second;
    m_reportedFallbacks.clear();
    return true;
}

void FontTable::setFont(const std::string& name, const FontFile& file)
{
    m_fonts[name] = file;
}

void FontTable::setDefault(const FontFile& file)
{
    m_default = file;
}

// The scan for the second match visits every entry, and of two names differing only in case it may
// return either. The pointer refers into m_fonts and dies with reset.
const FontFile* FontTable::lookup(const std::string& name) const
{
    auto it = m_fonts.find(name);
    if (it != m_fonts.end())
        return &it->second;
    std::string lower = lowerAscii(name);
    for (const auto& entry : m_fonts)
        if (lowerAscii(entry.first) == lower)
            return &entry.second;
    return nullptr;
}

bool FontTable::hasEntry(const std::string& name) const
{
    return lookup(name) != nullptr;
}

FontFile FontTable::resolve(const std::string& name)
{
    if (name.empty())
        return m_default;
    // A file name not found on disk still goes on to the table, so "MSYH.TTF" can be a table key.
    // Found files use face 0.
    if (isFontFileName(name)) {
        FileUtils* files = FileUtils::getInstance();
        std::string full = files->fullPathForFilename(name);
        if (!full.empty() && files->isFileExist(full))
            return FontFile { full, 0 };
    }
    if (const FontFile* file = lookup(name))
        return *file;
    if (!m_reportedFallbacks[name])
        log("FontTable: no font \"%s\", using \"%s\"", name.c_str(), m_default.path.c_str());
    m_reportedFallbacks[name] = true;
    return m_default;
}

} // namespace engine
