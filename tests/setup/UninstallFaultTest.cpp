// Uninstalling with each removal made to fail in turn (once, and from then
// on) until none fails: the uninstall finishes only when the product's files
// are gone and otherwise stops at its error, every file left is whole, and
// neither the distribution nor the data the product wrote is touched.
// Its other file calls only ask whether a file is there, which cannot fail.
#include "SetupFixture.h"

namespace setuptest {
namespace {

using forms::MsgType;

class UninstallFaults : public SetupTest {};

TEST_F(UninstallFaults, EachFailingRemovalEndsInTheFinishOrTheError) {
    const std::string finished = "Quorvane v3.0 Uninstall Finished.";
    for (bool always : {false, true}) {
        int n = 1;
        for (;; ++n) {
            SCOPED_TRACE(testing::Message() << "removal " << n << (always ? " on" : " once"));
            ASSERT_LT(n, 50);
            fs::remove_all(Drive('C'));
            fs::create_directories(Drive('C'));
            WriteDistribution();
            StartAndInstall();
            Write(Drive('C') / "P/A/Invoice.dat", "data");
            std::map<std::string, std::string> dist;
            for (const auto& e : fs::directory_iterator(Dist)) dist[e.path().string()] = Read(e.path());
            Backend.Messages.clear();

            Files.FailAt(n, platform::FaultOp::Remove, always);
            Form->UnInstall->Click();
            const int fired = Files.FaultsFired();
            Files.Reset();

            int left = 0;
            for (const DistFile& file : StandardFiles()) {
                if (!fs::exists(OnDisk(file.Target))) continue;
                ++left;
                EXPECT_EQ(Read(OnDisk(file.Target)), file.Bytes) << file.Target;
            }
            EXPECT_EQ(Read(Drive('C') / "P/A/Invoice.dat"), "data");
            for (const auto& [path, bytes] : dist) EXPECT_EQ(Read(path), bytes) << path;
            ASSERT_FALSE(Backend.Messages.empty());
            if (fired == 0) {
                EXPECT_EQ(Backend.Messages.size(), 1u);  // the question
                EXPECT_EQ(Form->Label2->Caption(), finished);
                EXPECT_EQ(left, 0);
                break;
            }
            if (Form->Label2->Caption() == finished) {
                EXPECT_EQ(left, 0) << "finished with files left";
            } else {
                EXPECT_GT(left, 0);
                EXPECT_EQ(Backend.Messages.back().Type, MsgType::Error);
                EXPECT_EQ(Backend.Messages.back().Text, "File access denied");
            }
        }
        EXPECT_GT(n, 4);
    }
}

}  // namespace
}  // namespace setuptest
