// The calendar as tables for posting: a fixed-width text table, BBCode and Markdown.
#include "season/calendarcells.h"
#include "season/calendarformats.h"

#include <algorithm>

namespace {

// The characters a UTF-8 text shows: every byte that does not continue a character.
std::size_t ShownWidth(std::string_view utf8) {
    // In UTF-8 the bytes that continue a character have 10 as their top two bits, so a two-byte
    // letter counts once.
    return std::size_t(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// The width must be no less than the cell's shown width, or the unsigned subtraction wraps round
// to a huge count. CalendarText keeps to this by taking the widest cell of each column.
std::string Padded(const std::string& cell, std::size_t width, bool right) {
    const std::string blanks(width - ShownWidth(cell), ' ');
    return right ? blanks + cell : cell + blanks;
}

std::string TrimEnd(std::string line) {
    // For a line of nothing but blanks the search gives npos, and npos + 1 is 0, so the whole line
    // is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

// Columns stand two blanks apart. The blanks that pad the last column are trimmed, so lines may
// differ in length.
std::string TextLine(const std::vector<std::string>& cells,
                     const std::vector<std::size_t>& widths) {
    std::string line;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        line += (i == 0 ? "" : "  ") + Padded(cells[i], widths[i], IsNumberColumn(i));
    }
    return TrimEnd(line) + "\n";
}

// "\" and the characters that mark up a Markdown table cell are written with a "\" before them.
std::string MarkdownCell(std::string_view text) {
    std::string cell;
    for (const char c : text) {
        // A bare "|" would end the cell early and shift the columns after it. Bytes of non-ASCII
        // characters match none of these and pass unchanged.
        if (std::string_view("\\|*_`[]<>#").find(c) != std::string_view::npos) {
            cell += '\\';
        }
        cell += c;
    }
    return cell;
}

std::string MarkdownLine(const std::vector<std::string>& cells) {
    std::string line = "|";
    for (const std::string& cell : cells) {
        line += " " + MarkdownCell(cell) + " |";
    }
    return line + "\n";
}

// The tag is "th" for the titles and "td" for the rounds.
std::string BBCodeLine(const std::vector<std::string>& cells, std::string_view tag) {
    std::string line = "[tr]";
    for (const std::string& cell : cells) {
        line += "[" + std::string(tag) + "]" + cell + "[/" + std::string(tag) + "]";
    }
    return line + "[/tr]\n";
}

} // namespace

// Works in two passes, because no line can be padded before the widest cell of each column is
// known. The first pass makes and keeps the rows while it measures them, the second writes them.
std::string CalendarText(const Calendar& calendar) {
    const std::vector<std::string>& titles = CalendarColumns();
    std::vector<std::vector<std::string>> rows;
    std::vector<std::size_t> widths;
    for (const std::string& title : titles) {
        // Starting from the titles keeps a column at least as wide as its heading, even with no
        // rounds: "Round" makes the first column 5 wide, so round 12 is written after three
        // blanks.
        widths.push_back(ShownWidth(title));
    }
    for (const CalendarRound& round : calendar.Rounds) {
        rows.push_back(CalendarCells(round, "-"));
        for (std::size_t i = 0; i < widths.size(); ++i) {
            widths[i] = std::max(widths[i], ShownWidth(rows.back()[i]));
        }
    }
    std::vector<std::string> rules;
    for (const std::size_t width : widths) {
        // A line of dashes per column, written through TextLine like any other row.
        rules.push_back(std::string(width, '-'));
    }

    std::string text = CalendarTitle(calendar) + "\n" + ZoneLine(calendar) + "\n\n";
    text += TextLine(titles, widths);
    text += TextLine(rules, widths);
    for (const std::vector<std::string>& row : rows) {
        text += TextLine(row, widths);
    }
    return text;
}

std::string CalendarBBCode(const Calendar& calendar) {
    std::string text = "[b]" + CalendarTitle(calendar) + "[/b]\n" + ZoneLine(calendar) + "\n";
    text += "[table]\n";
    text += BBCodeLine(CalendarColumns(), "th");
    for (const CalendarRound& round : calendar.Rounds) {
        text += BBCodeLine(CalendarCells(round, "-"), "td");
    }
    return text + "[/table]\n";
}

std::string CalendarMarkdown(const Calendar& calendar) {
    std::string text = "# " + MarkdownCell(CalendarTitle(calendar)) + "\n\n" +
                       MarkdownCell(ZoneLine(calendar)) + "\n\n";
    text += MarkdownLine(CalendarColumns());
    std::string rule = "|";
    for (std::size_t i = 0; i < CalendarColumns().size(); ++i) {
        // The colon after the dashes is Markdown's mark for a right-aligned column.
        rule += IsNumberColumn(i) ? " ---: |" : " --- |";
    }
    text += rule + "\n";
    for (const CalendarRound& round : calendar.Rounds) {
        text += MarkdownLine(CalendarCells(round, "-"));
    }
    return text;
}
