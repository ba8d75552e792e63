#pragma once
// The data folder and the files below it, bound once when the main window is
// first shown. Paths use this system's separator.
#include <string>
#include <utility>
#include <vector>

namespace store {

struct DataFiles {
    std::string DataFolder;
    std::string InventoryFolder, InvoicesFolder, ExportFolder;
    std::string InventoryDat, InventoryTmp, InvoiceDat, InvoiceTmp, OptionsDat, HelpDocument;
    // The rollback journals of the changes written in place (platform/RollbackJournal.h).
    std::string InventoryJournal, InvoiceJournal;

    static DataFiles Bind(const std::string& dataFolder);
    // Every file the program itself keeps: none may be the destination of a
    // save, which would put other bytes in its place.
    std::vector<std::string> WorkingFiles() const;
    // Each record file with its journal.
    std::vector<std::pair<std::string, std::string>> JournaledFiles() const;
    // Creates the three folders, ignoring the results; a folder made lasts
    // through a power cut with the records later flushed into it.
    void CreateFolders() const;
    // Cuts off what a kill left of a record being appended to either .dat,
    // before anything reads them.
    void RollBackUnfinishedAppends() const;
};

}  // namespace store
