// Options > Words and Fill: which entries the candidates and fills take
// (minimum score, names, multi-word and offensive entries) and how a fill runs (its seed
// and time limit), as lexorin-dict's options of the same names.
#pragma once

#include "GridSettings.h"

#include <QDialog>

class QCheckBox;
class QSpinBox;

class WordOptionsDialog : public QDialog
{
    Q_OBJECT

public:
    WordOptionsDialog(const GridSettings& settings, QWidget* parent = nullptr);

    // The settings as the dialog leaves them.
    GridSettings settings() const;

private:
    GridSettings m_settings;
    QSpinBox* m_minScore;
    QCheckBox* m_names;
    QCheckBox* m_multiword;
    QCheckBox* m_offensive;
    QSpinBox* m_seed;
    QSpinBox* m_seconds;
};
