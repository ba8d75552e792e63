// Message boxes and the open and save dialogs.
#include <QFileDialog>
#include <QMessageBox>

#include "BackendImpl.h"
#include "Dialogs.h"
#include "FileFilter.h"

namespace qtui {

namespace {

QMessageBox::Icon IconOf(forms::MsgType type) {
    switch (type) {
    case forms::MsgType::Information: return QMessageBox::Information;
    case forms::MsgType::Confirmation: return QMessageBox::Question;
    case forms::MsgType::Warning: return QMessageBox::Warning;
    case forms::MsgType::Error: return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

// Never a hidden window: it may be one on its way out, which would take the
// box with it.
QWidget* ActiveWindow() {
    for (QWidget* window : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (window && window->isVisible()) return window;
    return nullptr;
}

forms::ModalResult QtBackend::Impl::Message(forms::MsgType type, const std::string& text,
                                            forms::MsgButtons buttons) {
    const bool ask = buttons == forms::MsgButtons::OkCancel;
    QMessageBox box(IconOf(type), QString::fromStdString(forms::ApplicationTitle()), QString::fromStdString(text),
                    ask ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok, ActiveWindow());
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    if (!ask) return forms::ModalResult::Ok;
    return box.standardButton(box.clickedButton()) == QMessageBox::Ok ? forms::ModalResult::Ok
                                                                      : forms::ModalResult::Cancel;
}

bool QtBackend::Impl::RunFileDialog(forms::FileDialog& dialog) {
    const bool save = dialog.Kind() == forms::DialogKind::Save;
    QFileDialog box(ActiveWindow(), QString::fromStdString(dialog.Title), QString::fromStdString(dialog.InitialDir));
    // Qt's own dialog: the same on every desktop, and under the program's control.
    box.setOption(QFileDialog::DontUseNativeDialog);
    box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    box.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    box.setOption(QFileDialog::DontConfirmOverwrite, !dialog.OverwritePrompt);
    const QStringList filters = NameFiltersOf(dialog.Filter);
    if (!filters.isEmpty()) box.setNameFilters(filters);
    if (!dialog.DefaultExt.empty()) box.setDefaultSuffix(QString::fromStdString(dialog.DefaultExt));
    if (!dialog.FileName.empty()) box.selectFile(QString::fromStdString(dialog.FileName));
    if (box.exec() != QDialog::Accepted || box.selectedFiles().isEmpty()) return false;
    dialog.FileName = QDir::toNativeSeparators(box.selectedFiles().constFirst()).toStdString();
    return true;
}

}  // namespace qtui
