// The shipped font table loaded, fonts reopened, and console lines captured per test.
#pragma once

#include "engine/base/Console.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/FontMetrics.h"
#include "engine/text/FontTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

// The console sink, resource root, font table and metrics cache are process-wide, so each test
// sets them up anew and takes down what would outlast it. A derived fixture that overrides SetUp
// must call this one first.
class TextFixture : public ::testing::Test {
protected:
    static constexpr const char* kWqy = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    void SetUp() override
    {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable
        // array, not a pointer to a literal.
        char pattern[] = "/tmp/qv-text-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_root = std::string(pattern) + "/";
        engine::FileUtils::getInstance()->setDefaultResourceRootPath(m_root);
        engine::FileUtils::getInstance()->resetSearch();
        engine::FontTable::getInstance()->reset();
        ASSERT_TRUE(engine::FontTable::getInstance()->loadFile(QV_RESOURCES_DIR "/fonts.json"));
        engine::FontMetrics::getInstance()->purge();
        engine::setConsoleSink([this](const std::string& line) { m_log.push_back(line); });
    }

    void TearDown() override
    {
        // The sink captures this, so it must be gone before the fixture is destroyed.
        engine::setConsoleSink(nullptr);
        engine::FontMetrics::getInstance()->purge();
        engine::FileUtils::getInstance()->resetSearch();
        // The error_code overload reports a failed removal here instead of throwing.
        std::error_code error;
        std::filesystem::remove_all(m_root, error);
    }

    // Counts matching lines, not matches: a line holding the part twice adds one.
    size_t countLogged(const std::string& part) const
    {
        size_t n = 0;
        for (const std::string& line : m_log)
            n += line.find(part) != std::string::npos;
        return n;
    }

    std::string m_root;
    std::vector<std::string> m_log;
};
