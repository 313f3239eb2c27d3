#include "app/language.h"
#include "app/settings.h"

#include "platform/errors.h"
#include "platform/ini.h"
#include "support/faulthook.h"

#include "platform/filesystem.h"
#include "support/faultsupport.h"
#include "support/tempdir.h"
#include "support/thrown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace std::string_literals;
using Strings = std::vector<std::string>;

// Random bytes of every value from a fixed seed, with no NUL in the first kilobytes.
std::string BinaryTextBytes(std::size_t size, unsigned seed) {
    // The seed makes a run repeatable with one standard library. The distribution's results are
    // left to the library, so the bytes may differ elsewhere; the tests therefore expect defaults
    // and never particular bytes.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> byte(0, 255);
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        const int b = byte(random);
        bytes[i] = char(i < 4096 && b == 0 ? 1 : b);
    }
    return bytes;
}

// Each step of a save failing, over the old file or where there is no file yet.
std::vector<SaveFault> WriteFaults(bool oldFile) {
    return {{FileOperation::CreateTemp, EACCES, oldFile},
            {FileOperation::CreateTemp, EROFS, oldFile},
            {FileOperation::Write, ENOSPC, oldFile},
            {FileOperation::Sync, EIO, oldFile},
            {FileOperation::Rename, EACCES, oldFile}};
}
const std::vector<SaveFault> kOverOldFile = WriteFaults(true);
const std::vector<SaveFault> kNewFile = WriteFaults(false);

// --- settings.ini ---

const std::string kOldSettings = "; kept as it is\r\n[vexo]\r\nlang=Deutsch\r\nrfpath=C:\\rF\\\r\n"
                                 "\r\n[other]\r\nkey = value with blanks \r\n";

class SettingsWriteFault : public ::testing::TestWithParam<SaveFault> {};

TEST_P(SettingsWriteFault, SaveSettingsKeepsTheOldFileAndTheNextSaveWorks) {
    TempDir dir;
    dir.WriteFile("settings.ini", kOldSettings);
    const std::string appDir = dir.ProgramPath();
    {
        ScopedFaultHook hook(FailOperation(GetParam().Operation, GetParam().Errno, "settings.ini"));
        EXPECT_THROW_MSG(SaveSettings(appDir, "English", "D:\\rF\\"), FileCreateError,
                         "\"" + ShownPath(appDir + "settings.ini") + "\"",
                         std::strerror(GetParam().Errno));
    }
    ExpectOldFileAlone(dir, "", "settings.ini", GetParam(), kOldSettings);

    SaveSettings(appDir, "English", "D:\\rF\\");
    EXPECT_EQ(dir.ReadFile("settings.ini"),
              "; kept as it is\r\n[vexo]\r\nlang=English\r\nrfpath=D:\\rF\\\r\n"
              "\r\n[other]\r\nkey = value with blanks \r\n");
    EXPECT_EQ(Names(dir.Path()), Strings{"settings.ini"});
}

INSTANTIATE_TEST_SUITE_P(Faults, SettingsWriteFault, ::testing::ValuesIn(kOverOldFile),
                         SaveFaultName);

class NewIniWriteFault : public ::testing::TestWithParam<SaveFault> {};

TEST_P(NewIniWriteFault, IniWriteIntoAFolderThatCannotBeWrittenCreatesNothing) {
    TempDir dir;
    const std::string path = dir.ProgramPath() + "settings.ini";
    {
        ScopedFaultHook hook(FailOperation(GetParam().Operation, GetParam().Errno, "settings.ini"));
        EXPECT_THROW_MSG(IniWriteString(path, "vexo", "lang", "English"), FileCreateError,
                         "\"" + ShownPath(path) + "\"", std::strerror(GetParam().Errno));
    }
    ExpectOldFileAlone(dir, "", "settings.ini", GetParam(), "");
    EXPECT_EQ(ReadStoredRFactorPath(dir.ProgramPath()), NoPath);

    IniWriteString(path, "vexo", "lang", "English");
    EXPECT_EQ(dir.ReadFile("settings.ini"), "[vexo]\r\nlang=English\r\n");
}

