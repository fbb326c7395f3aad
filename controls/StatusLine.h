// The status bar: one line of text over the whole width that changes only when
// the program sets a new sentence (no status tips, no timeouts clear it).
#pragma once

#include <QStatusBar>

class QLabel;

class StatusLine : public QStatusBar
{
    Q_OBJECT

public:
    explicit StatusLine(QWidget* parent = nullptr);

    // Replaces the whole text.
    void setText(const QString& text);
    QString text() const;

private:
    QLabel* label;
};
