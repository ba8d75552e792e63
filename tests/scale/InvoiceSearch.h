#pragma once
// A search mode with the desk's texts it compares, and whether a saved
// invoice matches it: whole texts, exactly, as the record gives them back.
#include <string>
#include <utility>

#include "store/InvoiceRecord.h"

namespace scale {

enum class SearchMode { FullName, FirstName, LastName, Date, Phone, Invoice };

struct SearchKey {
    SearchMode Mode = SearchMode::Invoice;
    std::string First, Last, Date, Phone;  // the desk's boxes
};

inline SearchKey ByFullName(std::string first, std::string last) {
    return {SearchMode::FullName, std::move(first), std::move(last), "", ""};
}
inline SearchKey ByFirstName(std::string first) { return {SearchMode::FirstName, std::move(first), "", "", ""}; }
inline SearchKey ByLastName(std::string last) { return {SearchMode::LastName, "", std::move(last), "", ""}; }
inline SearchKey ByDate(std::string date) { return {SearchMode::Date, "", "", std::move(date), ""}; }
inline SearchKey ByPhone(std::string phone) { return {SearchMode::Phone, "", "", "", std::move(phone)}; }
inline SearchKey AllInvoices() { return {SearchMode::Invoice, "", "", "", ""}; }

// The name of the mode's radio button in the settings window.
inline const char* RadioName(SearchMode mode) {
    switch (mode) {
    case SearchMode::FullName: return "FullName";
    case SearchMode::FirstName: return "FirstName";
    case SearchMode::LastName: return "LastName";
    case SearchMode::Date: return "SearchDate";
    case SearchMode::Phone: return "PhoneNumber";
    case SearchMode::Invoice: return "Invoice";
    }
    return "";
}

inline bool Matches(const SearchKey& key, const store::InvoiceRecord& r) {
    switch (key.Mode) {
    case SearchMode::FullName: return key.First + key.Last == r.FirstName + r.LastName;
    case SearchMode::FirstName: return key.First == r.FirstName;
    case SearchMode::LastName: return key.Last == r.LastName;
    case SearchMode::Date: return key.Date == r.Date;
    case SearchMode::Phone: return key.Phone == r.Phone;
    case SearchMode::Invoice: return true;
    }
    return false;
}

}  // namespace scale
