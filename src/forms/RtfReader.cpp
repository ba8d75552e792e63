/*
 * Turns RTF bytes into lines of UTF-8 text with a list of styled runs for each. One pass steps
 * through the bytes with a stack of groups; a new group starts as a copy of its parent, so a
 * closing brace restores style, skipping, table and fallback length together. Control words change
 * that state or give text. Text passes the table and visibility checks before Append adds it to
 * the current line, and a break moves the line and its runs out together, so both lists stay
 * equally long.
 */
#include "RtfReader.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <map>
#include <set>

#include "platform/Ansi.h"
#include "platform/Errors.h"
#include "platform/File.h"
#include "platform/TextLines.h"

namespace forms {

namespace {

// Destinations whose text is not part of the document's plain text.
const std::set<std::string, std::less<>> kSkippedDestinations = {
    "stylesheet", "info", "pict", "object", "nonshppict", "shppict",
    "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "footnote",
    "themedata", "colorschememapping", "latentstyles", "datastore", "listtable", "listoverridetable",
    "rsidtbl", "generator", "filetbl", "revtbl", "xmlnstbl", "fldinst", "bkmkstart", "bkmkend",
    "xe", "tc", "txe", "private",
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// Holds the document by reference, so the bytes must outlive the reader. Lines() moves the results
// out and is meant for one call.
class Reader {
public:
    explicit Reader(const std::string& rtf) : rtf_(rtf) {}

    RtfText Lines() {
        while (pos_ < rtf_.size() && !done_) Step();
        // Keeps a last line that no break ended; a document ending in \par gets no extra empty
        // line.
        if (!line_.empty()) EndLine();
        return {std::move(lines_), std::move(styles_)};
    }

private:
    enum class Table { None, Fonts, Colors };
    struct Group {
        bool Skip = false;
        int FallbackLength = 1;  // \ucN: characters after \uN that stand in for it
        // Copied into nested groups, so the entry {\f0 Arial;} inside the font table still counts
        // as table text.
        Table In = Table::None;
        TextStyle Style;
    };

    void Step() {
        char c = rtf_[pos_++];
        switch (c) {
        case '{':
            groups_.push_back(groups_.empty() ? Group{.Style = Plain()} : groups_.back());
            fallback_ = 0;
            break;
        case '}':
            if (!groups_.empty()) groups_.pop_back();
            // The outermost group has closed: whatever follows in the file is not read.
            if (groups_.empty()) done_ = true;
            fallback_ = 0;
            break;
        case '\\':
            Control();
            break;
        case '\r':
        case '\n':
            // Raw line breaks only wrap the source; lines of text come from \par and its like.
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t') break;
            Byte(c);
        }
    }

    void Control() {
        if (pos_ >= rtf_.size()) return;
        char c = rtf_[pos_];
        // The position stays on the first letter, as Word() collects the name from there.
        if (std::isalpha(static_cast<unsigned char>(c))) return Word();
        ++pos_;
        switch (c) {
        case '\'': {
            int high = pos_ < rtf_.size() ? HexDigit(rtf_[pos_]) : -1;
            int low = pos_ + 1 < rtf_.size() ? HexDigit(rtf_[pos_ + 1]) : -1;
            // Without two hex digits only the \' is dropped, and what follows is read as usual.
            // With them, \'e9 gives 14 * 16 + 9 = 233, an é in Windows-1252.
            if (high < 0 || low < 0) return;
            pos_ += 2;
            Byte(static_cast<char>(high * 16 + low));
            return;
        }
        case '*':
            // \* marks a destination that a reader may ignore, so the text of this group and of
            // those inside it is dropped.
            if (!groups_.empty()) groups_.back().Skip = true;
            return;
        case '\\':
        case '{':
        case '}':
            return Byte(c);
        case '~':
            return Text(" ");
        case '_':
            return Text("-");
        case '\r':
        case '\n':
            return Break();
        default:
            return;  // optional hyphen and unknown symbols show nothing
        }
    }

    void Word() {
        std::size_t start = pos_;
        while (pos_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[pos_]))) ++pos_;
        std::string word = rtf_.substr(start, pos_ - start);
        bool hasParam = false;
        long long param = 0;
        bool negative = pos_ < rtf_.size() && rtf_[pos_] == '-';
        if (negative) ++pos_;
        while (pos_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[pos_]))) {
            hasParam = true;
            // Stops the number from growing long before it could overflow; further digits are
            // still consumed, so they don't turn up as text.
            if (param < 1'000'000'000'000) param = param * 10 + (rtf_[pos_] - '0');
            ++pos_;
        }
        // A minus without digits is no parameter and goes back to the text: "\b-x" shows "-x".
        if (negative && !hasParam) --pos_;
        if (negative) param = -param;
        // One space ends the word and belongs to it; a second one is text.
        if (pos_ < rtf_.size() && rtf_[pos_] == ' ') ++pos_;

