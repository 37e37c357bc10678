/*
 * Turns a raw recording into an MP3 by feeding LAME sample by sample and writing out the bytes it
 * returns. Each early return closes what has been opened so far. A false answer can leave an empty
 * or partial target behind, so the result, not the file's presence, tells whether the conversion
 * worked.
 */
#include "common/VoiceMp3.h"

#include "engine/base/Console.h"

#include <lame/lame.h>

#include <cstdint>

namespace {

constexpr long kSkippedHeaderBytes = 4096;
constexpr int kSampleRate = 44100;
constexpr int kBitRate = 128;
constexpr int kOutputBufferBytes = 8192;

} // namespace

int read_samples(FILE* file, short* buffer)
{
    unsigned char bytes[2];
    const size_t read = std::fread(bytes, 1, sizeof bytes, file);
    const int samples = static_cast<int>(read / 2);
    // Bytes 01 02 give 258; FF FE give 65534, which as a short is -2.
    if (samples == 1)
        buffer[0] = static_cast<short>(static_cast<uint16_t>(bytes[0] << 8 | bytes[1]));
    return samples;
}

bool ConverRecordingToMp3(const std::string& source, const std::string& target)
{
    FILE* input = std::fopen(source.c_str(), "rb");
    if (!input)
        return false;
    // Seeking past the end of a shorter file normally succeeds; the first read then finds no
    // sample, total stays 0 and the answer is false.
    if (std::fseek(input, kSkippedHeaderBytes, SEEK_SET) != 0) {
        std::fclose(input);
        return false;
    }
    // Opened only after the source is, because "wb" empties an existing target.
    FILE* output = std::fopen(target.c_str(), "wb");
    if (!output) {
        std::fclose(input);
        return false;
    }
    lame_global_flags* lame = lame_init();
    if (!lame) {
        std::fclose(output);
        std::fclose(input);
        return false;
    }
    // The settings must precede lame_init_params, which applies them.
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_mode(lame, JOINT_STEREO);
    lame_set_brate(lame, kBitRate);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        std::fclose(output);
        std::fclose(input);
        return false;
    }
    engine::log("Encoding started");

    // One sample a call, as the recorder hands them over; the encoder buffers frames.
    unsigned char mp3[kOutputBufferBytes];
    short sample = 0;
    long total = 0;
    bool written = true;
    while (written && read_samples(input, &sample) == 1) {
        // The encoder often returns 0 bytes while it gathers a frame; writing 0 bytes compares
        // equal, so the loop goes on.
        const int bytes = lame_encode_buffer(lame, &sample, &sample, 1, mp3, sizeof mp3);
        if (bytes < 0)
            break;
        written = std::fwrite(mp3, 1, static_cast<size_t>(bytes), output) == static_cast<size_t>(bytes);
        total += bytes;
    }
    // Brings out the samples still held in the encoder, which would otherwise be missing from the
    // end of the message.
    const int flushed = lame_encode_flush(lame, mp3, sizeof mp3);
    if (flushed > 0)
        written = std::fwrite(mp3, 1, static_cast<size_t>(flushed), output) == static_cast<size_t>(flushed)
            && written;
    lame_close(lame);
    // Closing writes the buffered rest, so a full disk may show only here.
    if (std::fclose(output) != 0)
        written = false;
    std::fclose(input);
    // A target that could not take the frames is no conversion.
    return total != 0 && written;
}
