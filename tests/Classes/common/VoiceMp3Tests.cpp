#include "VoiceFixture.h"

#include "common/VoiceMp3.h"
#include "kit/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace voicetest;

namespace {

class VoiceMp3Test : public ::testing::Test {
protected:
    engine::testkit::TempFolder folder { "qv-voice" };
    engine::testkit::ConsoleCapture console;
};

// The correlation of the decoded signal with the recorded one, at the best small lag
// (the encoder's delay is trimmed by gapless decoding, but allow for a frame of slack).
double bestCorrelation(const std::vector<int16_t>& recorded, const std::vector<int16_t>& decoded)
{
    double best = -1;
    for (size_t lag = 0; lag < 1200 && lag < decoded.size(); ++lag) {
        double cross = 0, a = 0, b = 0;
        const size_t n = std::min(recorded.size(), decoded.size() - lag);
        for (size_t i = 2000; i + 2000 < n; ++i) {
            cross += double(recorded[i]) * decoded[i + lag];
            a += double(recorded[i]) * recorded[i];
            b += double(decoded[i + lag]) * decoded[i + lag];
        }
        if (a > 0 && b > 0)
            best = std::max(best, cross / std::sqrt(a * b));
    }
    return best;
}

} // namespace

TEST(VoiceSampleReader, ReadsBigEndianSamplesOneAtATime)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<int> samples;
    };
    const Case cases[] = {
        { "1 and 2 make 258", std::string("\x01\x02", 2), { 258 } },
        { "negative", std::string("\xff\xfe", 2), { -2 } },
        { "extremes", std::string("\x7f\xff\x80\x00", 4), { 32767, -32768 } },
        { "a trailing odd byte is no sample", std::string("\x01\x02\x03", 3), { 258 } },
        { "nothing", std::string(), {} },
    };
    engine::testkit::TempFolder folder { "qv-voice" };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(folder.file("s.raw"), c.bytes);
        FILE* file = std::fopen(folder.file("s.raw").c_str(), "rb");
        ASSERT_NE(file, nullptr);
        std::vector<int> read;
        short sample = 0;
        while (read_samples(file, &sample) == 1)
            read.push_back(sample);
        EXPECT_EQ(read_samples(file, &sample), 0);
        std::fclose(file);
        EXPECT_EQ(read, c.samples);
    }
}

TEST_F(VoiceMp3Test, EncodesARecordingThatDecodesToTheSameVoice)
{
    const std::vector<int16_t> recorded = tone(1.0);
    writeBytes(folder.file("1700000000.3gp"), recordingBytes(recorded));

    ASSERT_TRUE(ConverRecordingToMp3(folder.file("1700000000.3gp"), folder.file("1700000000.mp3")));
    EXPECT_TRUE(console.contains("Encoding started"));

    const DecodedMp3 mp3 = decodeMp3(folder.file("1700000000.mp3"));
    ASSERT_TRUE(mp3.ok);
    EXPECT_EQ(mp3.rate, 44100);
    // LAME writes one input channel as a mono stream, whatever mode it was asked for.
    EXPECT_EQ(mp3.channels, 1);
    // The whole recording, plus the encoder's delay and the last frame's padding.
    EXPECT_GE(mp3.seconds(), 1.0);
    EXPECT_LT(mp3.seconds(), 1.08);
    // Read in the wrong byte order, the tone would be noise.
    EXPECT_GT(bestCorrelation(recorded, mp3.left), 0.95);
    // 128 kbit/s for one second, give or take the frame padding.
    const size_t size = readBytes(folder.file("1700000000.mp3")).size();
    EXPECT_GT(size, 15000u);
    EXPECT_LT(size, 18500u);
}

TEST_F(VoiceMp3Test, RecordingsWithoutSamplesGiveNoConversion)
{
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        { "shorter than the skipped header", std::string(100, 'x') },
        { "exactly the skipped header", std::string(4096, 'x') },
        { "one byte after the header", std::string(4097, 'x') },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(folder.file("r.3gp"), c.bytes);
        std::remove(folder.file("r.mp3").c_str());
        EXPECT_FALSE(ConverRecordingToMp3(folder.file("r.3gp"), folder.file("r.mp3")));
        // The flush still writes its frames (or nothing); no more than one frame's worth.
        EXPECT_TRUE(fileExists(folder.file("r.mp3")));
        EXPECT_LT(readBytes(folder.file("r.mp3")).size(), 2000u);
    }
}

TEST_F(VoiceMp3Test, UnreadableSourceOrUncreatableTargetEncodesNothing)
{
    EXPECT_FALSE(ConverRecordingToMp3(folder.file("missing.3gp"), folder.file("missing.mp3")));
    EXPECT_FALSE(fileExists(folder.file("missing.mp3")));

    writeBytes(folder.file("r.3gp"), recordingBytes(tone(0.2)));
    EXPECT_FALSE(ConverRecordingToMp3(folder.file("r.3gp"), folder.file("no/such/folder/r.mp3")));
    EXPECT_FALSE(console.contains("Encoding started"));
}

TEST_F(VoiceMp3Test, OverwritesAnExistingTarget)
{
    writeBytes(folder.file("r.mp3"), std::string(100000, 'z'));
    writeBytes(folder.file("r.3gp"), recordingBytes(tone(0.3)));

    ASSERT_TRUE(ConverRecordingToMp3(folder.file("r.3gp"), folder.file("r.mp3")));
    const std::string bytes = readBytes(folder.file("r.mp3"));
    EXPECT_LT(bytes.size(), 100000u);
    EXPECT_EQ(bytes.find("zzzz"), std::string::npos);
    const DecodedMp3 mp3 = decodeMp3(folder.file("r.mp3"));
    ASSERT_TRUE(mp3.ok);
    EXPECT_GE(mp3.seconds(), 0.3);
    EXPECT_LT(mp3.seconds(), 0.38);
}
