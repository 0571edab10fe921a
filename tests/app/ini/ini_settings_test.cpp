/*
 * Runs IniSettings against real files and compares the exact bytes left behind. A store loads its
 * file when constructed, takes edits in memory and writes them on Save or in its destructor. Many
 * tests therefore keep the store in an inner block, so that it is closed before the file is read.
 * Text crosses the interface as UTF-8, whatever the encoding on disk. Saved files end each line
 * with CRLF and each section with a blank line, which the expected strings spell out.
 */
#include "app/ini/ini_settings.h"

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <functional>

#ifdef _WIN32
#include "support/held_open_win32.h"
#else
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#endif

#include "platform/file_system.h"
#include "support/golden.h"
#include "support/sandbox.h"

namespace {

using App::IniSettings;

// GoogleTest builds a new fixture for each test, so no file carries over to the next one. Stores
// are locals of the test bodies, so their destructors write before the sandbox member is
// destroyed.
class IniSettingsTest : public ::testing::Test {
protected:
    Testing::Sandbox sandbox;
    const std::string path = "C:\\Data\\test.ini";
};

TEST_F(IniSettingsTest, TheFolderChainAndTheFileAppearOnlyCompleteAtTheFirstSave) {
    {
        IniSettings store("C:\\New\\Deeper\\file.ini");
        EXPECT_TRUE(store.IsOpen());
        EXPECT_EQ(store.LastError(), "");
        EXPECT_FALSE(sandbox.Exists("C:\\New")) << "opening writes nothing";
        store.WriteString("S", "K", "v");
    }
    // The destructor did the saving here, and it had to make both missing folder levels first.
    EXPECT_EQ(sandbox.ReadFile("C:\\New\\Deeper\\file.ini"), "[S]\r\nK=v\r\n\r\n");
    { IniSettings untouched("C:\\New\\empty.ini"); }
    EXPECT_FALSE(sandbox.Exists("C:\\New\\empty.ini")) << "a store that changes nothing leaves no file";
}

// A write that repeats the present value and a removal that finds nothing must not count as
// changes. If they did, the destructor would rewrite the file and lose the comment and the layout.
TEST_F(IniSettingsTest, AStoreThatChangesNothingLeavesItsFileAsItWas) {
    struct Case {
        const char* name;
        std::string bytes;
    };
    // The length 12 of the last entry takes in the closing NUL of the literal after its 11 visible
    // bytes, so the content also holds a zero byte.
    const Case cases[] = {
        {"a hand-made comment", "; kept by hand\r\n[S]\r\nK=v\r\n"},
        {"text the store would lay out otherwise", "  [S]\nK = v\n"},
        {"bytes that are no INI text", std::string("\x93\xff\x01garbage\x7f", 12)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sandbox.WriteFile(path, c.bytes);
        {
            IniSettings store(path);
            // The guard keeps this a write of the same value. Without it, a file lacking the key
            // would gain one, which is a real change.
            if (store.KeyExists("S", "K")) store.WriteString("S", "K", store.ReadString("S", "K", ""));
            store.DeleteKey("S", "Missing");
            store.EraseSection("Missing");
        }
        EXPECT_EQ(sandbox.ReadFile(path), c.bytes);
    }
}

TEST_F(IniSettingsTest, UnusablePathsLeaveTheStoreClosedAndCreateNothing) {
    // Three characters of drive and 257 of name make a path of 260 characters.
    const std::string tooLong = "C:\\" + std::string(257, 'a');
    for (const std::string& bad : {std::string("Q:\\Nowhere\\file.ini"), std::string("C:\\bad|name.ini"),
                                   std::string("   "), tooLong}) {
        SCOPED_TRACE(bad);
        IniSettings store(bad);
        EXPECT_FALSE(store.IsOpen());
        EXPECT_NE(store.LastError(), "");
        // A closed store drops the write altogether; it does not even keep it in memory, so the
        // read below falls back to its default.
        store.WriteString("S", "K", "v");
        EXPECT_EQ(store.ReadString("S", "K", "default"), "default");
        EXPECT_FALSE(store.SectionExists("S"));
    }
    // The default settings file would appear in this folder, so its emptiness also shows that a
    // path of blanks is not treated like an empty path. is_empty throws for a missing folder, so
    // the sandbox must have made it.
    EXPECT_TRUE(std::filesystem::is_empty(sandbox.Drive('C') / "Corvane"));
}

TEST_F(IniSettingsTest, EmptyPathMeansTheSettingsFileBesideTheExecutable) {
    {
        IniSettings store("");
        store.WriteBool("S", "K", true);
    }
    bool found = false;
    // The search accepts any file with the extension, so the test does not depend on the name the
    // store picks.
    for (const auto& entry : std::filesystem::directory_iterator(sandbox.Drive('C') / "Corvane"))
        found = found || entry.path().extension() == ".ini";
    EXPECT_TRUE(found);
}

TEST_F(IniSettingsTest, LoadingNormalisesTheTextAndKeepsUnknownKeysAndLinesOnRewrite) {
    // The text mixes CRLF, a lone LF and a lone CR as line ends. It also opens the first section
    // twice in different case, so the later lines must join the earlier section.
    sandbox.WriteFile(path,
                      "orphan=dropped\r\n"
                      "; a comment\r\n"
                      "  [ First ]  \r\n"
                      "  Name =  abc  \r\n"
                      "\tno equals sign\r\n"
                      "Other=1=2\n"
                      "[Second]\r"
                      "Key=x\r\n"
                      "[first]\r\n"
                      "Later=y\r\n"
                      "name=ignored duplicate\r\n");
    {
        IniSettings store(path);
        // Names match in any case and the first occurrence wins: "Name" gives abc although "name"
        // follows later in the merged section.
        EXPECT_EQ(store.ReadString("FIRST", "name", ""), "abc");
        // The line is split at its first equals sign, so "Other=1=2" has the value "1=2".
        EXPECT_EQ(store.ReadString("First", "Other", ""), "1=2");
        EXPECT_EQ(store.ReadString("First", "no equals sign", "missing"), "missing");
        store.WriteString("first", "NEW", "n");
        store.WriteString("Third", "k", "3");
    }
    // Lines before the first section and comments are gone. Blanks around names and values are
    // trimmed, but a line without an equals sign keeps even its leading tab. New keys go to the
    // end of their section and new sections to the end of the file.
    EXPECT_EQ(sandbox.ReadFile(path),
              "[First]\r\nName=abc\r\n\tno equals sign\r\nOther=1=2\r\nLater=y\r\nname=ignored duplicate\r\n"
              "NEW=n\r\n\r\n"
              "[Second]\r\nKey=x\r\n\r\n"
              "[Third]\r\nk=3\r\n\r\n");
}

TEST_F(IniSettingsTest, WritingAnExistingKeyInAnotherCaseKeepsTheFirstSpelling) {
    sandbox.WriteFile(path, "[PROJECT]\r\nUse=1\r\nAfter=2\r\n");
    {
        IniSettings store(path);
        // The value changes from 1 to 0 in place: the key keeps its spelling and its position
        // ahead of "After".
        store.WriteBool("project", "use", false);
    }
    EXPECT_EQ(sandbox.ReadFile(path), "[PROJECT]\r\nUse=0\r\nAfter=2\r\n\r\n");
}

TEST_F(IniSettingsTest, EnclosedStringsKeepTheirBlanks) {
    IniSettings store(path);
    // The final argument wraps the value in << and >>, because loading trims blanks at the ends of
    // a plain value.
    store.WriteString("S", "Padded", "  value ", true);
    struct Case {
        const char* stored;
        const char* expected;
    };
    // Reading with the flag takes off at most one mark at each end, and each end on its own.
    // "<<<<a>>>>" therefore gives "<<a>>", and "<<x" gives "x" without a closing mark.
    const Case cases[] = {{"<<x", "x"}, {"x>>", "x"}, {"<<>>", ""}, {"<<<<a>>>>", "<<a>>"}, {"plain", "plain"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        store.WriteString("S", "K", c.stored);
        EXPECT_EQ(store.ReadString("S", "K", "", true), c.expected);
        EXPECT_EQ(store.ReadString("S", "K", ""), c.stored);
    }
    // The default passes through the same unwrapping as a stored value.
    EXPECT_EQ(store.ReadString("S", "Missing", "<<d>>", true), "d");
    // The first store is still alive, so an explicit save is needed before a second one can load
    // the value.
    store.Save();
    IniSettings reopened(path);
    EXPECT_EQ(reopened.ReadString("S", "Padded", "", true), "  value ");
    EXPECT_EQ(reopened.ReadString("S", "Padded", ""), "<<  value >>");
}

TEST_F(IniSettingsTest, IntegerAndBooleanTextForms) {
    IniSettings store(path);
    // Hexadecimal text is padded to eight digits, so 255 becomes 0x000000FF.
    store.WriteHex("S", "Hex", 255);
    store.WriteHex("S", "AllOnes", 0xFFFFFFFFu);
    store.WriteColour("S", "Colour", 0x80FFFF);
    store.WriteInteger("S", "Negative", -42);
    store.WriteInteger("S", "Short", static_cast<int16_t>(-7));
    store.WriteBool("S", "True", true);
    store.WriteBool("S", "False", false);
    EXPECT_EQ(store.ReadString("S", "Hex", ""), "0x000000FF");
    EXPECT_EQ(store.ReadString("S", "AllOnes", ""), "0xFFFFFFFF");
    EXPECT_EQ(store.ReadString("S", "Colour", ""), "0x0080FFFF");
    EXPECT_EQ(store.ReadString("S", "Negative", ""), "-42");
    EXPECT_EQ(store.ReadString("S", "Short", ""), "-7");
    EXPECT_EQ(store.ReadString("S", "True", ""), "1");
    EXPECT_EQ(store.ReadString("S", "False", ""), "0");

    struct Case {
        const char* text;
        int32_t integer;  // read with default 99
        bool boolean;     // read with default true
    };
    // Hexadecimal covers the full 32 bits, so 0xFFFFFFFF comes back as -1, while 0x1FFFFFFFF needs
    // 33 bits and yields the default. Decimal text must be a number from end to end and fit:
    // "12abc" and "99999999999" both yield 99.
    const Case cases[] = {
        {"0x000000FF", 255, true}, {"0XfF", 255, true}, {"0xFFFFFFFF", -1, true}, {"0x", 99, true},
        {"2", 2, true},            {"0", 0, false},     {"-15", -15, true},       {"+8", 8, true},
        {"abc", 99, true},         {"12abc", 99, true}, {"", 99, true},           {"99999999999", 99, true},
        {"0x1FFFFFFFF", 99, true}, {"+-3", 99, true},   {"0x-1", 99, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        store.WriteString("R", "K", c.text);
        EXPECT_EQ(store.ReadInteger("R", "K", 99), c.integer);
        // Text that is no number gives the default, here true, and any other number than zero is
        // true, so "0" is the one entry that reads as false.
        EXPECT_EQ(store.ReadBool("R", "K", true), c.boolean);
    }
    EXPECT_EQ(store.ReadInteger("R", "Missing", 5), 5);
    EXPECT_FALSE(store.ReadBool("Missing", "K", false));
}

TEST_F(IniSettingsTest, RealsAreFixedDecimalWithAPointWhateverTheLocale) {
    // setlocale returns null for a name the system lacks, so the loop stops at the first locale
    // with a decimal comma it can get. If there is none, the checks still run under the current
    // locale.
    for (const char* name : {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "French"})
        if (std::setlocale(LC_NUMERIC, name)) break;
    IniSettings store(path);
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    // 0.125 is an exact tie in binary and rounds away from zero to 0.13. 9.995 is stored slightly
    // below its decimal value and gives 9.99. A negative value that rounds to zero loses its sign,
    // so -0.001 becomes 0.00.
    const Case doubles[] = {
        {4.52, 2, "4.52"},   {1.5, 3, "1.500"},   {0, 2, "0.00"},         {2.5, 1, "2.5"},   {0.125, 2, "0.13"},
        {-0.125, 2, "-0.13"}, {-0.001, 2, "0.00"}, {99999.0, 2, "99999.00"}, {9.995, 2, "9.99"}, {9.9951, 2, "10.00"},
        {-1234.5678, 3, "-1234.568"}, {1e20, 1, "100000000000000000000.0"},
    };
    for (const Case& c : doubles) {
        SCOPED_TRACE(c.text);
        store.WriteDouble("S", "D", c.value, c.decimals);
        EXPECT_EQ(store.ReadString("S", "D", ""), c.text);
    }
    // The float nearest to 0.1 is about 0.10000000149, which ten decimals make visible and three
    // hide.
    store.WriteFloat("S", "F", 0.1f, 10);
    EXPECT_EQ(store.ReadString("S", "F", ""), "0.1000000015");
    store.WriteFloat("S", "F", 0.1f, 3);
    EXPECT_EQ(store.ReadString("S", "F", ""), "0.100");
    // The locale belongs to the whole process, so it has to be put back for the tests that follow.
    std::setlocale(LC_NUMERIC, "C");
}

TEST_F(IniSettingsTest, ListsAreClearedToTheOldCountOrTheMinimum) {
    IniSettings store(path);
    std::vector<std::string> many;
    for (int i = 0; i < 150; ++i) many.push_back("old" + std::to_string(i));
    store.WriteStringList("L", "Item", many);
    // The stored count of 150 tells the writer how far to clear, so Item_3 to Item_149 disappear
    // although the new list has three entries.
    store.WriteStringList("L", "Item", {"a", "b", "c"});
    EXPECT_EQ(store.ReadString("L", "Item_Count", ""), "3");
    EXPECT_EQ(store.ReadString("L", "Item_2", ""), "c");
    EXPECT_FALSE(store.KeyExists("L", "Item_3"));
    EXPECT_FALSE(store.KeyExists("L", "Item_149"));

    // These keys are written singly, so there is no Item_Count. The list writer then clears only
    // indexes 0 to 99 and leaves 100 to 120 alone.
    for (int i = 0; i <= 120; ++i) store.WriteString("N", "Item_" + std::to_string(i), "x");
    store.WriteStringList("N", "Item", {"a", "b", "c"});
    EXPECT_FALSE(store.KeyExists("N", "Item_3"));
    EXPECT_FALSE(store.KeyExists("N", "Item_99"));
    EXPECT_TRUE(store.KeyExists("N", "Item_100"));
    EXPECT_TRUE(store.KeyExists("N", "Item_120"));
}

TEST_F(IniSettingsTest, ReadingAListWithoutCountProbesTheMinimumAndSkipsGaps) {
    sandbox.WriteFile(path, "[L]\r\nItem_5=five\r\nItem_0=zero\r\nItem_99=last\r\nItem_100=beyond\r\n");
    IniSettings store(path);
    // Entries come back in the order of their numbers, not of their lines, and index 99 is the
    // last one probed without a count.
    EXPECT_EQ(store.ReadStringList("L", "Item"), (std::vector<std::string>{"zero", "five", "last"}));
    // A count of 2 limits the probe to indexes 0 and 1. Index 1 is absent, so the result has one
    // entry, fewer than the count says.
    store.WriteString("L", "Item_Count", "2");
    EXPECT_EQ(store.ReadStringList("L", "Item"), (std::vector<std::string>{"zero"}));
}

TEST_F(IniSettingsTest, ListAndGroupWritersProduceTheirKeysInOrder) {
    {
        IniSettings store(path);
        const int32_t integers[] = {5, -6};
        const bool flags[] = {true, false};
        const double reals[] = {0.1, 2.345678};
        store.WriteIntegerList("G", "Ints", {1, 2});
        store.WriteIntegerArray("G", "IntArray", integers, 2);
        store.WriteHexList("G", "Hexes", {255});
        store.WriteBoolList("G", "Bools", {true, false});
        store.WriteBoolArray("G", "BoolArray", flags, 2);
        store.WriteDoubleArray("G", "Reals", reals, 4, 2);
        store.WriteWindowPlacement("G", "Wp", 1, 2, 300, 400, 2, true);
        store.WriteGraphicsFiles("G", "Gfx", {{"C:\\a.dxf", true, 255, 3}});
        store.WriteStringList("G", "NoUnderscore", {"x"}, false);
    }
    // The golden file pins key names, order and number formats of all the writers together, so a
    // change to any of them shows up here.
    Testing::ExpectMatchesGolden(sandbox.ReadFile(path), "app/ini/list_writers.ini");
}

TEST_F(IniSettingsTest, DateTimesReadBackWhatWasWrittenAndDefaultOtherwise) {
    IniSettings store(path);
    using namespace std::chrono;
    // The moment has whole seconds, so the comparison below can demand equality after the trip
    // through text.
    const Utils::DateTime moment = local_days{2026y / 12 / 16} + hours(8) + minutes(9) + seconds(48);
    const Utils::DateTime fallback = local_days{2000y / 1 / 1};
    store.WriteDateTime("S", "When", moment);
    EXPECT_EQ(store.ReadDateTime("S", "When", fallback), moment);
    // The zero date is a value in its own right: reading it must not fall back to the default.
    store.WriteDateTime("S", "Zero", Utils::ZeroDateTime());
    EXPECT_EQ(store.ReadDateTime("S", "Zero", fallback), Utils::ZeroDateTime());
    // The last two have the right shape but no such day exists. February 30 must be rejected, not
    // carried over into March.
    for (const char* garbage : {"", "yesterday", "2026-13-01 00:00:00", "2026-02-30 10:00:00"}) {
        store.WriteString("S", "Bad", garbage);
        EXPECT_EQ(store.ReadDateTime("S", "Bad", fallback), fallback) << garbage;
    }
    EXPECT_EQ(store.ReadDateTime("S", "Missing", fallback), fallback);
}

TEST_F(IniSettingsTest, KeysAndSectionsCanBeRemoved) {
    IniSettings store(path);
    store.WriteString("A", "K1", "1");
    store.WriteString("A", "K2", "2");
    store.WriteString("B", "K", "b");
    store.DeleteKey("a", "k1");
    store.DeleteKey("A", "absent");
    store.EraseSection("b");
    store.EraseSection("absent");
    EXPECT_FALSE(store.KeyExists("A", "K1"));
    EXPECT_TRUE(store.KeyExists("A", "K2"));
    EXPECT_FALSE(store.SectionExists("B"));
    // Writing to an erased section starts it afresh, so its former key K must not come back in the
    // saved file.
    store.WriteString("B", "New", "n");
    store.Save();
    EXPECT_EQ(sandbox.ReadFile(path), "[A]\r\nK2=2\r\n\r\n[B]\r\nNew=n\r\n\r\n");
}

TEST_F(IniSettingsTest, EncodingFollowsTheByteOrderMarkOrTheCodePage) {
    struct Case {
        const char* name;
        std::string original;
        std::string saved;
    };
    // Both strings have 22 bytes: the two-byte mark and ten characters of two bytes each. The
    // length is given because the text is full of zero bytes, at which a plain literal would end.
    const std::string utf16le("\xFF\xFE[\0S\0]\0\r\0\n\0K\0=\0\xE9\0\r\0\n\0", 22);
    const std::string utf16be("\xFE\xFF\0[\0S\0]\0\r\0\n\0K\0=\0\xE9\0\r\0\n", 22);
    // Each saved form is the original plus the blank line that closes the section, in the same
    // encoding and with the same mark.
    const Case cases[] = {
        {"code page", "[S]\r\nK=\xE9\r\n", "[S]\r\nK=\xE9\r\n\r\n"},
        {"utf-8 mark", "\xEF\xBB\xBF[S]\r\nK=\xC3\xA9\r\n", "\xEF\xBB\xBF[S]\r\nK=\xC3\xA9\r\n\r\n"},
        {"utf-16 le", utf16le, utf16le + std::string("\r\0\n\0", 4)},
        {"utf-16 be", utf16be, utf16be + std::string("\0\r\0\n", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sandbox.WriteFile(path, c.original);
        {
            IniSettings store(path);
            EXPECT_EQ(store.ReadString("S", "K", ""), "\xC3\xA9");
            // Writing the same value alone would be no change and leave the file unsaved. Deleting
            // the key first forces a rewrite, which is what tests the encoder.
            store.DeleteKey("S", "K");
            store.WriteString("S", "K", "\xC3\xA9");
        }
        EXPECT_EQ(sandbox.ReadFile(path), c.saved);
    }
}

TEST_F(IniSettingsTest, TextOutsideTheCodePageIsSavedAsUtf16InsteadOfLost) {
    const std::string omega = "\xCE\xA9";
    {
        IniSettings store(path);
        store.WriteString("S", "Euro", "\xE2\x82\xAC");
        store.WriteString("S", "Greek", omega);
    }
    const std::string bytes = sandbox.ReadFile(path);
    ASSERT_GE(bytes.size(), 2u);
    // The file starts without a mark, so the code page would apply. One character that does not
    // fit moves the whole file to little-endian UTF-16, whose mark lets the store below recognise
    // it.
    EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
    IniSettings reopened(path);
    EXPECT_EQ(reopened.ReadString("S", "Greek", ""), omega);
    EXPECT_EQ(reopened.ReadString("S", "Euro", ""), "\xE2\x82\xAC");
}

TEST_F(IniSettingsTest, TheDocumentReachesTheFileOnlyOnSaveOrDestruction) {
    IniSettings store(path);
    store.WriteString("S", "K", "v");
    // The write has reached only the memory of the store, and the sandbox gives empty text for the
    // file at this point.
    EXPECT_EQ(sandbox.ReadFile(path), "");
    store.Save();
    EXPECT_EQ(sandbox.ReadFile(path), "[S]\r\nK=v\r\n\r\n");
}

TEST_F(IniSettingsTest, AReadOnlyStoreOnAMissingFileCreatesNothing) {
    {
        IniSettings store("C:\\Absent\\file.ini", App::IniAccess::ReadOnly);
        // A missing file is no error for a read-only store, which simply starts empty.
        EXPECT_TRUE(store.IsOpen());
        store.WriteString("S", "K", "v");
    }
    EXPECT_FALSE(sandbox.Exists("C:\\Absent"));
}

TEST_F(IniSettingsTest, AReadOnlyStoreNeverWrites) {
    sandbox.WriteFile(path, "; kept\r\n[S]\r\nK=v\r\n");
    {
        IniSettings store(path, App::IniAccess::ReadOnly);
        EXPECT_TRUE(store.IsOpen());
        store.WriteString("S", "K", "changed");
        // Edits still work in memory, so callers can read back what they set; only the way to the
        // file is closed.
        EXPECT_EQ(store.ReadString("S", "K", ""), "changed");
    }
    EXPECT_EQ(sandbox.ReadFile(path), "; kept\r\n[S]\r\nK=v\r\n");
}

TEST_F(IniSettingsTest, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    const std::string old = "[S]\r\nK=old\r\n\r\n";
    sandbox.WriteFile(path, old);
    IniSettings store(path);
    // The long value makes the new content far larger than the 64 bytes allowed on POSIX below, so
    // that the save breaks off while writing.
    store.WriteString("S", "Big", std::string(4096, 'x'));
    Platform::FileResult result;

#ifdef _WIN32
    {
        // The file is held open from outside during the save. The block releases it again before
        // the checks below read the file.
        const Testing::HeldOpen otherProgram(sandbox.Host(path));
        result = store.Save();
    }
#else
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
    // ignored, the write returns an error the store can report.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit tiny = saved;
    // Only the soft limit is lowered, since a process may raise that again up to the hard limit.
    tiny.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &tiny);
    result = store.Save();
    // The limit holds for the whole process, so it is lifted before anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
#endif

    EXPECT_FALSE(result);
    EXPECT_NE(result.reason, "");
    EXPECT_EQ(store.LastSave().reason, result.reason);
    EXPECT_TRUE(store.IsOpen()) << "a failed save is no failure to open";
    EXPECT_EQ(sandbox.ReadFile(path), old);
    for (const auto& entry : std::filesystem::directory_iterator(sandbox.Host("C:\\Data")))
        EXPECT_EQ(entry.path().filename(), "test.ini") << "temporary file left behind";
    // The store accepts edits after a failed save as before.
    store.WriteString("S", "K", "new");
}

TEST_F(IniSettingsTest, AFolderThatVanishesBeforeTheSaveIsMadeAgainOrFailsTheSave) {
    IniSettings store(path);
    store.WriteString("S", "K", "v");
    ASSERT_TRUE(store.Save());
    std::filesystem::remove_all(sandbox.Host("C:\\Data"));
    // Nothing was edited since the last successful save, yet the file must be there again, so Save
    // may not return early just because the document is unchanged.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(sandbox.ReadFile(path), "[S]\r\nK=v\r\n\r\n");
    std::filesystem::remove_all(sandbox.Host("C:\\Data"));
    // A plain file now has the name the folder needs, so the folder cannot be made and the save
    // has to report it.
    sandbox.WriteFile("C:\\Data", "a file in the way");
    EXPECT_FALSE(store.Save());
}

TEST_F(IniSettingsTest, RepeatedKeysAndLinesWithoutEqualsSurviveUpdatesInPlace) {
    sandbox.WriteFile(path, "[Foreign]\r\nPath=a\r\nPath=b\r\nraw line\r\n[Own]\r\nK=old\r\nK=older\r\n");
    {
        IniSettings store(path);
        // The edits touch only [Own], but a save writes the whole document. [Foreign] thus shows
        // that both Path lines and the raw line survive in order.
        store.WriteString("Own", "New", "n");
        store.DeleteKey("Own", "K");
    }
    EXPECT_EQ(sandbox.ReadFile(path), "[Foreign]\r\nPath=a\r\nPath=b\r\nraw line\r\n\r\n[Own]\r\nNew=n\r\n\r\n")
        << "a deleted key goes with its repeats, so none of them can count on the next load";
}

TEST_F(IniSettingsTest, ControlCharactersAreRefusedAsAFailedWrite) {
    const std::string old = "[PROJECT]\r\nFolder=D:\\North\r\n\r\n";
    // Written as it stands, the first value would start a section of its own and untick a program
    // there. The literal "a\x01" "b" is split because b is a hexadecimal digit and would otherwise
    // join the escape.
    const struct {
        const char* name;
        std::string section, key, value;
    } cases[] = {
        {"line break in a value", "PROJECT", "Folder", "D:\\x\r\n[TESSALY]\r\nUse=0"},
        {"lone line feed", "PROJECT", "Folder", "a\nb"},
        {"other control character", "PROJECT", "Folder", std::string("a\x01" "b")},
        {"delete character", "PROJECT", "Folder", "a\x7F"},
        {"line break in a key", "PROJECT", "K\nX", "v"},
        {"line break in a section", "P\r[Q]", "K", "v"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sandbox.WriteFile(path, old);
        {
            IniSettings store(path);
            // This write is valid by itself. It must not reach the file either, because the
            // refusal applies to the whole save.
            store.WriteString("PROJECT", "Name", "North");
            store.WriteString(c.section, c.key, c.value);
            const Platform::FileResult saved = store.Save();
            EXPECT_FALSE(saved);
            EXPECT_NE(saved.reason.find("control character"), std::string::npos) << saved.reason;
        }
        // The store has been destroyed by now, so this also covers the destructor, which must not
        // write what Save refused.
        EXPECT_EQ(sandbox.ReadFile(path), old) << "nothing of a refused save reaches the file";
    }
    {
        IniSettings store(path);
        store.WriteString("PROJECT", "Delimiter", "\t", true);
    }
    EXPECT_EQ(IniSettings(path, App::IniAccess::ReadOnly).ReadString("PROJECT", "Delimiter", "", true), "\t") << "a tab stays in its line";
}

TEST_F(IniSettingsTest, HugeCountsInAFileOnlyReachTheNumberedKeysThatExist) {
    // The count is the largest 32-bit signed integer, so reading must go by the keys present and
    // not step through every index. Items_07 is not the way index 7 is written, and ItemsX_1
    // belongs to another name.
    sandbox.WriteFile(path, "[L]\r\nItems_Count=2147483647\r\nItems_0=a\r\nItems_7=b\r\nItems_07=c\r\nItemsX_1=d\r\n");
    IniSettings store(path);
    EXPECT_EQ(store.ReadStringList("L", "Items"), (std::vector<std::string>{"a", "b"}));
    store.WriteStringList("L", "Items", {"x"});
    store.Save();
    // Clearing removed Items_0 and Items_7, and the new Items_0 was added at the end. The count
    // was updated where it stood, and the two keys outside the list stayed.
    EXPECT_EQ(sandbox.ReadFile(path), "[L]\r\nItems_Count=1\r\nItems_07=c\r\nItemsX_1=d\r\nItems_0=x\r\n\r\n");
}

#ifndef _WIN32
TEST_F(IniSettingsTest, FilesThatAreNoTextFilesLeaveTheStoreClosedAndUntouched) {
    // Neither mkfifo nor create_symlink makes parent folders.
    std::filesystem::create_directories(sandbox.Host("C:\\Data"));
    const auto host = sandbox.Host(path);
    // Opening a FIFO without a writer can block and /dev/zero has no end, so a store that simply
    // read them would hang. In the last case the comma expression writes the file first and then
    // passes its host path to resize_file, which extends it one byte past the limit.
    const struct {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"FIFO", [&] { ASSERT_EQ(mkfifo(host.c_str(), 0644), 0); }},
        {"link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", host); }},
        {"binary", [&] { sandbox.WriteFile(path, std::string("[S]\r\nK=v\r\n\0\x01\x02", 14)); }},
        {"larger than any file of the system",
         [&] { std::filesystem::resize_file((sandbox.WriteFile(path, "[S]\r\n"), host), Platform::MaxReadableFileSize + 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        // symlink_status looks at the link itself and not at its target. The comparison after the
        // block would show a save that put a regular file in place of the FIFO or link.
        const auto before = std::filesystem::symlink_status(host).type();
        {
            IniSettings store(path);
            EXPECT_FALSE(store.IsOpen());
            EXPECT_NE(store.LastError(), "");
            store.WriteString("S", "K", "new");
        }
        EXPECT_EQ(std::filesystem::symlink_status(host).type(), before);
        // Removing a link leaves its target alone and clears the name for the next case.
        std::filesystem::remove(host);
    }
}
#endif

}  // namespace
