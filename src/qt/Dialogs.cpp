// Message boxes and the open, save and folder dialogs.
#include <QFileDialog>
#include <QGridLayout>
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

QMessageBox::StandardButton StandardOf(forms::ModalResult result) {
    switch (result) {
    case forms::ModalResult::Ok: return QMessageBox::Ok;
    case forms::ModalResult::Cancel: return QMessageBox::Cancel;
    case forms::ModalResult::Save: return QMessageBox::Save;
    case forms::ModalResult::Discard: return QMessageBox::Discard;
    }
    return QMessageBox::Ok;
}

}  // namespace

int TitleRoom(const QString& title) {
    // A window manager draws titles larger and bold, beside its icon and buttons.
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() * 13 / 10 : 14);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarDecoration;
}

void KeepTitleInView(QMessageBox& box) {
    // Qt sizes the box to its layout: a spacer as wide as the title keeps
    // the title whole. Added last, since setting the text rebuilds the layout.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(TitleRoom(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, std::max(1, grid->columnCount()));
}

// Never a hidden window: it may be one on its way out, which would take the
// box with it.
QWidget* ActiveWindow() {
    for (QWidget* window : {QApplication::activeModalWidget(), QApplication::activeWindow()})
        if (window && window->isVisible()) return window;
    return nullptr;
}

forms::ModalResult QtBackend::Impl::Message(forms::MsgType type, const std::string& text, forms::MsgButtons buttons,
                                            forms::ModalResult defaultButton) {
    QMessageBox::StandardButtons shown = QMessageBox::Ok;
    if (buttons == forms::MsgButtons::OkCancel) shown = QMessageBox::Ok | QMessageBox::Cancel;
    if (buttons == forms::MsgButtons::SaveDiscardCancel)
        shown = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    QMessageBox box(IconOf(type), QString::fromStdString(forms::ApplicationTitle()), QString::fromStdString(text),
                    shown, ActiveWindow());
    // Data in a message (a product's name) is never read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(StandardOf(defaultButton));
    if (buttons != forms::MsgButtons::Ok) box.setEscapeButton(QMessageBox::Cancel);
    KeepTitleInView(box);
    box.exec();
    // The handler goes on at once (a copy with its gauge, say) and keeps the
    // loop from painting: the window the box covered is drawn again now.
    box.hide();
    if (QWidget* covered = box.parentWidget()) covered->repaint();
    switch (box.standardButton(box.clickedButton())) {
    case QMessageBox::Ok: return forms::ModalResult::Ok;
    case QMessageBox::Save: return forms::ModalResult::Save;
    case QMessageBox::Discard: return forms::ModalResult::Discard;
    default: return buttons == forms::MsgButtons::Ok ? forms::ModalResult::Ok : forms::ModalResult::Cancel;
    }
}

bool QtBackend::Impl::RunFileDialog(forms::FileDialog& dialog) {
    const bool save = dialog.Kind() == forms::DialogKind::Save;
    QFileDialog box(ActiveWindow(), QString::fromStdString(dialog.Title), QString::fromStdString(dialog.InitialDir));
    // Qt's own dialog: the same on every desktop, and under the program's control.
    box.setOption(QFileDialog::DontUseNativeDialog);
    box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // A name typed for a file that is not there is the caller's to report
    // ("File not found"), not the dialog's to refuse.
    box.setFileMode(QFileDialog::AnyFile);
    if (dialog.Kind() == forms::DialogKind::Folder) {
        box.setFileMode(QFileDialog::Directory);
        box.setOption(QFileDialog::ShowDirsOnly);
    }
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
