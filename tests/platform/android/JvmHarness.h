// A real Java virtual machine for the bridge tests, started once per process through the
// invocation API with the compiled Java side on its class path (-Xrs keeps it off the
// process's signals). The native library counts as built in: the JVM finds the exports
// in the test executable by name, as it finds them in the shared library on the phone.
#pragma once

#include <jni.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qvtest {

// Null (and a test failure) when the machine cannot start.
JavaVM* startJvm();
JNIEnv* jvmEnv();

// A new object of the class (its no-argument constructor), as a local reference.
jobject newJavaObject(JNIEnv* env, const char* className);
// Calls a public instance method; fails the test when it is missing or throws.
void callJava(JNIEnv* env, jobject object, const char* name, const char* signature, ...);
jobject callJavaObject(JNIEnv* env, jobject object, const char* name, const char* signature, ...);
void setJavaField(JNIEnv* env, jobject object, const char* name, const std::string& value);
void setJavaField(JNIEnv* env, jobject object, const char* name, bool value);
// com.zemrafi.common.CallLog.
std::vector<std::string> javaCalls(JNIEnv* env);
void clearJavaCalls(JNIEnv* env);
void failJavaCall(JNIEnv* env, const char* qualifiedMethod);

} // namespace qvtest

// The JVM and AddressSanitizer do not mix (the JVM takes SIGSEGV for its own checks and
// leaves memory the leak checker reports), so tests that start it skip there; the normal
// build runs them.
#ifdef QV_SANITIZED
#define QV_REQUIRE_JVM() GTEST_SKIP() << "the JVM does not run under AddressSanitizer"
#else
#define QV_REQUIRE_JVM()                                                                                     \
    do {                                                                                                     \
        if (!qvtest::startJvm())                                                                             \
            return;                                                                                          \
    } while (0)
#endif
