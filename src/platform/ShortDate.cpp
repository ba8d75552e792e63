/*
 * Writes dates by a format and shortens a format to a given width. Both begin by cutting the
 * format into pieces, which are then filled from a date or, when the longest possible date is too
 * wide, shortened step by step and joined into a format again. The current format and an optional
 * fixed date are kept for the whole process, and the functions for today's date read both at each
 * call.
 */
#include "ShortDate.h"

#include <ctime>
#include <optional>
#include <vector>

namespace platform {

namespace {
constexpr const char* kDefaultFormat = "m/d/yy";
std::string format = kDefaultFormat;
std::optional<Date> fixedToday;

// A format is a row of fields (a run of one letter, in either case) and of
// the texts between them.
enum class Field { Day, Month, Year, Text };
struct Piece {
    Field Kind;
    std::string Text;  // the letters as written, or the text itself
};

Field FieldOf(char c) {
    // Setting bit 0x20 makes a capital letter small, so D and d are one field.
    switch (c | 0x20) {
    case 'd': return Field::Day;
    case 'm': return Field::Month;
    case 'y': return Field::Year;
    default: return Field::Text;
    }
}

std::vector<Piece> PiecesOf(const std::string& fmt) {
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < fmt.size();) {
        const Field kind = FieldOf(fmt[i]);
        std::size_t run = 1;
        // A text run goes on to the next field letter, so two texts never stand side by side; a
        // field run ends at a different letter, so "ddmm" gives two pieces.
        if (kind == Field::Text)
            while (i + run < fmt.size() && FieldOf(fmt[i + run]) == Field::Text) ++run;
        else
            while (i + run < fmt.size() && (fmt[i + run] | 0x20) == (fmt[i] | 0x20)) ++run;
        pieces.push_back({kind, fmt.substr(i, run)});
        i += run;
    }
    return pieces;
}

// Three letters already give the whole year; one or two give its last two digits.
bool FourDigitYear(const Piece& piece) { return piece.Kind == Field::Year && piece.Text.size() >= 3; }

// The most characters a date in these pieces can take.
std::size_t LongestDate(const std::vector<Piece>& pieces) {
    // A single d or m still counts as two, for days and months from 10 up: "m/d/yy" comes to
    // 2+1+2+1+2 = 8.
    std::size_t length = 0;
    for (const Piece& piece : pieces)
        length += piece.Kind == Field::Text ? piece.Text.size() : FourDigitYear(piece) ? 4 : 2;
    return length;
}

std::string Joined(const std::vector<Piece>& pieces) {
    // Indexed by Field, so the letters must keep the order of Day, Month and Year there.
    static constexpr char kLetter[] = {'d', 'm', 'y'};
    std::string fmt;
    for (const Piece& piece : pieces)
        fmt += piece.Kind == Field::Text ? piece.Text
                                         : std::string(piece.Text.size(), kLetter[static_cast<int>(piece.Kind)]);
    return fmt;
}

std::string TwoDigits(int n) {
    std::string text = std::to_string(n);
    if (n < 10) text.insert(text.begin(), '0');
    return text;
}

std::string FieldText(const Piece& piece, const Date& date) {
    const bool padded = piece.Text.size() >= 2;
    switch (piece.Kind) {
    case Field::Day: return padded ? TwoDigits(date.Day) : std::to_string(date.Day);
    case Field::Month: return padded ? TwoDigits(date.Month) : std::to_string(date.Month);
    case Field::Year: return FourDigitYear(piece) ? std::to_string(date.Year) : TwoDigits(date.Year % 100);
    case Field::Text: break;
    }
    return piece.Text;
}

// A separator kept to one character: its first that is not a blank.
std::string OneCharacter(const std::string& separator) {
    const std::size_t at = separator.find_first_not_of(' ');
    // ". " becomes "." and " - " becomes "-", while a separator of blanks alone keeps one blank.
    return separator.substr(at == std::string::npos ? 0 : at, 1);
}

void ShortenYears(std::vector<Piece>& pieces) {
    for (Piece& piece : pieces)
        if (FourDigitYear(piece)) piece.Text = "yy";
}

void DropLeadingZeros(std::vector<Piece>& pieces) {
    for (Piece& piece : pieces)
        if (piece.Kind == Field::Day || piece.Kind == Field::Month) piece.Text.resize(1);
}

void NarrowSeparators(std::vector<Piece>& pieces) {
    std::vector<Piece> narrow;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        const bool between = k > 0 && k + 1 < pieces.size();
        if (pieces[k].Kind != Field::Text)
            narrow.push_back(pieces[k]);
        else if (between)
            narrow.push_back({Field::Text, OneCharacter(pieces[k].Text)});
    }
    pieces = std::move(narrow);
}
}  // namespace

std::string FormatDate(const Date& date, const std::string& fmt) {
    std::string out;
    for (const Piece& piece : PiecesOf(fmt)) out += FieldText(piece, date);
    return out;
}

std::string FittedDateFormat(const std::string& fmt, std::size_t width) {
    std::vector<Piece> pieces = PiecesOf(fmt);
    if (LongestDate(pieces) <= width) return fmt;
    // The steps add up. With "dd. mm. yyyy" and a width of 8 the longest date goes from 12 to 10
    // with the short year, stays at 10 without leading zeros, and reaches 8 with single
    // separators, giving "d.m.yy".
    for (auto shorten : {ShortenYears, DropLeadingZeros, NarrowSeparators}) {
        shorten(pieces);
        if (LongestDate(pieces) <= width) return Joined(pieces);
    }
    return kDefaultFormat;  // a format with more fields than day, month and year
}

std::string ShortDateToday() { return FormatDate(Today(), format); }
std::string FittedShortDateToday(std::size_t width) { return FormatDate(Today(), FittedDateFormat(format, width)); }

void SetShortDateFormat(std::string fmt) { format = std::move(fmt); }
const std::string& ShortDateFormat() { return format; }
void SetToday(const Date& date) { fixedToday = date; }

Date Today() {
    if (fixedToday) return *fixedToday;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace platform
