// The pages of a print job as texts at their positions, collected until the job
// ends, with the position rules of a printer surface.
#pragma once

#include <QList>
#include <QPointF>
#include <QString>

class PageSpool
{
public:
    struct Text
    {
        QPointF position; // top-left corner, in the surface's units
        QString text;
    };
    using Page = QList<Text>;

    void setCurrentX(double x) { current.setX(x); }
    void setCurrentY(double y) { current.setY(y); }
    // Places the text at the current position and moves to the start of the
    // next line, `lineHeight` further down.
    void print(const QString& text, double lineHeight);
    // The next text goes onto a new page, at the top-left corner.
    void newPage();
    // The job's pages, without the empty page a closing newPage() left; the
    // spool starts a new job afterwards.
    QList<Page> finish();
    // Forgets the job.
    void discard();

private:
    QList<Page> pages{Page()};
    QPointF current;
};
