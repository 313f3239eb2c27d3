// Language files: any text gives one text per key, every text at most 2047 characters.
#include "app/language.h"
#include "support.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = WriteScratchFile(AsText(data, size));
    const LanguageTexts texts = ReadLanguageTexts(path);
    // Texts gets one entry per table row whatever the input holds, because a key that is absent
    // still yields its default.
    if (texts.Texts.size() != LanguageKeyTable().size()) {
        std::abort();
    }
    // The save questions are filled through their own key list and are not part of Texts, so the
    // loop further down would miss them.
    const SaveQuestions& save = texts.Messages.Save;
    for (const std::string* text : {&save.OverwriteSeason, &save.OverwritePoints,
                                    &save.LongSeasonName, &save.KeepAsLongName}) {
        if (text->size() > 2047) {
            std::abort();
        }
    }
    for (const auto& text : texts.Texts) {
        if (text.size() > 2047) {
            std::abort();
        }
    }
    (void)ReadLanguageName(path);
    return 0;
}
