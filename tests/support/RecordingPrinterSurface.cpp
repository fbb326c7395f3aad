/*
 * Stands in for a printer by logging operations and placing texts in a PageSpool. Printing, page
 * changes and the end of a job pass through record() first and reach the spool only if it returns
 * true, so a failed call is logged but draws nothing.
 */
#include "RecordingPrinterSurface.h"

double RecordingPrinterSurface::textWidth(const QString& text) const
{
    // By default CAT is 3 times 20, so 60 wide.
    return textWidths.value(text, characterWidth * text.size());
}

bool RecordingPrinterSurface::record(const QString& operation, const QString& name)
{
    if (onOperation)
        onOperation(name);
    operations.append(operation);
    if (name == failingOperation) {
        // Cleared after one failure, so that a second try of the same operation succeeds.
        failingOperation.clear();
        return false;
    }
    return true;
}

bool RecordingPrinterSurface::printText(const QString& text)
{
    if (!record(QStringLiteral("PrintText ") + text, QStringLiteral("PrintText")))
        return false;
    spool.print(text, lineHeight);
    return true;
}

bool RecordingPrinterSurface::newPage()
{
    if (!record(QStringLiteral("NewPage"), QStringLiteral("NewPage")))
        return false;
    spool.newPage();
    return true;
}

bool RecordingPrinterSurface::endDoc()
{
    if (!record(QStringLiteral("EndDoc"), QStringLiteral("EndDoc")))
        return false;
    printedPages = spool.finish();
    return true;
}

void RecordingPrinterSurface::abortDoc()
{
    // Bypasses record(), so an abort cannot be made to fail and does not call onOperation.
    operations.append(QStringLiteral("Abort"));
    spool.discard();
}

QStringList RecordingPrinterSurface::textsOn(int page) const
{
    QStringList texts;
    // Pages count from 0; a number out of range gives an empty list.
    for (const PageSpool::Text& item : printedPages.value(page))
        texts.append(item.text);
    return texts;
}
