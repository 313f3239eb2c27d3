/*
 * Finds the system's ANSI code page, settles on one the program can work in, and words the
 * messages about the difference. Outside Windows the system's page is derived from the locale
 * variables, whose value is cut into parts and looked up in a fixed table; on Windows it is asked
 * for directly. UseSystemCodePage ties this together and is the one function here that changes
 * state, by setting the active code page. The message functions take the system's page and the
 * working page as separate arguments, since an override or the fallback to 1252 can make them
 * differ.
 */
#include "platform/systemcodepage.h"

#include "platform/codepage.h"

#include <array>
#include <charconv>
#include <cstdlib>
#include <string>

#ifdef _WIN32
#include "platform/native_windows.h"
#endif

namespace {

struct LocaleCodePage {
    const char* Name; // language, language_TERRITORY, language@modifier or all three
    // Must not be 0, which Lookup returns for a name that is not in the table.
    int CodePage;
};

// The code pages Wine gives the locales whose code page is not 1252 (checked under Wine 8 for
// every locale the C library ships), and the territories and scripts of those languages that
// Wine gives another one. 65001 marks a language that Windows writes in Unicode only. A name is
// looked up as language_TERRITORY@modifier, language@modifier, language_TERRITORY and language,
// in that order.
constexpr std::array kLocales = {
    LocaleCodePage{"am", 65001},
    LocaleCodePage{"ar", 1256},
    LocaleCodePage{"ar_IN", 1252},
    LocaleCodePage{"ar_SD", 1252},
    LocaleCodePage{"ar_SS", 1252},
    LocaleCodePage{"as", 65001},
    LocaleCodePage{"be", 1251},
    LocaleCodePage{"be@latin", 1252},
    LocaleCodePage{"bg", 1251},
    LocaleCodePage{"bn", 65001},
    LocaleCodePage{"bo", 65001},
    LocaleCodePage{"bo_IN", 1252},
    LocaleCodePage{"chr", 65001},
    LocaleCodePage{"ckb", 1256},
    LocaleCodePage{"cs", 1250},
    LocaleCodePage{"dv", 65001},
    LocaleCodePage{"dz", 65001},
    LocaleCodePage{"el", 1253},
    LocaleCodePage{"el_CY", 1252},
    LocaleCodePage{"et", 1257},
    LocaleCodePage{"fa", 1256},
    LocaleCodePage{"gu", 65001},
    LocaleCodePage{"he", 1255},
    LocaleCodePage{"hi", 65001},
    LocaleCodePage{"hr", 1250},
    LocaleCodePage{"hu", 1250},
    LocaleCodePage{"hy", 65001},
    LocaleCodePage{"ja", 932},
    LocaleCodePage{"ka", 65001},
    LocaleCodePage{"kk", 65001},
    LocaleCodePage{"km", 65001},
    LocaleCodePage{"kn", 65001},
    LocaleCodePage{"ko", 949},
    LocaleCodePage{"kok", 65001},
    LocaleCodePage{"ks@devanagari", 65001},
    LocaleCodePage{"ky", 1251},
    LocaleCodePage{"lo", 65001},
    LocaleCodePage{"lt", 1257},
    LocaleCodePage{"lv", 1257},
    LocaleCodePage{"mi", 65001},
    LocaleCodePage{"mk", 1251},
    LocaleCodePage{"ml", 65001},
    LocaleCodePage{"mn", 1251},
    LocaleCodePage{"mni", 65001},
    LocaleCodePage{"mr", 65001},
    LocaleCodePage{"mt", 65001},
    LocaleCodePage{"my", 65001},
    LocaleCodePage{"ne", 65001},
    LocaleCodePage{"om", 65001},
    LocaleCodePage{"om_KE", 1252},
    LocaleCodePage{"or", 65001},
    LocaleCodePage{"pa", 65001},
    LocaleCodePage{"pa_PK", 1252},
    LocaleCodePage{"pl", 1250},
    LocaleCodePage{"ps", 65001},
    LocaleCodePage{"ro", 1250},
    LocaleCodePage{"ru", 1251},
    LocaleCodePage{"ru_UA", 1252},
    LocaleCodePage{"sa", 65001},
    LocaleCodePage{"sah", 1251},
    LocaleCodePage{"sd@devanagari", 65001},
    LocaleCodePage{"si", 65001},
    LocaleCodePage{"sk", 1250},
    LocaleCodePage{"sl", 1250},
    LocaleCodePage{"so_SO", 65001},
    LocaleCodePage{"sq", 1250},
    LocaleCodePage{"sq_MK", 1252},
    LocaleCodePage{"sr@latin", 1250},
    LocaleCodePage{"st", 65001},
    LocaleCodePage{"syr", 65001},
    LocaleCodePage{"ta", 65001},
    LocaleCodePage{"te", 65001},
    LocaleCodePage{"tg", 1251},
    LocaleCodePage{"th", 874},
    LocaleCodePage{"ti", 65001},
    LocaleCodePage{"tk", 1250},
    LocaleCodePage{"tr", 1254},
    LocaleCodePage{"tr_CY", 1252},
    LocaleCodePage{"ts", 65001},
    LocaleCodePage{"tt", 1251},
    LocaleCodePage{"ug", 1256},
    LocaleCodePage{"uk", 1251},
    LocaleCodePage{"ur", 1256},
    LocaleCodePage{"uz@cyrillic", 1251},
    LocaleCodePage{"ve", 65001},
    LocaleCodePage{"vi", 1258},
    LocaleCodePage{"zh", 936},
    LocaleCodePage{"zh_HK", 950},
    LocaleCodePage{"zh_TW", 950},
};

// Compares the whole name, case included, so "RU" or "ru_RU" does not match "ru"; the fallback to
// shorter names is the caller's work. Names are unique in the table, so its order does not affect
// the result.
int Lookup(const std::string& name) {
    for (const LocaleCodePage& entry : kLocales) {
        if (name == entry.Name) {
            return entry.CodePage;
        }
    }
    return 0;
}

} // namespace

