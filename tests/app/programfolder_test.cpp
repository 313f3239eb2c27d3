#include "app/language.h"
#include "app/programfolder.h"

#include "support/tempdir.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// The places of the program folder's own files, put in front of the folder exactly as it is
// held (a Windows path, or a native one reached through the file-system layer).
TEST(ProgramFolder, FilesAreNamedBelowTheFolderAsItIsHeld) {
    const struct {
        std::string AppDir;
        std::string Readme;
        std::string Languages;
    } cases[] = {
        {"C:\\Program Files\\Calendora\\",
         "C:\\Program Files\\Calendora\\Vexo Calendora - readme.htm",
         "C:\\Program Files\\Calendora\\langs\\"},
        {"/opt/calendora/", "/opt/calendora/Vexo Calendora - readme.htm", "/opt/calendora/langs\\"},
        {"", "Vexo Calendora - readme.htm", "langs\\"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.AppDir);
        EXPECT_EQ(ReadmePath(c.AppDir), c.Readme);
        EXPECT_EQ(LanguageFolder(c.AppDir), c.Languages);
    }
}

// The language files are the "*.txt" files of langs\, listed as the folder lists them, each with
// the name it gives itself.
TEST(ListLanguages, ListsTheTextFilesOfTheLanguageFolderWithTheirNames) {
    using Files = std::vector<std::pair<std::string, std::string>>; // path below the folder, bytes
    using Entries = std::vector<std::pair<std::string, std::string>>; // file name, language name
    const struct {
        const char* What;
        Files Written;
        Entries Listed;
    } cases[] = {
        {"no language folder", {{"points/F1.points", "1 = 10\r\n"}}, {}},
        {"an empty language folder", {{"langs/readme.ini", ""}}, {}},
        {"files in folder order, case of the extension aside",
         {{"langs/b.TXT", "[MAIN]\r\nNAME=english BY vexo\r\n"},
          {"langs/a.txt", "[main]\r\nname=Deutsch by Vexo\r\n"},
          {"langs/c.txt", "[settings]\r\ncaption=Nothing\r\n"}},
         {{"a.txt", "Deutsch by Vexo"}, {"b.TXT", "english BY vexo"}, {"c.txt", "No Name"}}},
        {"other files and folders passed over",
         {{"langs/notes.ini", "[main]\r\nname=Not a language\r\n"},
          {"langs/old.txt/inside.txt", "[main]\r\nname=Inside a folder\r\n"},
          {"langs/x.txt", "[main]\r\nname=X\r\n"},
          {"x.txt", "[main]\r\nname=Beside the folder\r\n"}},
         {{"x.txt", "X"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TempDir dir;
        for (const auto& [path, bytes] : c.Written) {
            dir.WriteFile(path, bytes);
        }
        Entries listed;
        for (const LanguageEntry& language : ListLanguages(dir.ProgramPath())) {
            EXPECT_EQ(language.FileName.substr(0, LanguageFolder(dir.ProgramPath()).size()),
                      LanguageFolder(dir.ProgramPath()));
            listed.emplace_back(language.FileName.substr(LanguageFolder(dir.ProgramPath()).size()),
                                language.Name);
        }
        EXPECT_EQ(listed, c.Listed);
    }
}

} // namespace
