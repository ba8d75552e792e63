// The print dialog and printing a rich edit's lines on the chosen printer.
#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QTextDocument>

#include "BackendImpl.h"
#include "Dialogs.h"
#include "RichText.h"
#include "platform/Errors.h"

namespace qtui {

namespace {

// The box's font at the same size on paper as on a screen of 96 pixels per inch.
QFont PrintFontOf(const forms::Font& font) {
    QFont printFont(QString::fromStdString(font.Name));
    printFont.setStyleHint(QFont::TypeWriter);
    printFont.setBold(font.Bold);
    printFont.setPointSizeF(font.Height * 72.0 / 96.0);
    return printFont;
}

}  // namespace

bool QtBackend::Impl::RunPrintDialog(forms::PrintDialog&) {
    if (!pdfPath.empty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QString::fromStdString(pdfPath));
        return true;
    }
    QPrintDialog dialog(printer_.get(), ActiveWindow());
    return dialog.exec() == QDialog::Accepted;
}

void QtBackend::Impl::Print(const std::string& title, const forms::RichEdit& text) {
    const QString name = QString::fromStdString(title);
    printer_->setDocName(name);
    printer_->setCreator(QString::fromStdString(forms::ApplicationTitle()));

    QTextDocument document;
    document.setDefaultFont(PrintFontOf(text.Font()));
    document.setMetaInformation(QTextDocument::DocumentTitle, name);
    QStringList lines;
    for (const std::string& line : text.Lines()) lines << QString::fromStdString(line);
    if (text.Styles().empty())
        document.setPlainText(lines.join(QLatin1Char('\n')));  // one paragraph per line
    else
        FillStyled(document, text);  // a document prints as it is shown

    QPainter painter;
    if (!painter.begin(printer_.get())) {
        const QString target = printer_->outputFormat() == QPrinter::PdfFormat
                                   ? QFileInfo(printer_->outputFileName()).absoluteFilePath()
                                   : printer_->printerName();
        throw platform::Error("Printing \"" + title + "\" could not start on " + target.toStdString());
    }
    // Laid out on the page itself, so that lines flow from page to page
    // without being cut.
    const QRectF page = printer_->pageRect(QPrinter::DevicePixel);
    document.documentLayout()->setPaintDevice(printer_.get());
    document.setPageSize(page.size());
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !printer_->newPage()) {
            painter.end();
            throw platform::Error("Printing \"" + title + "\" failed on page " + std::to_string(i + 1));
        }
        painter.save();
        const QRectF shown(0, i * page.height(), page.width(), page.height());
        painter.translate(0, -shown.top());
        document.drawContents(&painter, shown);
        painter.restore();
    }
    if (!painter.end() || printer_->printerState() == QPrinter::Error)
        throw platform::Error("Printing \"" + title + "\" failed");
}

}  // namespace qtui
