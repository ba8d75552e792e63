/*
 * Runs a desk program in a data folder of its own on a fixed day and turns the steps of a test
 * into calls on its controls. The constructor builds the program, Start makes the data folder
 * current and runs it, and the destructor tears it down and restores the earlier current folder.
 * Actions look up their window and control by name on every call and throw std::invalid_argument
 * when there is none, so a misspelt name stops the test. The free functions at the end read and
 * write the files a test prepares or compares.
 */
#include "Session.h"

#include <fstream>
#include <random>

#include "forms/Components.h"
#include "forms/Controls.h"
#include "forms/Lists.h"
#include "forms/StringGrid.h"
#include "settings/Options.h"

namespace harness {

namespace {
std::filesystem::path NewTempFolder() {
    std::random_device random;
    auto path = std::filesystem::temp_directory_path() / ("quorvane-" + std::to_string(random()));
    std::filesystem::create_directories(path);
    return path;
}

// Searches depth first, an item before its own submenu, and returns the first match, or null when
// no level has the name.
forms::MenuItem* FindMenuItem(const std::vector<forms::MenuItem*>& items, const std::string& name) {
    for (forms::MenuItem* item : items) {
        if (item->Name() == name) return item;
        if (forms::MenuItem* found = FindMenuItem(item->Items(), name)) return found;
    }
    return nullptr;
}
}  // namespace

Session::Session(const std::string& dataFolder, platform::Date today, const std::string& dateFormat)
    : folder_(dataFolder.empty() ? NewTempFolder() : std::filesystem::path(dataFolder)),
      previousFolder_(std::filesystem::current_path()),
      ownsFolder_(dataFolder.empty()) {
    // The date and its format are set before the program is built, so that its constructor already
    // finds them.
    platform::SetToday(today);
    platform::SetShortDateFormat(dateFormat);
    std::filesystem::create_directories(folder_);
    program_ = std::make_unique<desk::Program>();
    Backend.WhenShown("TitleForm", [](forms::Form&) {});
}

Session::~Session() {
    // The program goes first, while its folder still exists. The current folder is moved back
    // before the removal, so the process is not left inside a deleted one. A folder named by the
    // caller is kept.
    program_.reset();
    std::filesystem::current_path(previousFolder_);
    std::error_code ignored;
    if (ownsFolder_) std::filesystem::remove_all(folder_, ignored);
}

void Session::Start() {
    std::filesystem::current_path(folder_);
    program_->Run();
}

void Session::StartAndSettle() {
    Start();
    Backend.FireTimers();
}

forms::Form& Session::FormNamed(const std::string& formName) {
    for (forms::Form* form : program_->Forms())
        if (form->Name() == formName) return *form;
    throw std::invalid_argument("no such window: " + formName);
}

void Session::Press(const std::string& formName, const std::string& controlName) {
    Find(formName, controlName).Click();
}

void Session::DoubleClick(const std::string& formName, const std::string& controlName) {
    Find(formName, controlName).DblClick();
}

void Session::Type(const std::string& formName, const std::string& controlName, const std::string& text) {
    Find<forms::Edit>(formName, controlName).UserType(text);
}

void Session::ClickCell(const std::string& formName, const std::string& gridName, int col, int row) {
    auto& grid = Find<forms::StringGrid>(formName, gridName);
    // The cell is selected before the click, so a handler that reads the selection finds this
    // cell.
    grid.Select(col, row);
    grid.Click();
}

void Session::PickItem(const std::string& formName, const std::string& listName, int index) {
    auto& list = Find<forms::ListControl>(formName, listName);
    list.SetItemIndex(index);
    list.Click();
}

void Session::Check(const std::string& formName, const std::string& controlName, bool checked) {
    forms::Control& control = Find(formName, controlName);
    if (auto* box = dynamic_cast<forms::CheckBox*>(&control))
        box->SetChecked(checked);
    else if (auto* radio = dynamic_cast<forms::RadioButton*>(&control))
        radio->SetChecked(checked);
    else
        throw std::invalid_argument("cannot check " + controlName);
    // The click comes after the new state is set, in the same order as in PickItem.
    control.Click();
}

void Session::Menu(const std::string& itemName) {
    forms::MainMenu* menu = W().OptionsForm->Menu();
    forms::MenuItem* item = menu ? FindMenuItem(menu->Items(), itemName) : nullptr;
    if (!item) throw std::invalid_argument("no such menu command: " + itemName);
    item->Click();
}

std::string Session::Text(const std::string& formName, const std::string& controlName) {
    forms::Control& control = Find(formName, controlName);
    // The first kind that matches decides. A control of none of the three kinds throws instead of
    // passing for one with an empty text.
    if (auto* edit = dynamic_cast<forms::Edit*>(&control)) return edit->Text();
    if (auto* captioned = dynamic_cast<forms::CaptionControl*>(&control)) return captioned->Caption();
    if (auto* combo = dynamic_cast<forms::ComboBox*>(&control)) return combo->Text();
    throw std::invalid_argument("no text on " + controlName);
}

std::map<std::string, std::string> Snapshot(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> all;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        std::string& shown = all[fs::relative(e.path(), folder).string()];
        // Links are tested first because is_regular_file follows them: a link to a file would
        // otherwise be recorded by the bytes of its target.
        if (e.is_symlink())
            shown = "<link to " + fs::read_symlink(e.path()).string() + ">";
        else if (e.is_regular_file())
            shown = ReadFile(e.path());
        else
            shown = e.is_directory() ? "<folder>" : "<other>";  // a pipe is never read
    }
    return all;
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps CR LF as given, so the size on disk equals the number of bytes passed.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace harness
