// The controls of the main window and the one flag it holds, as handed to the
// subsystems: each subsystem works on the controls it is given and nothing else.
// Members carry the controls' own names, which are also their Qt object names.
#pragma once

#include <array>

class QButtonGroup;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;
class PicturePane;
class StatusLine;

struct MainForm
{
    QWidget* Main = nullptr;
    QTabWidget* SS_Tab = nullptr;
    StatusLine* Status_Bar = nullptr;

    // Search tab.
    QGroupBox* Enter_Search_String_Frame = nullptr;
    QGroupBox* Execute_Search_Frame = nullptr;
    QGroupBox* Words_Found_Frame = nullptr;
    QGroupBox* Search_Mode_Frame = nullptr;
    QGroupBox* Info_Frame = nullptr;
    QLineEdit* Search_String = nullptr;
    QPushButton* Go = nullptr;
    QListWidget* Words_Found_List = nullptr;
    QPushButton* Add_Words = nullptr;
    QPushButton* Delete_Words = nullptr;
    QPushButton* Clear_Words = nullptr;
    QPushButton* Print_Words = nullptr;
    QPushButton* Count_Words = nullptr;
    QPushButton* WFL_To_Clipboard = nullptr;
    std::array<QRadioButton*, 3> Search_Mode{};
    QButtonGroup* Search_Mode_Group = nullptr;
    PicturePane* Search_Example = nullptr;
    QPushButton* Help = nullptr;
    QPushButton* About = nullptr;

    // User Dictionary tab.
    QGroupBox* Words_In_User_Dictionary_Frame = nullptr;
    QListWidget* UD_Words_List = nullptr;
    QPushButton* UD_Add_Word = nullptr;
    QPushButton* UD_Delete_Words = nullptr;
    QPushButton* UD_Clear_Words = nullptr;
    QPushButton* UD_Count_Words = nullptr;

    // Set by every change of the user dictionary; read at shut-down.
    bool UD_Changed = false;
};

// Switch the words found list's buttons Clear_Words, Print_Words, Count_Words and
// WFL_To_Clipboard on or off together.
void WFL_Set_Buttons(MainForm& form, bool state);
// Switch the user dictionary's buttons UD_Clear_Words and UD_Count_Words on or off.
void UD_Set_Buttons(MainForm& form, bool state);