INSTANTIATE_TEST_SUITE_P(Faults, NewIniWriteFault, ::testing::ValuesIn(kNewFile), SaveFaultName);

// Both keys go in one write: a failed (or killed) write leaves neither the new language beside
// the old folder nor anything else half done.
TEST(SettingsFault, OneWriteForBothKeysAndAFailureKeepsBoth) {
    TempDir dir;
    dir.WriteFile("settings.ini", kOldSettings);
    const std::string appDir = dir.ProgramPath();
    const std::string before = dir.ReadFile("settings.ini");
    int writes = 0;
    {
        ScopedFaultHook hook([&](FileOperation operation, const std::string&) {
            return operation == FileOperation::CreateTemp && ++writes == 1 ? ENOSPC : 0;
        });
        EXPECT_THROW_MSG(SaveSettings(appDir, "English", "D:\\rF\\"), FileCreateError,
                         "\"" + ShownPath(appDir + "settings.ini") + "\"", std::strerror(ENOSPC));
    }
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(dir.ReadFile("settings.ini"), before);
    EXPECT_EQ(ReadStoredRFactorPath(appDir), "C:\\rF\\");
    EXPECT_EQ(Names(dir.Path()), Strings{"settings.ini"});

    writes = 0;
    {
        ScopedFaultHook hook([&](FileOperation operation, const std::string&) {
            writes += operation == FileOperation::CreateTemp ? 1 : 0;
            return 0;
        });
        SaveSettings(appDir, "English", "D:\\rF\\");
    }
    EXPECT_EQ(writes, 1);
    EXPECT_EQ(ReadStoredRFactorPath(appDir), "D:\\rF\\");
    EXPECT_EQ(StoredLanguageOr(appDir, ""), "English");
}

TEST(SettingsFault, SettingsThatCannotBeReadAreNeverOverwritten) {
    TempDir dir;
    dir.WriteFile("settings.ini", kOldSettings);
    const std::string appDir = dir.ProgramPath();
    {
        ScopedFaultHook hook(FailOperation(FileOperation::OpenForRead, EACCES, "settings.ini"));
        // Reading gives the defaults, as for a missing file ...
        EXPECT_EQ(ReadStoredRFactorPath(appDir), NoPath);
        EXPECT_EQ(StoredLanguageOr(appDir, "English"), "English");
        // ... but writing would lose what the file holds, so it fails, naming the file.
        EXPECT_THROW_MSG(SaveSettings(appDir, "English", "D:\\rF\\"), FileCreateError,
                         "\"" + ShownPath(appDir + "settings.ini") + "\"", std::strerror(EACCES));
    }
    EXPECT_EQ(dir.ReadFile("settings.ini"), kOldSettings);
    EXPECT_EQ(Names(dir.Path()), Strings{"settings.ini"});
    EXPECT_EQ(ReadStoredRFactorPath(appDir), "C:\\rF\\");
}

// --- paths.rF ---

const std::string kOldHistory = "C:\\rF\\\r\nD:\\Games\\rFactor\\\r\n";

class HistoryWriteFault : public ::testing::TestWithParam<SaveFault> {};

