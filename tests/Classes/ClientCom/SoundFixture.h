// Sound tests: a resource folder on the search paths holding short WAV clips (under any
// name, since the engine tells WAV by its header), the audio engines and their record
// started afresh, and the stored preferences read from the kit's writable folder.
#pragma once

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/audio/SimpleAudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "kit/TestKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

class SoundTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(resources.isValid());
        engine::FileUtils::getInstance()->addSearchPath(resources.path() + "/", true);
        engine::UserDefault::destroyInstance();
        engine::SimpleAudioEngine::end();
        engine::AudioEngine::end();
        recorder()->clear();
        kit.runScene();
    }
    void TearDown() override
    {
        engine::SimpleAudioEngine::end();
        engine::AudioEngine::end();
        recorder()->clear();
        engine::UserDefault::destroyInstance();
    }

    static engine::AudioRecorder* recorder() { return engine::AudioRecorder::getInstance(); }

    // A mono 16-bit clip of the given length at 8000 Hz.
    void writeClip(const std::string& name, double seconds)
    {
        const uint32_t rate = 8000;
        const uint32_t samples = static_cast<uint32_t>(seconds * rate);
        const uint32_t dataBytes = samples * 2;
        std::vector<uint8_t> bytes;
        auto text = [&](const char* t) { bytes.insert(bytes.end(), t, t + 4); };
        auto u32 = [&](uint32_t v) {
            for (int i = 0; i < 4; ++i)
                bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
        };
        auto u16 = [&](uint16_t v) {
            bytes.push_back(static_cast<uint8_t>(v));
            bytes.push_back(static_cast<uint8_t>(v >> 8));
        };
        text("RIFF");
        u32(36 + dataBytes);
        text("WAVE");
        text("fmt ");
        u32(16);
        u16(1);
        u16(1);
        u32(rate);
        u32(rate * 2);
        u16(2);
        u16(16);
        text("data");
        u32(dataBytes);
        bytes.resize(bytes.size() + dataBytes, 0);
        writeResource(name, std::string(bytes.begin(), bytes.end()));
    }

    void writeResource(const std::string& name, const std::string& content)
    {
        std::ofstream out(resources.file(name), std::ios::binary);
        out << content;
    }

    // The calls of one operation, in order.
    static std::vector<engine::AudioCall> calls(const std::string& operation)
    {
        return recorder()->callsOf(operation);
    }

    // The console lines since a mark taken from consoleMark().
    size_t consoleMark() { return kit.console().lines().size(); }
    std::vector<std::string> linesSince(size_t mark)
    {
        const std::vector<std::string> all = kit.console().lines();
        return std::vector<std::string>(
            all.begin() + static_cast<long>(std::min(mark, all.size())), all.end());
    }
    static bool anyContains(const std::vector<std::string>& lines, const std::string& text)
    {
        for (const std::string& line : lines) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }

    engine::testkit::TempFolder resources { "qv-sounds" };
    engine::testkit::TestKit kit;
};
