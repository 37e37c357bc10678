/*
 * Keeps a table of picture names with their size and colour, filled from JSON or from code, and
 * answers lookups on it. Names are normalised both when stored and when looked up, so different
 * spellings of a path meet at one key. The first lookup loads the default manifest if nothing was
 * loaded or cleared before. A found row can then be passed on to get its drawn file, and a row
 * that falls back to its flat colour is logged once per name. The single instance holds all this
 * state without locking.
 */
#include "engine/render/PictureManifest.h"

#include "engine/base/Console.h"
#include "engine/platform/FileUtils.h"

#include <rapidjson/document.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

// Gives -1 for a character that is no hex digit, which parseColor() takes as a bad colour.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "#rrggbb" or "#rrggbbaa".
bool parseColor(const char* text, uint8_t rgba[4])
{
    // The length check leaves an even number of digits, so s[i + 1] stays in range. "#ff8000"
    // gives 255, 128, 0 and keeps the preset alpha of 255.
    std::string s(text);
    if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9))
        return false;
    uint8_t out[4] = { 0, 0, 0, 255 };
    for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
        int hi = hexDigit(s[i]);
        int lo = hexDigit(s[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        out[k] = static_cast<uint8_t>(hi * 16 + lo);
    }
    // Copied only once every digit has parsed, so a bad colour leaves the caller's value as it
    // was.
    for (int k = 0; k < 4; ++k)
        rgba[k] = out[k];
    return true;
}

std::string normalise(std::string name)
{
    // Erasing one slash and searching again also shortens longer runs: "a///b" becomes "a//b",
    // then "a/b". Only a leading "./" is dropped, repeatedly; one in the middle of a path stays.
    for (size_t pos; (pos = name.find("//")) != std::string::npos;)
        name.erase(pos, 1);
    while (name.compare(0, 2, "./") == 0)
        name.erase(0, 2);
    return name;
}

} // namespace

PictureManifest::PictureManifest()
    : m_drawnFolder(defaultDrawnFolder())
{
}

std::string PictureManifest::defaultDrawnFolder()
{
#ifdef QV_DRAWN_PICTURE_ROOT
    return QV_DRAWN_PICTURE_ROOT;
#else
    return {};
#endif
}

PictureManifest* PictureManifest::getInstance()
{
    static PictureManifest instance;
    return &instance;
}

bool PictureManifest::loadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log("PictureManifest: cannot read \"%s\"", path.c_str());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    size_t slash = path.find_last_of('/');
    // The folder keeps its slash: "data/pictures.json" adds the root "data/", so find() can later
    // strip it from a full path. A bare file name adds no root.
    if (slash != std::string::npos)
        addRoot(path.substr(0, slash + 1));
    return loadString(text.str(), path);
}

bool PictureManifest::loadString(const std::string& json, const std::string& origin)
{
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("pictures") || !doc["pictures"].IsObject()) {
        log("PictureManifest: \"%s\" is not a picture manifest", origin.c_str());
        return false;
    }
    for (const auto& row : doc["pictures"].GetObject()) {
        const char* name = row.name.GetString();
        const rapidjson::Value& v = row.value;
        PictureEntry entry;
        bool ok = v.IsObject() && v.HasMember("width") && v["width"].IsInt() && v.HasMember("height")
            && v["height"].IsInt();
        if (ok) {
            entry.width = v["width"].GetInt();
            entry.height = v["height"].GetInt();
            ok = entry.width > 0 && entry.height > 0;
        }
        // The colour is optional: without one the row stays opaque white, but a malformed one
        // rejects the whole row.
        if (ok && v.HasMember("color"))
            ok = v["color"].IsString() && parseColor(v["color"].GetString(), entry.rgba);
        if (!ok) {
            log("PictureManifest: bad row \"%s\" in \"%s\"", name, origin.c_str());
            continue;
        }
        entry.drawable = true;
        addPicture(name, entry);
    }
    // Set even when rows were skipped, so a manifest loaded by hand keeps find() from loading the
    // default one.
    m_loaded = true;
    return true;
}

void PictureManifest::addPicture(const std::string& name, const PictureEntry& entry)
{
    std::string key = normalise(name);
    // An existing row is overwritten in place, so pointers handed out by find() stay valid and see
    // the new values; removePicture() and clear() end them.
    PictureEntry& row = m_entries[key];
    row = entry;
    // Set after the copy, which would otherwise bring in the caller's name instead of the key.
    row.name = key;
}

void PictureManifest::removePicture(const std::string& name)
{
    m_entries.erase(normalise(name));
}

void PictureManifest::clear()
{
    m_entries.clear();
    m_roots.clear();
    // Rows loaded again are new rows: their flat stand-ins are told of again.
    m_reportedFlat.clear();
    // Cleared on purpose: the next lookup must not pull the shipped manifest back in.
    m_loaded = true;
}

void PictureManifest::addRoot(const std::string& folder)
{
    std::string root = normalise(folder);
    if (root.empty())
        return;
    // The closing slash makes a root match whole folder names only: "data/" is not a prefix of
    // "database/a.png".
    if (root.back() != '/')
        root += '/';
    for (const std::string& known : m_roots)
        if (known == root)
            return;
    m_roots.push_back(root);
}

void PictureManifest::setDrawnFolder(const std::string& folder)
{
    m_drawnFolder = folder;
    // Trailing slashes go because drawnFileFor() adds its own; a lone "/" is kept.
    while (m_drawnFolder.size() > 1 && m_drawnFolder.back() == '/')
        m_drawnFolder.pop_back();
}

std::string PictureManifest::drawnFileFor(const PictureEntry& entry)
{
    if (!entry.drawable || m_drawnFolder.empty() || entry.name.empty())
        return {};
    std::string path = m_drawnFolder + "/" + entry.name;
    // With an error code the check does not throw on a failed file query; it just counts as no
    // file.
    std::error_code error;
    if (std::filesystem::is_regular_file(path, error))
        return path;
    reportFlatStandIn(entry.name, "no drawn picture");
    return {};
}

void PictureManifest::reportFlatStandIn(const std::string& name, const std::string& why)
{
    // The set is keyed by name alone, so a second reason for the same name is not logged.
    if (m_reportedFlat.insert(name).second)
        log("PictureManifest: %s for \"%s\"; drawing its flat stand-in", why.c_str(), name.c_str());
}

const PictureEntry* PictureManifest::findExact(const std::string& key) const
{
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : &it->second;
}

const PictureEntry* PictureManifest::find(const std::string& name)
{
    if (!m_loaded) {
        // Set before loading, so a missing or broken default file is tried once and not on every
        // lookup.
        m_loaded = true;
        std::string path = FileUtils::getInstance()->fullPathForFilename(kDefaultFile);
        if (!path.empty())
            loadFile(path);
    }
    std::string key = normalise(name);
    if (const PictureEntry* entry = findExact(key))
        return entry;
    // With the root "data/", the key "data/ui/a.png" is looked up again as "ui/a.png". A key no
    // longer than the root has nothing left to look up.
    auto stripped = [&](const std::string& root) -> const PictureEntry* {
        if (root.empty() || key.size() <= root.size() || key.compare(0, root.size(), root) != 0)
            return nullptr;
        return findExact(key.substr(root.size()));
    };
    // Search paths are tried in their order and before the manifest folders; the first root that
    // leads to a row wins.
    for (const std::string& root : FileUtils::getInstance()->getSearchPaths())
        if (const PictureEntry* entry = stripped(normalise(root)))
            return entry;
    for (const std::string& root : m_roots)
        if (const PictureEntry* entry = stripped(root))
            return entry;
    return nullptr;
}

} // namespace engine
