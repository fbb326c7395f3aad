// What the main window is given from outside: the engine and the seams to the
// platform. The program passes the real ones, tests their doubles.
#pragma once

struct DictionaryLanguage;
class DictEngine;
class Dialogs;
class HelpViewer;
class PrinterDialog;
class PrinterSurface;
class WordMeanings;

struct MainServices
{
    DictEngine* engine = nullptr;
    Dialogs* dialogs = nullptr;
    HelpViewer* help = nullptr;
    PrinterDialog* printerDialog = nullptr;
    PrinterSurface* printerSurface = nullptr;
    // The lists show no meanings without it.
    WordMeanings* meanings = nullptr;
    // The language of the dictionaries in use; English without it.
    const DictionaryLanguage* language = nullptr;
};
