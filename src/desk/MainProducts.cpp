// The product inventory of the main window: adding, listing, selecting,
// updating and deleting products in Inventory.dat.
#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>

#include "Main.h"
#include "forms/Backend.h"
#include "ledger/ProductFields.h"
#include "platform/Ansi.h"
#include "platform/Convert.h"
#include "platform/Errors.h"
#include "platform/FileSystem.h"
#include "store/RecordChanges.h"
#include "store/RecordFile.h"

namespace desk {

using forms::MessageDlg;
using forms::ModalResult;
using forms::MsgButtons;
using forms::MsgType;
using ProductFile = store::RecordFile<store::ProductRecord>;

namespace {

// Tells a record by its stored product name, compared in place.
auto NamedIn(std::string storedName) {
    return [storedName = std::move(storedName)](const char* stored) {
        return store::StoredBytes(stored, store::product_layout::Product) == storedName;
    };
}

// Whole records of the file, counted past what an int holds: a file of more
// products than Quorvane keeps may be any size.
std::int64_t WholeRecords(ProductFile& file) {
    return file.File().Size() / static_cast<std::int64_t>(store::ProductRecord::Size);
}

}  // namespace

// A price, stock or weight that a move could not read is refused before
// anything is asked or stored.
bool TMainForm::RefuseProductFields() {
    const auto refusal = ledger::ProductFieldsRefusal(ProductPrice->Text(), Stock->Text(), WeightOz->Text());
    if (refusal) MessageDlg(*refusal, MsgType::Error, MsgButtons::Ok);
    return refusal.has_value();
}

void TMainForm::AddProductClick() {
    if (RefuseProductFields()) return;
    if (MessageDlg("Are you sure you want to \"Add\" the product " + Product->Text() + " to \"Stock\"?",
                   MsgType::Confirmation, MsgButtons::OkCancel) != ModalResult::Ok)
        return;
    CatchUpProductListing();
    auto file = ProductFile::OpenForScanAndAppend(Files.InventoryDat);
    if (WholeRecords(file) >= store::kMaxProducts)
        throw platform::Error("The product " + Product->Text() + " is not added: " + Files.InventoryDat +
                              " holds " + platform::GroupedDigits(store::kMaxProducts) +
                              " products, the most Quorvane keeps.");
    if (file.ScanUntil(ProductBuffer, NamedIn(StoredProductName(Product->Text())))) {
        // Said before the file is closed, so a failing close cannot hide it.
        MessageDlg("This product \"" + Product->Text() + "\" is currently in the product listing!!!", MsgType::Error,
                   MsgButtons::Ok);
        file.Close();
        return;
    }
    ProductFieldsToBuffer();
    file.Append(ProductBuffer);
    ProductListing->AddItem(ProductBuffer.Product);
    productPlaces_.Appended(StoredProductName(ProductBuffer.Product), file.Count());
    // The product is stored and on the disk: a close that fails now loses
    // nothing, and the product stays listed.
    try {
        file.Close();
    } catch (const std::exception&) {
    }
}

// Shows the selected product. The record already in the buffer is used as it
// is when it has the name; otherwise the first record of the name is read,
// where a scan from the start would stop, and a name the file does not hold
// runs into its end. A product that cannot be shown leaves SelectedProduct
// and the buffer naming the product the fields still show, so that an update
// stores the fields in their own record.
void TMainForm::ProductListingClick() {
    int index = ProductListing->ItemIndex();
    const std::string selected = index >= 0 ? ProductListing->Item(index) : std::string();
    std::optional<ProductFile> opened;
    ProductFile& file = ProductFileFor(opened);
    if (ProductBuffer.Product != selected) {
        // A listed name that no stored field can hold is longer than any.
        std::string name =
            store::ExactBytes(selected).value_or(std::string(store::product_layout::Product.Capacity + 1, '?'));
        const store::ProductRecord shown = ProductBuffer;
        try {
            const std::vector<int> positions = productPlaces_.Positions(name, file, PendingStock());
            if (positions.empty()) throw platform::InOutError(platform::kReadBeyondEnd);
            char bytes[store::ProductRecord::Size];
            ProductBuffer =
                store::ProductRecord::Decode(store::StoredWith(PendingStock(), file, positions.front(), bytes));
        } catch (...) {
            ProductBuffer = shown;
            throw;
        }
    }
    ShowProductBuffer();
    SelectedProduct = selected;
    if (opened) opened->Close();
}

ProductFile& TMainForm::ProductFileFor(std::optional<ProductFile>& opened) {
    if (!stockBatch_) return opened.emplace(ProductFile::OpenForReading(Files.InventoryDat));
    if (!stockBatch_->File) stockBatch_->File.emplace(ProductFile::OpenForReading(Files.InventoryDat));
    return *stockBatch_->File;
}

void TMainForm::ShowProductBuffer() {
    SupplierName->SetText(ProductBuffer.SupplierName);
    SupplierStreet->SetText(ProductBuffer.SupplierStreet);
    SupplierCity->SetText(ProductBuffer.SupplierCity);
    SupplierState->SetText(ProductBuffer.SupplierState);
    SupplierZip->SetText(ProductBuffer.SupplierZip);
    SupplierPhone->SetText(ProductBuffer.SupplierPhone);
    Product->SetText(ProductBuffer.Product);
    ProductPrice->SetText(ProductBuffer.Price);
    Stock->SetText(ProductBuffer.Stock);
    WeightOz->SetText(ProductBuffer.WeightOz);
}

void TMainForm::UpDateClick() {
    if (RefuseProductFields()) return;
    if (MessageDlg("Are you sure you want to \"Update\" the product " + ProductBuffer.Product + "?",
                   MsgType::Confirmation, MsgButtons::OkCancel) != ModalResult::Ok)
        return;
    ReplaceProductRecord();
    ShowStored("The product is stored", "the product listing could not be loaded", [this] { ReloadProductListing(); });
}

void TMainForm::DeleteProductClick() {
    if (MessageDlg("Are you sure you want to \"Delete\" the product " + ProductBuffer.Product + "?", MsgType::Warning,
                   MsgButtons::OkCancel) != ModalResult::Ok)
        return;
    CatchUpProductListing();
    const std::string name = StoredProductName(Product->Text());
    const auto named = NamedIn(name);
    store::RecordFileRewrite<store::ProductRecord>(
        Files.InventoryDat, Files.InventoryTmp, ProductBuffer, [&](const char* stored, int, store::ProductRecord&) {
            return named(stored) ? store::RewriteAction::Remove : store::RewriteAction::Copy;
        });
    // The listing loses the entries of the records removed, whichever entry
    // is selected, so that it goes on naming what the file holds.
    for (int i = ProductListing->Count() - 1; i >= 0; --i)
        if (StoredProductName(ProductListing->Item(i)) == name) ProductListing->DeleteItem(i);
    productPlaces_.Remove(name);
    ShowStored("The product is deleted", "the first product could not be shown", [this] { SelectFirstProduct(); });
}

// The names go into the listing in one step; a part record at the end
// stops the fill after the whole records, as reading them one by one does.
// A fill that stops before the last whole record leaves the listing behind
// the file until a product action fills it again.
// A file of more products than Quorvane keeps is not listed at all.
void TMainForm::LoadProductListing() {
    listingBehind_ = false;
    productPlaces_.StartAgain();
    if (!platform::Files().Exists(Files.InventoryDat)) return;
    listingBehind_ = true;
    auto file = ProductFile::OpenForReading(Files.InventoryDat);
    const std::int64_t records = WholeRecords(file);
    if (records > store::kMaxProducts)
        throw platform::Error("The product listing is not loaded: " + Files.InventoryDat + " holds " +
                              platform::GroupedDigits(records) + " products, more than the " +
                              platform::GroupedDigits(store::kMaxProducts) + " Quorvane keeps.");
    productPlaces_.StartAgain(static_cast<int>(records));
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(records));
    auto collect = [&](const char* stored) {
        const std::string_view name = store::StoredBytes(stored, store::product_layout::Product);
        names.push_back(platform::FromAnsi(name));
        productPlaces_.Learn(name);
        return false;
    };
    auto everyWholeRecord = [&] {
        try {
            return names.size() >= static_cast<std::size_t>(file.Count());
        } catch (const std::exception&) {
            return false;
        }
    };
    try {
        file.ScanUntil(ProductBuffer, collect);
    } catch (...) {
        listingBehind_ = !everyWholeRecord();
        ProductListing->AddItems(std::move(names));
        throw;
    }
    listingBehind_ = false;
    ProductListing->AddItems(std::move(names));
    file.Close();
}

