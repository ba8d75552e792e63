// Finding a product in the listing by the keyboard, and moving it to the
// invoice from there: a barcode scanner types a name and Return.
#include "Main.h"
#include "ledger/ListingSearch.h"

namespace desk {

void TMainForm::FindListedProduct(int from) {
    const int found = ledger::FindInListing(ProductListing->Items(), ProductSearch->Text(), from);
    if (found < 0 || found == ProductListing->ItemIndex()) return;
    ProductListing->SetItemIndex(found);
    ProductListingClick();
}

// Each letter typed finds the first product from the top again.
void TMainForm::ProductSearchChange() { FindListedProduct(0); }

bool TMainForm::ProductSearchKeyDown(forms::Key key) {
    if (key != forms::Key::Return) return false;
    FindNextProductExecute();
    return true;
}

void TMainForm::FindNextProductExecute() { FindListedProduct(ProductListing->ItemIndex() + 1); }

bool TMainForm::ProductListingKeyDown(forms::Key key) {
    if (key != forms::Key::Return) return false;
    if (ProductListing->ItemIndex() >= 0) PurchaseClick();
    return true;
}

}  // namespace desk