        // Handled even inside skipped groups, since a brace among the binary bytes would upset the
        // group stack. The jump is cut off at the end of the data.
        if (word == "bin") {
            // Binary data: its bytes are not RTF and must not be read as such.
            pos_ += std::min<std::size_t>(hasParam && param > 0 ? static_cast<std::size_t>(param) : 0,
                                          rtf_.size() - pos_);
            return;
        }
        if (word == "uc") {
            // Kept within 0 to 255; a missing or negative number counts as 1.
            const long long length = hasParam && param >= 0 ? std::min(param, 255LL) : 1;
            if (!groups_.empty()) groups_.back().FallbackLength = static_cast<int>(length);
            return;
        }
        if (word == "u" && hasParam) return Unicode(param);
        // The clamp makes the number fit an int: negatives all become -1, which still differs from
        // 0, the value that switches a format off.
        if (Format(word, hasParam, static_cast<int>(std::clamp<long long>(param, -1, 1 << 24)))) return;
        if (kSkippedDestinations.count(word)) {
            if (!groups_.empty()) groups_.back().Skip = true;
            return;
        }
        if (word == "par" || word == "line" || word == "row" || word == "sect" || word == "page") return Break();
        if (word == "tab" || word == "cell") return Text("\t");
        if (word == "emdash") return Text("\u2014");
        if (word == "endash") return Text("\u2013");
        if (word == "bullet") return Text("\u2022");
        if (word == "lquote") return Text("\u2018");
        if (word == "rquote") return Text("\u2019");
        if (word == "ldblquote") return Text("\u201C");
        if (word == "rdblquote") return Text("\u201D");
        if (word == "emspace" || word == "enspace" || word == "qmspace") return Text(" ");
        // Any other word is formatting; in a fallback it counts as one character.
        if (fallback_ > 0) --fallback_;
    }

    void Unicode(long long param) {
        if (Skipping()) return;
        unsigned long code = static_cast<unsigned long>(param < 0 ? param + 65536 : param) & 0xFFFF;
        if (code >= 0xD800 && code < 0xDC00) {
            highSurrogate_ = code;
        } else {
            if (code >= 0xDC00 && code < 0xE000) {
                code = highSurrogate_ ? 0x10000 + ((highSurrogate_ - 0xD800) << 10) + (code - 0xDC00) : '?';
            }
            highSurrogate_ = 0;
            if (code) {
                std::string utf8;
                platform::AppendUtf8(utf8, code);
                Append(utf8);
            }
        }
        fallback_ = groups_.empty() ? 1 : groups_.back().FallbackLength;
    }

    bool Skipping() const { return !groups_.empty() && (groups_.back().Skip || groups_.back().In != Table::None); }

    // Looks the font up at each call: the first group opens before the font table is read, while a
    // later \plain finds the name.
    TextStyle Plain() const {
        TextStyle style;
        if (auto font = fonts_.find(defaultFont_); font != fonts_.end()) style.Face = font->second;
        style.HalfPoints = 24;  // RTF's own default, 12 points
        return style;
    }

    // A formatting word, or a word of the font and colour tables: true when it was one.
    bool Format(const std::string& word, bool hasParam, int param) {
        if (groups_.empty()) return false;
        Group& group = groups_.back();
        TextStyle& style = group.Style;
        const bool on = !hasParam || param != 0;
        if (word == "fonttbl") return group.In = Table::Fonts, true;
        // The comma expressions here do their assignments first and then return true.
        if (word == "colortbl") return group.In = Table::Colors, colors_.clear(), color_ = {}, true;
        if (group.In == Table::Fonts && word == "f") return fontNumber_ = param, fontName_.clear(), true;
        if (group.In == Table::Colors) {
            // Each part replaces only its own eight bits: \red255\green128\blue0 builds 0xFF8000.
            // The value returned is the true just assigned to Set.
            if (word == "red") return color_.Rgb = (color_.Rgb & 0x00FFFF) | ((param & 0xFF) << 16), color_.Set = true;
            if (word == "green") return color_.Rgb = (color_.Rgb & 0xFF00FF) | ((param & 0xFF) << 8), color_.Set = true;
            if (word == "blue") return color_.Rgb = (color_.Rgb & 0xFFFF00) | (param & 0xFF), color_.Set = true;
            return false;
        }
        if (word == "deff" && hasParam) return defaultFont_ = param, true;
        if (word == "plain") return style = Plain(), true;
        if (word == "f" && hasParam) {
            auto font = fonts_.find(param);
            // A font number not in the table clears the face instead of keeping the previous one.
            style.Face = font != fonts_.end() ? font->second : std::string();
            return true;
        }
        if (word == "fs" && hasParam) return style.HalfPoints = param > 0 ? param : 24, true;
        if (word == "b") return style.Bold = on, true;
        if (word == "i") return style.Italic = on, true;
        if (word == "ul") return style.Underline = on, true;
        if (word == "ulnone") return style.Underline = false, true;
        if (word == "cf" && hasParam) {
            // Entry 0 and numbers outside the table give -1, the default colour.
            style.Color = param > 0 && param < static_cast<int>(colors_.size()) ? colors_[param] : -1;
            return true;
        }
        return false;
    }

    // Text inside the font or colour table: names and entries ended by ";".
    bool TableText(char c) {
        // Text of a skipped group inside a table is refused here, so it doesn't get into a font
        // name; Visible() then drops it.
        if (groups_.empty() || groups_.back().Skip) return false;
        const Table in = groups_.back().In;
        if (in == Table::Fonts) {
            if (c == ';') {
                // The number comes from the \f before the name: "{\f0 Arial;}" stores "Arial"
                // under 0.
                fonts_[fontNumber_] = fontName_;
                fontName_.clear();
            } else {
                fontName_ += c;
            }
            return true;
        }
        if (in == Table::Colors) {
            if (c == ';') {
                colors_.push_back(color_.Set ? color_.Rgb : -1);  // the first entry, empty, is the default
                color_ = {};
            }
            return true;
        }
        return false;
    }

    // One character of the text; the characters standing in for a \uN are dropped.
    bool Visible() {
        // Asking has an effect: each call uses up one fallback character, so call it once per
        // character. Skipped text uses up none.
        if (Skipping()) return false;
        if (fallback_ > 0) {
            --fallback_;
            return false;
        }
        return true;
    }

    void Byte(char c) {
        // Table text goes first, because Visible() would drop it unread.
        if (TableText(c)) return;
        if (Visible()) Append(platform::FromAnsi(std::string(1, c)));
    }
    void Text(const char* utf8) {
        if (Visible()) Append(utf8);
    }
    void Break() {
        if (!Visible()) return;
        EndLine();
    }

    void Append(const std::string& utf8) {
        if (utf8.empty()) return;
        line_ += utf8;
        const TextStyle& style = groups_.empty() ? Plain() : groups_.back().Style;
        // Neighbouring text of equal style shares a run. Lengths count UTF-8 bytes, not
        // characters: an é adds 2.
        if (!runs_.empty() && runs_.back().Style == style)
            runs_.back().Length += utf8.size();
        else
            runs_.push_back({utf8.size(), style});
    }
    void EndLine() {
        lines_.push_back(std::move(line_));
        // A moved-from string has no certain content, so it is cleared before the next line; the
        // runs likewise.
        line_.clear();
        styles_.push_back(std::move(runs_));
        runs_.clear();
    }

    const std::string& rtf_;
    std::size_t pos_ = 0;
    bool done_ = false;
    std::vector<Group> groups_;
    int fallback_ = 0;
    // First half of a surrogate pair waiting for its second; 0 when none is.
    unsigned long highSurrogate_ = 0;
    std::string line_;
    std::vector<std::string> lines_;
    std::vector<StyledRun> runs_;
    LineStyles styles_;
    std::map<int, std::string> fonts_;
    int fontNumber_ = 0, defaultFont_ = 0;
    std::string fontName_;
    std::vector<int> colors_;
    struct {
        int Rgb = 0;
        bool Set = false;
    } color_;
};

}  // namespace

RtfText RtfStyledLines(const std::string& rtf) {
    // A file that is not rich text is read as plain text, as word processors do.
    if (rtf.rfind("{\\rtf", 0) != 0) return {platform::SplitLines(platform::FromAnsi(rtf)), {}};
    return Reader(rtf).Lines();
}

std::vector<std::string> RtfLines(const std::string& rtf) { return RtfStyledLines(rtf).Lines; }

RtfText ReadRtfStyledFile(const std::string& path, std::int64_t maxBytes) {
    std::string bytes;
    // A failed read is reported with the path, under the same error as a failed opening.
    try {
        bytes = platform::ReadWholeFile(path, maxBytes);
    } catch (const platform::InOutError&) {
        throw platform::CannotOpenFile(path);
    }
    return RtfStyledLines(bytes);
}

std::vector<std::string> ReadRtfFile(const std::string& path) {
    return ReadRtfStyledFile(path, std::numeric_limits<std::int64_t>::max()).Lines;
}

}  // namespace forms
