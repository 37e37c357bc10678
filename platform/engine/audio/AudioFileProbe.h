// Reads what playback needs to know of a sound file without playing it: its format
// and its real duration. WAV by its header, MP3 by scanning its frames (libmpg123).
// Any thread; no engine state.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

enum class AudioFormat { Wav, Mp3 };

struct AudioClipInfo {
    AudioFormat format = AudioFormat::Wav;
    int sampleRate = 0;
    int channels = 0;
    int64_t frames = 0; // samples per channel
    double duration = 0; // seconds
};

class AudioFileProbe {
public:
    // The highest sample rate taken from a WAV header; a header beyond it is refused (it
    // would not even fit the rate's int).
    static constexpr uint32_t kMaxSampleRate = 384000;

    // False with a reason in error when the file is missing, unreadable or not audio we
    // can decode. A file that starts "RIFF....WAVE" is WAV; anything else must be MP3.
    static bool probe(const std::string& path, AudioClipInfo& info, std::string& error);

    static bool probeWav(const std::string& path, AudioClipInfo& info, std::string& error);
    static bool probeMp3(const std::string& path, AudioClipInfo& info, std::string& error);
};

} // namespace engine
