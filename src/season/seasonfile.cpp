#include "season/seasonfile.h"

#include "rfactor/mods.h"
#include "season/seasonreader.h"
#include "season/seasontext.h"

#include <array>

namespace {

std::vector<std::string> PlaceLines(const PointsTable& points, std::string_view indent) {
    std::vector<std::string> lines;
    int n = 1;
    for (const PointsRow& row : points.Rows) {
        lines.push_back(std::string(indent) + PlaceKey(n++) + row.PointsText);
    }
    return lines;
}

std::vector<std::string> SceneLines(const std::vector<TrackIndex>& tracks,
                                    const std::vector<std::string>& catalogueScenes,
                                    std::string_view indent) {
    std::vector<std::string> lines;
    for (const TrackIndex track : tracks) {
        // Every chosen track comes from the catalogue; one outside it (a mismatch between the
        // lists) writes no line.
        if (track < catalogueScenes.size()) {
            lines.push_back(std::string(indent) + catalogueScenes[track]);
        }
    }
    return lines;
}

std::vector<std::string> ScoringBlockLines(const PointsTable& points) {
    std::vector<std::string> lines = {"SeasonScoringInfo", "{"};
    for (std::string& line : PlaceLines(points, {})) {
        lines.push_back(std::move(line));
    }
    lines.push_back("}");
    return lines;
}

std::vector<std::string> PlacePointsOf(const PointsTable& points) {
    std::vector<std::string> texts;
    for (const PointsRow& row : points.Rows) {
        texts.push_back(row.PointsText);
    }
    return texts;
}

// An opened season's lines being rewritten: each line of the source is kept, replaced by other
// lines or dropped, and lines can be put after it. Positions stay those of the source.
class LineEdits {
  public:
    explicit LineEdits(const SeasonSource& source)
        : source_(source), replaced_(source.Lines.size()), isReplaced_(source.Lines.size()),
          after_(source.Lines.size()) {
        for (const SeasonLine& line : source.Lines) {
            if (!line.End.empty()) {
                end_ = line.End;
                break;
            }
        }
    }

    void Replace(std::size_t at, std::vector<std::string> lines) {
        replaced_[at] = std::move(lines);
        isReplaced_[at] = true;
    }
    void Drop(std::size_t at) { Replace(at, {}); }
    void PutAfter(std::size_t at, std::vector<std::string> lines) {
        for (std::string& line : lines) {
            after_[at].push_back(std::move(line));
        }
    }
    // A key's line: rewritten when the value changed, put after the anchor when the file lacks
    // it. The anchor moves to the key's line when that stands inside the season block, so keys
    // the file lacks follow each other in the writer's order.
    void Key(std::size_t line, bool changed, const std::string& text, std::size_t& anchor) {
        if (line == NoLine) {
            PutAfter(anchor, {text});
            return;
        }
        if (changed) {
            Replace(line, {text});
        }
        if (line > source_.Block.Open && line < source_.Block.Close) {
            anchor = line;
        }
    }

    std::string Text(const std::string& firstLine) const {
        std::string text;
        const auto put = [&](const std::string& line, const std::string& end) {
            text += line;
            text += end;
        };
        if (source_.ProgramLine == NoLine) {
            put(firstLine, end_);
        }
        for (std::size_t i = 0; i < source_.Lines.size(); ++i) {
            const SeasonLine& line = source_.Lines[i];
            // A line put after the file's last line gives that line an end of its own.
            const std::string& end = line.End.empty() && !after_[i].empty() ? end_ : line.End;
            if (i == source_.ProgramLine) {
                put(firstLine, end);
            } else if (isReplaced_[i]) {
                for (const std::string& replacement : replaced_[i]) {
                    put(replacement, end);
                }
            } else {
                put(line.Text, end);
            }
            for (std::size_t k = 0; k < after_[i].size(); ++k) {
                put(after_[i][k], k + 1 < after_[i].size() || !line.End.empty() ? end_ : "");
            }
        }
        return text;
    }

