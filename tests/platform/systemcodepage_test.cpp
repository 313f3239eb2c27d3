#include "platform/systemcodepage.h"

#include "platform/codepage.h"
#include "support/codepagescope.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

struct LocaleCase {
    const char* Locale;
    int CodePage;
};

void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << '"' << c.Locale << '"';
}

class LocaleCodePageTest : public ::testing::TestWithParam<LocaleCase> {};

// What a Windows program printing GetACP() shows under Wine 8 with LANG set to the locale.
TEST_P(LocaleCodePageTest, IsTheOneWineGives) {
    EXPECT_EQ(CodePageOfLocale(GetParam().Locale), GetParam().CodePage);
}

INSTANTIATE_TEST_SUITE_P(
    CheckedUnderWine, LocaleCodePageTest,
    ::testing::Values(
        LocaleCase{"ru_RU.UTF-8", 1251}, LocaleCase{"uk_UA.UTF-8", 1251},
        LocaleCase{"bg_BG.UTF-8", 1251}, LocaleCase{"be_BY.UTF-8", 1251},
        LocaleCase{"mk_MK.UTF-8", 1251}, LocaleCase{"tt_RU", 1251}, LocaleCase{"ky_KG", 1251},
        LocaleCase{"mn_MN", 1251}, LocaleCase{"uz_UZ@cyrillic", 1251},
        LocaleCase{"tg_TJ.UTF-8", 1251}, LocaleCase{"pl_PL.UTF-8", 1250},
        LocaleCase{"cs_CZ.UTF-8", 1250}, LocaleCase{"sk_SK.UTF-8", 1250},
        LocaleCase{"hu_HU.UTF-8", 1250}, LocaleCase{"sl_SI.UTF-8", 1250},
        LocaleCase{"hr_HR.UTF-8", 1250}, LocaleCase{"ro_RO.UTF-8", 1250},
        LocaleCase{"sq_AL.UTF-8", 1250}, LocaleCase{"tk_TM", 1250}, LocaleCase{"sr_RS@latin", 1250},
        LocaleCase{"el_GR.UTF-8", 1253}, LocaleCase{"tr_TR.UTF-8", 1254},
        LocaleCase{"lt_LT.UTF-8", 1257}, LocaleCase{"lv_LV.UTF-8", 1257},
        LocaleCase{"et_EE.UTF-8", 1257}, LocaleCase{"he_IL.UTF-8", 1255},
        LocaleCase{"ar_SA.UTF-8", 1256}, LocaleCase{"fa_IR", 1256}, LocaleCase{"ur_PK", 1256},
        LocaleCase{"th_TH.UTF-8", 874}, LocaleCase{"vi_VN", 1258}, LocaleCase{"ja_JP.UTF-8", 932},
        LocaleCase{"zh_CN.UTF-8", 936}, LocaleCase{"zh_TW.UTF-8", 950},
        LocaleCase{"ko_KR.UTF-8", 949}, LocaleCase{"kk_KZ.UTF-8", 65001},
        LocaleCase{"hi_IN", 65001}, LocaleCase{"ka_GE", 65001}, LocaleCase{"hy_AM", 65001},
        LocaleCase{"de_DE.UTF-8", 1252}, LocaleCase{"en_US.UTF-8", 1252},
        LocaleCase{"fr_FR.UTF-8", 1252}, LocaleCase{"es_ES.UTF-8", 1252},
        LocaleCase{"it_IT.UTF-8", 1252}, LocaleCase{"nl_NL.UTF-8", 1252},
        LocaleCase{"sv_SE.UTF-8", 1252}, LocaleCase{"fi_FI.UTF-8", 1252},
        LocaleCase{"pt_BR.UTF-8", 1252}, LocaleCase{"ca_ES.UTF-8", 1252},
        LocaleCase{"bs_BA.UTF-8", 1252}, LocaleCase{"az_AZ", 1252}, LocaleCase{"uz_UZ.UTF-8", 1252},
        LocaleCase{"be_BY@latin", 1252}, LocaleCase{"sr_RS", 1252}, LocaleCase{"sr_RS.UTF-8", 1252},
        LocaleCase{"sr_ME", 1252}, LocaleCase{"cy_GB.UTF-8", 1252}, LocaleCase{"id_ID.UTF-8", 1252},
        LocaleCase{"ru_RU.utf8", 1251}, LocaleCase{"C", 1252}, LocaleCase{"POSIX", 1252},
        LocaleCase{"C.UTF-8", 1252}));

