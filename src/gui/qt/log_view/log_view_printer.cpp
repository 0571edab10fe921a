/*
 * Prints a text document page by page, with a heading above and a page number below the text.
 * PrintTextDocument takes one PageFrame from the printer's paint area and font, lays a copy of the
 * document out in pages the size of its body, then draws the pages asked for with that same frame.
 * ProposePrintFileName is separate and only fills in the print dialog.
 */
#include "gui/qt/log_view/log_view_printer.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <algorithm>
#include <memory>

namespace Gui {
namespace {

struct PageFrame {
    QSizeF page;       // the printable area in device pixels
    // With a line height of 40 the band is 80, so on a page 3000 high the body runs from 80 to
    // 2920.
    qreal bandHeight;  // the heading above and the page number below the text
    QRectF Body() const { return {0, bandHeight, page.width(), page.height() - 2 * bandHeight}; }
};

void DrawHeading(QPainter& painter, const PageFrame& frame, const QString& title) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const QRectF line(0, 0, frame.page.width(), metrics.height());
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, metrics.elidedText(title, Qt::ElideRight, line.width()));
    const qreal rule = metrics.height() + (frame.bandHeight - metrics.height()) / 2;
    painter.drawLine(QPointF(0, rule), QPointF(frame.page.width(), rule));
}

void DrawPageNumber(QPainter& painter, const PageFrame& frame, int page, int pages) {
    const QRectF band(0, frame.page.height() - frame.bandHeight, frame.page.width(), frame.bandHeight);
    painter.drawText(band, Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("%1 / %2").arg(page).arg(pages));
}

// Pages count from 1; the layout has laid the document out in body-sized pages.
void DrawBody(QPainter& painter, const PageFrame& frame, QTextDocument& document, int page) {
    const QRectF body = frame.Body();
    // For page 3 and a body 2840 high, top is 5680; shifting by 80 - 5680 puts that part of the
    // document at y 80, right under the heading.
    const qreal top = (page - 1) * body.height();
    painter.save();
    painter.translate(body.left(), body.top() - top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, top, body.width(), body.height());
    // Set after the translation, so the clip is in document coordinates; restore lifts it before
    // the next heading is drawn.
    painter.setClipRect(context.clip);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

}  // namespace

bool PrintTextDocument(const QTextDocument& document, QPrinter& printer, const QString& title) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    painter.setFont(document.defaultFont());
    const QFontMetricsF metrics(painter.font(), &printer);
    const PageFrame frame{printer.pageLayout().paintRectPixels(printer.resolution()).size(), metrics.height() * 2};

    // The layout for paper needs another paint device and page size, so a copy takes them and the
    // caller's document keeps its own.
    const std::unique_ptr<QTextDocument> pages(document.clone());
    pages->setDefaultFont(document.defaultFont());
    pages->documentLayout()->setPaintDevice(&printer);
    pages->setPageSize(frame.Body().size());
    const int pageCount = pages->pageCount();
    // Without a range both ends are 0 and the whole document prints; 2 to 9 of 5 pages prints 2 to
    // 5.
    const int first = std::max(1, printer.fromPage());
    const int last = printer.toPage() > 0 ? std::min(printer.toPage(), pageCount) : pageCount;
    for (int page = first; page <= last; ++page) {
        // begin has already opened the first sheet, so a new one is needed only between pages.
        if (page > first && !printer.newPage()) return false;
        DrawHeading(painter, frame, title);
        DrawPageNumber(painter, frame, page, pageCount);
        DrawBody(painter, frame, *pages, page);
    }
    return painter.end();
}

// Qt's print dialog names its file name box "filename".
void ProposePrintFileName(QPrintDialog& dialog, const QString& title) {
    auto* fileName = dialog.findChild<QLineEdit*>("filename");
    if (!fileName) return;
    const QString proposed = fileName->text();
    // A proposed file gives its parent folder, while a proposed folder is used as it is.
    const QString folder = proposed.isEmpty() || QFileInfo(proposed).isDir() ? proposed : QFileInfo(proposed).path();
    QString name = title;
    // A slash left in the title would be read as a folder.
    name.replace('/', '-');
    fileName->setText(QDir(folder.isEmpty() ? QDir::currentPath() : folder).filePath(name + ".pdf"));
}

}  // namespace Gui