  private:
    const SeasonSource& source_;
    std::vector<std::vector<std::string>> replaced_;
    std::vector<bool> isReplaced_;
    std::vector<std::vector<std::string>> after_;
    std::string end_ = "\r\n"; // the file's own line end, for the lines put in
};

std::string OpenedSeasonText(const Season& season,
                             const std::vector<std::string>& catalogueScenes) {
    const SeasonSource& source = season.Source;
    LineEdits edits(source);

    // Outside the block: the mod line stands before the Season line.
    const bool renamed = season.ShortName != source.ShortName;
    const std::string nameLine =
        renamed ? "Season = " + season.ShortName : source.Lines[source.ShortNameLine].Text;
    if (source.ModLine == NoLine) {
        edits.Replace(source.ShortNameLine, {"RFM = " + season.Mod, nameLine});
    } else {
        if (season.Mod != source.Mod) {
            edits.Replace(source.ModLine, {"RFM = " + season.Mod});
        }
        if (renamed) {
            edits.Replace(source.ShortNameLine, {nameLine});
        }
    }

    // Inside the block, in the writer's order.
    std::size_t anchor = source.Block.Open;
    edits.Key(source.LongNameLine, season.LongName != source.LongName,
              "FullSeasonName = " + season.LongName, anchor);
    edits.Key(source.VehicleFilterLine, season.VehicleFilter != source.VehicleFilter,
              "Vehicle Filter = " + season.VehicleFilter, anchor);
    edits.Key(source.PaceCarLine, season.PaceCar != source.PaceCar, "SafetyCar = " + season.PaceCar,
              anchor);

    if (PlacePointsOf(season.Points) != source.PlacePoints) {
        const SeasonBlockLines& block = source.ScoringBlock;
        if (!block.Present()) {
            edits.PutAfter(anchor, ScoringBlockLines(season.Points));
        } else if (season.Points.Rows.empty()) {
            for (std::size_t i = block.Header; i <= block.Close; ++i) {
                edits.Drop(i);
            }
        } else if (source.PlaceLines.empty()) {
            edits.PutAfter(block.Open, PlaceLines(season.Points, {}));
        } else {
            // The new places stand where the first one stood; other lines of the block stay.
            const std::size_t first = source.PlaceLines.front();
            for (const std::size_t line : source.PlaceLines) {
                edits.Drop(line);
            }
            edits.Replace(first, PlaceLines(season.Points, Indentation(source.Lines[first].Text)));
        }
    }

    if (season.Tracks != source.SceneTracks) {
        const SeasonBlockLines& block = source.SceneBlock;
        for (std::size_t i = block.Open + 1; i < block.Close; ++i) {
            edits.Drop(i);
        }
        const std::string_view indent = source.SceneLines.empty()
                                            ? std::string_view()
                                            : Indentation(source.Lines[source.SceneLines[0]].Text);
        edits.PutAfter(block.Open, SceneLines(season.Tracks, catalogueScenes, indent));
    }
    return edits.Text(ProgramFirstLine());
}

} // namespace

std::string PlaceKey(int n) {
    static const std::array<const char*, 9> fixed = {"FirstPlace",   "SecondPlace", "ThirdPlace",
                                                     "FourthPlace",  "FifthPlace",  "SixthPlace",
                                                     "SeventhPlace", "EighthPlace", "NinthPlace"};
    if (n >= 1 && n <= int(fixed.size())) {
        return std::string(fixed[std::size_t(n) - 1]) + " = ";
    }
    return "Place" + std::to_string(n) + " = ";
}

std::vector<std::string> SeasonFileLines(const Season& season,
                                         const std::vector<std::string>& catalogueScenes) {
    std::vector<std::string> lines;
    lines.push_back(ProgramFirstLine());
    lines.push_back("RFM = " + season.Mod);
    lines.push_back("Season = " + season.ShortName);
    lines.push_back("{");
    lines.push_back("FullSeasonName = " + season.LongName);
    lines.push_back("Vehicle Filter = " + season.VehicleFilter);
    lines.push_back("SafetyCar = " + season.PaceCar);
    if (!season.Points.Rows.empty()) {
        for (std::string& line : ScoringBlockLines(season.Points)) {
            lines.push_back(std::move(line));
        }
    }
    lines.push_back("SceneOrder");
    lines.push_back("{");
    for (std::string& line : SceneLines(season.Tracks, catalogueScenes, {})) {
        lines.push_back(std::move(line));
    }
    lines.push_back("}");
    lines.push_back("}");
    return lines;
}

std::string SeasonFileText(const Season& season, const std::vector<std::string>& catalogueScenes) {
    return season.IsOpened() ? OpenedSeasonText(season, catalogueScenes)
                             : JoinLines(SeasonFileLines(season, catalogueScenes));
}

void WriteSeasonFile(const std::string& rfactorPath, const std::string& fileName,
                     const Season& season, const std::vector<std::string>& catalogueScenes,
                     const ConfirmOverwriteFn& confirmOverwrite) {
    // The separator before "rfm" is written even when the folder ends with one; the doubled
    // separator names the same folder.
    SaveTextInFolder(ModFolder(rfactorPath + "\\"), fileName, ".aos",
                     SeasonFileText(season, catalogueScenes), confirmOverwrite);
}
