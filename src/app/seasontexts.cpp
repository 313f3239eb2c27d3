/*
 * Starts from the built-in English texts and replaces them one by one with what the language file
 * holds in its section "open". An empty path skips the file altogether.
 */
#include "app/seasontexts.h"

#include "platform/ini.h"

SeasonOpenTexts ReadSeasonOpenTexts(const std::string& languageFile) {
    SeasonOpenTexts texts;
    if (languageFile.empty()) {
        return texts;
    }
    const IniFile file(languageFile);
    // Hands each text in as its own default before overwriting it, so a key the file lacks leaves
    // the built-in wording in place.
    const auto read = [&](const char* key, std::string& text) {
        text = file.ReadString("open", key, text);
    };
    read("notseason", texts.NotSeasonFile);
    read("notclosed", texts.BlockNotClosed);
    read("noscenes", texts.NoSceneOrder);
    read("toolarge", texts.TooLarge);
    read("utf16", texts.Utf16);
    read("nul", texts.HoldsNul);
    read("chooseseason", texts.ChooseModSeason);
    read("nomodseason", texts.NoModSeason);
    read("nomod", texts.ModMissing);
    read("nopacecar", texts.PaceCarMissing);
    read("notrack", texts.TrackMissing);
    read("notracks", texts.TracksMissing);
    read("gonetrack", texts.TrackGone);
    read("gonetracks", texts.TracksGone);
    read("filter", texts.FileFilter);
    return texts;
}
