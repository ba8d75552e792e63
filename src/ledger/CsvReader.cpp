/*
 * Splits CSV bytes into records with a state machine that takes one byte at a time, so a block may
 * end anywhere, even inside a quoted field or a character. Take first holds back what may be a
 * byte order mark, then passes each byte to Byte, which checks UTF-8, moves the state and calls
 * Keep, EndField and EndRecord. EndRecord hands the record to the callback, whose false stops the
 * reader for good. Finish has to be called after the last Take, or a record without a line end is
 * lost.
 */
#include "CsvReader.h"

namespace ledger {

namespace {

constexpr unsigned char kByteOrderMark[] = {0xEF, 0xBB, 0xBF};

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

// A record of commas or of empty quotes is blank too; one with a fault is not.
bool CsvRow::Blank() const {
    for (const CsvField& field : Fields)
        if (!field.Bytes.empty() || field.Cut) return false;
    return Fault == CsvFault::None;
}

bool CsvReader::Take(std::string_view bytes) {
    for (const char c : bytes) {
        if (stopped_) return false;
        if (atStart_) {
            if (static_cast<unsigned char>(c) == kByteOrderMark[bomMatched_]) {
                if (++bomMatched_ == sizeof kByteOrderMark) atStart_ = false;
                continue;
            }
            // What looked like the mark's first bytes is data.
            atStart_ = false;
            // A file that starts EF BB 41 has its first two bytes held back; they are replayed
            // here in order before the 41 is handled.
            for (std::size_t k = 0; k < bomMatched_; ++k)
                if (!Byte(static_cast<char>(kByteOrderMark[k]))) return false;
        }
        if (!Byte(c)) return false;
    }
    return !stopped_;
}

void CsvReader::Finish() {
    if (atStart_) {
        atStart_ = false;
        for (std::size_t k = 0; k < bomMatched_; ++k)
            if (!Byte(static_cast<char>(kByteOrderMark[k]))) return;
    }
    // Continuation bytes still owed mean the file ended in the middle of a character.
    if (owed_ > 0) utf8_ = false;
    // After a closing line end no record is open, so no empty one is added.
    if (stopped_ || !inRecord_) return;
    if (state_ == State::Quoted && record_.Fault == CsvFault::None) record_.Fault = CsvFault::UnclosedQuote;
    EndField();
    EndRecord();
}

bool CsvReader::Byte(char c) {
    Utf8Byte(static_cast<unsigned char>(c));
    // Returning early for this LF also keeps line_ from counting CR LF as two lines.
    const bool secondHalfOfCrLf = c == '\n' && afterCr_;
    afterCr_ = c == '\r';
    if (secondHalfOfCrLf) {
        // The CR ended the record already, unless it is kept in a quoted field.
        if (state_ == State::Quoted) Keep(c);
        return true;
    }
    if (!inRecord_) {
        inRecord_ = true;
        record_ = CsvRow{};
        record_.Line = line_;
    }
    bool goOn = true;
    switch (state_) {
    case State::QuoteInQuoted:
        // A second quote right after the first stands for one quote, so "a""b" in the file gives
        // a"b. Any other byte shows that the first one closed the field.
        if (c == '"') {
            Keep(c);
            state_ = State::Quoted;
            break;
        }
        state_ = State::AfterQuoted;
        [[fallthrough]];
    case State::AfterQuoted:
        // Stray text is kept and the state stays AfterQuoted, so a further quote here is plain
        // data and commas split again.
        if (c != ',' && !IsLineEnd(c)) {
            if (record_.Fault == CsvFault::None) record_.Fault = CsvFault::TextAfterQuote;
            Keep(c);
            break;
        }
        [[fallthrough]];
    case State::FieldStart:
        if (state_ == State::FieldStart && c == '"') {
            state_ = State::Quoted;
            break;
        }
        [[fallthrough]];
    case State::Unquoted:
        if (c == ',') {
            EndField();
            state_ = State::FieldStart;
        } else if (IsLineEnd(c)) {
            EndField();
            goOn = EndRecord();
        } else {
            Keep(c);
            state_ = State::Unquoted;
        }
        break;
    case State::Quoted:
        if (c == '"')
            state_ = State::QuoteInQuoted;
        else
            Keep(c);
        break;
    }
    if (IsLineEnd(c)) ++line_;
    return goOn;
}

// Overlong forms, surrogates and code points past U+10FFFF are not UTF-8.
void CsvReader::Utf8Byte(unsigned char b) {
    // Once false, the verdict stays. Some lead bytes narrow the range for the next byte only: E0
    // 80 fails because low_ is then 0xA0, while E0 A0 80 passes and the range is widened again
    // after A0.
    if (!utf8_) return;
    if (owed_ > 0) {
        if (b < low_ || b > high_) {
            utf8_ = false;
            return;
        }
        --owed_;
        low_ = 0x80;
        high_ = 0xBF;
        return;
    }
    if (b < 0x80) return;
    if (b >= 0xC2 && b <= 0xDF) {
        owed_ = 1;
    } else if (b >= 0xE0 && b <= 0xEF) {
        owed_ = 2;
        if (b == 0xE0) low_ = 0xA0;
        if (b == 0xED) high_ = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
        owed_ = 3;
        if (b == 0xF0) low_ = 0x90;
        if (b == 0xF4) high_ = 0x8F;
    } else {
        utf8_ = false;
    }
}

void CsvReader::Keep(char c) {
    if (field_.Bytes.size() < kMaxFieldBytes)
        field_.Bytes += c;
    else
        field_.Cut = true;
}

void CsvReader::EndField() {
    // Counted even past kMaxKeptFields, so FieldCount may exceed Fields.size().
    ++record_.FieldCount;
    if (record_.Fields.size() < kMaxKeptFields) record_.Fields.push_back(std::move(field_));
    field_ = CsvField{};
}

bool CsvReader::EndRecord() {
    state_ = State::FieldStart;
    inRecord_ = false;
    stopped_ = !onRecord_(record_);
    return !stopped_;
}

}  // namespace ledger
