#pragma once
// The text fields of each record kind, for the bytes around them: what a
// writer may leave after a text, and which bytes a reader sees.
#include <vector>

#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"

namespace scale {

template <class Record>
struct RecordFields;

template <>
struct RecordFields<store::InvoiceRecord> {
    static const std::vector<store::FieldSpec>& Texts();
    static constexpr bool HasLineIndex = true;
};

template <>
struct RecordFields<store::ProductRecord> {
    static const std::vector<store::FieldSpec>& Texts();
    static constexpr bool HasLineIndex = false;
};

}  // namespace scale
