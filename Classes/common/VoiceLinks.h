// What the voice transfers need from parts of the shell built on top of this library:
// the web port (WebRequest::getPort), the table's sound volume (PlayMusic::getVolume) and
// the platform's MP3 conversion (Platform::ConverToMp3). Those parts link themselves in
// at start, e.g.
//   voice::setWebPortSource([] { return WebRequest::ShareWebRequest()->getPort(); });
// Unlinked, the port is -1 (with a console line), the volume follows the stored table
// sound switch "audioflag", and the conversion is this library's own LAME encoder.
#pragma once

#include <functional>
#include <string>

namespace voice {

void setWebPortSource(std::function<int()> source);
void setVolumeSource(std::function<float()> source);
void setMp3Converter(std::function<bool(const std::string& source, const std::string& target)> converter);

int webPort();
// 1.0 when the table's sounds are on, 0 when off.
float tableVolume();
// Any thread.
bool converToMp3(const std::string& source, const std::string& target);

// "%s:%d/%s": the default server's web host (WebSvr without the port of its port page),
// the web port and the page, whose characters outside the URL-safe set are %-escaped.
std::string webPageAddress(const std::string& page);

// A file name from the network may name a file, never a place: no path separator, no
// "..", no control character, not empty.
bool isSafeFileName(const std::string& name);

// A voice file's name in the one form the server gives it (the voice upload's answer,
// which becomes the content of a voice message): 1 to 19 ASCII digits, then ".mp3". A
// name in any other form from a message is never fetched, stored, marked or played, so it
// can name no other file of the writable folder and no preference.
bool isVoiceFileName(const std::string& name);
// The voice files' own folder, "voice/" under the writable folder (ends with '/'); a
// message's file is written or removed only in there.
std::string voiceFolder();
// The preference key of a voice file's listened mark (downloaded completely on this
// device): the prefix "voice/" and the name, a prefix no other preference uses.
std::string listenedMarkKey(const std::string& name);

} // namespace voice
