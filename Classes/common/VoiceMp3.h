// The MP3 encoding of recorded voice messages (LAME). The Java side records into a file
// whose first 4096 bytes are skipped, followed by 16-bit mono samples at 44100 Hz, most
// significant byte first; the result is MPEG joint stereo at 128 kbit/s. On Android,
// PlatformAndroid::ConverToMp3 answers with this. Any thread: each conversion uses only
// its own files and encoder.
#pragma once

#include <cstdio>
#include <string>

// Reads one big-endian sample into buffer[0]; 1, or 0 at the end (a trailing odd byte
// is no sample).
int read_samples(FILE* file, short* buffer);

// True when the encoding produced MP3 data. The target is written from scratch; nothing
// is encoded when the source cannot be read or the target cannot be created.
bool ConverRecordingToMp3(const std::string& source, const std::string& target);
