// Records the analytics calls in place of sending them.
#include "sdk/TalkingData.h"

#include <algorithm>
#include <mutex>

namespace {

// The mutex is built on first use, so a call recorded while another file's statics are still being
// set up finds it ready; the language makes that first construction thread-safe.
std::mutex& recordMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Hands out the shared list itself, unguarded: hold recordMutex() for as long as the reference is
// in use.
std::vector<sdk::TalkingDataCall>& recorded()
{
    static std::vector<sdk::TalkingDataCall> calls;
    return calls;
}

// A std::string must not be built from a null pointer, so null is recorded as "" and can't be told
// from an empty text afterwards.
std::string textOf(const char* text)
{
    return text ? text : "";
}

} // namespace

void TDCCTalkingDataGA::setJavaVM(void* javaVM)
{
    sdk::TalkingDataCall call;
    call.name = "setJavaVM";
    call.object = javaVM;
    sdk::TalkingDataRecorder::record(std::move(call));
}

void TDCCTalkingDataGA::onStart(const char* appKey, const char* channelId)
{
    sdk::TalkingDataCall call;
    call.name = "onStart";
    call.text = textOf(appKey);
    call.channel = textOf(channelId);
    sdk::TalkingDataRecorder::record(std::move(call));
}

void TDCCTalkingDataGA::onEvent(const char* eventId, const std::map<std::string, std::string>* parameters)
{
    sdk::TalkingDataCall call;
    call.name = "onEvent";
    call.text = textOf(eventId);
    if (parameters) {
        // The map is copied, so the record stays valid after the caller's own map is gone.
        call.parameters = *parameters;
        call.hasParameters = true;
    }
    sdk::TalkingDataRecorder::record(std::move(call));
}

void TDCCItem::onPurchase(const char* item, int itemNumber, double priceInVirtualCurrency)
{
    sdk::TalkingDataCall call;
    call.name = "onPurchase";
    call.text = textOf(item);
    call.number = itemNumber;
    call.price = priceInVirtualCurrency;
    sdk::TalkingDataRecorder::record(std::move(call));
}

TDCCAccount* TDCCAccount::setAccount(const char* accountId)
{
    // The id goes into the record and doesn't select an object: setAccount("a") and
    // setAccount("b") return the same pointer.
    static TDCCAccount account;
    sdk::TalkingDataCall call;
    call.name = "setAccount";
    call.text = textOf(accountId);
    call.object = &account;
    sdk::TalkingDataRecorder::record(std::move(call));
    return &account;
}

void TDCCAccount::setAccountName(const char* accountName)
{
    sdk::TalkingDataCall call;
    call.name = "setAccountName";
    call.text = textOf(accountName);
    call.object = this;
    sdk::TalkingDataRecorder::record(std::move(call));
}

void TDCCAccount::setGender(TDCCGender gender)
{
    sdk::TalkingDataCall call;
    call.name = "setGender";
    call.number = static_cast<int>(gender);
    call.object = this;
    sdk::TalkingDataRecorder::record(std::move(call));
}

namespace sdk {

const char* talkingDataAppKey()
{
    return QV_TALKINGDATA_APP_KEY;
}

std::vector<TalkingDataCall> TalkingDataRecorder::calls()
{
    // The returned copy is made before the lock is released, so the caller can walk it while other
    // threads go on recording.
    std::lock_guard<std::mutex> lock(recordMutex());
    return recorded();
}

size_t TalkingDataRecorder::count(const std::string& name)
{
    std::lock_guard<std::mutex> lock(recordMutex());
    size_t n = 0;
    for (const TalkingDataCall& call : recorded())
        n += call.name == name ? 1 : 0;
    return n;
}

void TalkingDataRecorder::clear()
{
    std::lock_guard<std::mutex> lock(recordMutex());
    recorded().clear();
}

void TalkingDataRecorder::erase(const std::string& name)
{
    std::lock_guard<std::mutex> lock(recordMutex());
    std::vector<TalkingDataCall>& calls = recorded();
    // remove_if moves the kept calls forward in their order and erase cuts off the tail: onStart,
    // onEvent, onStart without "onStart" leaves onEvent.
    calls.erase(
        std::remove_if(calls.begin(), calls.end(), [&](const TalkingDataCall& c) { return c.name == name; }),
        calls.end());
}

// Every SDK call above ends here, and the order in which threads get the lock is the order of the
// list. The mutex isn't recursive, so calling this with the lock already held would deadlock.
void TalkingDataRecorder::record(TalkingDataCall call)
{
    std::lock_guard<std::mutex> lock(recordMutex());
    recorded().push_back(std::move(call));
}

} // namespace sdk
