/*
 * Parses the JSON manifest and turns each usable entry under "pictures" into a Spec. Trouble is
 * handled at three levels: a document of the wrong form fails the whole read, a row with a bad
 * name or size is dropped, and a bad optional member only loses that member. The last two add a
 * line to the problems list, so the caller can report them while the other rows are kept. The file
 * reader wraps the text reader and adds its own messages for the two ways it can fail.
 */
#include "Manifest.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace pictures {

namespace {

// A name must stay inside the output folder.
bool safeName(const std::string& name)
{
    // An absolute path would ignore the output folder, and a backslash is a separator on Windows
    // that the split on '/' below would miss.
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos)
        return false;
    // Checked part by part, so "icons/ok.png" passes while "a/../b.png" and "a//b.png" do not.
    std::stringstream parts(name);
    for (std::string part; std::getline(parts, part, '/');)
        if (part.empty() || part == "." || part == "..")
            return false;
    return true;
}

bool knownState(const std::string& state)
{
    static const char* const states[]
        = { "normal", "pressed", "disabled", "chosen", "other", "on", "off", "track", "fill" };
    return std::any_of(std::begin(states), std::end(states), [&](const char* s) { return state == s; });
}

bool isGlyph(const std::string& name)
{
    const std::vector<std::string>& names = glyphNames();
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Reads the string member into out when it is one and passes the check.
void readString(const rapidjson::Value& row, const char* member, const std::string& name,
    bool (*valid)(const std::string&), std::string& out, std::vector<std::string>& problems)
{
    // A missing member is no problem; out keeps its default.
    if (!row.HasMember(member))
        return;
    const rapidjson::Value& v = row[member];
    // The type test must come first, as GetString asserts on a value that is not a string. A null
    // valid accepts any string, which is how captions are read.
    if (!v.IsString() || (valid && !valid(v.GetString()))) {
        problems.push_back("\"" + name + "\": bad \"" + member + "\"");
        return;
    }
    out = v.GetString();
}

bool isKind(const std::string& name)
{
    // Only the lookup's success counts here; the Spec keeps the kind as text.
    Kind kind;
    return kindNamed(name, kind);
}

void readColour(const rapidjson::Value& row, const char* member, const std::string& name, bool& has,
    Rgba& out, std::vector<std::string>& problems)
{
    if (!row.HasMember(member))
        return;
    const rapidjson::Value& v = row[member];
    if (!v.IsString() || !parseColour(v.GetString(), out)) {
        problems.push_back("\"" + name + "\": bad \"" + member + "\"");
        return;
    }
    // Reached only after a successful parse, so a colour that is absent or bad leaves the flag as
    // it was.
    has = true;
}

} // namespace

std::string pictureExtension(const std::string& name)
{
    std::string ext = std::filesystem::path(name).extension().string();
    // tolower is undefined for negative values, which a plain char can hold, hence the cast.
    // "A.PNG" gives ".png"; an extension outside the three gives an empty string.
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg" ? ext : std::string();
}

bool readManifest(const std::string& json, std::vector<Spec>& rows, std::vector<std::string>& problems)
{
    rapidjson::Document doc;
    doc.Parse(json.c_str(), json.size());
    // The order matters: HasMember and the [] lookup need an object, and the lookup needs the
    // member to exist. This is the only failing return, and it comes before any row is added.
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("pictures") || !doc["pictures"].IsObject())
        return false;
    for (const auto& member : doc["pictures"].GetObject()) {
        std::string name = member.name.GetString();
        const rapidjson::Value& v = member.value;
        // Tested before the row itself, so entries that are not pictures are passed over without a
        // problem being noted.
        if (pictureExtension(name).empty())
            continue;
        // Each test protects the ones after it: the object check comes before the lookups, and
        // IsInt before GetInt. Both sides must be whole numbers from 1 to 4096.
        bool ok = safeName(name) && v.IsObject() && v.HasMember("width") && v["width"].IsInt()
            && v.HasMember("height") && v["height"].IsInt() && v["width"].GetInt() > 0
            && v["height"].GetInt() > 0 && v["width"].GetInt() <= 4096 && v["height"].GetInt() <= 4096;
        if (!ok) {
            // The engine skips such a row too; the rest of the set is still drawn.
            problems.push_back("\"" + name + "\": a bad row, skipped");
            continue;
        }
        Spec spec;
        spec.name = name;
        spec.width = v["width"].GetInt();
        spec.height = v["height"].GetInt();
        readColour(v, "color", name, spec.hasColour, spec.colour, problems);
        readColour(v, "ink", name, spec.hasInk, spec.ink, problems);
        readString(v, "kind", name, isKind, spec.kind, problems);
        readString(v, "caption", name, nullptr, spec.caption, problems);
        readString(v, "glyph", name, isGlyph, spec.glyph, problems);
        readString(v, "state", name, knownState, spec.state, problems);
        if (v.HasMember("value")) {
            // Zero is a valid value, so hasValue is what tells it from a missing one.
            if (v["value"].IsNumber() && v["value"].GetDouble() >= 0) {
                spec.hasValue = true;
                spec.value = v["value"].GetDouble();
            } else {
                problems.push_back("\"" + name + "\": bad \"value\"");
            }
        }
        rows.push_back(std::move(spec));
    }
    return true;
}

bool readManifestFile(const std::string& path, std::vector<Spec>& rows, std::vector<std::string>& problems)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problems.push_back("cannot read \"" + path + "\"");
        return false;
    }
    std::ostringstream text;
    // An empty file leaves the text empty, which fails to parse and is reported below as not a
    // manifest.
    text << in.rdbuf();
    if (!readManifest(text.str(), rows, problems)) {
        problems.push_back("\"" + path + "\" is not a picture manifest");
        return false;
    }
    return true;
}

} // namespace pictures
