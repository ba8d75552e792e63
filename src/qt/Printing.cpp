// The print dialog, printing a rich edit's lines on the chosen printer, and
// the same pages as a PDF document.
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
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

void FillDocument(QTextDocument& document, const forms::RichEdit& text, const QString& title) {
    document.setDefaultFont(PrintFontOf(text.Font()));
    document.setMetaInformation(QTextDocument::DocumentTitle, title);
    QStringList lines;
    for (const std::string& line : text.Lines()) lines << QString::fromStdString(line);
    if (text.Styles().empty())
        document.setPlainText(lines.join(QLatin1Char('\n')));  // one paragraph per line
    else
        FillStyled(document, text);  // a document prints as it is shown
}

// Laid out on the page itself, so that lines flow from page to page without
// being cut. The painter is active on the device. 0 when every page was
// painted, else the number of the page that could not be started.
int PaintPages(QPainter& painter, QPagedPaintDevice& device, const QRectF& page, QTextDocument& document) {
    document.documentLayout()->setPaintDevice(&device);
    document.setPageSize(page.size());
    const int pages = document.pageCount();
    for (int i = 0; i < pages; ++i) {
        if (i > 0 && !device.newPage()) return i + 1;
        painter.save();
        const QRectF shown(0, i * page.height(), page.width(), page.height());
        painter.translate(0, -shown.top());
        document.drawContents(&painter, shown);
        painter.restore();
    }
    return 0;
}

// The resolution QPrinter::HighResolution gives a PDF.
constexpr int kPdfResolution = 1200;

}  // namespace

// A print to a file offers the caller's file, not the window system's own
// choice; the printer stays the one chosen before, and a cancelled dialog
// leaves the printer as it was.
bool QtBackend::Impl::RunPrintDialog(forms::PrintDialog& dialog) {
    if (!pdfPath.empty()) {
        printer_->setOutputFormat(QPrinter::PdfFormat);
        printer_->setOutputFileName(QString::fromStdString(pdfPath));
        return true;
    }
    const QString keptFile = printer_->outputFileName();
    const QPrinter::OutputFormat keptFormat = printer_->outputFormat();
    if (!dialog.PrintFileName.empty()) {
        printer_->setOutputFileName(QString::fromStdString(dialog.PrintFileName));
        printer_->setOutputFormat(keptFormat);
    }
    QPrintDialog box(printer_.get(), ActiveWindow());
    if (box.exec() == QDialog::Accepted) return true;
    printer_->setOutputFileName(keptFile);
    printer_->setOutputFormat(keptFormat);
    return false;
}

void QtBackend::Impl::Print(const std::string& title, const forms::RichEdit& text) {
    const QString name = QString::fromStdString(title);
    printer_->setDocName(name);
    printer_->setCreator(QString::fromStdString(forms::ApplicationTitle()));
    QTextDocument document;
    FillDocument(document, text, name);

    QPainter painter;
    if (!painter.begin(printer_.get())) {
        const QString target = printer_->outputFormat() == QPrinter::PdfFormat
                                   ? QFileInfo(printer_->outputFileName()).absoluteFilePath()
                                   : printer_->printerName();
        throw platform::Error("Printing \"" + title + "\" could not start on " + target.toStdString());
    }
    if (const int failed = PaintPages(painter, *printer_, printer_->pageRect(QPrinter::DevicePixel), document)) {
        painter.end();
        throw platform::Error("Printing \"" + title + "\" failed on page " + std::to_string(failed));
    }
    if (!painter.end() || printer_->printerState() == QPrinter::Error)
        throw platform::Error("Printing \"" + title + "\" failed");
}

// The pages of the chosen printer at the resolution of a high-resolution
// print, so that the PDF and the print agree page for page.
std::string QtBackend::Impl::PdfDocument(const std::string& title, const forms::RichEdit& text) {
    const QString name = QString::fromStdString(title);
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    QPdfWriter writer(&bytes);
    writer.setResolution(kPdfResolution);
    writer.setPageLayout(printer_->pageLayout());
    writer.setTitle(name);
    writer.setCreator(QString::fromStdString(forms::ApplicationTitle()));
    QTextDocument document;
    FillDocument(document, text, name);

    QPainter painter;
    const bool painted =
        painter.begin(&writer) &&
        PaintPages(painter, writer, writer.pageLayout().paintRectPixels(kPdfResolution), document) == 0;
    if (!painter.end() || !painted) throw platform::Error("The PDF of \"" + title + "\" could not be made");
    return bytes.data().toStdString();
}

}  // namespace qtui
