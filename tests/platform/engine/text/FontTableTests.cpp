/*
 * Checks the path from a font name to an opened face: FontTable turns the name into a file and a
 * face index, and FontMetrics opens that file. Each step has its own fallback to the default, and
 * the counted log lines show whether one was used.
 */
#include "engine/text/FontTable.h"

#include "engine/text/FontMetrics.h"

#include "TextFixture.h"

using engine::FontFile;
using engine::FontTable;

class FontTableTest : public TextFixture { };

TEST_F(FontTableTest, NamesThePagesUseMapToInstalledFonts)
{
    struct Case {
        const char* name;
        int face;
    };
    // All the names lead to one font file; only the face index differs, 1 for Consolas and
    // digifaw.ttf and 0 for the rest.
    const Case cases[] = {
        { "幼圆", 0 },
        { "黑体", 0 },
        { "MSYH.TTF", 0 },
        { "msyh.ttf", 0 },
        { "Arial", 0 },
        { "Consolas", 1 },
        { "digifaw.ttf", 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FontTable* table = FontTable::getInstance();
        EXPECT_TRUE(table->hasEntry(c.name));
        FontFile file = table->resolve(c.name);
        EXPECT_EQ(file.path, kWqy);
        EXPECT_EQ(file.faceIndex, c.face);
        EXPECT_NE(engine::FontMetrics::getInstance()->face(c.name, 24), nullptr);
    }
    // No log line means that no name got its font through the fallback.
    EXPECT_EQ(countLogged("FontTable"), 0u);
}

TEST_F(FontTableTest, UnknownNamesFallBackToTheDefaultLoggedOnce)
{
    FontTable* table = FontTable::getInstance();
    FontFile a = table->resolve("宋体");
    FontFile b = table->resolve("宋体");
    EXPECT_EQ(a, table->getDefault());
    EXPECT_EQ(b, table->getDefault());
    EXPECT_EQ(countLogged("no font \"宋体\""), 1u);
    EXPECT_EQ(table->resolve(""), table->getDefault());
    EXPECT_EQ(countLogged("no font \"\""), 0u);
}

TEST_F(FontTableTest, AFontFileOnTheSearchPathWinsOverTheTable)
{
    std::filesystem::create_directories(m_root + "fonts");
    std::filesystem::copy_file(kWqy, m_root + "fonts/digifaw.ttf");
    FontFile file = FontTable::getInstance()->resolve("fonts/digifaw.ttf");
    EXPECT_EQ(file.path, m_root + "fonts/digifaw.ttf");
    // The file found on disk gives face 0, while the table's entry for digifaw.ttf gives 1.
    EXPECT_EQ(file.faceIndex, 0);
    const engine::FontFace* face = engine::FontMetrics::getInstance()->face("fonts/digifaw.ttf", 20);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->path(), m_root + "fonts/digifaw.ttf");
}

TEST_F(FontTableTest, BadTablesChangeNothing)
{
    FontTable* table = FontTable::getInstance();
    // In turn: cut-off JSON, a default without a file, a file that is not a string, a negative
    // face, and a good entry beside a bad one.
    const char* tables[] = {
        "{\"fonts\": ",
        R"({"default": {"face": 0}, "fonts": {}})",
        R"({"fonts": {"A": {"file": 3}}})",
        R"({"fonts": {"A": {"file": "a.ttf", "face": -1}}})",
        R"({"fonts": {"Good": {"file": "/x.ttf"}, "Bad": {}}})",
    };
    for (const char* json : tables) {
        SCOPED_TRACE(json);
        EXPECT_FALSE(table->loadString(json, "/tmp/"));
        EXPECT_EQ(table->getDefault().path, kWqy);
        // Loading is all or nothing: "Good" is valid, but its neighbour has no file, so neither is
        // kept.
        EXPECT_FALSE(table->hasEntry("Good"));
    }
    ASSERT_TRUE(table->loadString(R"({"fonts": {"Local": {"file": "local.ttf", "face": 2}}})", "/fonts/"));
    // A relative file is joined to the folder given at loading.
    EXPECT_EQ(table->resolve("Local"), (FontFile { "/fonts/local.ttf", 2 }));
}

TEST_F(FontTableTest, AnUnopenableFontFallsBackToTheDefaultFace)
{
    // The name resolves without trouble; the failure only shows when the metrics try to open the
    // file.
    FontTable::getInstance()->setFont("Broken", FontFile { m_root + "missing.ttf", 0 });
    const engine::FontFace* face = engine::FontMetrics::getInstance()->face("Broken", 20);
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->path(), kWqy);
    EXPECT_EQ(countLogged("cannot open font"), 1u);
    EXPECT_EQ(engine::FontMetrics::getInstance()->face("幼圆", 0), nullptr);
}
