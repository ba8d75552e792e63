#pragma once
// Record files as bytes: the records they hold, one record put in its place
// or taken out, and whether two files hold the same significant bytes. The
// bytes after a text are not significant, so a rewrite may keep or clear
// them; the significant bytes are every change a reader could see.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "RecordFields.h"

namespace scale {

template <class Record>
std::vector<Record> DecodeRecords(const std::string& bytes) {
    std::vector<Record> records;
    records.reserve(bytes.size() / Record::Size);
    for (std::size_t at = 0; at + Record::Size <= bytes.size(); at += Record::Size)
        records.push_back(Record::Decode(bytes.data() + at));
    return records;
}

template <class Record>
std::string EncodeRecord(const Record& record) {
    std::string bytes(Record::Size, '\0');
    record.Encode(bytes.data());
    return bytes;
}

// Record i (0-based) replaced by the record, encoded.
template <class Record>
std::string WithRecord(std::string bytes, std::size_t i, const Record& record) {
    bytes.replace(i * Record::Size, Record::Size, EncodeRecord(record));
    return bytes;
}

template <class Record>
std::string WithoutRecord(std::string bytes, std::size_t i) {
    bytes.erase(i * Record::Size, Record::Size);
    return bytes;
}

// Two records read alike: each text of the same length (a length byte
// beyond the field reads as its capacity) and characters, and the same
// LineIndex as it reads (held to 1 to 26).
template <class Record>
bool SameSignificantBytes(const char* a, const char* b) {
    for (const store::FieldSpec& f : RecordFields<Record>::Texts()) {
        const std::size_t la = std::min<std::size_t>(static_cast<unsigned char>(a[f.Offset]), f.Capacity);
        const std::size_t lb = std::min<std::size_t>(static_cast<unsigned char>(b[f.Offset]), f.Capacity);
        if (la != lb || std::memcmp(a + f.Offset + 1, b + f.Offset + 1, la) != 0) return false;
    }
    if constexpr (RecordFields<Record>::HasLineIndex) {
        auto lineIndex = [](const char* r) {
            return std::clamp(store::DecodeInt32(r, store::invoice_layout::LineIndex), 1, store::MaxInvoiceLines + 1);
        };
        if (lineIndex(a) != lineIndex(b)) return false;
    }
    return true;
}

// Empty when the two files have the same length and every record reads alike
// (a part record at the end byte for byte); otherwise the first that does not.
template <class Record>
std::string SignificantDifference(const std::string& actual, const std::string& expected) {
    if (actual.size() != expected.size())
        return "sizes " + std::to_string(actual.size()) + " and " + std::to_string(expected.size());
    std::size_t at = 0;
    for (; at + Record::Size <= actual.size(); at += Record::Size)
        if (!SameSignificantBytes<Record>(actual.data() + at, expected.data() + at))
            return "record " + std::to_string(at / Record::Size + 1) + " differs";
    return actual.compare(at, std::string::npos, expected, at) == 0 ? "" : "the part record differs";
}

}  // namespace scale
