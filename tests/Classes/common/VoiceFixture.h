// Shared pieces of the voice transfer tests: recordings written as the Java side writes
// them, MP3 files decoded back with libmpg123, and delegates that record what they hear
// from the transfer threads and let the test wait for it.
#pragma once

#include "common/QDownload.h"
#include "common/TransferDelegates.h"
#include "common/UpLoadThread.h"

#include <mpg123.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <mutex>
#include <string>
#include <vector>

namespace voicetest {

using namespace std::chrono_literals;

// The tone is made at this rate, but the recording bytes carry no rate, so whoever converts them
// has to know it.
constexpr int kRate = 44100;

// A tone of the given length, as 16-bit samples.
inline std::vector<int16_t> tone(double seconds, double hertz = 440.0, double amplitude = 12000.0)
{
    // The count is cut to whole samples: 0.5 s gives 22050. The amplitude must stay within 32767,
    // or the cast to 16 bits below no longer fits.
    std::vector<int16_t> samples(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i]
            = static_cast<int16_t>(amplitude * std::sin(2 * M_PI * hertz * static_cast<double>(i) / kRate));
    return samples;
}

// 4096 bytes of whatever the recorder puts in front, then the samples big-endian.
inline std::string recordingBytes(const std::vector<int16_t>& samples)
{
    // The filler is not zero, so a converter that took it for samples would not get silence.
    std::string bytes(4096, '\x5a');
    for (int16_t sample : samples) {
        // Made unsigned first, so that the shift brings in no sign bits: -2 becomes 0xfffe and is
        // written as ff, then fe.
        const auto value = static_cast<uint16_t>(sample);
        bytes += static_cast<char>(value >> 8);
        bytes += static_cast<char>(value & 0xff);
    }
    return bytes;
}

inline void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

inline std::string readBytes(const std::string& path)
{
    // A file that cannot be opened reads as an empty string, not as an error.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool fileExists(const std::string& path)
{
    return std::ifstream(path).good();
}

// ok is set only when decoding reached the end of the file; after an error the samples so far
// stay, with ok false. The length is 0 while the rate is unknown, which avoids a division by zero.
struct DecodedMp3 {
    bool ok = false;
    long rate = 0;
    int channels = 0;
    std::vector<int16_t> left; // the first channel, gapless
    double seconds() const { return rate ? static_cast<double>(left.size()) / static_cast<double>(rate) : 0; }
};

inline DecodedMp3 decodeMp3(const std::string& path)
{
    DecodedMp3 decoded;
    // A static local, so the library is set up once, before the first handle is made, however many
    // files are decoded.
    static const int initialised = mpg123_init();
    (void)initialised;
    int error = 0;
    mpg123_handle* handle = mpg123_new(nullptr, &error);
    if (!handle)
        return decoded;
    // Gapless decoding cuts the silence the encoder adds at both ends, so the length can be
    // compared with that of the recording.
    mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
    // Clears the accepted formats, and the loop then allows only signed 16-bit ones. The buffer is
    // read as int16_t below, so any other encoding would be misread.
    mpg123_format_none(handle);
    for (long rate : { 8000L, 11025L, 16000L, 22050L, 32000L, 44100L, 48000L })
        mpg123_format(handle, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open(handle, path.c_str()) != MPG123_OK) {
        mpg123_delete(handle);
        return decoded;
    }
    int encoding = 0;
    // Fills in the channel count, which the reading loop uses as its step and which must therefore
    // be known first.
    if (mpg123_getformat(handle, &decoded.rate, &decoded.channels, &encoding) != MPG123_OK) {
        mpg123_close(handle);
        mpg123_delete(handle);
        return decoded;
    }
    std::vector<unsigned char> buffer(65536);
    for (;;) {
        size_t done = 0;
        const int status = mpg123_read(handle, buffer.data(), buffer.size(), &done);
        // The samples are taken before the status is looked at, since a call may deliver bytes
        // together with a status other than OK. done counts bytes, so half of it is the number of
        // samples; with two channels the loop takes 0, 2, 4 and so on, the first channel only.
        const auto* samples = reinterpret_cast<const int16_t*>(buffer.data());
        for (size_t i = 0; i < done / 2; i += static_cast<size_t>(decoded.channels))
            decoded.left.push_back(samples[i]);
        if (status == MPG123_DONE) {
            decoded.ok = true;
            break;
        }
        // A new format is only a notice and reading goes on; anything else ends the loop with ok
        // still false.
        if (status != MPG123_OK && status != MPG123_NEW_FORMAT)
            break;
    }
    mpg123_close(handle);
    mpg123_delete(handle);
    return decoded;
}

// What a transfer delegate heard, in order, with the thread's waits.
class Heard {
public:
    void add(std::string what)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_events.push_back(std::move(what));
        m_changed.notify_all();
    }
    std::vector<std::string> events() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Returns a copy, so the caller can read it without the lock while a thread adds more.
        return m_events;
    }
    bool waitFor(size_t count, std::chrono::milliseconds timeout = 10s) const
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // The condition is checked before waiting, so events that came earlier count too. The
        // result is false if the time runs out first.
        return m_changed.wait_for(lock, timeout, [&] { return m_events.size() >= count; });
    }

private:
    // Mutable because the const methods have to lock and wait as well.
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<std::string> m_events;
};

class RecordingDownloadDelegate : public QDownload_delegate {
public:
    // The body of this destructor runs before the members are destroyed, so the delegate is off
    // the register while heard still exists.
    ~RecordingDownloadDelegate() override { unregisterTransferDelegate(this); }
    void OnDownSuccess(std::string path) override { heard.add("success " + path); }
    void OnDownFail(std::string path) override { heard.add("fail " + path); }
    void OnDownProgress(double percent) override
    {
        // Progress is kept apart from heard, with its own lock, so that the number of events a
        // test waits for does not depend on how often progress is reported.
        std::lock_guard<std::mutex> lock(progressMutex);
        progress.push_back(percent);
    }
    std::vector<double> progressSeen()
    {
        std::lock_guard<std::mutex> lock(progressMutex);
        return progress;
    }

    Heard heard;
    std::mutex progressMutex;
    std::vector<double> progress;
};

class RecordingUploadDelegate : public QUploadDelegate {
public:
    // Leaving the register here is what lets a test destroy the delegate while its upload is still
    // under way.
    ~RecordingUploadDelegate() override { unregisterTransferDelegate(this); }
    void onUpSucess(std::string answer) override { heard.add("success " + answer); }
    void onUpFailed() override { heard.add("failed"); }
    Heard heard;
};

} // namespace voicetest
