/*
 * Holds the decisions taken when a season is named, opened and fitted to an installed mod, as
 * functions that keep no state between calls. The names offered for a season build on the file
 * name rule, and the long name is settled again at saving. Opening first looks up the mod and the
 * pace car; the results, together with the scene match, then go into OpeningMessage. When a mod
 * change fails, a separate rule tells which wizard parts to empty.
 */
#include "season/seasonrules.h"

#include "platform/compare.h"
#include "platform/filesystem.h"
#include "platform/fillin.h"
#include "platform/trim.h"

bool IsShortNameTooLong(std::string_view shortName) {
    return shortName.size() > LongestShortName;
}

SeasonNames KeepTypedAsLongName(const std::string& typed) {
    if (!IsShortNameTooLong(typed)) {
        return {typed, typed};
    }
    // The cut comes first and the trim second, because the cut itself can leave a blank at the
    // end: "Formula Masters GT Series" is cut to 19 characters ending in a blank, so the short
    // name becomes "Formula Masters GT" with 18.
    return {std::string(TrimBlanksAtEnd(std::string_view(typed).substr(0, LongestShortName))),
            typed};
}

bool IsDroppedNameChar(char32_t c) {
    // The last three are the section, degree and acute signs.
    static constexpr std::u32string_view dropped = U"!\"#$%'()*+,./:=?^\u00A7\u00B0\u00B4";
    return dropped.find(c) != std::u32string_view::npos;
}

OfferedNames NamesToOffer(const Season& season, const std::string& openedFile) {
    if (!season.IsOpened()) {
        return {{"rFactor Season", "rFactor Season"}, true};
    }
    const std::string shown = FileNameToOffer(openedFile, season.ShortName);
    // A file renamed on disk offers a short name that differs from the stored one. The long name
    // then stops following, as it would otherwise be replaced by the new file name.
    return {{shown, season.LongName},
            season.LongName == season.ShortName && shown == season.ShortName};
}

std::string LongNameToSave(const std::string& shortName, const std::string& typedLong,
                           bool longFollows) {
    // The follow flag wins over whatever was typed. A long name of blanks counts as empty, but one
    // with other characters is returned untrimmed.
    return longFollows || TrimBlanks(typedLong).empty() ? shortName : typedLong;
}

std::string FileNameToOffer(const std::string& openedFile, const std::string& shortName) {
    if (openedFile.empty()) {
        return shortName;
    }
    std::string name = FileNamePart(openedFile);
    if (EndsWithIgnoreCaseAZ(name, ".aos")) {
        name.resize(name.size() - 4);
    }
    return name;
}

ModOpening OpenSeasonMod(const Season& season, const std::vector<std::string>& modNames) {
    ModOpening opening;
    opening.ModLine = FindNameIgnoringCase(modNames, season.Mod);
    opening.TakesClasses = opening.ModLine >= 0;
    return opening;
}

PaceCarOpening OpenSeasonPaceCar(const Season& season,
                                 const std::vector<std::string>& paceCarFiles) {
    PaceCarOpening opening;
    if (season.PaceCar.empty()) {
        // An empty name has two causes: a pace car line without a value means no pace car, while a
        // season without that line leaves None false.
        opening.None = season.Source.PaceCarLine != NoLine;
        return opening;
    }
    opening.Line = FindByFileName(paceCarFiles, season.PaceCar);
    opening.Missing = opening.Line < 0;
    return opening;
}

void TakeModPointsWhenNone(Season& season, const PointsTable& modPoints) {
    if (season.Source.ScoringBlock.Present()) {
        return;
    }
    season.Points.Rows = modPoints.Rows;
    season.Source.PlacePoints.clear();
    for (const PointsRow& row : modPoints.Rows) {
        season.Source.PlacePoints.push_back(row.PointsText);
    }
}

std::string OpeningMessage(const Season& season, const ModOpening& mod,
                           const PaceCarOpening& paceCar, const SceneMatch& tracks,
                           const OpeningTexts& texts,
                           const std::function<std::string(std::string_view)>& shown) {
    std::vector<std::string> problems;
    if (mod.ModLine < 0 && !season.Mod.empty()) {
        problems.push_back(FillIn(texts.ModMissing, shown(season.Mod)));
    }
    if (paceCar.Missing) {
        problems.push_back(FillIn(texts.PaceCarMissing, shown(season.PaceCar)));
    }
    if (tracks.MissingRounds > 0) {
        std::string names;
        for (const std::string& scene : tracks.Missing) {
            names += (names.empty() ? "" : ", ") + scene;
        }
        // The count is passed in both cases, so the scenes stay %2 even in the singular text,
        // which does not show the number.
        problems.push_back(
            FillIn(tracks.MissingRounds == 1 ? texts.TrackMissing : texts.TracksMissing,
                   std::to_string(tracks.MissingRounds), shown(names)));
    }
    std::string message;
    for (const std::string& problem : problems) {
        message += (message.empty() ? "" : "\n") + problem;
    }
    return message;
}

std::vector<WizardPart> PartsEmptiedByFailure(ModChangeStep step, bool modFileUnreadable) {
    switch (step) {
    case ModChangeStep::Logo:
        return {WizardPart::Logo};
    case ModChangeStep::PaceCars:
        return {WizardPart::PaceCarList, WizardPart::PaceCarChoice};
    case ModChangeStep::Points:
        // A points block that failed on a value falls through to the empty list, so the places
        // already read stay on show.
        if (modFileUnreadable) {
            return {WizardPart::Points};
        }
        break;
    case ModChangeStep::DefaultPaceCar:
        return {WizardPart::PaceCarChoice};
    }
    return {};
}
