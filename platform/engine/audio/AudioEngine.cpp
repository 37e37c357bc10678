/*
 * Tracks clips by frame time: a playing clip is an entry whose played seconds grow until they
 * reach its measured duration. playOn measures the file or takes it from the cache, adds a voice
 * under a new id and arms the tick. Each tick advances the voices, wraps loops, and removes ended
 * clips before calling their callbacks. lazyInit makes the shared state and end() drops it, so it
 * can be null between the two. Operations are also passed to AudioRecorder unless an Unrecorded
 * object is alive.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/AudioFileProbe.h"
#include "engine/audio/AudioRecorder.h"
#include "engine/base/Clock.h"
#include "engine/base/Console.h"
#include "engine/base/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

namespace {

// Frame times are sums of 1/60; a clip of exactly n frames must end on the nth.
constexpr double kTimeEpsilon = 1e-9;

// One clip in play. Its true position is played plus, unless paused, the time since lastTick, so
// the two must change together, as catchUp does.
struct Voice {
    std::string path; // as given to play2d
    std::string fullPath;
    bool loop = false;
    float volume = 1;
    bool paused = false;
    double played = 0; // seconds of the clip played so far (within the current loop)
    double lastTick = 0; // engine time up to which played counts
    // Copied from the cache entry, so a clip that plays on after the cache is cleared keeps its
    // length.
    double duration = 0;
    bool isMusic = false;
    AudioEngine::FinishCallback onFinish;
};

struct EngineState {
    std::map<int, Voice> voices; // by id: ascending id order is play order
    std::unordered_map<std::string, AudioClipInfo> cache; // by full path
};

std::unique_ptr<EngineState> s_state;
// A count and not a flag, so nested Unrecorded objects keep recording off until the last one is
// gone.
int s_unrecordedDepth = 0;
// Never reset, not even by end(): an id kept from before must not name a later clip.
int s_nextId = 1;

double now()
{
    return Clock::getInstance()->frameSeconds();
}

float clampVolume(float volume)
{
    // Written as a negation so that NaN, which fails every comparison, also becomes 0.
    if (!(volume >= 0.0f))
        return 0.0f;
    return std::min(volume, 1.0f);
}

// Stamps the call with the frame time. Callers such as setLoop and stop record even when the id
// names no clip, so an entry shows what was asked, not that it took effect.
void record(const char* operation, int id, const std::string& path = {}, bool loop = false, float volume = 0)
{
    if (s_unrecordedDepth > 0)
        return;
    AudioCall call;
    call.operation = operation;
    call.id = id;
    call.path = path;
    call.loop = loop;
    call.volume = volume;
    call.time = now();
    AudioRecorder::getInstance()->record(std::move(call));
}

// The pointer stays good while other voices come and go, but not once this voice is erased.
Voice* findVoice(int id)
{
    if (!s_state)
        return nullptr;
    auto found = s_state->voices.find(id);
    return found == s_state->voices.end() ? nullptr : &found->second;
}

// Brings played up to the present.
void catchUp(Voice& voice, double at)
{
    // A reset clock starts again at 0; time never runs backwards for a clip.
    if (!voice.paused && at > voice.lastTick)
        voice.played += at - voice.lastTick;
    // Moves on even while paused, so that paused time is never added. Paused at 2 s and resumed at
    // 5 s, a clip has lastTick 5 and the same played as at the pause.
    voice.lastTick = at;
}

// For pauseAll / resumeAll: sounds only, music voices keep their own state.
void setSoundsPaused(bool paused)
{
    if (!s_state)
        return;
    const double at = now();
    for (auto& entry : s_state->voices) {
        if (!entry.second.isMusic) {
            // Must come before the flag changes, because catchUp judges the time gone by with the
            // old flag.
            catchUp(entry.second, at);
            entry.second.paused = paused;
        }
    }
}

std::string fullPathOf(const std::string& path)
{
    if (path.empty())
        return {};
    return FileUtils::getInstance()->fullPathForFilename(path);
}

// The measured clip of a file, measuring it on first use; null when it cannot play.
const AudioClipInfo* clipFor(const std::string& path, const std::string& fullPath)
{
    if (fullPath.empty()) {
        log("AudioEngine: file not found: %s", path.c_str());
        return nullptr;
    }
    // Needs the state to exist, so callers run lazyInit first.
    auto cached = s_state->cache.find(fullPath);
    if (cached != s_state->cache.end())
        return &cached->second;
    AudioClipInfo info;
    std::string error;
    // A failure is not cached, so a file that is put right later can play on the next try.
    if (!AudioFileProbe::probe(fullPath, info, error)) {
        log("AudioEngine: cannot play %s: %s", path.c_str(), error.c_str());
        return nullptr;
    }
    // The pointer survives later insertions, as unordered_map does not move its elements; it ends
    // when the entry is erased.
    return &s_state->cache.emplace(fullPath, info).first->second;
}

void tick();

void ensureTicking()
{
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // NOTE: the state's address is the scheduler key; a Director reset drops the
    // schedule, so it is armed again here whenever it is missing.
    if (scheduler && !scheduler->isUpdateScheduled(s_state.get()))
        scheduler->scheduleUpdate(s_state.get(), 0, false, [](float) { tick(); });
}

void tick()
{
    if (!s_state)
        return;
    const double at = now();
    std::vector<int> ended;
    for (auto& [id, voice] : s_state->voices) {
        catchUp(voice, at);
        // Sixty frames of 1/60 may add up to 0.9999999999; without the epsilon a clip of 1 s would
        // then end a frame late.
        if (voice.paused || voice.played + kTimeEpsilon < voice.duration)
            continue;
        // A loop keeps its overshoot: a clip of 2.0 s that reached 2.5 goes on at 0.5. One of zero
        // length is left alone, because fmod by 0 gives NaN.
        if (!voice.loop)
            ended.push_back(id);
        else if (voice.duration > 0)
            voice.played = std::fmod(voice.played + kTimeEpsilon, voice.duration);
    }
    // Callbacks may play, stop or uncache clips, so each ended clip is looked up again.
    for (int id : ended) {
        // An earlier callback may have called end(). If it also started a new state, the old ids
        // are not found there, since ids are not reused.
        if (!s_state)
            return;
        auto found = s_state->voices.find(id);
        if (found == s_state->voices.end())
            continue;
        // Taken out of the map before the callback runs, so the callback already finds the clip
        // gone, and its function object stays alive whatever it does to the map.
        Voice voice = std::move(found->second);
        s_state->voices.erase(found);
        record("finished", id, voice.path, voice.loop, voice.volume);
        if (voice.onFinish)
            voice.onFinish(id, voice.path);
    }
}

// Every clip but the background music.
void stopSounds()
{
    if (!s_state)
        return;
    for (auto it = s_state->voices.begin(); it != s_state->voices.end();) {
        if (it->second.isMusic)
            ++it;
        else
            it = s_state->voices.erase(it);
    }
}

} // namespace

AudioEngine::Unrecorded::Unrecorded()
{
    ++s_unrecordedDepth;
}
AudioEngine::Unrecorded::~Unrecorded()
{
    --s_unrecordedDepth;
}

bool AudioEngine::lazyInit()
{
    if (!s_state)
        s_state = std::make_unique<EngineState>();
    return true;
}

void AudioEngine::end()
{
    record("end", INVALID_AUDIO_ID);
    if (!s_state)
        return;
    // Has to happen before the reset, while the state's address is still the key the tick was
    // scheduled under.
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    if (scheduler)
        scheduler->unscheduleUpdate(s_state.get());
    s_state.reset();
}

int AudioEngine::play2d(const std::string& filePath, bool loop, float volume)
{
    return playOn(Channel::Sounds, "play2d", filePath, loop, volume);
}

int AudioEngine::playOn(
    Channel channel, const char* operation, const std::string& filePath, bool loop, float volume)
{
    lazyInit();
    volume = clampVolume(volume);
    const std::string fullPath = fullPathOf(filePath);
    const AudioClipInfo* clip = clipFor(filePath, fullPath);
    // A failed play is recorded too, with the invalid id, and uses up no id.
    if (!clip) {
        record(operation, INVALID_AUDIO_ID, filePath, loop, volume);
        return INVALID_AUDIO_ID;
    }
    const int id = s_nextId++;
    Voice& voice = s_state->voices[id];
    voice.path = filePath;
    voice.fullPath = fullPath;
    voice.loop = loop;
    voice.volume = volume;
    // Counting starts here; left at 0, the first tick would add the whole engine time to played.
    voice.lastTick = now();
    voice.duration = clip->duration;
    voice.isMusic = channel == Channel::Music;
    ensureTicking();
    record(operation, id, filePath, loop, volume);
    return id;
}

void AudioEngine::setLoop(int audioId, bool loop)
{
    record("setLoop", audioId, {}, loop);
    if (Voice* voice = findVoice(audioId))
        voice->loop = loop;
}

bool AudioEngine::isLoop(int audioId)
{
    Voice* voice = findVoice(audioId);
    return voice && voice->loop;
}

void AudioEngine::setVolume(int audioId, float volume)
{
    volume = clampVolume(volume);
    record("setVolume", audioId, {}, false, volume);
    if (Voice* voice = findVoice(audioId))
        voice->volume = volume;
}

float AudioEngine::getVolume(int audioId)
{
    Voice* voice = findVoice(audioId);
    return voice ? voice->volume : 1.0f;
}

void AudioEngine::pause(int audioId)
{
    record("pause", audioId);
    if (Voice* voice = findVoice(audioId)) {
        // Adds the time played up to now; once the flag is set, catchUp would drop it.
        catchUp(*voice, now());
        voice->paused = true;
    }
}

void AudioEngine::resume(int audioId)
{
    record("resume", audioId);
    if (Voice* voice = findVoice(audioId)) {
        // Runs while the flag is still set, so lastTick passes over the pause without adding it.
        catchUp(*voice, now());
        voice->paused = false;
    }
}

void AudioEngine::stop(int audioId)
{
    record("stop", audioId);
    // Only tick calls finish callbacks, so a clip stopped here never gets one. An unknown id
    // erases nothing.
    if (s_state)
        s_state->voices.erase(audioId);
}

void AudioEngine::pauseAll()
{
    record("pauseAll", INVALID_AUDIO_ID);
    setSoundsPaused(true);
}

void AudioEngine::resumeAll()
{
    record("resumeAll", INVALID_AUDIO_ID);
    setSoundsPaused(false);
}

void AudioEngine::stopAll()
{
    record("stopAll", INVALID_AUDIO_ID);
    stopSounds();
}

float AudioEngine::getDuration(int audioId)
{
    Voice* voice = findVoice(audioId);
    return voice ? static_cast<float>(voice->duration) : TIME_UNKNOWN;
}

float AudioEngine::getCurrentTime(int audioId)
{
    Voice* voice = findVoice(audioId);
    if (!voice)
        return 0.0f;
    // Reads the position without changing the voice. The cap covers a clip past its end that the
    // next tick has yet to remove or wrap.
    double played = voice->played + (voice->paused ? 0 : now() - voice->lastTick);
    return static_cast<float>(std::min(played, voice->duration));
}

AudioEngine::AudioState AudioEngine::getState(int audioId)
{
    Voice* voice = findVoice(audioId);
    // Finished and stopped clips have no voice left, so they give the same answer as an id never
    // handed out.
    if (!voice)
        return AudioState::ERROR;
    return voice->paused ? AudioState::PAUSED : AudioState::PLAYING;
}

void AudioEngine::setFinishCallback(int audioId, const FinishCallback& callback)
{
    record("setFinishCallback", audioId);
    if (Voice* voice = findVoice(audioId))
        voice->onFinish = callback;
}

// Measures the file at once and runs the callback before returning, with the same result as the
// return value.
bool AudioEngine::preload(const std::string& filePath, const std::function<void(bool)>& callback)
{
    lazyInit();
    record("preload", INVALID_AUDIO_ID, filePath);
    const bool ok = clipFor(filePath, fullPathOf(filePath)) != nullptr;
    if (callback)
        callback(ok);
    return ok;
}

void AudioEngine::uncache(const std::string& filePath)
{
    record("uncache", INVALID_AUDIO_ID, filePath);
    if (!s_state)
        return;
    // A file deleted since it was played no longer resolves; its clips still know it.
    std::vector<std::string> fullPaths { fullPathOf(filePath), filePath };
    // Music is not spared here, unlike in uncacheAll. A name that no longer resolves gives an
    // empty first path, which matches no voice because playOn refuses clips without a full path.
    for (auto it = s_state->voices.begin(); it != s_state->voices.end();) {
        const Voice& voice = it->second;
        if (voice.path == filePath || voice.fullPath == fullPaths.front()) {
            fullPaths.push_back(voice.fullPath);
            it = s_state->voices.erase(it);
        } else {
            ++it;
        }
    }
    // The same path may be listed more than once; erasing an absent key does nothing.
    for (const std::string& fullPath : fullPaths)
        s_state->cache.erase(fullPath);
}

void AudioEngine::uncacheAll()
{
    record("uncacheAll", INVALID_AUDIO_ID);
    if (!s_state)
        return;
    // Music plays on with its own copy of the duration; its file is measured again at the next
    // play.
    stopSounds();
    s_state->cache.clear();
}

bool AudioEngine::isCached(const std::string& filePath)
{
    if (!s_state)
        return false;
    std::string fullPath = fullPathOf(filePath);
    // A name that does not resolve is looked up as given, which finds a deleted file if it was
    // cached under that very path.
    return s_state->cache.count(fullPath.empty() ? filePath : fullPath) > 0;
}

// Counts every voice, paused ones and music included.
int AudioEngine::getPlayingAudioCount()
{
    return s_state ? static_cast<int>(s_state->voices.size()) : 0;
}

} // namespace engine