TEST_P(HistoryWriteFault, NewFolderStaysInTheListAndTheFileAsItWas) {
    TempDir dir;
    dir.WriteFile("paths.rF", kOldHistory);
    const std::string appDir = dir.ProgramPath();
    Strings history = {"C:\\rF\\", "D:\\Games\\rFactor\\"};
    HistoryState state = HistoryState::Read;
    {
        ScopedFaultHook hook(FailOperation(GetParam().Operation, GetParam().Errno, "paths.rF"));
        EXPECT_THROW_MSG(AddFolderToHistory(appDir, history, state, "E:\\rF\\"), FileCreateError,
                         "\"" + ShownPath(appDir + "paths.rF") + "\"",
                         std::strerror(GetParam().Errno));
    }
    ExpectOldFileAlone(dir, "", "paths.rF", GetParam(), kOldHistory);
    // The folder stands in the list for the rest of the run: choosing it again adds no line,
    // and writes the file that lacks it.
    EXPECT_EQ(history, (Strings{"C:\\rF\\", "D:\\Games\\rFactor\\", "E:\\rF\\"}));
    EXPECT_FALSE(AddFolderToHistory(appDir, history, state, "e:\\RF\\"));
    EXPECT_EQ(dir.ReadFile("paths.rF"), kOldHistory + "E:\\rF\\\r\n");

    // The next new folder writes the whole list, the one that failed before included.
    EXPECT_TRUE(AddFolderToHistory(appDir, history, state, "F:\\rF\\"));
    EXPECT_EQ(dir.ReadFile("paths.rF"), kOldHistory + "E:\\rF\\\r\nF:\\rF\\\r\n");
    EXPECT_EQ(Names(dir.Path()), Strings{"paths.rF"});
}

INSTANTIATE_TEST_SUITE_P(Faults, HistoryWriteFault, ::testing::ValuesIn(kOverOldFile),
                         SaveFaultName);

TEST(HistoryFault, HistoryThatCannotBeReadIsNeverOverwritten) {
    TempDir dir;
    dir.WriteFile("paths.rF", kOldHistory);
    dir.WriteFile("settings.ini", "[vexo]\r\nlang=Deutsch\r\nrfpath=C:\\rF\\\r\n");
    const std::string appDir = dir.ProgramPath();
    Strings history;
    HistoryState state = HistoryState::NotRead;
    {
        ScopedFaultHook hook(FailOperation(FileOperation::Read, EIO, "paths.rF"));
        // A first run: the stored folders would be merged in front, and they cannot be read.
        EXPECT_THROW_MSG(AddFolderToHistory(appDir, history, state, "E:\\rF\\"), ReadError,
                         "\"" + ShownPath(appDir + "paths.rF") + "\"", std::strerror(EIO));
        EXPECT_EQ(state, HistoryState::Unreadable);
        // Told once: the next browses neither write nor say anything, and the list stays.
        EXPECT_FALSE(AddFolderToHistory(appDir, history, state, "F:\\rF\\"));
        // At start-up the path box and the language are read all the same; the problem names
        // the file and says what follows from it.
        const OptionsFromSettings options = LoadOptionsFromSettings(
            appDir, "C:\\rF\\", ReadStoredSettings(appDir).Language, {"English", "Deutsch"});
        EXPECT_EQ(options.PathText, "C:\\rF\\");
        EXPECT_EQ(options.LanguageIndex, 1);
        EXPECT_FALSE(options.History.has_value());
        EXPECT_NE(options.HistoryProblem.find(ShownPath(appDir + "paths.rF")), std::string::npos);
        EXPECT_NE(options.HistoryProblem.find("does not grow"), std::string::npos);
    }
    EXPECT_TRUE(history.empty());
    EXPECT_EQ(dir.ReadFile("paths.rF"), kOldHistory);
    EXPECT_EQ(Names(dir.Path()), (Strings{"paths.rF", "settings.ini"}));

    // Once the file reads again (the next run), the stored folders are kept in front.
    HistoryState nextRun = HistoryState::NotRead;
    EXPECT_TRUE(AddFolderToHistory(appDir, history, nextRun, "E:\\rF\\"));
    EXPECT_EQ(dir.ReadFile("paths.rF"), kOldHistory + "E:\\rF\\\r\n");
}

// --- Language files ---

