/*
 * Works out a sound file's format, sample rate, channel count and length without playing it. The
 * entry point reads the first twelve bytes to choose a parser, and the parser then opens the file
 * again by path, so each parser can also be called directly. The WAV side walks the chunk list by
 * hand, while the MP3 side leaves parsing to libmpg123. The caller's info is written only on
 * success, and error only on failure.
 */
#include "engine/audio/AudioFileProbe.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <mpg123.h>
#include <mutex>

namespace engine {

namespace {

// unique_ptr calls its deleter only for a non-null pointer, so a failed fopen never reaches
// fclose, and every early return closes an open file.
struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using FilePtr = std::unique_ptr<FILE, FileCloser>;

// Builds the value byte by byte, so host byte order and alignment do not matter: 44 AC 00 00 gives
// 44100. Each byte is widened before shifting because a byte of 0x80 or more shifted by 24 would
// not fit a signed int.
uint32_t readLe32(const unsigned char* bytes)
{
    return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8
        | static_cast<uint32_t>(bytes[2]) << 16 | static_cast<uint32_t>(bytes[3]) << 24;
}

uint16_t readLe16(const unsigned char* bytes)
{
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
}

bool isPlayableWavEncoding(uint16_t tag)
{
    // PCM, IEEE float, A-law, mu-law and the extensible wrapper around them.
    return tag == 1 || tag == 3 || tag == 6 || tag == 7 || tag == 0xFFFE;
}

} // namespace

bool AudioFileProbe::probe(const std::string& path, AudioClipInfo& info, std::string& error)
{
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = "cannot open " + path;
        return false;
    }
    unsigned char head[12];
    size_t got = std::fread(head, 1, sizeof head, file.get());
    // Closed here because the chosen parser opens the path for itself.
    file.reset();
    // A file shorter than twelve bytes fails the first test, so the uninitialised rest of head is
    // never compared and the MP3 parser decides.
    if (got == sizeof head && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0)
        return probeWav(path, info, error);
    return probeMp3(path, info, error);
}

bool AudioFileProbe::probeWav(const std::string& path, AudioClipInfo& info, std::string& error)
{
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) {
        error = "cannot open " + path;
        return false;
    }
    const long fileSize = std::ftell(file.get());
    std::rewind(file.get());
    unsigned char riff[12];
    if (fileSize < 12 || std::fread(riff, 1, sizeof riff, file.get()) != sizeof riff
        || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) {
        error = "not a RIFF/WAVE file";
        return false;
    }

    bool haveFormat = false;
    bool haveData = false;
    uint16_t encoding = 0, channels = 0, blockAlign = 0, bits = 0;
    uint32_t sampleRate = 0;
    uint64_t dataBytes = 0;
    // The first chunk follows the twelve-byte RIFF header. With a 16-byte format chunk its body
    // starts at 20, the next chunk at 36 and that chunk's body at 44.
    long position = 12;
    // Accepts the two chunks in either order, skips unknown ones and stops once both are found or
    // no whole chunk header fits in the file.
    while (!(haveFormat && haveData) && position + 8 <= fileSize) {
        unsigned char chunk[8];
        // Seeking to an absolute position each round means it does not matter how much of the
        // previous body was read.
        if (std::fseek(file.get(), position, SEEK_SET) != 0 || std::fread(chunk, 1, 8, file.get()) != 8)
            break;
        const uint32_t size = readLe32(chunk + 4);
        const long body = position + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char format[16];
            // Only the 16 common bytes are needed; a longer format chunk is accepted and its extra
            // bytes are skipped by the position step.
            if (size < sizeof format || std::fread(format, 1, sizeof format, file.get()) != sizeof format) {
                error = "WAV format chunk too short";
                return false;
            }
            encoding = readLe16(format);
            channels = readLe16(format + 2);
            sampleRate = readLe32(format + 4);
            blockAlign = readLe16(format + 12);
            bits = readLe16(format + 14);
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A truncated file, or one written as a stream with size 0xFFFFFFFF, holds
            // only what is really there.
            const uint64_t available = static_cast<uint64_t>(fileSize - body);
            // In a 1000-byte file whose data body starts at 44, a declared size of 0xFFFFFFFF
            // becomes 956 bytes.
            dataBytes = size < available ? size : available;
            haveData = true;
        }
        // Chunks are padded to an even length.
        position = body + static_cast<long>(size) + static_cast<long>(size & 1u);
    }
    if (!haveFormat || !haveData) {
        error = haveFormat ? "WAV file without a data chunk" : "WAV file without a format chunk";
        return false;
    }
    // Besides refusing unknown encodings, this keeps blockAlign and sampleRate from being zero in
    // the divisions below.
    if (!isPlayableWavEncoding(encoding) || channels == 0 || sampleRate == 0 || blockAlign == 0
        || bits == 0) {
        error = "unsupported WAV encoding " + std::to_string(encoding);
        return false;
    }
    if (sampleRate > kMaxSampleRate) {
        error = "WAV sample rate " + std::to_string(sampleRate) + " out of range";
        return false;
    }
    info.format = AudioFormat::Wav;
    info.sampleRate = static_cast<int>(sampleRate);
    info.channels = channels;
    // blockAlign is the size of one sample for all channels together. 176400 bytes at 4 per frame
    // make 44100 frames, one second at 44100 Hz; an incomplete last frame is dropped.
    info.frames = static_cast<int64_t>(dataBytes / blockAlign);
    info.duration = static_cast<double>(info.frames) / sampleRate;
    return true;
}

bool AudioFileProbe::probeMp3(const std::string& path, AudioClipInfo& info, std::string& error)
{
    // Probing may happen on several threads, so call_once keeps the library setup to a single run.
    static std::once_flag once;
    std::call_once(once, [] { mpg123_init(); });

    int status = MPG123_OK;
    std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> handle(
        mpg123_new(nullptr, &status), mpg123_delete);
    if (!handle) {
        error = "cannot create an MP3 decoder";
        return false;
    }
    mpg123_param(handle.get(), MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    if (mpg123_open(handle.get(), path.c_str()) != MPG123_OK) {
        error = "cannot open " + path;
        return false;
    }
    long rate = 0;
    int channels = 0;
    int encoding = 0;
    bool ok = mpg123_getformat(handle.get(), &rate, &channels, &encoding) == MPG123_OK && rate > 0
        && channels > 0;
    // Scanning every frame header gives the exact length also without a VBR tag.
    off_t frames = -1;
    // If the scan fails, frames stays -1 and the file is refused below. The length is counted in
    // samples per channel, as info.frames expects.
    if (ok && mpg123_scan(handle.get()) == MPG123_OK)
        frames = mpg123_length(handle.get());
    mpg123_close(handle.get());
    if (!ok || frames <= 0) {
        error = "not an MP3 file we can decode";
        return false;
    }
    info.format = AudioFormat::Mp3;
    info.sampleRate = static_cast<int>(rate);
    info.channels = channels;
    info.frames = static_cast<int64_t>(frames);
    info.duration = static_cast<double>(frames) / static_cast<double>(rate);
    return true;
}

} // namespace engine
