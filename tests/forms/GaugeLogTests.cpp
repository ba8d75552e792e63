// The scripted backend records what a gauge showed, and keeps only its
// recent history: a scan of many records leaves its memory flat.
#include <gtest/gtest.h>
#include <numeric>

#include "forms/Controls.h"
#include "forms/Form.h"
#include "forms/ScriptedBackend.h"

namespace {

TEST(GaugeLog, AShortRunIsKeptWhole) {
    forms::ScriptedBackend backend;
    forms::Form form("MainForm", "Main", 400, 100);
    auto* gauge = form.Add<forms::Gauge>(&form, "Gauge1");
    gauge->SetMaxValue(4);
    backend.GaugeLog.clear();
    for (int record = 0; record < 4; ++record) gauge->AddProgress(1);
    gauge->SetProgress(0);
    EXPECT_EQ(backend.GaugeLog["Gauge1"], (std::vector<int>{1, 2, 3, 4, 0}));
}

TEST(GaugeLog, ALongScanKeepsItsLastValuesInBoundedMemory) {
    forms::ScriptedBackend backend;
    forms::Form form("MainForm", "Main", 400, 100);
    auto* gauge = form.Add<forms::Gauge>(&form, "Gauge1");
    gauge->SetMaxValue(100000);
    backend.GaugeLog.clear();
    const std::vector<int>& log = backend.GaugeLog["Gauge1"];
    std::size_t most = 0;
    for (int record = 0; record < 100000; ++record) {
        gauge->AddProgress(1);
        most = std::max(most, log.capacity());
    }
    gauge->SetProgress(0);
    EXPECT_LE(most, 4 * forms::ScriptedBackend::kGaugeHistory);
    ASSERT_GE(log.size(), forms::ScriptedBackend::kGaugeHistory);
    // The last entries are the scan's last values, in order, then the reset.
    std::vector<int> expected(forms::ScriptedBackend::kGaugeHistory - 1);
    std::iota(expected.begin(), expected.end(), 100000 - static_cast<int>(expected.size()) + 1);
    expected.push_back(0);
    EXPECT_EQ(std::vector<int>(log.end() - static_cast<std::ptrdiff_t>(expected.size()), log.end()), expected);
}

}  // namespace
