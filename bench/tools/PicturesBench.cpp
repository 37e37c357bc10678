// The drawn picture set: what the build spends drawing it (the tool spreads the same work
// over up to six threads; the whole set must stay well under 10 s), and one card face.
#include "engine/render/Image.h"
#include "pictures/Pictures.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Times pictures::draw over the manifest's PNG rows, with each result encoded, and for one fixed
// card without encoding. The rows are loaded before the timing loop, so file reading and JSON
// parsing stay out of the figure. The picture and PNG buffers live for a single row.
struct Row {
    std::string name;
    int width;
    int height;
};

std::vector<Row> manifestRows()
{
    std::ifstream in(QV_RESOURCES_DIR "/pictures.json", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    rapidjson::Document doc;
    doc.Parse(text.c_str());
    std::vector<Row> rows;
    // IsObject goes first because HasMember needs an object. A missing or malformed file leaves
    // the document null, so the list comes back empty.
    if (!doc.IsObject() || !doc.HasMember("pictures"))
        return rows;
    for (const auto& row : doc["pictures"].GetObject()) {
        std::string name = row.name.GetString();
        // The length test keeps size() - 4 from wrapping on short names; "a.png" passes, a bare
        // ".png" does not.
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0)
            rows.push_back({ name, row.value["width"].GetInt(), row.value["height"].GetInt() });
    }
    return rows;
}

void BM_DrawAndEncodeTheManifestOnOneThread(benchmark::State& state)
{
    const std::vector<Row> rows = manifestRows();
    for (auto _ : state) {
        size_t bytes = 0;
        for (const Row& row : rows) {
            pictures::Picture picture = pictures::draw(row.name, row.width, row.height);
            std::vector<uint8_t> png;
            engine::Image::encode(
                picture.rgba.data(), picture.width, picture.height, engine::Image::Encoding::Png, true, png);
            bytes += png.size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    // A count of 0 means no rows were loaded and the time is that of empty passes.
    state.counters["pictures"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_DrawAndEncodeTheManifestOnOneThread)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_DrawOneCardFace(benchmark::State& state)
{
    for (auto _ : state) {
        pictures::Picture card = pictures::draw("poker_12_2.png", 100, 136);
        benchmark::DoNotOptimize(card.rgba.data());
    }
}
BENCHMARK(BM_DrawOneCardFace)->Unit(benchmark::kMicrosecond);

} // namespace
