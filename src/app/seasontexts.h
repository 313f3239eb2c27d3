#pragma once

#include "platform/errors.h"
#include "platform/fillin.h"

#include <string>

// The texts shown when a season file is opened, from the section "open" of the language file.
// "%1" and "%2" stand for the names the message is about.
struct SeasonOpenTexts {
    using Why = SeasonFileError::Reason;
    // Why a file is no season file (SeasonFileError).
    std::string NotSeasonFile{SeasonFileError::EnglishText(Why::NotSeasonFile)};
    std::string BlockNotClosed{SeasonFileError::EnglishText(Why::BlockNotClosed)};
    std::string NoSceneOrder{SeasonFileError::EnglishText(Why::NoSceneOrder)};
    std::string TooLarge{SeasonFileError::EnglishText(Why::TooLarge)};
    std::string Utf16{SeasonFileError::EnglishText(Why::Utf16)};
    std::string HoldsNul{SeasonFileError::EnglishText(Why::HoldsNul)};
    std::string ChooseModSeason = "Which season of \"%1\" is to be opened?";
    std::string NoModSeason = "The mod file \"%1\" holds no whole season.";
    std::string ModMissing = "The mod \"%1\" of this season is not installed. The current mod "
                             "stays chosen with its own classes.";
    std::string PaceCarMissing = "The pace car \"%1\" of this season is not installed. The "
                                 "mod's own pace car stays chosen.";
    std::string TrackMissing = "1 track of this season is not installed: %2";
    std::string TracksMissing = "%1 tracks of this season are not installed: %2";
    // After the options dialog's OK with the same folder: chosen tracks no longer installed.
    std::string TrackGone = "1 chosen track is no longer installed and was taken out: %2";
    std::string TracksGone = "%1 chosen tracks are no longer installed and were taken out: %2";
    std::string FileFilter = "Season files";
};

// The texts of the language file; a missing file, section or key gives the built-in English.
SeasonOpenTexts ReadSeasonOpenTexts(const std::string& languageFile);
