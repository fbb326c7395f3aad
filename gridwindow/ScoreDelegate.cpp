#include "ScoreDelegate.h"

#include "CandidateModel.h"

#include <QPainter>

void ScoreDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    const QVariant score = index.data(CandidateModel::ScoreRole);
    const QString text = score.isValid() ? score.toString() : tr("new");
    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(option.palette.color(QPalette::Normal, selected ? QPalette::HighlightedText
                                                                    : QPalette::PlaceholderText));
    painter->drawText(option.rect.adjusted(0, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter, text);
    painter->restore();
}
