#pragma once
// A settled program on a data folder with products, invoices, saved
// settings and an export folder of files and folders, a folder outside it
// for the archives, and a builder of archives entry by entry, hostile ones
// among them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>

#include "harness/Session.h"
#include "ledger/BackupLayout.h"
#include "platform/Clock.h"
#include "platform/Crc32.h"
#include "platform/FileReplacement.h"
#include "platform/Tar.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"
#include "store/RecordBytes.h"

namespace backupfixture {

namespace fs = std::filesystem;

inline std::string ProductBytes(const std::vector<std::pair<std::string, std::string>>& products) {
    std::vector<store::ProductRecord> records;
    for (const auto& [name, stock] : products) {
        store::ProductRecord& r = records.emplace_back();
        r.SupplierName = "Acme";
        r.Product = name;
        r.Price = "2.50";
        r.Stock = stock;
    }
    return storetest::Bytes(records);
}

// Invoices of one Widget each, to customers Lee1, Lee2 ...
inline std::string InvoiceBytes(int count) {
    std::vector<store::InvoiceRecord> records;
    for (int k = 1; k <= count; ++k) {
        store::InvoiceRecord& r = records.emplace_back();
        r.FirstName = "Ann";
        r.LastName = "Lee" + std::to_string(k);
        r.LineIndex = 2;
        r.LineProduct[0] = "Widget";
        r.LineQuantity[0] = "1";
        r.LinePrice[0] = r.LineAmount[0] = r.SubTotal = r.Total = "2.50";
        r.Shipping = r.Tax = "0";
        r.Labor = "0.00";
    }
    return storetest::Bytes(records);
}

// One entry of an archive to build: a type of tar::kFile or tar::kFolder is
// written as such, any other goes into the header of a file entry.
struct Entry {
    std::string Name;
    std::string Data;
    char Type = platform::tar::kFile;
};

struct Built {
    std::vector<std::int64_t> DataAt;  // where each entry's data starts
};

// A marker, the entries, and the list that closes a backup, each left out
// on request; the list holds every entry as a backup lists it.
inline Built BuildArchive(const std::string& path, const std::vector<Entry>& entries, bool marker = true,
                          bool list = true, std::int64_t products = 0, std::int64_t invoices = 0) {
    namespace b = ledger::backup;
    Built built;
    std::vector<std::int64_t> retype;
    std::string listed;
    {
        platform::FileReplacement out(path);
        platform::TarWriter tar(out);
        std::int64_t at = 0;
        auto file = [&](const std::string& name, const std::string& data) {
            tar.BeginFile(name, static_cast<std::int64_t>(data.size()), 0);
            tar.WriteData(data.data(), data.size());
            tar.EndFile();
            built.DataAt.push_back(at + 512);
            at += 512 + static_cast<std::int64_t>((data.size() + 511) / 512 * 512);
        };
        if (marker) {
            file(b::kMarker, b::MarkerText({"2026-12-21 10:30", products, invoices}));
            built.DataAt.pop_back();
        }
        for (const Entry& e : entries) {
            if (e.Type == platform::tar::kFolder) {
                tar.AddFolder(e.Name, 0);
                built.DataAt.push_back(at + 512);
                at += 512;
                listed += b::ListLine(e.Name, true, 0, 0);
                continue;
            }
            if (e.Type != platform::tar::kFile) retype.push_back(at);
            file(e.Name, e.Data);
            platform::Crc32 crc;
            crc.Add(e.Data.data(), e.Data.size());
            listed += b::ListLine(e.Name, false, crc.Value(), static_cast<std::int64_t>(e.Data.size()));
        }
        if (list) file(b::kList, listed);
        tar.Finish();
        out.Commit();
    }
    // Other types: the type byte, then the checksum again.
    std::string bytes = harness::ReadFile(path);
    for (std::size_t k = 0, r = 0; k < entries.size(); ++k) {
        if (entries[k].Type == platform::tar::kFile || entries[k].Type == platform::tar::kFolder) continue;
        char* header = bytes.data() + retype[r++];
        header[156] = entries[k].Type;
        std::memset(header + 148, ' ', 8);
        unsigned sum = 0;
        for (int i = 0; i < 512; ++i) sum += static_cast<unsigned char>(header[i]);
        std::snprintf(header + 148, 8, "%06o", sum);
        header[155] = ' ';
    }
    harness::WriteFile(path, bytes);
    return built;
}

class Backup : public ::testing::Test {
protected:
    Backup() : archives_(fs::temp_directory_path() / ("quorvane-archives-" + std::to_string(std::random_device{}()))) {
        fs::create_directories(archives_);
        platform::SetTimeOfDay(10, 30);
        harness::WriteFile(s.PathOf("Inventory/Inventory.dat"), ProductBytes({{"Widget", "7"}, {"Gadget", "3"}}));
        harness::WriteFile(s.PathOf("Invoices/Invoice.dat"), InvoiceBytes(3));
        harness::WriteFile(s.PathOf("Xport/AnnLee1.rtf"), "{\\rtf1 Ann}");
        harness::WriteFile(s.PathOf("Xport/Reports/Invoice.rpt"), "2\r\nWidget\r\n");
        harness::WriteFile(s.PathOf("Xport/Reports/deep/data.bin"), std::string(70000, '\x7f'));
        fs::create_directories(s.PathOf("Xport/AnnLee1"));
        s.StartAndSettle();
        s.Type("OptionsForm", "OwnerFirstName", "Owner");
        s.Press("OptionsForm", "SaveOptions");
        s.Backend.Messages.clear();
    }
    ~Backup() override {
        std::error_code ignored;
        fs::remove_all(archives_, ignored);
    }

    std::string ArchiveFolder() const { return archives_.string(); }
    std::string Archive() const { return (archives_ / "Quorvane-2026-12-21-1030.tar").string(); }

    void BackUpTo(const std::string& folder) {
        s.Backend.ChooseFile(folder);
        s.Menu("BackUpData1");
    }
    void RestoreFrom(const std::string& archive) {
        s.Backend.ChooseFile(archive);
        s.Menu("RestoreData1");
    }
    std::vector<std::string> Listing() { return s.Main().ProductListing->Items(); }

    harness::Session s;
    fs::path archives_;
};

}  // namespace backupfixture
