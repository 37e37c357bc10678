// Durations and refusals of real files: WAV headers of every shape the probe must
// survive, and MP3 files encoded here with LAME.
#include "SoundFiles.h"
#include "engine/audio/AudioFileProbe.h"
#include "kit/TempFolder.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace soundfiles;

namespace {

// Writes sound files into a temporary folder, probes them and checks either the measured format,
// rate, channels and duration or the refusal with its reason. WAV files are put together chunk by
// chunk, so that a case can bend a single header field, while MP3 files come from a real encoder
// and are checked within a tolerance. The tables run through one loop per test, with the case
// named in the trace of a failure.
TEST(AudioFileProbe, MeasuresWavFilesByTheirHeader)
{
    testkit::TempFolder folder;
    struct Case {
        const char* what;
        std::string bytes;
        int rate;
        int channels;
        double duration;
    };
    // Mono 16-bit PCM, 2 bytes per sample; the cases below reuse it where the format is not what
    // they vary.
    const std::string format16 = chunk("fmt ", formatPayload(1, 1, 44100, 16));
    // The expected duration is the data bytes present, divided by the bytes per sample frame and
    // by the rate. Stereo 8-bit: 32000 / 2 / 8000 = 2 s. Where the data chunk claims 0xFFFFFFFF
    // bytes, the 8820 really there count: 8820 / 2 / 44100 = 0.1 s. The 5-byte LIST chunk tests
    // RIFF's padding to even sizes; without it the next chunk would be read one byte off. An empty
    // data chunk is a valid clip of length 0, unlike a missing one, which is refused.
    const Case cases[] = {
        { "half a second, mono 16-bit", pcmWav(44100, 1, 16, 22050), 44100, 1, 0.5 },
        { "two seconds, stereo 8-bit", pcmWav(8000, 2, 8, 16000), 8000, 2, 2.0 },
        { "float samples",
            riff(chunk("fmt ", formatPayload(3, 1, 48000, 32)) + chunk("data", std::string(48000 * 4, '\0'))),
            48000, 1, 1.0 },
        { "other chunks before and between, odd-sized",
            riff(chunk("LIST", std::string(5, 'x')) + format16 + chunk("fact", "abcd")
                + chunk("data", std::string(44100 * 2, '\0'))),
            44100, 1, 1.0 },
        { "data chunk claims more than the file holds",
            riff(format16 + chunkWithSize("data", 0xFFFFFFFFu, std::string(4410 * 2, '\0'))), 44100, 1, 0.1 },
        { "no samples at all", riff(format16 + chunk("data", "")), 44100, 1, 0.0 },
        { "the highest sample rate taken",
            riff(chunk("fmt ", formatPayload(1, 1, AudioFileProbe::kMaxSampleRate, 16))
                + chunk("data", std::string(AudioFileProbe::kMaxSampleRate / 5, '\0'))),
            static_cast<int>(AudioFileProbe::kMaxSampleRate), 1, 0.1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.file("clip.wav");
        ASSERT_TRUE(writeFile(path, c.bytes));
        // Fresh for each case, so a value left by the case before can't satisfy the checks.
        AudioClipInfo info;
        std::string error;
        ASSERT_TRUE(AudioFileProbe::probe(path, info, error)) << error;
        EXPECT_EQ(info.format, AudioFormat::Wav);
        EXPECT_EQ(info.sampleRate, c.rate);
        EXPECT_EQ(info.channels, c.channels);
        EXPECT_DOUBLE_EQ(info.duration, c.duration);
    }
}

TEST(AudioFileProbe, RefusesWhatItCannotPlay)
{
    testkit::TempFolder folder;
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::string format16 = chunk("fmt ", formatPayload(1, 1, 44100, 16));
    // 100 bytes are 50 samples, enough to play with format16, so in the cases using it the refusal
    // comes from the part that was bent.
    const std::string data = chunk("data", std::string(100, '\0'));
    // Two cases guard number handling. The rate 0xFFFFBA80 is 4294949504, which as a 32-bit int
    // would turn into -17792 and slip under an upper bound, so it must be refused before it is
    // narrowed. The LIST size of 0x7FFFFFF0 reaches far past the end, so the format and data
    // chunks behind it can't be found; only an oversized data chunk is cut to what the file holds.
    const Case cases[] = {
        { "empty file", "" },
        { "plain text", "this is not a sound file at all, only some words\n" },
        { "RIFF header only", riff("") },
        { "cut inside the RIFF header", riff(format16 + data).substr(0, 10) },
        { "no format chunk", riff(data) },
        { "no data chunk", riff(format16) },
        { "format chunk too short",
            riff(chunk("fmt ", formatPayload(1, 1, 44100, 16).substr(0, 10)) + data) },
        { "format chunk cut by the end of the file", riff(chunkWithSize("fmt ", 16, "\x01\x00")) },
        { "zero channels", riff(chunk("fmt ", formatPayload(1, 0, 44100, 16)) + data) },
        { "zero sample rate", riff(chunk("fmt ", formatPayload(1, 1, 0, 16)) + data) },
        { "zero bits", riff(chunk("fmt ", formatPayload(1, 1, 44100, 0)) + data) },
        { "sample rate one over the bound",
            riff(chunk("fmt ", formatPayload(1, 1, AudioFileProbe::kMaxSampleRate + 1, 16)) + data) },
        { "sample rate past the int range",
            riff(chunk("fmt ", formatPayload(1, 1, 0xFFFFBA80u, 16)) + data) },
        { "compressed encoding", riff(chunk("fmt ", formatPayload(0x55, 1, 44100, 16)) + data) },
        { "chunk size running far past the end",
            riff(chunkWithSize("LIST", 0x7FFFFFF0u, "ab") + format16 + data) },
        { "random bytes", std::string("\x12\x34\x56\x78\x9a\xbc\xde\xf0\x0f\x1e\x2d\x3c", 12) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = folder.file("bad.sound");
        ASSERT_TRUE(writeFile(path, c.bytes));
        AudioClipInfo info;
        std::string error;
        EXPECT_FALSE(AudioFileProbe::probe(path, info, error));
        // A refusal must give its reason, since callers have nothing else to report.
        EXPECT_FALSE(error.empty());
    }
    AudioClipInfo info;
    std::string error;
    EXPECT_FALSE(AudioFileProbe::probe(folder.file("missing.mp3"), info, error));
    // The text tells a file that can't be opened from one whose contents are refused.
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST(AudioFileProbe, MeasuresMp3FilesFromTheirFrames)
{
    testkit::TempFolder folder;
    struct Case {
        double seconds;
        int rate;
    };
    // None of these tones fills a whole number of MP3 frames: 1.0 s at 44100 Hz is 44100 / 1152 =
    // 38.3 frames. The encoder has to pad the last one.
    const Case cases[] = { { 1.0, 44100 }, { 2.5, 44100 }, { 0.3, 22050 } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        const std::string path = folder.file("tone.mp3");
        ASSERT_TRUE(writeSineMp3(path, c.seconds, c.rate));
        AudioClipInfo info;
        std::string error;
        ASSERT_TRUE(AudioFileProbe::probe(path, info, error)) << error;
        EXPECT_EQ(info.format, AudioFormat::Mp3);
        EXPECT_EQ(info.sampleRate, c.rate);
        EXPECT_EQ(info.channels, 1);
        // Without the encoder's delay and padding the length is the tone's, to a frame.
        EXPECT_NEAR(info.duration, c.seconds, 1152.0 / c.rate);
    }
}

TEST(AudioFileProbe, AnMp3CutShortIsMeasuredByWhatIsLeft)
{
    testkit::TempFolder folder;
    const std::string whole = folder.file("whole.mp3");
    ASSERT_TRUE(writeSineMp3(whole, 2.0));
    FILE* file = std::fopen(whole.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    // Reads at most 64 KiB, then shrinks the string to the bytes really read, so the halving below
    // works on the file's content and not on zero fill.
    std::string bytes(64 * 1024, '\0');
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    // Makes sure there is enough sound data for a cut in the middle to leave many whole frames.
    ASSERT_GT(bytes.size(), 20000u);
    const std::string half = folder.file("half.mp3");
    ASSERT_TRUE(writeFile(half, bytes.substr(0, bytes.size() / 2)));

    AudioClipInfo info;
    std::string error;
    ASSERT_TRUE(AudioFileProbe::probe(half, info, error)) << error;
    EXPECT_GT(info.duration, 0.5);
    // Half the bytes of a 2 s tone are about 1 s. The upper bound is what catches a probe that
    // takes the length from a count in the file's header, as that would still say 2 s.
    EXPECT_LT(info.duration, 1.5);
}

} // namespace
