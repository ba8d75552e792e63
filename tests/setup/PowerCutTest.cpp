// Installing and uninstalling with the power cut after each file call in
// turn: after the reboot every product file is gone or whole, the
// distribution is as it was, and what the window showed as finished when the
// power went is on the disk.
#include "SetupFixture.h"
#include "platform/PowerCutFileSystem.h"

namespace setuptest {
namespace {

class PowerCuts : public SetupTest {};

TEST_F(PowerCuts, WhatTheWindowCallsFinishedLasts) {
    for (bool uninstall : {false, true}) {
        const std::string finished =
            std::string("Quorvane v3.0 ") + (uninstall ? "Uninstall" : "Installation") + " Finished.";
        for (int n = 1;; ++n) {
            SCOPED_TRACE(testing::Message() << finished << " cut after call " << n);
            ASSERT_LT(n, 1000);
            fs::remove_all(Drive('C'));
            fs::create_directories(Drive('C'));
            WriteDistribution();
            std::map<std::string, std::string> dist;
            for (const auto& e : fs::directory_iterator(Dist)) dist[e.path().string()] = Read(e.path());
            if (uninstall)
                StartAndInstall();
            else
                Start();

            platform::PowerCutFileSystem disk(Files, Root.string());
            bool shownFinished = false;
            disk.WhenCut = [&] { shownFinished = Form->Label2->Caption() == finished; };
            disk.CutAfter(n);
            platform::SetFiles(&disk);
            (uninstall ? Form->UnInstall : Form->Install)->Click();
            const bool cutDuringAction = disk.IsCut();
            disk.Reboot();
            platform::SetFiles(&Files);

            for (const DistFile& file : StandardFiles()) {
                const bool there = fs::exists(OnDisk(file.Target));
                if (there) {
                    EXPECT_EQ(Read(OnDisk(file.Target)), file.Bytes) << file.Target << " is torn";
                }
                if (shownFinished) {
                    EXPECT_EQ(there, !uninstall) << file.Target;
                }
            }
            for (const auto& [path, bytes] : dist) EXPECT_EQ(Read(path), bytes) << path;
            if (!cutDuringAction) {
                EXPECT_TRUE(shownFinished);
                break;
            }
        }
    }
}

}  // namespace
}  // namespace setuptest
