// Fuzzes the audio file probe: the bytes are a sound file, probed as the engine probes it
// (WAV by its header, anything else as MP3), and as each format on its own. A probe that
// succeeds must give a format, a rate, channels and a duration that fit together.
#include "FuzzEngine.h"

#include "engine/audio/AudioFileProbe.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

void checkInfo(const engine::AudioClipInfo& info)
{
    check(info.sampleRate > 0 && info.channels > 0);
    check(info.frames >= 0);
    check(std::isfinite(info.duration) && info.duration >= 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = fuzzengine::start() + "fuzz.sound";
    fuzzengine::writeFile(path, data, size);

    engine::AudioClipInfo info;
    std::string error;
    if (engine::AudioFileProbe::probe(path, info, error))
        checkInfo(info);
    else
        check(!error.empty());

    engine::AudioClipInfo wav;
    if (engine::AudioFileProbe::probeWav(path, wav, error))
        checkInfo(wav);
    engine::AudioClipInfo mp3;
    if (engine::AudioFileProbe::probeMp3(path, mp3, error))
        checkInfo(mp3);
    return 0;
}
