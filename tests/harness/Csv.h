/*
 * Splits a whole text into records in one pass, with a single byte position moving over field
 * after field and the end of each field deciding whether the record goes on or closes. On an error
 * it reports a test failure and hands back the records completed so far.
 */
#pragma once
// Reads CSV as RFC 4180 has it, strictly: records ended by CR LF, fields
// quoted or not, quotes doubled inside quotes. Anything else fails the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace harness {

inline std::vector<std::vector<std::string>> ParseCsv(const std::string& text) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    std::string field;
    std::size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '"') {
            for (++at;; ++at) {
                if (at >= text.size()) {
                    ADD_FAILURE() << "a quoted field is not closed";
                    return records;
                }
                if (text[at] == '"') {
                    // Two quotes in a row are one quote of text, so "a""b" gives a"b; a single one
                    // closes the field.
                    if (at + 1 < text.size() && text[at + 1] == '"') {
                        field += '"';
                        ++at;
                        continue;
                    }
                    ++at;
                    break;
                }
                field += text[at];
            }
        } else {
            while (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n' && text[at] != '"')
                field += text[at++];
        }
        record.push_back(field);
        field.clear();
        if (at < text.size() && text[at] == ',') {
            ++at;
        } else if (text.compare(at, 2, "\r\n") == 0) {
            records.push_back(record);
            record.clear();
            at += 2;
        } else {
            ADD_FAILURE() << "a field does not end in a comma or CR LF at byte " << at;
            return records;
        }
    }
    // Fields are left here when the text stops right after a comma; one that stops inside a field
    // has already failed above.
    EXPECT_TRUE(record.empty()) << "the last record is not ended by CR LF";
    return records;
}

}  // namespace harness
