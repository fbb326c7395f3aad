/*
 * Loads a form from a copy of the grid settings and reads the controls back on request. The
 * constructor fills each control from the settings it is given; settings() starts from the kept
 * copy and overwrites the values the form edits, so a field without a control passes through
 * unchanged. The caller's own object is not written to: whoever opens the dialog asks for the
 * result.
 */
#include "WordOptionsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSpinBox>

#include <limits>

WordOptionsDialog::WordOptionsDialog(const GridSettings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings)
{
    setWindowTitle(tr("Words and Fill"));
    auto* form = new QFormLayout(this);
    m_minScore = new QSpinBox(this);
    // The range goes before the value here and below: a spin box clamps to the range it has at
    // that moment, 0 to 99 at first, so a score of 100 set earlier would become 99.
    m_minScore->setRange(0, 100);
    m_minScore->setValue(settings.minScore);
    m_minScore->setToolTip(tr("Only entries at least this common (0 to 100) are candidates"));
    form->addRow(tr("&Minimum score:"), m_minScore);
    m_names = new QCheckBox(tr("&Names and abbreviations"), this);
    m_names->setChecked(settings.names);
    form->addRow(m_names);
    m_multiword = new QCheckBox(tr("M&ulti-word entries"), this);
    m_multiword->setChecked(settings.multiword);
    form->addRow(m_multiword);
    m_offensive = new QCheckBox(tr("&Offensive entries"), this);
    m_offensive->setChecked(settings.offensive);
    m_offensive->setToolTip(
        tr("Slurs, vulgarisms and the like, left out of grids unless asked for"));
    form->addRow(m_offensive);
    m_seed = new QSpinBox(this);
    m_seed->setRange(0, std::numeric_limits<int>::max());
    // Compared in 64 bits before narrowing: a seed of 5000000000 shows as 2147483647 and does not
    // wrap to an unrelated number.
    m_seed->setValue(static_cast<int>(std::min<std::uint64_t>(
        settings.seed, static_cast<std::uint64_t>(std::numeric_limits<int>::max()))));
    m_seed->setToolTip(tr("The same seed gives the same fill, as lexorin-dict fill --seed"));
    form->addRow(tr("Fill &seed:"), m_seed);
    m_seconds = new QSpinBox(this);
    m_seconds->setRange(1, 3600);
    m_seconds->setValue(settings.fillSeconds);
    m_seconds->setSuffix(tr(" s"));
    form->addRow(tr("&Give up a fill after:"), m_seconds);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    form->addRow(buttons);
}

GridSettings WordOptionsDialog::settings() const
{
    GridSettings s = m_settings;
    s.minScore = m_minScore->value();
    s.names = m_names->isChecked();
    s.multiword = m_multiword->isChecked();
    s.offensive = m_offensive->isChecked();
    s.seed = static_cast<std::uint64_t>(m_seed->value());
    s.fillSeconds = m_seconds->value();
    return s;
}
