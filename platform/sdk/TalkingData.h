// The TalkingData analytics SDK as the application calls it, headless: every call is
// kept in order by TalkingDataRecorder, and the account object is one per process, as
// the SDK hands it out. Any thread.
#pragma once

#include <string>
#include <vector>

// The SDK's gender; any int the server sends passes through unchanged.
enum TDCCGender : int {
    kGenderUnknown = 0,
    kGenderMale = 1,
    kGenderFemale = 2,
};

class TDCCTalkingDataGA {
public:
    // The Java virtual machine the SDK's Java half runs in (opaque here).
    static void setJavaVM(void* javaVM);
    static void onStart(const char* appKey, const char* channelId);
};

class TDCCAccount {
public:
    // The account object of that id; the same object for every call.
    static TDCCAccount* setAccount(const char* accountId);
    void setAccountName(const char* accountName);
    void setGender(TDCCGender gender);

private:
    TDCCAccount() = default;
};

namespace sdk {

// The application key handed to onStart: a build setting (QV_TALKINGDATA_APP_KEY).
const char* talkingDataAppKey();

struct TalkingDataCall {
    std::string name; // "setJavaVM", "onStart", "setAccount", "setAccountName", "setGender"
    std::string text; // the key, id or name ("" for the others)
    std::string channel; // onStart's channel
    int number = 0; // setGender's value
    const void* object = nullptr; // the VM, or the account object acted on
};

class TalkingDataRecorder {
public:
    static std::vector<TalkingDataCall> calls();
    static size_t count(const std::string& name);
    static void clear();
    static void record(TalkingDataCall call);
};

} // namespace sdk
