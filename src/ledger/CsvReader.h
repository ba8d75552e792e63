#pragma once
// Records of a CSV file (RFC 4180) from its bytes as they come, block by
// block: fields split at commas, quoted fields with their doubled quotes and
// line breaks, records ended by LF, CR LF or CR, a UTF-8 byte order mark at
// the start skipped. The bytes are handed on as they stand; whether they are
// UTF-8 is told beside them. What is kept of a record is bounded, so a file
// of any shape costs no more memory than its longest sensible line.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ledger {

enum class CsvFault {
    None,
    UnclosedQuote,   // the file ends inside a quoted field
    TextAfterQuote,  // a quoted field's closing quote is followed by more than a comma or a line end
};

struct CsvField {
    std::string Bytes;  // the quotes around it taken off, doubled quotes made single
    bool Cut = false;   // longer than kMaxFieldBytes: only that many kept
};

// One record of the file.
struct CsvRow {
    std::int64_t Line = 0;         // the line of the file it starts on, from 1
    std::vector<CsvField> Fields;  // the first kMaxKeptFields
    std::int64_t FieldCount = 0;   // every field of the record
    CsvFault Fault = CsvFault::None;
    bool Blank() const;  // no field holds anything
};

class CsvReader {
public:
    // Far longer than any stored field in UTF-8 and quoted.
    static constexpr std::size_t kMaxFieldBytes = 1024;
    static constexpr std::size_t kMaxKeptFields = 64;

    // Called with each record as it ends; returning false stops the reading.
    using OnRecord = std::function<bool(const CsvRow&)>;
    explicit CsvReader(OnRecord onRecord) : onRecord_(std::move(onRecord)) {}

    // Takes the next bytes of the file; false once a record stopped it.
    bool Take(std::string_view bytes);
    // The end of the file: the last record when no line end closed it.
    void Finish();
    // True while every byte taken so far, the last record's included, is
    // well-formed UTF-8.
    bool Utf8() const { return utf8_; }

private:
    enum class State { FieldStart, Unquoted, Quoted, QuoteInQuoted, AfterQuoted };

    bool Byte(char c);
    void Utf8Byte(unsigned char b);
    void Keep(char c);
    void EndField();
    bool EndRecord();
    void CountLineBreak(char c);

    OnRecord onRecord_;
    CsvRow record_;
    CsvField field_;
    State state_ = State::FieldStart;
    bool inRecord_ = false;  // a byte of the record in progress was taken
    bool afterCr_ = false;   // the last line end was a CR: an LF right after it belongs to it
    bool stopped_ = false;
    std::int64_t line_ = 1;
    std::size_t bomMatched_ = 0;  // bytes of the byte order mark matched at the start
    bool atStart_ = true;
    // UTF-8: continuation bytes still owed, and the range the next one must lie in.
    bool utf8_ = true;
    int owed_ = 0;
    unsigned char low_ = 0x80, high_ = 0xBF;
};

}  // namespace ledger
