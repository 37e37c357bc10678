// Sound files made by the tests: WAV bytes chunk by chunk (also malformed ones) and
// MP3 files of a sine tone encoded with LAME.
#pragma once

#include <cstdint>
#include <string>

namespace soundfiles {

// A RIFF chunk: four-character id, little-endian size, payload, pad byte when odd.
std::string chunk(const std::string& id, const std::string& payload);
std::string chunkWithSize(const std::string& id, uint32_t size, const std::string& payload);
// The 16-byte payload of a "fmt " chunk.
std::string formatPayload(uint16_t encoding, uint16_t channels, uint32_t rate, uint16_t bits);
// "RIFF" <size> "WAVE" followed by the chunks.
std::string riff(const std::string& chunks);
// A whole PCM WAV file of silence.
std::string pcmWav(uint32_t rate, uint16_t channels, uint16_t bits, uint32_t frames);

bool writeFile(const std::string& path, const std::string& bytes);
// A 440 Hz tone, one channel, 128 kbit/s; false when LAME fails.
bool writeSineMp3(const std::string& path, double seconds, int rate = 44100);

} // namespace soundfiles
