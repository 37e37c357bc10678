/*
 * Keeps the audio calls in one process-wide list, in the order they were recorded, and answers
 * queries by scanning it for an exact operation name.
 */
#include "engine/audio/AudioRecorder.h"

#include <algorithm>

namespace engine {

AudioRecorder* AudioRecorder::getInstance()
{
    static AudioRecorder recorder;
    return &recorder;
}

void AudioRecorder::record(AudioCall call)
{
    m_calls.push_back(std::move(call));
}

// Returns copies, so the result stays valid after later record or clear calls.
std::vector<AudioCall> AudioRecorder::callsOf(const std::string& operation) const
{
    std::vector<AudioCall> found;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(found),
        [&](const AudioCall& call) { return call.operation == operation; });
    return found;
}

size_t AudioRecorder::count(const std::string& operation) const
{
    return static_cast<size_t>(std::count_if(
        m_calls.begin(), m_calls.end(), [&](const AudioCall& call) { return call.operation == operation; }));
}

} // namespace engine
