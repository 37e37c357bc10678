// Draws every picture of the picture manifest into a folder, one file per name (folders
// kept): the picture set the engine loads in place of the manifest's flat stand-ins. Beside
// them it writes "contact-sheet.png", every drawn picture with its name, for a person to look at.
//
//   qv-draw-pictures <pictures.json> <folder>
//
// Rows that are not pictures (".plist") are left out. The output depends only on the manifest
// and the installed default font, so two runs write the same bytes.
#include "ContactSheet.h"
#include "Manifest.h"
#include "Pictures.h"

#include "engine/render/Image.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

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
    std::vector<pictures::Spec> rows;
    std::vector<std::string> problems;
    bool read = pictures::readManifestFile(argv[1], rows, problems);
    for (const std::string& problem : problems)
        std::fprintf(stderr, "qv-draw-pictures: %s\n", problem.c_str());
    if (!read)
        return 1;
    const std::filesystem::path folder(argv[2]);

    std::atomic<size_t> next { 0 };
    std::atomic<bool> failed { false };
    std::mutex countLock;
    std::map<std::string, int> kinds;
    std::vector<pictures::Thumb> thumbs(rows.size());
    auto work = [&] {
        for (size_t i; (i = next.fetch_add(1)) < rows.size();) {
            const pictures::Spec& row = rows[i];
            pictures::Picture picture = pictures::draw(row);
            bool jpeg = pictures::pictureExtension(row.name) != ".png";
            std::vector<uint8_t> bytes;
            bool ok = engine::Image::encode(picture.rgba.data(), picture.width, picture.height,
                          jpeg ? engine::Image::Encoding::Jpeg : engine::Image::Encoding::Png, !jpeg, bytes)
                && writeFile(folder / row.name, bytes);
            thumbs[i] = pictures::thumbOf(row.name, picture);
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

    pictures::Sheet sheet = pictures::contactSheet(thumbs);
    std::vector<uint8_t> bytes;
    if (!engine::Image::encode(
            sheet.rgba.data(), sheet.width, sheet.height, engine::Image::Encoding::Png, false, bytes)
        || !writeFile(folder / "contact-sheet.png", bytes)) {
        std::fprintf(
            stderr, "qv-draw-pictures: cannot write \"%s\"\n", (folder / "contact-sheet.png").c_str());
        failed = true;
    }
    if (failed)
        return 1;

    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("qv-draw-pictures: %zu pictures in %.1f s:", rows.size(), seconds);
    for (const auto& kind : kinds)
        std::printf(" %s %d,", kind.first.c_str(), kind.second);
    std::printf("\n");
    return 0;
}
