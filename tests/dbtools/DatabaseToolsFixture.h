#pragma once
// A settled program with the paths and controls the database tools work on.
#include <gtest/gtest.h>

#include <filesystem>

#include "forms/Components.h"
#include "forms/Controls.h"
#include "harness/Session.h"
#include "settings/Options.h"

namespace dbtools {

constexpr const char* kInvoiceDat = "Invoices/Invoice.dat";
constexpr const char* kInventoryDat = "Inventory/Inventory.dat";

class DatabaseTools : public ::testing::Test {
protected:
    void SetUp() override {
        s.StartAndSettle();
        s.Backend.Messages.clear();
    }

    std::string PathOf(const std::string& relative) { return s.PathOf(relative).string(); }
    std::string Bytes(const std::string& relative) { return harness::ReadFile(s.PathOf(relative)); }
    bool Exists(const std::string& relative) { return std::filesystem::exists(s.PathOf(relative)); }
    void Write(const std::string& relative, const std::string& bytes) { harness::WriteFile(s.PathOf(relative), bytes); }
    std::string Status() { return s.Text("MainForm", "DataBaseStatus"); }
    std::string Count() { return s.Text("MainForm", "Label12"); }
    settings::TOptionsForm& Options() { return *s.W().OptionsForm; }

    // Runs the command with the dialog answered by the file (nullopt cancels).
    void Run(const std::string& command, std::optional<std::string> chosen) {
        s.Backend.ChooseFile(std::move(chosen));
        s.Menu(command);
    }

    harness::Session s;
};

// Distinct bytes, so that a copy out of order or cut short shows.
inline std::string Pattern(std::size_t size, char salt = 0) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7 + static_cast<std::size_t>(salt)) % 251);
    return bytes;
}

}  // namespace dbtools
