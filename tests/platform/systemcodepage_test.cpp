/*
 * Pins down how the program settles on a single-byte code page. A locale name maps to a page, the
 * environment variables supply that name, and ChooseCodePage weighs an override against the page
 * of the system, falling back to 1252. These steps are checked with plain values and a made-up
 * environment, so the machine's settings do not matter to them. One test then makes the choice
 * active for real, and the last ones check what the user is told about the system's page and the
 * one worked in.
 */
#include "platform/systemcodepage.h"

#include "platform/codepage.h"
#include "support/codepagescope.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// One locale name and the page expected for it. The modifier after "@" counts too: "sr_RS.UTF-8"
// gives 1252, but "sr_RS.UTF-8@latin" gives 1250.
struct LocaleCase {
    const char* Locale;
    // May be a page the program cannot work in, such as 932 or 65001. Turning that into a workable
    // one is left to ChooseCodePage.
    int CodePage;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LocaleCase. Without it a case would be printed as the raw bytes of the struct, with a pointer
// among them that can change from run to run.
void PrintTo(const LocaleCase& c, std::ostream* os) {
    *os << '"' << c.Locale << '"';
}

// Holds no state. Two tables are run through its one test body, and their prefixes have to differ
// because GoogleTest builds the test names from them.
class LocaleCodePageTest : public ::testing::TestWithParam<LocaleCase> {};

// What a Windows program printing GetACP() shows under Wine 8 with LANG set to the locale
// (tools/codepages/dump_codepage.c).
TEST_P(LocaleCodePageTest, IsTheOneWineGives) {
    // Language and territory decide together: "ru_RU.UTF-8" gives 1251 but "ru_UA.UTF-8" 1252, and
    // "el_GR.UTF-8" gives 1253 but "el_CY.UTF-8" 1252. A lookup by language alone would fail on
    // such pairs.
    EXPECT_EQ(CodePageOfLocale(GetParam().Locale), GetParam().CodePage);
}

// Every locale the C library ships, as Wine 8 took it with the locale generated.
INSTANTIATE_TEST_SUITE_P(
    CheckedUnderWine, LocaleCodePageTest,
    ::testing::Values(LocaleCase{"C.UTF-8", 1252}, LocaleCase{"aa_DJ.UTF-8", 1252},
                      LocaleCase{"aa_ER.UTF-8", 1252}, LocaleCase{"aa_ER.UTF-8@saaho", 1252},
                      LocaleCase{"aa_ET.UTF-8", 1252}, LocaleCase{"af_ZA.UTF-8", 1252},
                      LocaleCase{"agr_PE.UTF-8", 1252}, LocaleCase{"ak_GH.UTF-8", 1252},
                      LocaleCase{"am_ET.UTF-8", 65001}, LocaleCase{"an_ES.UTF-8", 1252},
                      LocaleCase{"anp_IN.UTF-8", 1252}, LocaleCase{"ar_AE.UTF-8", 1256},
                      LocaleCase{"ar_BH.UTF-8", 1256}, LocaleCase{"ar_DZ.UTF-8", 1256},
                      LocaleCase{"ar_EG.UTF-8", 1256}, LocaleCase{"ar_IN.UTF-8", 1252},
                      LocaleCase{"ar_IQ.UTF-8", 1256}, LocaleCase{"ar_JO.UTF-8", 1256},
                      LocaleCase{"ar_KW.UTF-8", 1256}, LocaleCase{"ar_LB.UTF-8", 1256},
                      LocaleCase{"ar_LY.UTF-8", 1256}, LocaleCase{"ar_MA.UTF-8", 1256},
                      LocaleCase{"ar_OM.UTF-8", 1256}, LocaleCase{"ar_QA.UTF-8", 1256},
                      LocaleCase{"ar_SA.UTF-8", 1256}, LocaleCase{"ar_SD.UTF-8", 1252},
                      LocaleCase{"ar_SS.UTF-8", 1252}, LocaleCase{"ar_SY.UTF-8", 1256},
                      LocaleCase{"ar_TN.UTF-8", 1256}, LocaleCase{"ar_YE.UTF-8", 1256},
                      LocaleCase{"as_IN.UTF-8", 65001}, LocaleCase{"ast_ES.UTF-8", 1252},
                      LocaleCase{"ayc_PE.UTF-8", 1252}, LocaleCase{"az_AZ.UTF-8", 1252},
                      LocaleCase{"az_IR.UTF-8", 1252}, LocaleCase{"be_BY.UTF-8", 1251},
                      LocaleCase{"be_BY.UTF-8@latin", 1252}, LocaleCase{"bem_ZM.UTF-8", 1252},
                      LocaleCase{"ber_DZ.UTF-8", 1252}, LocaleCase{"ber_MA.UTF-8", 1252},
                      LocaleCase{"bg_BG.UTF-8", 1251}, LocaleCase{"bhb_IN.UTF-8", 1252},
                      LocaleCase{"bho_IN.UTF-8", 1252}, LocaleCase{"bho_NP.UTF-8", 1252},
                      LocaleCase{"bi_VU.UTF-8", 1252}, LocaleCase{"bn_BD.UTF-8", 65001},
                      LocaleCase{"bn_IN.UTF-8", 65001}, LocaleCase{"bo_CN.UTF-8", 65001},
                      LocaleCase{"bo_IN.UTF-8", 1252}, LocaleCase{"br_FR.UTF-8", 1252},
                      LocaleCase{"brx_IN.UTF-8", 1252}, LocaleCase{"bs_BA.UTF-8", 1252},
                      LocaleCase{"byn_ER.UTF-8", 1252}, LocaleCase{"ca_AD.UTF-8", 1252},
                      LocaleCase{"ca_ES.UTF-8", 1252}, LocaleCase{"ca_ES.UTF-8@valencia", 1252},
                      LocaleCase{"ca_FR.UTF-8", 1252}, LocaleCase{"ca_IT.UTF-8", 1252},
                      LocaleCase{"ce_RU.UTF-8", 1252}, LocaleCase{"chr_US.UTF-8", 65001},
                      LocaleCase{"ckb_IQ.UTF-8", 1256}, LocaleCase{"cmn_TW.UTF-8", 1252},
                      LocaleCase{"crh_UA.UTF-8", 1252}, LocaleCase{"cs_CZ.UTF-8", 1250},
                      LocaleCase{"csb_PL.UTF-8", 1252}, LocaleCase{"cv_RU.UTF-8", 1252},
                      LocaleCase{"cy_GB.UTF-8", 1252}, LocaleCase{"da_DK.UTF-8", 1252},
                      LocaleCase{"de_AT.UTF-8", 1252}, LocaleCase{"de_BE.UTF-8", 1252},
                      LocaleCase{"de_CH.UTF-8", 1252}, LocaleCase{"de_DE.UTF-8", 1252},
                      LocaleCase{"de_IT.UTF-8", 1252}, LocaleCase{"de_LI.UTF-8", 1252},
                      LocaleCase{"de_LU.UTF-8", 1252}, LocaleCase{"doi_IN.UTF-8", 1252},
                      LocaleCase{"dsb_DE.UTF-8", 1252}, LocaleCase{"dv_MV.UTF-8", 65001},
                      LocaleCase{"dz_BT.UTF-8", 65001}, LocaleCase{"el_CY.UTF-8", 1252},
                      LocaleCase{"el_GR.UTF-8", 1253}, LocaleCase{"en_AG.UTF-8", 1252},
                      LocaleCase{"en_AU.UTF-8", 1252}, LocaleCase{"en_BW.UTF-8", 1252},
                      LocaleCase{"en_CA.UTF-8", 1252}, LocaleCase{"en_DK.UTF-8", 1252},
                      LocaleCase{"en_GB.UTF-8", 1252}, LocaleCase{"en_HK.UTF-8", 1252},
                      LocaleCase{"en_IE.UTF-8", 1252}, LocaleCase{"en_IL.UTF-8", 1252},
                      LocaleCase{"en_IN.UTF-8", 1252}, LocaleCase{"en_NG.UTF-8", 1252},
                      LocaleCase{"en_NZ.UTF-8", 1252}, LocaleCase{"en_PH.UTF-8", 1252},
                      LocaleCase{"en_SC.UTF-8", 1252}, LocaleCase{"en_SG.UTF-8", 1252},
                      LocaleCase{"en_US.UTF-8", 1252}, LocaleCase{"en_ZA.UTF-8", 1252},
                      LocaleCase{"en_ZM.UTF-8", 1252}, LocaleCase{"en_ZW.UTF-8", 1252},
                      LocaleCase{"eo.UTF-8", 1252}, LocaleCase{"es_AR.UTF-8", 1252},
                      LocaleCase{"es_BO.UTF-8", 1252}, LocaleCase{"es_CL.UTF-8", 1252},
                      LocaleCase{"es_CO.UTF-8", 1252}, LocaleCase{"es_CR.UTF-8", 1252},
                      LocaleCase{"es_CU.UTF-8", 1252}, LocaleCase{"es_DO.UTF-8", 1252},
                      LocaleCase{"es_EC.UTF-8", 1252}, LocaleCase{"es_ES.UTF-8", 1252},
                      LocaleCase{"es_GT.UTF-8", 1252}, LocaleCase{"es_HN.UTF-8", 1252},
                      LocaleCase{"es_MX.UTF-8", 1252}, LocaleCase{"es_NI.UTF-8", 1252},
                      LocaleCase{"es_PA.UTF-8", 1252}, LocaleCase{"es_PE.UTF-8", 1252},
                      LocaleCase{"es_PR.UTF-8", 1252}, LocaleCase{"es_PY.UTF-8", 1252},
                      LocaleCase{"es_SV.UTF-8", 1252}, LocaleCase{"es_US.UTF-8", 1252},
                      LocaleCase{"es_UY.UTF-8", 1252}, LocaleCase{"es_VE.UTF-8", 1252},
                      LocaleCase{"et_EE.UTF-8", 1257}, LocaleCase{"eu_ES.UTF-8", 1252},
                      LocaleCase{"eu_FR.UTF-8", 1252}, LocaleCase{"fa_IR.UTF-8", 1256},
                      LocaleCase{"ff_SN.UTF-8", 1252}, LocaleCase{"fi_FI.UTF-8", 1252},
                      LocaleCase{"fil_PH.UTF-8", 1252}, LocaleCase{"fo_FO.UTF-8", 1252},
                      LocaleCase{"fr_BE.UTF-8", 1252}, LocaleCase{"fr_CA.UTF-8", 1252},
                      LocaleCase{"fr_CH.UTF-8", 1252}, LocaleCase{"fr_FR.UTF-8", 1252},
                      LocaleCase{"fr_LU.UTF-8", 1252}, LocaleCase{"fur_IT.UTF-8", 1252},
                      LocaleCase{"fy_DE.UTF-8", 1252}, LocaleCase{"fy_NL.UTF-8", 1252},
                      LocaleCase{"ga_IE.UTF-8", 1252}, LocaleCase{"gd_GB.UTF-8", 1252},
                      LocaleCase{"gez_ER.UTF-8", 1252}, LocaleCase{"gez_ER.UTF-8@abegede", 1252},
                      LocaleCase{"gez_ET.UTF-8", 1252}, LocaleCase{"gez_ET.UTF-8@abegede", 1252},
                      LocaleCase{"gl_ES.UTF-8", 1252}, LocaleCase{"gu_IN.UTF-8", 65001},
                      LocaleCase{"gv_GB.UTF-8", 1252}, LocaleCase{"ha_NG.UTF-8", 1252},
                      LocaleCase{"hak_TW.UTF-8", 1252}, LocaleCase{"he_IL.UTF-8", 1255},
                      LocaleCase{"hi_IN.UTF-8", 65001}, LocaleCase{"hif_FJ.UTF-8", 1252},
                      LocaleCase{"hne_IN.UTF-8", 1252}, LocaleCase{"hr_HR.UTF-8", 1250},
                      LocaleCase{"hsb_DE.UTF-8", 1252}, LocaleCase{"ht_HT.UTF-8", 1252},
                      LocaleCase{"hu_HU.UTF-8", 1250}, LocaleCase{"hy_AM.UTF-8", 65001},
                      LocaleCase{"ia_FR.UTF-8", 1252}, LocaleCase{"id_ID.UTF-8", 1252},
                      LocaleCase{"ig_NG.UTF-8", 1252}, LocaleCase{"ik_CA.UTF-8", 1252},
                      LocaleCase{"is_IS.UTF-8", 1252}, LocaleCase{"it_CH.UTF-8", 1252},
                      LocaleCase{"it_IT.UTF-8", 1252}, LocaleCase{"iu_CA.UTF-8", 1252},
                      LocaleCase{"ja_JP.UTF-8", 932}, LocaleCase{"ka_GE.UTF-8", 65001},
                      LocaleCase{"kab_DZ.UTF-8", 1252}, LocaleCase{"kk_KZ.UTF-8", 65001},
                      LocaleCase{"kl_GL.UTF-8", 1252}, LocaleCase{"km_KH.UTF-8", 65001},
                      LocaleCase{"kn_IN.UTF-8", 65001}, LocaleCase{"ko_KR.UTF-8", 949},
                      LocaleCase{"kok_IN.UTF-8", 65001}, LocaleCase{"ks_IN.UTF-8", 1252},
                      LocaleCase{"ks_IN.UTF-8@devanagari", 65001}, LocaleCase{"ku_TR.UTF-8", 1252},
                      LocaleCase{"kw_GB.UTF-8", 1252}, LocaleCase{"ky_KG.UTF-8", 1251},
                      LocaleCase{"lb_LU.UTF-8", 1252}, LocaleCase{"lg_UG.UTF-8", 1252},
                      LocaleCase{"li_BE.UTF-8", 1252}, LocaleCase{"li_NL.UTF-8", 1252},
                      LocaleCase{"lij_IT.UTF-8", 1252}, LocaleCase{"ln_CD.UTF-8", 1252},
                      LocaleCase{"lo_LA.UTF-8", 65001}, LocaleCase{"lt_LT.UTF-8", 1257},
                      LocaleCase{"lv_LV.UTF-8", 1257}, LocaleCase{"lzh_TW.UTF-8", 1252},
                      LocaleCase{"mag_IN.UTF-8", 1252}, LocaleCase{"mai_IN.UTF-8", 1252},
                      LocaleCase{"mai_NP.UTF-8", 1252}, LocaleCase{"mfe_MU.UTF-8", 1252},
                      LocaleCase{"mg_MG.UTF-8", 1252}, LocaleCase{"mhr_RU.UTF-8", 1252},
                      LocaleCase{"mi_NZ.UTF-8", 65001}, LocaleCase{"miq_NI.UTF-8", 1252},
                      LocaleCase{"mjw_IN.UTF-8", 1252}, LocaleCase{"mk_MK.UTF-8", 1251},
                      LocaleCase{"ml_IN.UTF-8", 65001}, LocaleCase{"mn_MN.UTF-8", 1251},
                      LocaleCase{"mni_IN.UTF-8", 65001}, LocaleCase{"mnw_MM.UTF-8", 1252},
                      LocaleCase{"mr_IN.UTF-8", 65001}, LocaleCase{"ms_MY.UTF-8", 1252},
                      LocaleCase{"mt_MT.UTF-8", 65001}, LocaleCase{"my_MM.UTF-8", 65001},
                      LocaleCase{"nan_TW.UTF-8", 1252}, LocaleCase{"nan_TW.UTF-8@latin", 1252},
                      LocaleCase{"nb_NO.UTF-8", 1252}, LocaleCase{"nds_DE.UTF-8", 1252},
                      LocaleCase{"nds_NL.UTF-8", 1252}, LocaleCase{"ne_NP.UTF-8", 65001},
                      LocaleCase{"nhn_MX.UTF-8", 1252}, LocaleCase{"niu_NU.UTF-8", 1252},
                      LocaleCase{"niu_NZ.UTF-8", 1252}, LocaleCase{"nl_AW.UTF-8", 1252},
                      LocaleCase{"nl_BE.UTF-8", 1252}, LocaleCase{"nl_NL.UTF-8", 1252},
                      LocaleCase{"nn_NO.UTF-8", 1252}, LocaleCase{"nr_ZA.UTF-8", 1252},
                      LocaleCase{"nso_ZA.UTF-8", 1252}, LocaleCase{"oc_FR.UTF-8", 1252},
                      LocaleCase{"om_ET.UTF-8", 65001}, LocaleCase{"om_KE.UTF-8", 1252},
                      LocaleCase{"or_IN.UTF-8", 65001}, LocaleCase{"os_RU.UTF-8", 1252},
                      LocaleCase{"pa_IN.UTF-8", 65001}, LocaleCase{"pa_PK.UTF-8", 1252},
                      LocaleCase{"pap_AW.UTF-8", 1252}, LocaleCase{"pap_CW.UTF-8", 1252},
                      LocaleCase{"pl_PL.UTF-8", 1250}, LocaleCase{"ps_AF.UTF-8", 65001},
                      LocaleCase{"pt_BR.UTF-8", 1252}, LocaleCase{"pt_PT.UTF-8", 1252},
                      LocaleCase{"quz_PE.UTF-8", 1252}, LocaleCase{"raj_IN.UTF-8", 1252},
                      LocaleCase{"rif_MA.UTF-8", 1252}, LocaleCase{"ro_RO.UTF-8", 1250},
                      LocaleCase{"ru_RU.UTF-8", 1251}, LocaleCase{"ru_UA.UTF-8", 1252},
                      LocaleCase{"rw_RW.UTF-8", 1252}, LocaleCase{"sa_IN.UTF-8", 65001},
                      LocaleCase{"sah_RU.UTF-8", 1251}, LocaleCase{"sat_IN.UTF-8", 1252},
                      LocaleCase{"sc_IT.UTF-8", 1252}, LocaleCase{"sd_IN.UTF-8", 1252},
                      LocaleCase{"sd_IN.UTF-8@devanagari", 65001}, LocaleCase{"se_NO.UTF-8", 1252},
                      LocaleCase{"sgs_LT.UTF-8", 1252}, LocaleCase{"shn_MM.UTF-8", 1252},
                      LocaleCase{"shs_CA.UTF-8", 1252}, LocaleCase{"si_LK.UTF-8", 65001},
                      LocaleCase{"sid_ET.UTF-8", 1252}, LocaleCase{"sk_SK.UTF-8", 1250},
                      LocaleCase{"sl_SI.UTF-8", 1250}, LocaleCase{"sm_WS.UTF-8", 1252},
                      LocaleCase{"so_DJ.UTF-8", 1252}, LocaleCase{"so_ET.UTF-8", 1252},
                      LocaleCase{"so_KE.UTF-8", 1252}, LocaleCase{"so_SO.UTF-8", 65001},
                      LocaleCase{"sq_AL.UTF-8", 1250}, LocaleCase{"sq_MK.UTF-8", 1252},
                      LocaleCase{"sr_ME.UTF-8", 1252}, LocaleCase{"sr_RS.UTF-8", 1252},
                      LocaleCase{"sr_RS.UTF-8@latin", 1250}, LocaleCase{"ss_ZA.UTF-8", 1252},
                      LocaleCase{"st_ZA.UTF-8", 65001}, LocaleCase{"sv_FI.UTF-8", 1252},
                      LocaleCase{"sv_SE.UTF-8", 1252}, LocaleCase{"sw_KE.UTF-8", 1252},
                      LocaleCase{"sw_TZ.UTF-8", 1252}, LocaleCase{"syr.UTF-8", 65001},
                      LocaleCase{"szl_PL.UTF-8", 1252}, LocaleCase{"ta_IN.UTF-8", 65001},
                      LocaleCase{"ta_LK.UTF-8", 65001}, LocaleCase{"tcy_IN.UTF-8", 1252},
                      LocaleCase{"te_IN.UTF-8", 65001}, LocaleCase{"tg_TJ.UTF-8", 1251},
                      LocaleCase{"th_TH.UTF-8", 874}, LocaleCase{"the_NP.UTF-8", 1252},
                      LocaleCase{"ti_ER.UTF-8", 65001}, LocaleCase{"ti_ET.UTF-8", 65001},
                      LocaleCase{"tig_ER.UTF-8", 1252}, LocaleCase{"tk_TM.UTF-8", 1250},
                      LocaleCase{"tl_PH.UTF-8", 1252}, LocaleCase{"tn_ZA.UTF-8", 1252},
                      LocaleCase{"to_TO.UTF-8", 1252}, LocaleCase{"tpi_PG.UTF-8", 1252},
                      LocaleCase{"tr_CY.UTF-8", 1252}, LocaleCase{"tr_TR.UTF-8", 1254},
                      LocaleCase{"ts_ZA.UTF-8", 65001}, LocaleCase{"tt_RU.UTF-8", 1251},
                      LocaleCase{"tt_RU.UTF-8@iqtelif", 1251}, LocaleCase{"ug_CN.UTF-8", 1256},
                      LocaleCase{"uk_UA.UTF-8", 1251}, LocaleCase{"unm_US.UTF-8", 1252},
                      LocaleCase{"ur_IN.UTF-8", 1256}, LocaleCase{"ur_PK.UTF-8", 1256},
                      LocaleCase{"uz_UZ.UTF-8", 1252}, LocaleCase{"uz_UZ.UTF-8@cyrillic", 1251},
                      LocaleCase{"ve_ZA.UTF-8", 65001}, LocaleCase{"vi_VN.UTF-8", 1258},
                      LocaleCase{"wa_BE.UTF-8", 1252}, LocaleCase{"wae_CH.UTF-8", 1252},
                      LocaleCase{"wal_ET.UTF-8", 1252}, LocaleCase{"wo_SN.UTF-8", 1252},
                      LocaleCase{"xh_ZA.UTF-8", 1252}, LocaleCase{"yi_US.UTF-8", 1252},
                      LocaleCase{"yo_NG.UTF-8", 1252}, LocaleCase{"yue_HK.UTF-8", 1252},
                      LocaleCase{"yuw_PG.UTF-8", 1252}, LocaleCase{"zh_CN.UTF-8", 936},
                      LocaleCase{"zh_HK.UTF-8", 950}, LocaleCase{"zh_SG.UTF-8", 936},
                      LocaleCase{"zh_TW.UTF-8", 950}, LocaleCase{"zu_ZA.UTF-8", 1252},
                      LocaleCase{"sr_RS", 1252}, LocaleCase{"sr_RS.utf8", 1252},
                      LocaleCase{"ru_RU.utf8", 1251}, LocaleCase{"C", 1252},
                      LocaleCase{"POSIX", 1252}, LocaleCase{"C.UTF-8", 1252}));

// The encoding in the name does not decide the page: "ru_RU.KOI8-R" gives 1251 just as "ru_RU"
// does. A bare language such as "pl" is enough. A name without a known language, whether empty,
// "xx_YY.UTF-8" or only "@latin", ends at 1252 and not in an error.
INSTANTIATE_TEST_SUITE_P(NamesWineDoesNotSee, LocaleCodePageTest,
                         ::testing::Values(
                             // A locale that is not installed still has its language's code page.
                             LocaleCase{"ru_RU", 1251}, LocaleCase{"ru_RU.KOI8-R", 1251},
                             LocaleCase{"pl", 1250}, LocaleCase{"", 1252},
                             LocaleCase{"xx_YY.UTF-8", 1252}, LocaleCase{"@latin", 1252}));

// An environment of the variables the test sets.
EnvironmentFn Environment(std::map<std::string, std::string> variables) {
    // The map is moved into the lambda, which then owns the strings, so a pointer it returns is
    // good only while the lambda lives. In the tests below that covers the whole call of
    // CodePageOfEnvironment.
    return [variables = std::move(variables)](const char* name) -> const char* {
        const auto it = variables.find(name);
        // Null means not set, as with getenv, while a variable set to nothing gives a pointer to
        // an empty string. The tests need both.
        return it == variables.end() ? nullptr : it->second.c_str();
    };
}

// Russian leads to 1251, Polish to 1250 and German to 1252, so the page that comes back tells
// which variable was used.
TEST(SystemCodePage, TheLocaleComesFromLcAllThenLcCtypeThenLang) {
    // Each as Wine takes them: LC_MESSAGES and the rest play no part.
    EXPECT_EQ(CodePageOfEnvironment(Environment({{"LANG", "ru_RU.UTF-8"}})), 1251);
    EXPECT_EQ(
        CodePageOfEnvironment(Environment({{"LANG", "de_DE.UTF-8"}, {"LC_CTYPE", "ru_RU.UTF-8"}})),
        1251);
    // The same pair swapped, so that LC_CTYPE is seen to win whichever page it leads to, and not
    // just when it names the one other than 1252.
    EXPECT_EQ(
        CodePageOfEnvironment(Environment({{"LANG", "ru_RU.UTF-8"}, {"LC_CTYPE", "de_DE.UTF-8"}})),
        1252);
    // Both weaker variables agree on 1251, so 1250 can only come from LC_ALL.
    EXPECT_EQ(
        CodePageOfEnvironment(Environment(
            {{"LANG", "ru_RU.UTF-8"}, {"LC_CTYPE", "ru_RU.UTF-8"}, {"LC_ALL", "pl_PL.UTF-8"}})),
        1250);
    EXPECT_EQ(CodePageOfEnvironment(
                  Environment({{"LANG", "ru_RU.UTF-8"}, {"LC_MESSAGES", "pl_PL.UTF-8"}})),
              1251);
    // An empty LC_ALL counts as not set and the search goes on to LANG. Looking up the empty name
    // itself would give 1252, as the table above shows.
    EXPECT_EQ(CodePageOfEnvironment(Environment({{"LANG", "ru_RU.UTF-8"}, {"LC_ALL", ""}})), 1251);
    // "C" is a locale in its own right, unlike the empty value above: the search stops at it, and
    // the 1251 that LANG would give is not used.
    EXPECT_EQ(CodePageOfEnvironment(Environment({{"LANG", "ru_RU.UTF-8"}, {"LC_CTYPE", "C"}})),
              1252);
    EXPECT_EQ(CodePageOfEnvironment(Environment({})), 1252);
}

// The first argument is the override as text, null when there is none, and the second is the page
// of the system. An override counts only if the whole text is the number of a supported page;
// otherwise the choice goes on as if none had been given.
TEST(SystemCodePage, TheOverrideWinsWhenItNamesASupportedCodePage) {
    EXPECT_EQ(ChooseCodePage("1251", 1252), 1251);
    // The system's 1250 is usable itself, so the override takes precedence over a good page too
    // and does not merely replace a bad one.
    EXPECT_EQ(ChooseCodePage("874", 1250), 874);
    EXPECT_EQ(ChooseCodePage(nullptr, 1250), 1250);
    // In turn: nothing to read, no digits, text after the number, a leading space, a sign, two
    // real pages that are not supported, and a number too large for a 32-bit int. The functions
    // atoi and strtol would accept the space and the sign, and stop quietly at the "x", so a
    // parser built on them needs checks of its own. Overflow has to end in refusal and not in some
    // other number.
    for (const char* refused : {"", "abc", "1251x", " 1251", "-1", "932", "65001", "99999999999"}) {
        // 1253 is neither the fallback nor a number in the list, so getting it back proves that
        // the system's page was used. The quotes make an empty or space-led text visible in the
        // message.
        EXPECT_EQ(ChooseCodePage(refused, 1253), 1253) << '"' << refused << '"';
    }
}

TEST(SystemCodePage, ADoubleByteOrUnicodeSystemCodePageFallsBackTo1252) {
    // Support is a matter of belonging to the program's set, not just of width: 437 has one byte
    // per character and is refused like the double-byte pages and UTF-8.
    for (const int system : {932, 936, 949, 950, 65001, 437, 0}) {
        EXPECT_EQ(ChooseCodePage(nullptr, system), 1252) << system;
    }
    // An unsupported system page does not hold back a good override; 1252 is only the last resort.
    EXPECT_EQ(ChooseCodePage("1251", 932), 1251);
}

// The result depends on the machine that runs the test, so no number is expected. What has to hold
// everywhere is that the page is a supported one and that the value returned is the one now
// active.
TEST(SystemCodePage, UseSystemCodePageMakesTheChoiceActive) {
    // The active code page is shared by the whole program, so the guard has to be made before
    // UseSystemCodePage changes it and last to the end of the test.
    const ScopedCodePage scope(1252);
    const int chosen = UseSystemCodePage();
    EXPECT_TRUE(IsSupportedCodePage(chosen));
    EXPECT_EQ(ActiveCodePage(), chosen);
}

// What the user is told on a system whose code page the program does not work in.
struct UnsupportedCase {
    int System;
    // Can differ from System even when System is supported, as in the case of 1251 and 1252.
    int Working;
    std::vector<std::string> Parts; // none: nothing is said
};

class UnsupportedCodePageTest : public ::testing::TestWithParam<UnsupportedCase> {};

// Only fragments are looked for, so the sentences around them can be reworded while the numbers,
// names and consequences have to stay.
TEST_P(UnsupportedCodePageTest, SaysWhatIsNotSupportedAndWhatFollows) {
    const std::string text = UnsupportedCodePageText(GetParam().System, GetParam().Working);
    // Without this branch a case with no parts would pass whatever was said, because the loop
    // below would not run at all.
    if (GetParam().Parts.empty()) {
        EXPECT_EQ(text, "");
    }
    for (const std::string& part : GetParam().Parts) {
        // Each search starts at the beginning of the text, so the order of the parts is not
        // checked.
        EXPECT_NE(text.find(part), std::string::npos) << text;
    }
}

// A supported system page means silence even when another page is worked in: 1251 with 1252 says
// nothing. The comma in "code page 20127," shows that a page the program has no name for is given
// by number alone, where 932 is followed by "(Japanese)".
INSTANTIATE_TEST_SUITE_P(
    Systems, UnsupportedCodePageTest,
    ::testing::Values(
        UnsupportedCase{932,
                        1252,
                        {"code page 932 (Japanese)", "does not support",
                         "code page 1252 (Western European)", "are not listed", "cannot be typed"}},
        UnsupportedCase{65001, 1252, {"code page 65001 (UTF-8)", "does not support"}},
        UnsupportedCase{949, 1251, {"code page 949 (Korean)", "code page 1251 (Cyrillic)"}},
        UnsupportedCase{20127, 1252, {"code page 20127,"}}, UnsupportedCase{1252, 1252, {}},
        UnsupportedCase{1251, 1252, {}}, UnsupportedCase{874, 874, {}}));

// The arguments are the system's page and the one worked in. If they are equal no number is given,
// as a user need not know it; if they differ the working page is named.
TEST(SystemCodePage, TypedNamesAreCheckedAgainstTheCodePageNamedAsItIs) {
    EXPECT_EQ(WorkingCodePageName(1251, 1251), "the code page of this system");
    EXPECT_EQ(WorkingCodePageName(932, 1252), "code page 1252, which Calendora works in");
    // Here both pages are supported, so it is the difference alone that brings out the number.
    // UnsupportedCodePageText would have nothing to say about a supported system page.
    EXPECT_EQ(WorkingCodePageName(1252, 1251), "code page 1251, which Calendora works in");
}

} // namespace
