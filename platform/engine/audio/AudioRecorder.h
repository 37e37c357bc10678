// Every call into the audio engines, in order, for tests to read: there is no sound
// device here, so what was asked of it is the observable part. Main thread only.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct AudioCall {
    // The function's name ("play2d", "stop", "playBackgroundMusic", ...), or "finished"
    // when a clip has played to its end.
    std::string operation;
    int id = -1; // the audio id concerned; play2d's result (-1 when refused)
    std::string path; // as the caller gave it
    bool loop = false;
    float volume = 0;
    double time = 0; // engine clock at the call
};

class AudioRecorder {
public:
    static AudioRecorder* getInstance();

    void record(AudioCall call);
    const std::vector<AudioCall>& calls() const { return m_calls; }
    std::vector<AudioCall> callsOf(const std::string& operation) const;
    size_t count(const std::string& operation) const;
    void clear() { m_calls.clear(); }

private:
    AudioRecorder() = default;
    std::vector<AudioCall> m_calls;
};

} // namespace engine
