#pragma once
// The data folder and the files below it, bound once when the main window is
// first shown. Paths use this system's separator.
#include <string>

namespace store {

struct DataFiles {
    std::string DataFolder;
    std::string InventoryFolder, InvoicesFolder, ExportFolder;
    std::string InventoryDat, InventoryTmp, InvoiceDat, InvoiceTmp, OptionsDat;

    static DataFiles Bind(const std::string& dataFolder);
    // Creates the three folders, ignoring the results.
    void CreateFolders() const;
};

}  // namespace store