void TMainForm::CatchUpProductListing() {
    if (!listingBehind_) return;
    const int index = ProductListing->ItemIndex();
    const std::optional<std::string> selected =
        index >= 0 ? std::optional(ProductListing->Item(index)) : std::nullopt;
    const store::ProductRecord shown = ProductBuffer;
    ProductListing->ClearItems();
    try {
        LoadProductListing();
    } catch (...) {
        ProductBuffer = shown;
        throw;
    }
    ProductBuffer = shown;
    for (int i = 0; selected && i < ProductListing->Count(); ++i) {
        if (ProductListing->Item(i) != *selected) continue;
        ProductListing->SetItemIndex(i);
        break;
    }
}

void TMainForm::SelectFirstProduct() {
    if (platform::Files().Exists(Files.InventoryDat) && ProductListing->Count() > 0) {
        ProductListing->SetItemIndex(0);
        ProductListing->SetFocus();
        ProductListingClick();
    }
}

// Lines and listing entries are compared as the file stores their names, as
// every other product lookup of the desk compares them: a character the file
// cannot hold is '?' in both.
bool TMainForm::SelectListedProduct(const std::string& name) {
    CatchUpProductListing();
    const int i = ListedIndexOf(StoredProductName(name));
    if (i < 0) return false;
    ProductListing->SetItemIndex(i);
    ProductListing->SetFocus();
    ProductListingClick();
    return true;
}