TEST(LanguageFault, LanguageFileThatCannotBeReadGivesTheBuiltInTexts) {
    TempDir dir;
    dir.WriteFile("langs/Deutsch.txt", "[main]\r\nname=Deutsch\r\nquit=Beenden\r\n");
    // The file was made with a slash and is named here with a backslash; the last check reads
    // Deutsch from it, so both lead to the same file.
    const std::string path = dir.ProgramPath() + "langs\\Deutsch.txt";
    const LanguageTexts builtIn = ReadLanguageTexts("");
    {
        ScopedFaultHook hook(FailOperation(FileOperation::Read, EIO, "Deutsch.txt"));
        EXPECT_EQ(ReadLanguageName(path), "No Name");
        EXPECT_EQ(ReadLanguageTexts(path).Texts, builtIn.Texts);
    }
    // The name is there once the hook is gone, so "No Name" above came from the fault and not from
    // the content.
    EXPECT_EQ(ReadLanguageName(path), "Deutsch");
}

TEST(LanguageFault, BinaryLanguageFileGivesNoNameAndTheBuiltInTexts) {
    TempDir dir;
    const std::string bytes = BinaryTextBytes(1 << 20, 31);
    dir.WriteFile("langs/Binary.txt", bytes);
    const std::string path = dir.ProgramPath() + "langs\\Binary.txt";
    const LanguageTexts builtIn = ReadLanguageTexts("");
    EXPECT_EQ(ReadLanguageName(path), "No Name");
    const LanguageTexts texts = ReadLanguageTexts(path);
    EXPECT_EQ(texts.Texts, builtIn.Texts);
    EXPECT_EQ(texts.Messages, builtIn.Messages);
}

TEST(LanguageFault, ValueOf2MiBIsCutTo2047Characters) {
    TempDir dir;
    dir.WriteFile("langs/Long.txt", "[main]\r\nname=" + std::string(2 << 20, 'n') + "\r\n");
    EXPECT_EQ(ReadLanguageName(dir.ProgramPath() + "langs\\Long.txt"), std::string(2047, 'n'));
}

TEST(SettingsFault, BinarySettingsReadAsDefaults) {
    TempDir dir;
    dir.WriteFile("settings.ini", BinaryTextBytes(1 << 20, 32));
    EXPECT_EQ(ReadStoredRFactorPath(dir.ProgramPath()), NoPath);
    EXPECT_EQ(StoredLanguageOr(dir.ProgramPath(), "English"), "English");
}

} // namespace

namespace {

// settings.ini and a language file larger than an INI file holds: refused unread with a message
// that names the file and the limit; what they would give is then the default.
TEST(SettingsFault, IniFilesOverTheLimitAreRefusedNamingFileAndLimit) {
    TempDir dir;
    dir.WriteFile("settings.ini", "[vexo]\r\nrfpath=C:\\rF\\\r\n");
    std::filesystem::resize_file(dir / "settings.ini", std::uintmax_t(5) << 30);
    dir.WriteFile("langs/Big.txt", "[main]\r\nname=Big\r\nquit=Ende\r\n");
    std::filesystem::resize_file(dir / "langs/Big.txt", std::uintmax_t(MaxIniFileBytes) + 1);
    const std::string appDir = dir.ProgramPath();
    EXPECT_THROW_MSG(ReadStoredRFactorPath(appDir), FileTooLargeError,
                     WholeMessage("Cannot read the file \"" + appDir +
                                  "settings.ini\": it is larger than 4 MiB, the most such a file "
                                  "holds"));
    const LanguageTexts texts = ReadLanguageTexts(appDir + "langs\\Big.txt");
    EXPECT_EQ(texts.Texts, ReadLanguageTexts("").Texts);
    EXPECT_NE(texts.Refused.find("Big.txt\": it is larger than 4 MiB"), std::string::npos)
        << texts.Refused;
    EXPECT_EQ(ReadLanguageTexts("").Refused, "");
    // Rewriting it is refused too, and the file stays.
    EXPECT_THROW_MSG(SaveSettings(appDir, "English", "D:\\rF\\"), FileCreateError,
                     "settings.ini\": it is larger than 4 MiB");
    EXPECT_EQ(std::filesystem::file_size(dir / "settings.ini"), std::uintmax_t(5) << 30);
}

} // namespace
