/*
 * Checks how the messages for opening a season file are made: reading them from a language file
 * and filling values into their marks. ReadSeasonOpenTexts starts from the English texts that a
 * default SeasonOpenTexts holds and takes over what section [open] gives; FillIn then puts values
 * in place of %1 and %2. The last test reads the real files below resources/langs, so it needs the
 * source tree at the place where it was compiled.
 */
#include "app/seasontexts.h"

#include "support/tempdir.h"

#include <gtest/gtest.h>

namespace {

// The language files of the source tree, found from this file's place in it.
std::string ShippedLanguage(const std::string& file) {
    // The last "/tests/" counts, so a checkout that itself lies below such a folder still works:
    // /tests/a/tests/app/x.cpp gives /tests/a.
    const std::string self = __FILE__;
    return self.substr(0, self.rfind("/tests/")) + "/resources/langs/" + file;
}

TEST(SeasonOpenTexts, FillInReplacesEachMarkOnce) {
    EXPECT_EQ(FillIn("%1 tracks of this season are not installed: %2", "4", "A, B"),
              "4 tracks of this season are not installed: A, B");
    // A name that holds a mark is not filled in again; a lone "%" stays.
    EXPECT_EQ(FillIn("\"%1\" and %2 at 100%", "x%2", "y"), "\"x%2\" and y at 100%");
    // A mark that occurs twice is replaced in both places by the same value.
    EXPECT_EQ(FillIn("%1%1", "a"), "aa");
}

TEST(SeasonOpenTexts, ComeFromTheLanguageFileWithEnglishForWhatIsMissing) {
    TempDir dir;
    // The blanks around "filter" and its value are there to be trimmed; the other keys are left
    // out so that their texts fall back.
    dir.WriteFile("Test.txt", "[open]\r\nnomod=Mod %1 fehlt\r\nfilter = Saisons \r\n");
    const SeasonOpenTexts texts = ReadSeasonOpenTexts(dir / "Test.txt");
    const SeasonOpenTexts english;
    EXPECT_EQ(texts.ModMissing, "Mod %1 fehlt");
    EXPECT_EQ(texts.FileFilter, "Saisons");
    EXPECT_EQ(texts.TracksMissing, english.TracksMissing);
    EXPECT_EQ(english.TracksMissing, "%1 tracks of this season are not installed: %2");
    EXPECT_EQ(ReadSeasonOpenTexts("").NotSeasonFile, english.NotSeasonFile);
}

// Values reach a message only through its marks, so a translation that drops one would lose the
// file name, count or list it should show.
TEST(SeasonOpenTexts, EveryShippedLanguageFileHasEveryText) {
    const SeasonOpenTexts english;
    for (const char* file : {"English.txt", "Deutsch.txt"}) {
        const SeasonOpenTexts texts = ReadSeasonOpenTexts(ShippedLanguage(file));
        EXPECT_FALSE(texts.TracksMissing.empty()) << file;
        EXPECT_NE(texts.TracksMissing.find("%2"), std::string::npos) << file;
        EXPECT_NE(texts.ModMissing.find("%1"), std::string::npos) << file;
        EXPECT_NE(texts.PaceCarMissing.find("%1"), std::string::npos) << file;
        EXPECT_NE(texts.BlockNotClosed.find("%2"), std::string::npos) << file;
        for (const std::string* text : {&texts.TooLarge, &texts.HoldsNul}) {
            EXPECT_NE(text->find("%1"), std::string::npos) << file << ": " << *text;
            EXPECT_NE(text->find("%2"), std::string::npos) << file << ": " << *text;
        }
        for (const std::string* text :
             {&texts.NoSceneOrder, &texts.Utf16, &texts.ChooseModSeason, &texts.NoModSeason}) {
            EXPECT_NE(text->find("%1"), std::string::npos) << file << ": " << *text;
        }
    }
    // English.txt repeats the built-in English texts, so a change to one of those compared here
    // has to be made in both places.
    const SeasonOpenTexts shipped = ReadSeasonOpenTexts(ShippedLanguage("English.txt"));
    EXPECT_EQ(shipped.TracksMissing, english.TracksMissing);
    EXPECT_EQ(shipped.ModMissing, english.ModMissing);
    EXPECT_EQ(shipped.FileFilter, english.FileFilter);
    EXPECT_EQ(shipped.NoSceneOrder, english.NoSceneOrder);
    EXPECT_EQ(shipped.TooLarge, english.TooLarge);
    EXPECT_EQ(shipped.Utf16, english.Utf16);
    EXPECT_EQ(shipped.HoldsNul, english.HoldsNul);
    EXPECT_EQ(shipped.ChooseModSeason, english.ChooseModSeason);
    EXPECT_EQ(shipped.NoModSeason, english.NoModSeason);
}

} // namespace
