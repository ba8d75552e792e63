// The product inventory of the main window: the listing and the product fields.
#include "Main.h"
#include "platform/FileSystem.h"
#include "store/RecordFile.h"

namespace desk {

using ProductFile = store::RecordFile<store::ProductRecord>;

void TMainForm::AddProductClick() {}
void TMainForm::UpDateClick() {}
void TMainForm::DeleteProductClick() {}
void TMainForm::ProductFieldsToBuffer() {}
void TMainForm::ReplaceProductRecord() {}

void TMainForm::LoadProductListing() {
    if (!platform::Files().Exists(Files.InventoryDat)) return;
    auto file = ProductFile::OpenForReading(Files.InventoryDat);
    while (!file.Eof()) {
        file.Read(ProductBuffer);
        ProductListing->AddItem(ProductBuffer.Product);
    }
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

}  // namespace desk
