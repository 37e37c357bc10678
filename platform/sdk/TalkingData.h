// The TalkingData analytics SDK as the application calls it, headless: every call is
// kept in order by TalkingDataRecorder, and the account object is one per process, as
// the SDK hands it out. Any thread.
#pragma once

#include <map>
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
    // A named event, with its text parameters or none (null).
    static void onEvent(const char* eventId, const std::map<std::string, std::string>* parameters = nullptr);
};

// Purchases of items paid with the game's own currency.
class TDCCItem {
public:
    static void onPurchase(const char* item, int itemNumber, double priceInVirtualCurrency);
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
    // "setJavaVM", "onStart", "setAccount", "setAccountName", "setGender", "onEvent",
    // "onPurchase"
    std::string name;
    std::string text; // the key, id, name, event or item ("" for the others)
    std::string channel; // onStart's channel
    int number = 0; // setGender's value, onPurchase's count
    double price = 0; // onPurchase's price
    std::map<std::string, std::string> parameters; // onEvent's
    bool hasParameters = false; // onEvent was given a map (perhaps empty)
    const void* object = nullptr; // the VM, or the account object acted on
};

class TalkingDataRecorder {
public:
    static std::vector<TalkingDataCall> calls();
    static size_t count(const std::string& name);
    static void clear();
    // Forgets the calls of that name only.
    static void erase(const std::string& name);
    static void record(TalkingDataCall call);
};

} // namespace sdk
