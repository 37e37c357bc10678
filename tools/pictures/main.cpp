// Draws every picture of the picture manifest into a folder, one file per name (folders
// kept): the picture set the engine loads in place of the manifest's flat stand-ins.
//
//   qv-draw-pictures <pictures.json> <folder>
//
// Rows that are not pictures (".plist" effects) are left out. The output depends only on
// the manifest and the installed default font, so two runs write the same bytes.
#include "Pictures.h"

#include "engine/render/Image.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Row {
    std::string name;
    int width = 0;
    int height = 0;
};

// ".png", ".jpg" or ".jpeg" (any case): a picture; anything else (".plist") is not.
std::string pictureExtension(const std::string& name)
{
    std::string ext = std::filesystem::path(name).extension().string();
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png" || ext == ".jpg" || ext == ".jpeg" ? ext : std::string();
}

// A name must stay inside the output folder.
bool safeName(const std::string& name)
{
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos)
        return false;
    std::stringstream parts(name);
    for (std::string part; std::getline(parts, part, '/');)
        if (part.empty() || part == "." || part == "..")
            return false;
    return true;
}

bool readRows(const std::string& path, std::vector<Row>& rows)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "qv-draw-pictures: cannot read \"%s\"\n", path.c_str());
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    if (doc.HasParseError() || !doc.IsObject() || !doc.HasMember("pictures") || !doc["pictures"].IsObject()) {
        std::fprintf(stderr, "qv-draw-pictures: \"%s\" is not a picture manifest\n", path.c_str());
        return false;
    }
    for (const auto& member : doc["pictures"].GetObject()) {
        std::string name = member.name.GetString();
        const rapidjson::Value& v = member.value;
        if (pictureExtension(name).empty())
            continue;
        bool ok = safeName(name) && v.IsObject() && v.HasMember("width") && v["width"].IsInt()
            && v.HasMember("height") && v["height"].IsInt() && v["width"].GetInt() > 0
            && v["height"].GetInt() > 0 && v["width"].GetInt() <= 4096 && v["height"].GetInt() <= 4096;
        if (!ok) {
            // The engine skips such a row too; the rest of the set is still drawn.
            std::fprintf(stderr, "qv-draw-pictures: skipping the bad row \"%s\"\n", name.c_str());
            continue;
        }
        rows.push_back({ name, v["width"].GetInt(), v["height"].GetInt() });
    }
    return true;
}

// Written beside the target and renamed over it, so a reader never sees half a file.
bool writeFile(const std::filesystem::path& target, const std::vector<uint8_t>& bytes)
{
    std::error_code error;
    std::filesystem::create_directories(target.parent_path(), error);
    std::filesystem::path temporary = target;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out)
            return false;
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out)
            return false;
    }
    std::filesystem::rename(temporary, target, error);
    return !error;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: qv-draw-pictures <pictures.json> <folder>\n");
        return 64;
    }
    auto started = std::chrono::steady_clock::now();
    std::vector<Row> rows;
    if (!readRows(argv[1], rows))
        return 1;
    const std::filesystem::path folder(argv[2]);

    std::atomic<size_t> next { 0 };
    std::atomic<bool> failed { false };
    std::mutex countLock;
    std::map<std::string, int> kinds;
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < rows.size();) {
            const Row& row = rows[i];
            pictures::Picture picture = pictures::draw(row.name, row.width, row.height);
            bool jpeg = pictureExtension(row.name) != ".png";
            std::vector<uint8_t> bytes;
            bool ok = engine::Image::encode(picture.rgba.data(), picture.width, picture.height,
                          jpeg ? engine::Image::Encoding::Jpeg : engine::Image::Encoding::Png, !jpeg, bytes)
                && writeFile(folder / row.name, bytes);
            std::lock_guard<std::mutex> hold(countLock);
            if (!ok) {
                std::fprintf(stderr, "qv-draw-pictures: cannot write \"%s\"\n", (folder / row.name).c_str());
                failed = true;
            }
            ++kinds[pictures::kindName(picture.kind)];
        }
    };
    unsigned threads = std::max(1u, std::min(6u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (std::thread& thread : pool)
        thread.join();
    if (failed)
        return 1;

    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("qv-draw-pictures: %zu pictures in %.1f s:", rows.size(), seconds);
    for (const auto& kind : kinds)
        std::printf(" %s %d,", kind.first.c_str(), kind.second);
    std::printf("\n");
    return 0;
}
