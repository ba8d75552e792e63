// The product inventory of the main window: adding, listing, selecting,
// updating and deleting products in Inventory.dat.
#include "Main.h"
#include "forms/Backend.h"
#include "platform/FileSystem.h"
#include "store/RecordFile.h"

namespace desk {

using forms::MessageDlg;
using forms::ModalResult;
using forms::MsgButtons;
using forms::MsgType;
using ProductFile = store::RecordFile<store::ProductRecord>;

namespace {
// A name typed or kept by the desk as the product field of a record holds it.
std::string StoredName(const std::string& name) {
    return store::StoredText(name, store::product_layout::Product.Capacity);
}
}  // namespace

void TMainForm::AddProductClick() {
    if (MessageDlg("Are you sure you want to \"Add\" the product " + Product->Text() + " to \"Stock\"?",
                   MsgType::Confirmation, MsgButtons::OkCancel) != ModalResult::Ok)
        return;
    const std::string name = StoredName(Product->Text());
    auto file = ProductFile::OpenForScanAndAppend(Files.InventoryDat);
    while (!file.Eof()) {
        file.Read(ProductBuffer);
        if (ProductBuffer.Product == name) {
            file.Close();
            MessageDlg("This product \"" + Product->Text() + "\" is currently in the product listing!!!", MsgType::Error,
                       MsgButtons::Ok);
            return;
        }
    }
    ProductFieldsToBuffer();
    file.Write(ProductBuffer);
    ProductListing->AddItem(ProductBuffer.Product);
    file.Close();
}

// Shows the selected product. The record already in the buffer is used as it
// is when it has the name; otherwise the file is read until the name is found,
// and a name the file does not hold runs into its end.
void TMainForm::ProductListingClick() {
    int index = ProductListing->ItemIndex();
    SelectedProduct = index >= 0 ? ProductListing->Item(index) : std::string();
    auto file = ProductFile::OpenForReading(Files.InventoryDat);
    if (ProductBuffer.Product != SelectedProduct) {
        do {
            file.Read(ProductBuffer);
        } while (ProductBuffer.Product != SelectedProduct);
    }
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
    file.Close();
}

void TMainForm::UpDateClick() {
    if (MessageDlg("Are you sure you want to \"Update\" the product " + ProductBuffer.Product + "?",
                   MsgType::Confirmation, MsgButtons::OkCancel) != ModalResult::Ok)
        return;
    ReplaceProductRecord();
    ProductListing->ClearItems();
    LoadProductListing();
    SelectFirstProduct();
}

void TMainForm::DeleteProductClick() {
    if (MessageDlg("Are you sure you want to \"Delete\" the product " + ProductBuffer.Product + "?", MsgType::Warning,
                   MsgButtons::OkCancel) != ModalResult::Ok)
        return;
    const std::string name = StoredName(Product->Text());
    store::RecordFileRewrite<store::ProductRecord>(
        Files.InventoryDat, Files.InventoryTmp, ProductBuffer, [&](store::ProductRecord& record, int) {
            return record.Product == name ? store::RewriteAction::Remove : store::RewriteAction::Copy;
        });
    if (ProductListing->ItemIndex() >= 0) ProductListing->DeleteItem(ProductListing->ItemIndex());
    SelectFirstProduct();
}

void TMainForm::LoadProductListing() {
    if (!platform::Files().Exists(Files.InventoryDat)) return;
    auto file = ProductFile::OpenForReading(Files.InventoryDat);
    while (!file.Eof()) {
        file.Read(ProductBuffer);
        ProductListing->AddItem(ProductBuffer.Product);
    }
    file.Close();
}

void TMainForm::SelectFirstProduct() {
    if (platform::Files().Exists(Files.InventoryDat) && ProductListing->Count() > 0) {
        ProductListing->SetItemIndex(0);
        ProductListing->SetFocus();
        ProductListingClick();
    }
}

bool TMainForm::SelectListedProduct(const std::string& name) {
    for (int i = 0; i < ProductListing->Count(); ++i) {
        if (ProductListing->Item(i) != name) continue;
        ProductListing->SetItemIndex(i);
        ProductListing->SetFocus();
        ProductListingClick();
        return true;
    }
    return false;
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
// its place in the file.
void TMainForm::ReplaceProductRecord() {
    const std::string name = StoredName(SelectedProduct);
    store::RecordFileRewrite<store::ProductRecord>(
        Files.InventoryDat, Files.InventoryTmp, ProductBuffer, [&](store::ProductRecord& record, int) {
            if (record.Product != name) return store::RewriteAction::Copy;
            ProductFieldsToBuffer();
            return store::RewriteAction::Replace;
        });
}

}  // namespace desk
