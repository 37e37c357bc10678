// Forward declarations of the audio folder.
#pragma once

namespace engine {

class AudioEngine;
class AudioFileProbe;
class AudioRecorder;
class SimpleAudioEngine;
struct AudioClipInfo;
struct AudioCall;

} // namespace engine
