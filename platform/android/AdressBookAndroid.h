// The phone's address book through the Java com.zemrafi.common.AdressbookManager object
// (or its namesake of the older package): every entry with its id, name and number, read
// synchronously on the calling thread. Main thread.
#pragma once

#include "android/JavaBridge.h"

#include <cstdint>
#include <string>
#include <vector>

struct AdressBookInfo {
    std::string id;
    std::string userName;
    // As the address book holds it ("+86 138 1234 5678").
    std::string phoneNum;
};

// The number of an address-book entry: every digit of the text with its country code
// ("+86 138 1234 5678" gives 8613812345678), spaces, dashes, dots and brackets between them
// skipped, up to the first other character; 0 when the text holds no digit before it, or
// more digits than a 64-bit number keeps.
int64_t phoneNumberOf(const std::string& text);

class AdressBookAndroid {
public:
    static AdressBookAndroid* getInstance();
    // Deletes the singleton (the destroy export); the next getInstance makes a new one.
    static void destory();

    // Keeps the Java object, its class and its "querryAll" method; false with a trace.
    bool init(JNIEnv* env, jobject object);
    // Empty when the bridge is not ready or the list cannot be read.
    std::vector<AdressBookInfo> querryAll();

    virtual ~AdressBookAndroid() = default;

    static AdressBookAndroid* s_Instance;

private:
    AdressBookAndroid() = default;

    android::JavaBridge m_bridge { "AdressBookAndroid" };
    jmethodID m_querryAll = nullptr;
};