// The listing names the records of the file entry by entry, as the places
// were learnt with it: while it has as many entries as they know records, an
// entry is found where they say. Otherwise each entry is looked at.
int TMainForm::ListedIndexOf(const std::string& storedName) {
    if (productPlaces_.Known() && productPlaces_.Count() == ProductListing->Count()) {
        const int first = productPlaces_.KnownFirst(storedName);
        if (first == 0) return -1;
        if (StoredProductName(ProductListing->Item(first - 1)) == storedName) return first - 1;
    }
    for (int i = 0; i < ProductListing->Count(); ++i)
        if (StoredProductName(ProductListing->Item(i)) == storedName) return i;
    return -1;
}

// The buffer holds the fields as the file will give them back, so that the
// listing and the names the desk keeps match the stored records.
void TMainForm::ProductFieldsToBuffer() {
    using store::StoredText;
    namespace L = store::product_layout;
    ProductBuffer.SupplierName = StoredText(SupplierName->Text(), L::SupplierName.Capacity);
    ProductBuffer.SupplierStreet = StoredText(SupplierStreet->Text(), L::SupplierStreet.Capacity);
    ProductBuffer.SupplierCity = StoredText(SupplierCity->Text(), L::SupplierCity.Capacity);
    ProductBuffer.SupplierState = StoredText(SupplierState->Text(), L::SupplierState.Capacity);
    ProductBuffer.SupplierZip = StoredText(SupplierZip->Text(), L::SupplierZip.Capacity);
    ProductBuffer.SupplierPhone = StoredText(SupplierPhone->Text(), L::SupplierPhone.Capacity);
    ProductBuffer.Product = StoredText(Product->Text(), L::Product.Capacity);
    ProductBuffer.Price = StoredText(ProductPrice->Text(), L::Price.Capacity);
    ProductBuffer.Stock = StoredText(Stock->Text(), L::Stock.Capacity);
    ProductBuffer.WeightOz = StoredText(WeightOz->Text(), L::WeightOz.Capacity);
}

// Every record named SelectedProduct takes the ten fields; the record keeps
// its place in the file, written there in place. During a return the change
// joins the return's batch instead, read from the return's open file. A new name leaves the places unknown
// until the listing is filled again.
int TMainForm::ReplaceProductRecord() {
    const std::string name = StoredProductName(SelectedProduct);
    int replaced = 0;
    bool renamed = false;
    store::Replacement<store::ProductRecord> replacement;
    replacement.Find = [&](ProductFile& file) { return ProductPositions(file, {name}); };
    replacement.Fill = [&](const char*, int, store::ProductRecord&) {
        ProductFieldsToBuffer();
        ++replaced;
        renamed = renamed || StoredProductName(ProductBuffer.Product) != name;
    };
    if (stockBatch_) {
        replacement.Into = &stockBatch_->Changes;
        std::optional<ProductFile> unused;
        stockBatch_->Changes.Add(store::ReplacedRecords(ProductFileFor(unused), ProductBuffer, replacement));
    } else {
        store::RecordFileReplace(Files.InventoryDat, Files.InventoryJournal, ProductBuffer, replacement);
    }
    if (renamed) productPlaces_.Forget();
    return replaced;
}

std::vector<int> TMainForm::ProductPositions(ProductFile& file, const std::vector<std::string>& storedNames) {
    std::vector<int> positions;
    for (const std::string& name : storedNames) {
        const std::vector<int> named = productPlaces_.Positions(name, file, PendingStock());
        positions.insert(positions.end(), named.begin(), named.end());
    }
    std::sort(positions.begin(), positions.end());
    positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
    return positions;
}

void TMainForm::ReloadProductListing() {
    ProductListing->ClearItems();
    LoadProductListing();
    SelectFirstProduct();
}

std::string TMainForm::StoredProductName(const std::string& name) {
    return store::StoredKey(name, store::product_layout::Product.Capacity);
}

}  // namespace desk
