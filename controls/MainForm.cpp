/*
 * Enables or disables a list's buttons in one call, through form pointers that must be set by
 * then.
 */
#include "MainForm.h"

#include <QPushButton>

void WFL_Set_Buttons(MainForm& form, bool state)
{
    form.Clear_Words->setEnabled(state);
    form.Print_Words->setEnabled(state);
    form.Count_Words->setEnabled(state);
    form.WFL_To_Clipboard->setEnabled(state);
}

void UD_Set_Buttons(MainForm& form, bool state)
{
    form.UD_Clear_Words->setEnabled(state);
    form.UD_Count_Words->setEnabled(state);
}
