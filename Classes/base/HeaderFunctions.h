// Small helpers every source file uses: the avatar file name of a photo id, a bounded copy
// into a fixed-width field, digit counting and parsing of 64-bit integers, the server-push
// message ids, and the names of custom events. They keep no state (any thread).
#pragma once

#include <string>

// "%lld.jpg": "0.jpg", "-7.jpg".
std::string makeHeadImageName(long long photoId);

// Zeroes all dstLen bytes, then copies min(srcLen, dstLen) bytes. A source as long as the
// field fills it without a terminating zero, so readers never read past dstLen.
void copyBounded(void* dst, int dstLen, const void* src, int srcLen);

// Decimal digits of the magnitude; 1 for 0.
int countDigits(long long value);

// Reads the digits of the text, skipping every other character and leading zeros, and
// stops after 19 counted digits; wraps modulo 2^64 (read back as signed).
long long parseInt64(const std::string& text);

// The 22 ids the servers push and the 4 answers whose first field is no result code; the
// error filter reads no result code from them.
bool isPushMsgId(int msgId);

// A named event keeps its name; a message id becomes its decimal text ("%lu").
std::string MakeCustomEventName(const std::string& name);
std::string MakeCustomEventName(unsigned long msgId);
