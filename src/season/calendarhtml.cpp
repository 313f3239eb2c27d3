// The calendar as one web page that needs no other file: the pictures are inside it.
#include "season/calendarcells.h"
#include "season/calendarformats.h"

namespace {

// Quotes are replaced as well as the markup characters, so the result fits both element text and
// the quoted alt attribute.
std::string Escaped(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        case '\'':
            escaped += "&#39;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Each three bytes become four digits of six bits, and a short last group is filled up with "=".
// The single byte 0x41 gives the group 0x410000, whose first two digits are both 16, so the text
// is "QQ==".
std::string Base64(std::string_view bytes) {
    static constexpr char digits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t n = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 3; ++k) {
            // Missing bytes count as zero bits. The cast keeps a byte from 0x80 up from being
            // sign-extended over the rest of the group.
            group = (group << 8) | (k < n ? static_cast<unsigned char>(bytes[i + k]) : 0u);
        }
        for (std::size_t k = 0; k < 4; ++k) {
            // n bytes need n + 1 digits, and the remaining places are padding.
            text += k <= n ? digits[(group >> (18 - 6 * k)) & 0x3F] : '=';
        }
    }
    return text;
}

// Escapes the text itself, so callers pass it raw; escaping it beforehand would show "&amp;" to
// the reader. The tag is written as it is.
std::string Cell(std::string_view tag, const std::string& text, bool number) {
    return "<" + std::string(tag) + (number ? " class=\"n\">" : ">") + Escaped(text) + "</" +
           std::string(tag) + ">";
}

// A track without a picture still gets an empty cell, which keeps its row as wide as the others.
std::string Picture(const CalendarTrack& track) {
    if (track.PicturePng.empty()) {
        return "<td></td>";
    }
    return "<td><img alt=\"" + Escaped(track.Scene) + "\" src=\"data:image/png;base64," +
           Base64(track.PicturePng) + "\"></td>";
}

} // namespace

std::string CalendarHtml(const Calendar& calendar) {
    const std::vector<std::string>& columns = CalendarColumns();
    std::string page = "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
    // The browser title carries the season alone, while the heading below adds the mod when there
    // is one.
    page += "<title>" + Escaped(calendar.SeasonName) + "</title>\n";
    page += "<style>\n"
            "body { font-family: sans-serif; margin: 2em; }\n"
            "table { border-collapse: collapse; }\n"
            "th, td { border: 1px solid #bbb; padding: 4px 8px; text-align: left; }\n"
            "th { background: #eee; }\n"
            ".n { text-align: right; }\n"
            "img { display: block; max-width: 204px; height: auto; }\n"
            "</style>\n</head>\n<body>\n";
    page += "<h1>" + Escaped(CalendarTitle(calendar)) + "</h1>\n";
    page += "<p>" + Escaped(ZoneLine(calendar)) + "</p>\n";
    page += "<table>\n<thead>\n<tr>";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        page += Cell("th", columns[i], IsNumberColumn(i));
    }
    // The untitled heading stands over the picture column, which is not among CalendarColumns.
    page += "<th></th></tr>\n</thead>\n<tbody>\n";
    for (const CalendarRound& round : calendar.Rounds) {
        const std::vector<std::string> cells = CalendarCells(round, "-");
        page += "<tr>";
        for (std::size_t i = 0; i < cells.size(); ++i) {
            page += Cell("td", cells[i], IsNumberColumn(i));
        }
        page += Picture(round.Track) + "</tr>\n";
    }
    return page + "</tbody>\n</table>\n</body>\n</html>\n";
}
