#include "ReportFile.h"

#include <string_view>

#include "platform/Ansi.h"
#include "platform/Convert.h"
#include "platform/Errors.h"
#include "platform/File.h"
#include "platform/FileReplacement.h"

namespace ledger {

namespace {

constexpr std::size_t kBlockBytes = 64 * 1024;

bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

platform::Error InvalidNumericInput() { return platform::Error("Invalid numeric input"); }

platform::Error TooLarge(const std::string& path, const ReportFileLayout& layout) {
    return platform::Error("Cannot open the " + std::string(layout.Kind) + " " + path + ": it is larger than " +
                           platform::GroupedDigits(layout.MaxBytes) + " bytes, the largest " + layout.Kind +
                           " Quorvane writes.");
}

platform::Error TooManyRows(const std::string& path, const ReportFileLayout& layout) {
    return platform::Error("Cannot open the " + std::string(layout.Kind) + " " + path + ": it holds more than the " +
                           platform::GroupedDigits(kMaxReportRows) + " product rows of the largest " + layout.Kind +
                           " Quorvane writes.");
}

// The count's text as StrToInt reads it, kept short: zeros before its first
// other digit change nothing and are dropped (one stays, for a count of 0),
// and a text longer than any 32-bit number is marked instead of kept.
class CountText {
public:
    void Add(char c) {
        if (tooLong_) return;
        const std::size_t digitsAt = !text_.empty() && (text_[0] == '+' || text_[0] == '-') ? 1 : 0;
        if (text_.size() == digitsAt + 1 && text_[digitsAt] == '0' && c >= '0' && c <= '9') {
            text_.back() = c;
            return;
        }
        if (text_.size() >= 16) {
            tooLong_ = true;
            return;
        }
        text_ += c;
    }
    int Value() const {
        if (tooLong_) throw InvalidNumericInput();
        try {
            return platform::StrToInt(platform::FromAnsi(text_));
        } catch (const platform::ConvertError&) {
            throw InvalidNumericInput();
        }
    }

private:
    std::string text_;
    bool tooLong_ = false;
};

// Takes a report file's bytes as they come: blanks and line ends before the
// count are skipped, the rest of the count's line is ignored, and every
// further line (ended by CR LF, a lone CR or a lone LF) is one cell. Only
// the lines the report reads are kept; a count of more rows than a report
// holds is only checked against the lines, and never kept.
class ReportParser {
public:
    ReportParser(const ReportFileLayout& layout, const std::string& path) : layout_(layout), path_(path) {}

    // False once no further bytes are wanted.
    bool Take(std::string_view bytes) {
        for (char c : bytes) {
            Step(c);
            if (stage_ == Stage::Done) return false;
        }
        return true;
    }

    ReportFileText Finish() {
        if (stage_ == Stage::Count) CountEnds();
        if (stage_ == Stage::Lines && lineHasBytes_) EndLine();  // a last line without its break
        if (stage_ == Stage::Blanks) return {};                  // an empty or blank file counts 0
        if (lines_ < backing_) throw InvalidNumericInput();
        if (report_.Count > layout_.MaxCount()) throw TooManyRows(path_, layout_);
        return std::move(report_);
    }

private:
    enum class Stage { Blanks, Count, CountLine, AfterCountCr, Lines, Done };

    void Step(char c) {
        switch (stage_) {
        case Stage::Blanks:
            if (IsBlank(c)) return;
            stage_ = Stage::Count;
            [[fallthrough]];
        case Stage::Count:
            if (!IsBlank(c)) return count_.Add(c);
            CountEnds();
            [[fallthrough]];
        case Stage::CountLine:
            if (c == '\r') stage_ = Stage::AfterCountCr;
            if (c == '\n') stage_ = Stage::Lines;
            return;
        case Stage::AfterCountCr:
            stage_ = Stage::Lines;
            if (c == '\n') return;
            [[fallthrough]];
        case Stage::Lines:
            return LineByte(c);
        case Stage::Done:
            return;
        }
    }

    void CountEnds() {
        report_.Count = count_.Value();
        if (report_.Count < 0) throw InvalidNumericInput();
        stage_ = Stage::CountLine;
        backing_ = std::int64_t{report_.Count} * layout_.LinesPerRow;
        if (report_.Count <= layout_.MaxCount()) kept_ = backing_ + layout_.LinesAfterRows;
    }

    void LineByte(char c) {
        if (c == '\n' && afterCr_) {
            afterCr_ = false;
            return;
        }
        afterCr_ = c == '\r';
        if (c == '\r' || c == '\n') return EndLine();
        lineHasBytes_ = true;
        if (lines_ < kept_) line_ += c;
    }

    void EndLine() {
        if (lines_ < kept_) report_.Lines.push_back(platform::FromAnsi(line_));
        line_.clear();
        lineHasBytes_ = false;
        ++lines_;
        if (Satisfied()) stage_ = Stage::Done;
    }

    // Every line the report reads is there, and enough to back the count.
    bool Satisfied() const { return lines_ >= backing_ && lines_ >= kept_; }

    const ReportFileLayout& layout_;
    const std::string& path_;
    Stage stage_ = Stage::Blanks;
    CountText count_;
    ReportFileText report_;
    std::int64_t backing_ = 0;  // the lines the count needs
    std::int64_t kept_ = 0;     // the lines the report reads
    std::int64_t lines_ = 0;
    std::string line_;
    bool lineHasBytes_ = false, afterCr_ = false;
};

}  // namespace

const std::string& ReportFileText::Line(std::size_t i) const {
    static const std::string empty;
    return i < Lines.size() ? Lines[i] : empty;
}

ReportFileText ReadReportFile(const std::string& path, const ReportFileLayout& layout) {
    platform::File file(path, platform::OpenMode::Read);
    if (file.Size() > layout.MaxBytes) throw TooLarge(path, layout);
    ReportParser parser(layout, path);
    std::string block(kBlockBytes, '\0');
    std::int64_t read = 0;
    for (std::size_t n; (n = file.Read(block.data(), block.size())) > 0;) {
        read += static_cast<std::int64_t>(n);
        if (read > layout.MaxBytes) throw TooLarge(path, layout);  // grown since it was opened
        if (!parser.Take({block.data(), n})) break;
    }
    file.Close();
    return parser.Finish();
}

ReportFileText ParseReportFile(const std::string& bytes, const ReportFileLayout& layout, const std::string& path) {
    if (static_cast<std::int64_t>(bytes.size()) > layout.MaxBytes) throw TooLarge(path, layout);
    ReportParser parser(layout, path);
    parser.Take(bytes);
    return parser.Finish();
}

void WriteReportFile(const std::string& path, const ReportFileLayout& layout, int count,
                     const std::vector<std::string>& cells) {
    std::string bytes = std::to_string(count) + "\r\n";
    for (const std::string& cell : cells) bytes += platform::ToAnsi(cell) + "\r\n";
    if (count > layout.MaxCount() || static_cast<std::int64_t>(bytes.size()) > layout.MaxBytes)
        throw platform::Error("The " + std::string(layout.Kind) + " is not saved to " + path +
                              ": it is larger than the largest " + layout.Kind + " Quorvane opens (" +
                              platform::GroupedDigits(kMaxReportRows) + " product rows in " +
                              platform::GroupedDigits(layout.MaxBytes) + " bytes).");
    platform::ReplaceFile(path, bytes);
}

}  // namespace ledger
