// Strings across the bridge. The native side speaks UTF-8; Java strings are UTF-16, and
// JNI's own "UTF" calls use a modified UTF-8 that differs for characters beyond the BMP
// (emoji in contact names), so the text goes through UTF-16 here.
#pragma once

#include <jni.h>

#include <string>

namespace android {

// A copy of the Java string; null gives "". Unpaired surrogates become U+FFFD.
std::string fromJava(JNIEnv* env, jstring text);
// A new local reference; bytes that are not UTF-8 become U+FFFD. Null when Java is out
// of memory (an exception is then pending).
jstring toJava(JNIEnv* env, const std::string& text);

std::u16string utf8ToUtf16(const std::string& text);
std::string utf16ToUtf8(const std::u16string& text);

} // namespace android
