#include "SoundFiles.h"

#include <cmath>
#include <cstdio>
#include <lame/lame.h>
#include <vector>

namespace soundfiles {

namespace {

std::string le32(uint32_t value)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<char>((value >> (8 * i)) & 0xff);
    return bytes;
}

std::string le16(uint16_t value)
{
    return std::string { static_cast<char>(value & 0xff), static_cast<char>(value >> 8) };
}

} // namespace

std::string chunkWithSize(const std::string& id, uint32_t size, const std::string& payload)
{
    std::string bytes = id + le32(size) + payload;
    if (payload.size() % 2)
        bytes += '\0';
    return bytes;
}

std::string chunk(const std::string& id, const std::string& payload)
{
    return chunkWithSize(id, static_cast<uint32_t>(payload.size()), payload);
}

std::string formatPayload(uint16_t encoding, uint16_t channels, uint32_t rate, uint16_t bits)
{
    const uint16_t blockAlign = static_cast<uint16_t>(channels * ((bits + 7) / 8));
    return le16(encoding) + le16(channels) + le32(rate) + le32(rate * blockAlign) + le16(blockAlign)
        + le16(bits);
}

std::string riff(const std::string& chunks)
{
    return "RIFF" + le32(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

std::string pcmWav(uint32_t rate, uint16_t channels, uint16_t bits, uint32_t frames)
{
    const size_t dataBytes = static_cast<size_t>(frames) * channels * ((bits + 7) / 8);
    return riff(
        chunk("fmt ", formatPayload(1, channels, rate, bits)) + chunk("data", std::string(dataBytes, '\0')));
}

bool writeFile(const std::string& path, const std::string& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

bool writeSineMp3(const std::string& path, double seconds, int rate)
{
    lame_global_flags* lame = lame_init();
    if (!lame)
        return false;
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, rate);
    lame_set_out_samplerate(lame, rate);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 128);
    // The Info tag carries the encoder delay and padding, so decoders know the true length.
    lame_set_bWriteVbrTag(lame, 1);
    bool ok = lame_init_params(lame) >= 0;

    const int samples = static_cast<int>(std::lround(seconds * rate));
    std::vector<short> pcm(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i)
        pcm[static_cast<size_t>(i)] = static_cast<short>(8000 * std::sin(2 * M_PI * 440 * i / rate));
    std::vector<unsigned char> mp3(static_cast<size_t>(samples) * 5 / 4 + 7200);
    FILE* file = ok ? std::fopen(path.c_str(), "w+b") : nullptr;
    ok = file != nullptr;
    if (ok) {
        int bytes = lame_encode_buffer(
            lame, pcm.data(), pcm.data(), samples, mp3.data(), static_cast<int>(mp3.size()));
        ok = bytes >= 0
            && std::fwrite(mp3.data(), 1, static_cast<size_t>(bytes), file) == static_cast<size_t>(bytes);
        bytes = lame_encode_flush(lame, mp3.data(), static_cast<int>(mp3.size()));
        ok = ok && bytes >= 0
            && std::fwrite(mp3.data(), 1, static_cast<size_t>(bytes), file) == static_cast<size_t>(bytes);
        lame_mp3_tags_fid(lame, file);
        ok = std::fclose(file) == 0 && ok;
    }
    lame_close(lame);
    return ok;
}

} // namespace soundfiles