INSTANTIATE_TEST_SUITE_P(NamesWineDoesNotSee, LocaleCodePageTest,
                         ::testing::Values(
                             // A locale that is not installed still has its language's code page.
                             LocaleCase{"ru_RU", 1251}, LocaleCase{"ru_RU.KOI8-R", 1251},
                             LocaleCase{"pl", 1250}, LocaleCase{"", 1252},
                             LocaleCase{"xx_YY.UTF-8", 1252}, LocaleCase{"@latin", 1252}));

// An environment of the variables the test sets.
EnvironmentFn Environment(std::map<std::string, std::string> variables) {
    return [variables = std::move(variables)](const char* name) -> const char* {
        const auto it = variables.find(name);
        return it == variables.end() ? nullptr : it->second.c_str();
    };
}

TEST(SystemCodePage, TheLocaleComesFromLcAllThenLcCtypeThenLang) {
    // Each as Wine takes them: LC_MESSAGES and the rest play no part.
    EXPECT_EQ(CodePageOfEnvironment(Environment({{"LANG", "ru_RU.UTF-8"}})), 1251);
    EXPECT_EQ(
        CodePageOfEnvironment(Environment({{"LANG", "de_DE.UTF-8"}, {"LC_CTYPE", "ru_RU.UTF-8"}})),
        1251);
    EXPECT_EQ(
        CodePageOfEnvironment(Environment({{"LANG", "ru_RU.UTF-8"}, {"LC_CTYPE", "de_DE.UTF-8"}})),
        1252);
    EXPECT_EQ(
        CodePageOfEnvironment(Environment(
            {{"LANG", "ru_RU.UTF-8"}, {"LC_CTYPE", "ru_RU.UTF-8"}, {"LC_ALL", "pl_PL.UTF-8"}})),
        1250);
    EXPECT_EQ(CodePageOfEnvironment(
                  Environment({{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "pl_PL.UTF-8"}})),
              1251);
    EXPECT_EQ(CodePageOfEnvironment(Environment({{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", ""}})), 1251);
    EXPECT_EQ(CodePageOfEnvironment(Environment({{"LANG", "ru_RU.UTF-8"}, {"LC_CTYPE", "C"}})),
              1252);
    EXPECT_EQ(CodePageOfEnvironment(Environment({})), 1252);
}

TEST(SystemCodePage, TheOverrideWinsWhenItNamesASupportedCodePage) {
    EXPECT_EQ(ChooseCodePage("1251", 1252), 1251);
    EXPECT_EQ(ChooseCodePage("874", 1250), 874);
    EXPECT_EQ(ChooseCodePage(nullptr, 1250), 1250);
    for (const char* refused : {"", "abc", "1251x", " 1251", "-1", "932", "65001", "99999999999"}) {
        EXPECT_EQ(ChooseCodePage(refused, 1253), 1253) << '"' << refused << '"';
    }
}

TEST(SystemCodePage, ADoubleByteOrUnicodeSystemCodePageFallsBackTo1252) {
    for (const int system : {932, 936, 949, 950, 65001, 437, 0}) {
        EXPECT_EQ(ChooseCodePage(nullptr, system), 1252) << system;
    }
    EXPECT_EQ(ChooseCodePage("1251", 932), 1251);
}

TEST(SystemCodePage, UseSystemCodePageMakesTheChoiceActive) {
    const ScopedCodePage scope(1252);
    const int chosen = UseSystemCodePage();
    EXPECT_TRUE(IsSupportedCodePage(chosen));
    EXPECT_EQ(ActiveCodePage(), chosen);
}

} // namespace
