// One Quorvane per data folder: a second one started on a folder that
// another works on shows whose it is and ends, and changes no byte there; a
// holder that was killed blocks no later start; Quorvanes on folders of
// their own, in one process too, do not meet.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <random>

#include "harness/Session.h"
#include "store/InvoiceRecord.h"
#include "store/ProductRecord.h"
#include "store/RecordBytes.h"

namespace {

namespace fs = std::filesystem;

std::string HostName() {
    char name[256] = {};
    ::gethostname(name, sizeof name - 1);
    return name;
}

std::string Refusal(const fs::path& folder, pid_t holder) {
    return "Another Quorvane is already working on the data folder " + fs::canonical(folder).string() + " (process " +
           std::to_string(holder) + " on host " + HostName() +
           "). Close it first, or start this one in another folder.";
}

// A data folder as a shop's would be: products, an invoice, no settings yet.
fs::path ShopFolder() {
    const auto folder = fs::temp_directory_path() / ("quorvane-shop-" + std::to_string(std::random_device{}()));
    store::ProductRecord p;
    p.Product = "Widget";
    p.Price = "2.50";
    p.Stock = "50";
    store::InvoiceRecord r;
    r.FirstName = "Ann";
    r.LineIndex = 1;
    harness::WriteFile(folder / "Inventory/Inventory.dat", storetest::Bytes(std::vector{p}));
    harness::WriteFile(folder / "Invoices/Invoice.dat", storetest::Bytes(std::vector{r}));
    return folder;
}

// A Quorvane of its own in a child process, which reports through a pipe;
// killed and reaped when the test ends, however it ends.
class Child {
public:
    explicit Child(const std::function<void(int report)>& body) {
        int fds[2];
        if (::pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("no fork");
        if (pid_ == 0) {
            ::close(fds[0]);
            try {
                body(fds[1]);
            } catch (...) {
                ::_exit(3);
            }
            ::_exit(0);
        }
        ::close(fds[1]);
        from_ = fds[0];
    }
    ~Child() {
        Kill();
        ::close(from_);
    }
    pid_t Pid() const { return pid_; }
    // What the child reported up to the line's end, or until it ended.
    std::string ReadLine() {
        std::string line;
        char c;
        while (::read(from_, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
    // The exit status, once the child has ended by itself.
    int Wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // Its files are closed, and its lock with them, once it is reaped.
    void Kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int from_ = -1;
};

void Report(int fd, const std::string& text) {
    const std::string line = text + "\n";
    if (::write(fd, line.data(), line.size()) != static_cast<ssize_t>(line.size())) ::_exit(4);
}

TEST(OneQuorvane, ASecondProcessIsRefusedAndAKilledHolderBlocksNothing) {
    const fs::path folder = ShopFolder();
    struct Remove {
        fs::path Folder;
        ~Remove() { fs::remove_all(Folder); }
    } remove{folder};

    Child holder([&](int report) {
        harness::Session s(folder.string());
        s.StartAndSettle();
        Report(report, s.LastMessage());
        ::pause();  // works on the folder until killed
    });
    ASSERT_EQ(holder.ReadLine(), "Database Ready!!!");
    const auto before = harness::Snapshot(folder);

    Child second([&](int report) {
        harness::Session s(folder.string());
        s.Start();
        s.Backend.FireTimers();  // whatever a start would go on to
        Report(report, s.Backend.Terminated ? "ended" : "went on");
        for (const auto& m : s.Messages())
            Report(report, (m.Type == forms::MsgType::Error ? "error: " : "other: ") + m.Text);
    });
    EXPECT_EQ(second.ReadLine(), "ended");
    EXPECT_EQ(second.ReadLine(), "error: " + Refusal(folder, holder.Pid()));
    EXPECT_EQ(second.ReadLine(), "");
    EXPECT_EQ(second.Wait(), 0);
    EXPECT_EQ(harness::Snapshot(folder), before);

    holder.Kill();
    harness::Session next(folder.string());
    next.StartAndSettle();
    for (const auto& m : next.Messages()) EXPECT_NE(m.Type, forms::MsgType::Error) << m.Text;
    EXPECT_EQ(next.LastMessage(), "Database Ready!!!");
    EXPECT_EQ(next.Text("MainForm", "Label12"), "Invoice Count#: 1");
    EXPECT_EQ(harness::ReadFile(folder / ".Quorvane.lock"), std::to_string(::getpid()) + " " + HostName() + "\n");
}

// Sessions of the harness in one process: each on its own folder starts as
// ever; one on a folder that another session holds is refused, before its
// first step, and changes nothing.
TEST(OneQuorvane, SessionsInOneProcessMeetOnlyOnOneFolder) {
    harness::Session first;
    first.StartAndSettle();
    EXPECT_EQ(first.LastMessage(), "Database Ready!!!");
    harness::Session second;
    second.StartAndSettle();
    EXPECT_EQ(second.LastMessage(), "Database Ready!!!");

    const auto before = harness::Snapshot(first.Folder());
    harness::Session third(first.Folder().string());
    third.Start();
    EXPECT_TRUE(third.Backend.EnabledTimers().empty());
    ASSERT_EQ(third.Messages().size(), 1u);
    EXPECT_EQ(third.Messages()[0].Type, forms::MsgType::Error);
    EXPECT_EQ(third.Messages()[0].Text, Refusal(first.Folder(), ::getpid()));
    EXPECT_TRUE(third.Backend.Terminated);
    EXPECT_EQ(third.Text("MainForm", "Label12"), "Invoice Count#:");
    EXPECT_EQ(harness::Snapshot(first.Folder()), before);
}

}  // namespace
