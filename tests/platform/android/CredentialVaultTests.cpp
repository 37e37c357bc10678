// The Java side's credential store on the real JVM, each use in a Java machine of its own
// (the probe in java/qvtest): a value written survives the machine's end and is read back
// by the next one; the files are the owner's only and never hold the value in the clear;
// a damaged store reads as empty with a console line, and the next write starts afresh.
#include "kit/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

const char kKeyStore[] = "credentials.p12";
const char kSealed[] = "credentials.sealed";

std::string readAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeAll(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Permission bits only, without the file type. A file that cannot be examined gives 0, so a
// missing file fails the comparison with 0600 instead of passing unnoticed.
unsigned modeOf(const std::string& path)
{
    struct stat info { };
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

// Makes one shell word of any text. Inside single quotes only the quote itself is special, so each
// one closes the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& text)
{
    std::string out = "'";
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct ProbeRun {
    // Stays -1 when the probe did not end by itself, for instance when a signal killed it, so that
    // it cannot be taken for a real exit code.
    int exitCode = -1;
    std::string out;
    std::string err;
};

class CredentialVault : public ::testing::Test {
protected:
    // One Java machine, started and ended for this one use.
    ProbeRun probe(const std::string& arguments)
    {
        const std::string out = scratch.file("out.txt");
        const std::string err = scratch.file("err.txt");
        // The locale is set for this command alone, so that Java reads the non-ASCII arguments and
        // prints the values as UTF-8 whatever the locale of the test run.
        const std::string command = "LC_ALL=C.UTF-8 " + quoted(QV_JAVA) + " -Xshare:auto -cp "
            + quoted(QV_VAULT_PROBE_CLASSPATH) + " qvtest.VaultProbe " + arguments + " > " + quoted(out)
            + " 2> " + quoted(err);
        // Returns only after the Java machine has ended, so both output files are complete when
        // they are read below.
        const int status = std::system(command.c_str());
        ProbeRun run;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = readAll(out);
        run.err = readAll(err);
        return run;
    }
    ProbeRun put(const std::string& name, const std::string& value)
    {
        return probe("put " + quoted(folder.path()) + " " + quoted(name) + " " + quoted(value));
    }
    ProbeRun get(const std::string& name)
    {
        return probe("get " + quoted(folder.path()) + " " + quoted(name));
    }

    std::string keyStore() const { return folder.file(kKeyStore); }
    std::string sealed() const { return folder.file(kSealed); }

    engine::testkit::TempFolder folder { "qv-vault" };
    // The probe's output holds the value in the clear, so it goes to a folder of its own: the scan
    // of the vault folder for clear bytes would otherwise find it.
    engine::testkit::TempFolder scratch { "qv-vault-run" };
};

} // namespace

TEST_F(CredentialVault, AValueWrittenIsReadBackByTheNextJavaMachine)
{
    // Two-byte and three-byte UTF-8 characters together with single quotes, so the value tests
    // both the shell quoting and the encoding on the way in and out.
    const std::string password = "p\xc3\xa4ss-w\xc3\xb6rd-\xe5\xaf\x86-'x'";
    EXPECT_EQ(get("password").out, "none\n");
    ProbeRun run = put("password", "first");
    ASSERT_EQ(run.out, "kept\n") << run.err;
    ASSERT_EQ(put("password", password).out, "kept\n");
    ASSERT_EQ(put("other", "x").out, "kept\n");

    run = get("password");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "value=" + password + "\n") << run.err;
    EXPECT_EQ(get("other").out, "value=x\n");
    EXPECT_EQ(get("missing").out, "none\n");

    // The key in its key store, the values sealed beside it; the owner's only; no clear bytes.
    EXPECT_EQ(modeOf(keyStore()), 0600u);
    EXPECT_EQ(modeOf(sealed()), 0600u);
    // Looks through every file in the folder, not just the two known ones, for the current
    // password, the value it replaced and the name of the second entry: names must not be readable
    // either.
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        SCOPED_TRACE(entry.path().string());
        const std::string bytes = readAll(entry.path().string());
        EXPECT_EQ(bytes.find(password), std::string::npos);
        EXPECT_EQ(bytes.find("first"), std::string::npos);
        EXPECT_EQ(bytes.find("other"), std::string::npos);
    }
}

TEST_F(CredentialVault, ADamagedStoreReadsAsEmptyWithAConsoleLineAndIsStartedAfresh)
{
    struct Case {
        const char* what;
        void (*damage)(const std::string& keyStore, const std::string& sealed);
    };
    const Case cases[] = {
        { "a changed byte of the values",
            [](const std::string&, const std::string& sealed) {
                std::string bytes = readAll(sealed);
                // Flips a single bit of the third byte from the end, so the length stays the same
                // and only the content can give the damage away.
                bytes[bytes.size() - 3] ^= 0x20;
                writeAll(sealed, bytes);
            } },
        { "the values cut",
            [](const std::string&, const std::string& sealed) {
                writeAll(sealed, readAll(sealed).substr(0, 10));
            } },
        { "the key store damaged",
            [](const std::string& keyStore, const std::string&) { writeAll(keyStore, "not a key store"); } },
        { "the key store lost",
            [](const std::string& keyStore, const std::string&) { fs::remove(keyStore); } },
    };
    // The cases share one folder. Each ends with a successful write and read, so the next one
    // begins with a working store.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(put("password", "before").out, "kept\n");
        c.damage(keyStore(), sealed());
        const ProbeRun damaged = get("password");
        EXPECT_EQ(damaged.exitCode, 0) << damaged.err;
        EXPECT_EQ(damaged.out, "none\n");
        // The damage must be reported on the error stream by the store itself; an uncaught Java
        // exception would also leave text there, which the next check rules out.
        EXPECT_NE(damaged.err.find("credentials: "), std::string::npos) << damaged.err;
        EXPECT_EQ(damaged.err.find("Exception in thread"), std::string::npos) << damaged.err;
        const ProbeRun again = put("password", "after");
        EXPECT_EQ(again.out, "kept\n") << again.err;
        EXPECT_EQ(get("password").out, "value=after\n");
    }
}
