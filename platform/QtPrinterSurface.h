// The printer surface on a QPrinter. The job is collected page by page and only
// drawn onto the printer by endDoc(), so that an aborted job prints nothing and
// a closing newPage() leaves no empty page.
#pragma once

#include "PageSpool.h"
#include "PrinterSurface.h"

#include <QFont>

class LazyPrinter;
class QPrinter;

class QtPrinterSurface : public PrinterSurface
{
public:
    explicit QtPrinterSurface(LazyPrinter& printer);

    double scaleWidth() const override;
    double scaleHeight() const override;
    double textWidth(const QString& text) const override;
    double textHeight(const QString& text) const override;
    void setJobName(const QString& name) override;
    void setCurrentX(double x) override { spool.setCurrentX(x); }
    void setCurrentY(double y) override { spool.setCurrentY(y); }
    bool printText(const QString& text) override;
    bool newPage() override;
    bool endDoc() override;
    void abortDoc() override;

private:
    double twipsAcross(double deviceUnits) const;
    double twipsDown(double deviceUnits) const;
    bool draw(const QList<PageSpool::Page>& pages);

    QPrinter& printer() const;

    LazyPrinter& lazyPrinter;
    // The printer's default font, for measuring and drawing alike.
    QFont font;
    PageSpool spool;
};
