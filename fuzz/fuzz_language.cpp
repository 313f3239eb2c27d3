// Language files: any text gives one text per key and exactly two messages.
#include "app/language.h"
#include "support.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string& path = WriteScratchFile(AsText(data, size));
    const LanguageTexts texts = ReadLanguageTexts(path);
    if (texts.Texts.size() != LanguageKeyTable().size() || texts.Messages.size() != 2) {
        std::abort();
    }
    for (const auto& text : texts.Texts) {
        if (text.size() > 2047) {
            std::abort();
        }
    }
    (void)ReadLanguageName(path);
    return 0;
}