// Cuts the name into language, "_TERRITORY" and "@modifier", the last two keeping their separators
// so that the parts can simply be joined again. "sr_RS.UTF-8@latin" gives "sr", "_RS" and
// "@latin"; "sr_RS@latin" is not in the table, but "sr@latin" is and gives 1250.
int CodePageOfLocale(std::string_view localeName) {
    std::string_view rest = localeName;
    std::string modifier;
    if (const auto at = rest.find('@'); at != std::string_view::npos) {
        modifier = "@" + std::string(rest.substr(at + 1));
        rest = rest.substr(0, at);
    }
    // The modifier is already off, so this drops only the code set; without a dot, find gives npos
    // and substr keeps the whole name.
    rest = rest.substr(0, rest.find('.'));
    const auto underscore = rest.find('_');
    const std::string language(rest.substr(0, underscore));
    const std::string territory =
        underscore == std::string_view::npos ? std::string() : std::string(rest.substr(underscore));
    // The most specific name must come first, or an exception could never win: "ru_UA" finds 1252
    // before "ru" would give 1251. A missing part is empty and merely repeats a lookup.
    for (const std::string& name :
         {language + territory + modifier, language + modifier, language + territory, language}) {
        if (const int codePage = Lookup(name); codePage != 0) {
            return codePage;
        }
    }
    return 1252;
}

int CodePageOfEnvironment(const EnvironmentFn& environment) {
    for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = environment(variable);
        // The first value that is not empty decides, even if its locale is unknown: LC_ALL set to
        // "C" gives 1252 whatever LANG holds. With LC_ALL empty, LC_CTYPE unset and LANG
        // "pl_PL.UTF-8", the result is 1250.
        if (value != nullptr && *value != '\0') {
            return CodePageOfLocale(value);
        }
    }
    return 1252;
}

int ChooseCodePage(const char* overrideValue, int systemCodePage) {
    if (overrideValue != nullptr) {
        const std::string_view text(overrideValue);
        int wanted = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wanted);
        // The number must fill the whole value: "1251" can pass, while "1251x", " 1251", an empty
        // value and one too large for an int do not. A rejected override is passed over without a
        // message, and the system's page is used.
        if (error == std::errc() && end == text.data() + text.size() &&
            IsSupportedCodePage(wanted)) {
            return wanted;
        }
    }
    return IsSupportedCodePage(systemCodePage) ? systemCodePage : 1252;
}

int SystemCodePage() {
#ifdef _WIN32
    return win_detail::AnsiCodePage();
#else
    return CodePageOfEnvironment([](const char* name) { return std::getenv(name); });
#endif
}

int UseSystemCodePage() {
    // Text converted through the active code page depends on this choice, so it has to be made
    // before such text is read.
    const int codePage = ChooseCodePage(std::getenv(kCodePageVariable), SystemCodePage());
    SetCodePage(codePage);
    return codePage;
}

namespace {

// The code pages of the systems the program cannot work in, for the message.
std::string UnsupportedCodePageName(int codePage) {
    const char* script = nullptr;
    switch (codePage) {
    case 932:
        script = "Japanese";
        break;
    case 936:
        script = "Simplified Chinese";
        break;
    case 949:
        script = "Korean";
        break;
    case 950:
        script = "Traditional Chinese";
        break;
    case 65001:
        script = "UTF-8";
        break;
    default:
        break;
    }
    // A page without a name in the switch is still reported, by its number alone.
    const std::string number = "code page " + std::to_string(codePage);
    return script != nullptr ? number + " (" + script + ")" : number;
}

} // namespace

std::string UnsupportedCodePageText(int systemCodePage, int workingCodePage) {
    // The system's page decides, not the working one. With system page 932 and an override of 1251
    // the user is still told, and the text names 1251; with a supported system page the result is
    // empty even if an override chose another.
    if (IsSupportedCodePage(systemCodePage)) {
        return std::string();
    }
    return "This system works in " + UnsupportedCodePageName(systemCodePage) +
           ", which Calendora does not support: it works in single-byte code pages only. It "
           "works in code page " +
           std::to_string(workingCodePage) + " (" + CodePageScript(workingCodePage) +
           ") instead, so mods, tracks, pace cars and files whose names use other characters "
           "are not listed, and names with such characters cannot be typed.";
}

std::string WorkingCodePageName(int systemCodePage, int workingCodePage) {
    // Compares the two pages directly, so an override on a supported system is named too: 1252 and
    // 1251 give "code page 1251", not "this system".
    if (systemCodePage == workingCodePage) {
        return "the code page of this system";
    }
    return "code page " + std::to_string(workingCodePage) + ", which Calendora works in";
}
