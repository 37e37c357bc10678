/*
 * Checks MD5 digests against published values and against each other, whichever way the input
 * arrives: as a string, a pointer with a length, pieces, or a file stream. The table of known
 * digests feeds the first test directly and the second through a helper that splits its input. The
 * remaining tests cover a hash that goes on after its digest is read, and the hex output.
 */
#include "Net/Net/QMD5.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using QSystem::Text::QMD5;

namespace {

struct Vector {
    const char* text;
    const char* md5;
};

// The test suite of RFC 1321, appendix A.5.
const Vector kRfc1321[] = {
    { "", "d41d8cd98f00b204e9800998ecf8427e" },
    { "a", "0cc175b9c0f1b6a831c399e269772661" },
    { "abc", "900150983cd24fb0d6963f7d28e17f72" },
    { "message digest", "f96b697d7cb7938d525a2f31aaf161d0" },
    { "abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b" },
    { "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f" },
    { "1234567890123456789012345678901234567890123456789012345678901234567890123456789"
      "0",
        "57edf4a22be3c955ac49da2e2107b67a" },
};

// The chunk must be at least 1 or the loop never advances. The last piece may be shorter: 300
// bytes by 128 gives 128, 128 and 44. Empty text makes no update at all.
std::string hashInChunks(const std::string& text, size_t chunk)
{
    QMD5 md5;
    for (size_t i = 0; i < text.size(); i += chunk)
        md5.update(text.data() + i, static_cast<unsigned int>(std::min(chunk, text.size() - i)));
    return md5.toString();
}

} // namespace

TEST(QMD5, MatchesTheRfc1321Suite)
{
    for (const Vector& v : kRfc1321) {
        SCOPED_TRACE(v.text);
        EXPECT_EQ(QMD5(std::string(v.text)).toString(), v.md5);
        EXPECT_EQ(QMD5(v.text, static_cast<unsigned int>(std::strlen(v.text))).toString(), v.md5);
    }
}

TEST(QMD5, ChunkedUpdatesAcrossBlockBoundariesGiveTheSameDigest)
{
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += static_cast<char>(i * 7 + 3);
    const std::string whole = QMD5(text).toString();
    // MD5 works on 64-byte blocks, so a first piece of 63, 64 or 65 bytes ends one short of a
    // block, exactly on it, or one past it.
    for (size_t chunk : { 1, 3, 55, 56, 63, 64, 65, 128, 299 }) {
        SCOPED_TRACE(chunk);
        EXPECT_EQ(hashInChunks(text, chunk), whole);
    }
    const Vector& longest = kRfc1321[6];
    EXPECT_EQ(hashInChunks(longest.text, 1), longest.md5);
}

TEST(QMD5, DigestDoesNotEndTheRunningHash)
{
    QMD5 md5;
    md5.update(std::string("a"));
    EXPECT_EQ(md5.toString(), "0cc175b9c0f1b6a831c399e269772661");
    const unsigned char* first = md5.digest();
    // Copied out before the second call, since that call may reuse the storage behind the returned
    // pointer.
    std::string firstBytes(reinterpret_cast<const char*>(first), 16);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(md5.digest()), 16), firstBytes);

    md5.update(std::string("bc"));
    EXPECT_EQ(md5.toString(), "900150983cd24fb0d6963f7d28e17f72");

    md5.reset();
    EXPECT_EQ(md5.toString(), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(QMD5, HashesAWholeFileAndClosesIt)
{
    std::string path = ::testing::TempDir() + "qv-md5-" + std::to_string(getpid()) + ".bin";
    std::string content;
    for (int i = 0; i < 5000; ++i)
        content += static_cast<char>(i % 251);
    {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read.
        std::ofstream(path, std::ios::binary) << content;
    }

    std::ifstream in(path, std::ios::binary);
    QMD5 fromFile(in);
    EXPECT_FALSE(in.is_open());
    EXPECT_EQ(fromFile.toString(), QMD5(content).toString());
    std::filesystem::remove(path);

    // A stream that failed to open hashes like empty input, so the digest alone can't tell the two
    // apart.
    std::ifstream missing(path + ".none", std::ios::binary);
    QMD5 nothing(missing);
    EXPECT_EQ(nothing.toString(), "d41d8cd98f00b204e9800998ecf8427e");
}

TEST(QMD5, BytesToHexStringIsLowercaseHighNibbleFirst)
{
    const unsigned char bytes[] = { 0x00, 0x0f, 0xa5, 0xff };
    EXPECT_EQ(QMD5::bytesToHexString(bytes, 4), "000fa5ff");
    EXPECT_EQ(QMD5::bytesToHexString(bytes, 0), "");
}
