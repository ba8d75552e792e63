/*
 * Builds the paths of the data folder and hands some of them to the platform layer, which makes
 * the folders and rolls back broken-off appends. Bind fills a plain value and the other methods
 * only read it, so they have real paths to work on only after Bind.
 */
#include "DataFiles.h"

#include "platform/AppendNote.h"
#include "platform/LastingFolders.h"

namespace store {

// Only joins strings and touches no disk, so the folder need not exist yet. The slash is added
// here: "/data" gives "/data/Inventory/Inventory.dat".
DataFiles DataFiles::Bind(const std::string& dataFolder) {
    DataFiles f;
    f.DataFolder = dataFolder;
    f.InventoryFolder = dataFolder + "/Inventory";
    f.InvoicesFolder = dataFolder + "/Invoices";
    f.ExportFolder = dataFolder + "/Xport";
    f.InventoryDat = dataFolder + "/Inventory/Inventory.dat";
    // Kept beside its .dat because RecordFileRewrite renames it over the .dat in one step, which
    // needs both on one file system.
    f.InventoryTmp = dataFolder + "/Inventory/Inventory.tmp";
    f.InvoiceDat = dataFolder + "/Invoices/Invoice.dat";
    f.InvoiceTmp = dataFolder + "/Invoices/Invoice.tmp";
    f.InventoryJournal = dataFolder + "/Inventory/Inventory.jnl";
    f.InvoiceJournal = dataFolder + "/Invoices/Invoice.jnl";
    f.OptionsDat = dataFolder + "/Options.dat";
    f.HelpDocument = dataFolder + "/Quorhelp.rtf";
    return f;
}

std::vector<std::string> DataFiles::WorkingFiles() const {
    // The two append notes have no field of their own; their paths are worked out from the .dat
    // they belong to.
    return {InventoryDat, InventoryTmp, InventoryJournal, InvoiceDat, InvoiceTmp, InvoiceJournal, OptionsDat,
            HelpDocument, platform::AppendNotePath(InventoryDat), platform::AppendNotePath(InvoiceDat)};
}

std::vector<std::pair<std::string, std::string>> DataFiles::JournaledFiles() const {
    return {{InventoryDat, InventoryJournal}, {InvoiceDat, InvoiceJournal}};
}

void DataFiles::CreateFolders() const {
    for (const std::string* folder : {&InventoryFolder, &InvoicesFolder, &ExportFolder})
        platform::MakeFolderLasting(*folder);
}

void DataFiles::RollBackUnfinishedAppends() const {
    platform::RollBackUnfinishedAppend(InventoryDat);
    platform::RollBackUnfinishedAppend(InvoiceDat);
}

}  // namespace store
