/*
 * Measures text and the printable area in twips, and turns a spooled job into painter calls. Text
 * and page breaks go into the spool as they arrive, so a printer error can first show up in
 * endDoc(), which hands the finished pages to draw(). Positions stay in twips until draw()
 * converts them back to device units. One font serves measuring and drawing, so that a layout
 * worked out from the measurements fits what is drawn.
 */
#include "QtPrinterSurface.h"

#include "LazyPrinter.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

namespace {

constexpr double twipsPerInch = 1440.0;

} // namespace

QtPrinterSurface::QtPrinterSurface(LazyPrinter& printer_) : lazyPrinter(printer_) {}

QPrinter& QtPrinterSurface::printer() const
{
    return lazyPrinter.printer();
}

void QtPrinterSurface::setJobName(const QString& name)
{
    printer().setDocName(name);
}

// A twip is 1/1440 inch: at 600 dots per inch, 300 device units give 300 * 1440 / 600 = 720 twips.
// The vertical twin below uses its own resolution, as the two may differ.
double QtPrinterSurface::twipsAcross(double deviceUnits) const
{
    return deviceUnits * twipsPerInch / printer().logicalDpiX();
}

double QtPrinterSurface::twipsDown(double deviceUnits) const
{
    return deviceUnits * twipsPerInch / printer().logicalDpiY();
}

double QtPrinterSurface::scaleWidth() const
{
    // A painter on the printer draws in the printable area, device units from
    // its top-left corner.
    return twipsAcross(printer().width());
}

double QtPrinterSurface::scaleHeight() const
{
    return twipsDown(printer().height());
}

double QtPrinterSurface::textWidth(const QString& text) const
{
    // The metrics are taken for the printer; without the device they would follow the screen's
    // resolution.
    return twipsAcross(QFontMetricsF(font, &printer()).horizontalAdvance(text));
}

double QtPrinterSurface::textHeight(const QString&) const
{
    return twipsDown(QFontMetricsF(font, &printer()).height());
}

bool QtPrinterSurface::printText(const QString& text)
{
    spool.print(text, textHeight(text));
    return true;
}

bool QtPrinterSurface::newPage()
{
    spool.newPage();
    return true;
}

bool QtPrinterSurface::endDoc()
{
    const QList<PageSpool::Page> pages = spool.finish();
    // A job without pages succeeds without a painter being started, so no blank sheet comes out.
    if (pages.isEmpty())
        return true;
    return draw(pages);
}

void QtPrinterSurface::abortDoc()
{
    spool.discard();
}

bool QtPrinterSurface::draw(const QList<PageSpool::Page>& pages)
{
    QPrinter& device = printer();
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setFont(font);
    const double ascent = QFontMetricsF(font, &device).ascent();
    const double deviceXPerTwip = device.logicalDpiX() / twipsPerInch;
    const double deviceYPerTwip = device.logicalDpiY() / twipsPerInch;
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // begin() has already opened the first page: three pages take two newPage() calls.
        if (i > 0 && !device.newPage()) {
            // Most print engines cannot take back what they have been given;
            // ask, and leave no half-written file behind.
            device.abort();
            painter.end();
            if (!device.outputFileName().isEmpty())
                QFile::remove(device.outputFileName());
            return false;
        }
        for (const PageSpool::Text& item : pages[i]) {
            const QPointF topLeft(item.position.x() * deviceXPerTwip,
                                  item.position.y() * deviceYPerTwip);
            // drawText() places the baseline, while the spool keeps top left corners; the ascent
            // leads from one to the other.
            painter.drawText(topLeft + QPointF(0, ascent), item.text);
        }
    }
    return painter.end();
}
