/*
 * Keeps at least one page in the list at all times, so pages.last() needs no test.
 */
#include "PageSpool.h"

void PageSpool::print(const QString& text, double lineHeight)
{
    pages.last().append({current, text});
    current = QPointF(0, current.y() + lineHeight);
}

void PageSpool::newPage()
{
    pages.append(Page());
    current = QPointF();
}

QList<PageSpool::Page> PageSpool::finish()
{
    QList<Page> job = pages;
    // A job with no text at all comes back without pages.
    if (job.last().isEmpty())
        job.removeLast();
    discard();
    return job;
}

void PageSpool::discard()
{
    pages = {Page()};
    current = QPointF();
}
