// A printer surface with measures chosen by the test, which records what is
// drawn page by page and can be told to fail one of its operations.
#pragma once

#include "PageSpool.h"
#include "PrinterSurface.h"

#include <QHash>
#include <QStringList>

#include <functional>

class RecordingPrinterSurface : public PrinterSurface
{
public:
    double width = 770;
    double height = 980;
    // A text is this wide per character unless `textWidths` names it.
    double characterWidth = 20;
    QHash<QString, double> textWidths;
    double lineHeight = 25;
    // The first call of this operation ("PrintText", "NewPage", "EndDoc") fails.
    QString failingOperation;
    // Called at every drawing operation with its name, before it takes effect.
    std::function<void(const QString&)> onOperation;

    // The name given to the last job.
    QString jobName;
    // "PrintText WORD", "NewPage", "EndDoc", "Abort", in order.
    QStringList operations;
    // The pages of the last job that endDoc() finished.
    QList<PageSpool::Page> printedPages;

    double scaleWidth() const override { return width; }
    double scaleHeight() const override { return height; }
    double textWidth(const QString& text) const override;
    double textHeight(const QString&) const override { return lineHeight; }
    void setJobName(const QString& name) override { jobName = name; }
    void setCurrentX(double x) override { spool.setCurrentX(x); }
    void setCurrentY(double y) override { spool.setCurrentY(y); }
    bool printText(const QString& text) override;
    bool newPage() override;
    bool endDoc() override;
    void abortDoc() override;

    // The texts of one printed page, in the order they were drawn.
    QStringList textsOn(int page) const;

private:
    bool record(const QString& operation, const QString& name);

    PageSpool spool;
};
