/*
 * The base class paints the whole item first; the score, or "new" where the model has none, is
 * then drawn over its right end.
 */
#include "ScoreDelegate.h"

#include "CandidateModel.h"

#include <QPainter>

void ScoreDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant score = index.data(CandidateModel::ScoreRole);
    const QString text = score.isValid() ? score.toString() : tr("new");
    // The view uses one painter for many items, so the pen is put back afterwards.
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    // Quieter than the word, yet readable (the placeholder grey is not).
    const QPalette& palette = option.palette;
    QColor ink = palette.color(QPalette::Normal, QPalette::Text);
    const QColor base = palette.color(QPalette::Normal, QPalette::Base);
    // Six parts text to four parts base: black on white gives 0.4 in each channel, a dark grey.
    ink.setRgbF(ink.redF() * 0.6f + base.redF() * 0.4f, ink.greenF() * 0.6f + base.greenF() * 0.4f,
                ink.blueF() * 0.6f + base.blueF() * 0.4f);
    painter->setPen(selected ? palette.color(QPalette::Normal, QPalette::HighlightedText) : ink);
    painter->drawText(option.rect.adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter, text);
    painter->restore();
}
