/*
 * Reads the message texts for opening a season file and fills names into their placeholders. An
 * empty path skips the file altogether and leaves the defaults of the struct.
 */
#include "app/seasontexts.h"

#include "platform/ini.h"

SeasonOpenTexts ReadSeasonOpenTexts(const std::string& languageFile) {
    SeasonOpenTexts texts;
    if (languageFile.empty()) {
        return texts;
    }
    const IniFile file(languageFile);
    const auto read = [&](const char* key, std::string& text) {
        // The current text goes in as the fallback, so a missing key leaves the built-in English
        // in place.
        text = file.ReadString("open", key, text);
    };
    read("notseason", texts.NotSeasonFile);
    read("notclosed", texts.BlockNotClosed);
    read("nomod", texts.ModMissing);
    read("nopacecar", texts.PaceCarMissing);
    read("notrack", texts.TrackMissing);
    read("notracks", texts.TracksMissing);
    read("filter", texts.FileFilter);
    return texts;
}

std::string FillIn(const std::string& text, const std::string& first, const std::string& second) {
    std::string out;
    out.reserve(text.size() + first.size() + second.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The length check comes before text[i + 1] is read, so a "%" at the very end is copied as
        // it stands, as is "%3". "%1 of %2" with "%2" and "x" gives "%2 of x", because inserted
        // text is not scanned again.
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == '1' || text[i + 1] == '2')) {
            out += text[i + 1] == '1' ? first : second;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}
