#include "RtfReader.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "platform/Ansi.h"
#include "platform/Errors.h"
#include "platform/File.h"
#include "platform/TextLines.h"

namespace forms {

namespace {

// Destinations whose text is not part of the document's plain text.
const std::set<std::string, std::less<>> kSkippedDestinations = {
    "fonttbl", "colortbl", "stylesheet", "info", "pict", "object", "nonshppict", "shppict",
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

class Reader {
public:
    explicit Reader(const std::string& rtf) : rtf_(rtf) {}

    std::vector<std::string> Lines() {
        while (pos_ < rtf_.size() && !done_) Step();
        if (!line_.empty()) lines_.push_back(std::move(line_));
        return std::move(lines_);
    }

private:
    struct Group {
        bool Skip = false;
        int FallbackLength = 1;  // \ucN: characters after \uN that stand in for it
    };

    void Step() {
        char c = rtf_[pos_++];
        switch (c) {
        case '{':
            groups_.push_back(groups_.empty() ? Group{} : groups_.back());
            fallback_ = 0;
            break;
        case '}':
            if (!groups_.empty()) groups_.pop_back();
            if (groups_.empty()) done_ = true;
            fallback_ = 0;
            break;
        case '\\':
            Control();
            break;
        case '\r':
        case '\n':
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t') break;
            Byte(c);
        }
    }

    void Control() {
        if (pos_ >= rtf_.size()) return;
        char c = rtf_[pos_];
        if (std::isalpha(static_cast<unsigned char>(c))) return Word();
        ++pos_;
        switch (c) {
        case '\'': {
            int high = pos_ < rtf_.size() ? HexDigit(rtf_[pos_]) : -1;
            int low = pos_ + 1 < rtf_.size() ? HexDigit(rtf_[pos_ + 1]) : -1;
            if (high < 0 || low < 0) return;
            pos_ += 2;
            Byte(static_cast<char>(high * 16 + low));
            return;
        }
        case '*':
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
            if (param < 1'000'000'000'000) param = param * 10 + (rtf_[pos_] - '0');
            ++pos_;
        }
        if (negative && !hasParam) --pos_;
        if (negative) param = -param;
        if (pos_ < rtf_.size() && rtf_[pos_] == ' ') ++pos_;

        if (word == "bin") {
            // Binary data: its bytes are not RTF and must not be read as such.
            pos_ += std::min<std::size_t>(hasParam && param > 0 ? static_cast<std::size_t>(param) : 0,
                                          rtf_.size() - pos_);
            return;
        }
        if (word == "uc") {
            const long long length = hasParam && param >= 0 ? std::min(param, 255LL) : 1;
            if (!groups_.empty()) groups_.back().FallbackLength = static_cast<int>(length);
            return;
        }
        if (word == "u" && hasParam) return Unicode(param);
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
            if (code) platform::AppendUtf8(line_, code);
        }
        fallback_ = groups_.empty() ? 1 : groups_.back().FallbackLength;
    }

    bool Skipping() const { return !groups_.empty() && groups_.back().Skip; }

    // One character of the text; the characters standing in for a \uN are dropped.
    bool Visible() {
        if (Skipping()) return false;
        if (fallback_ > 0) {
            --fallback_;
            return false;
        }
        return true;
    }

    void Byte(char c) {
        if (Visible()) line_ += platform::FromAnsi(std::string(1, c));
    }
    void Text(const char* utf8) {
        if (Visible()) line_ += utf8;
    }
    void Break() {
        if (!Visible()) return;
        lines_.push_back(std::move(line_));
        line_.clear();
    }

    const std::string& rtf_;
    std::size_t pos_ = 0;
    bool done_ = false;
    std::vector<Group> groups_;
    int fallback_ = 0;
    unsigned long highSurrogate_ = 0;
    std::string line_;
    std::vector<std::string> lines_;
};

}  // namespace

std::vector<std::string> RtfLines(const std::string& rtf) {
    // A file that is not rich text is read as plain text, as word processors do.
    if (rtf.rfind("{\\rtf", 0) != 0) return platform::SplitLines(platform::FromAnsi(rtf));
    return Reader(rtf).Lines();
}

std::vector<std::string> ReadRtfFile(const std::string& path) {
    std::string bytes;
    try {
        bytes = platform::ReadWholeFile(path);
    } catch (const platform::InOutError&) {
        throw platform::CannotOpenFile(path);
    }
    return RtfLines(bytes);
}

}  // namespace forms
