// The fixture of the bridge tests: an engine on the manual clock, the Android log kept
// for assertions, and, for tests that need it, the Java side started as the shell starts
// it (PlatformAndroid first). Each test ends with the destroy export and the platform's
// Java object forgotten, so the bridges are "not ready" again for the next one whatever
// the order.
#pragma once

#include "JvmHarness.h"
#include "kit/TestKit.h"

#include "android/AndroidLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qvtest {

class BridgeFixture : public ::testing::Test {
protected:
    BridgeFixture();
    ~BridgeFixture() override;

    // Starts com.zemrafi.common.PlatformAndroid (its nativeInit); false when the JVM is
    // missing. Keeps the object in platformObject.
    bool startJavaSide();
    // A new Java object of the class, started with its start() method.
    jobject startJavaObject(const char* className);

    bool traced(const std::string& piece) const
    {
        return android::AndroidLogRecorder::contains("from jni", piece);
    }
    size_t traceCount(const std::string& piece) const
    {
        return android::AndroidLogRecorder::count("from jni", piece);
    }

    engine::testkit::TestKit kit;
    JNIEnv* env = nullptr;
    jobject platformObject = nullptr;
};

} // namespace qvtest

// Starts the Java side in a BridgeFixture test, or skips it where the JVM cannot run.
#ifdef QV_SANITIZED
#define QV_START_JAVA_SIDE() GTEST_SKIP() << "the JVM does not run under AddressSanitizer"
#else
#define QV_START_JAVA_SIDE() ASSERT_TRUE(startJavaSide())
#endif
