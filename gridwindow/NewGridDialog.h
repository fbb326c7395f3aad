// File > New: the width and height of the new grid, 3 to 64 squares each.
#pragma once

#include <QDialog>

class QSpinBox;

class NewGridDialog : public QDialog
{
    Q_OBJECT

public:
    explicit NewGridDialog(QWidget* parent = nullptr);

    int gridWidth() const;
    int gridHeight() const;

private:
    QSpinBox* m_width;
    QSpinBox* m_height;
};
