/*
 * Holds one constant table of languages and answers questions about it: the default entry, the
 * entry for a code, and the list of codes. The table is built at the first call and lives until
 * the program ends, so the references and pointers handed out stay valid and callers must not
 * delete them. The order of the entries matters: the first is the default, and messages list the
 * codes in the same order.
 */
#include "DictionaryLanguage.h"

#include <QList>
#include <QStringList>

namespace {

// The sources' notices as their Debian packages state them (Main.Dic.copyright
// beside each dictionary holds them whole).
const QList<DictionaryLanguage>& table()
{
    // The fields are filled by position: code, name, dictionary, credits, hasMeanings. Only
    // English gives the fifth; the others leave it out and get the false of the declaration. Being
    // local to the function, the list is ready even for a caller that runs while other static
    // objects are still being set up.
    static const QList<DictionaryLanguage> languages = {
        {QStringLiteral("en"), QStringLiteral("English"),
         QStringLiteral("English main dictionary (SCOWL: wamerican-huge and wbritish-huge)"),
         QStringLiteral("Main dictionary compiled from the SCOWL word lists in American and\n"
                        "British spelling (wamerican-huge and wbritish-huge),\n"
                        "Copyright 2000-2011 by Kevin Atkinson and others, and the\n"
                        "UK Advanced Cryptics Dictionary,\n"
                        "Copyright (c) J Ross Beresford 1993-1999. All Rights Reserved.\n"
                        "Used under their licences: see Main.Dic.copyright and the help."),
         true},
        {QStringLiteral("fr"), QStringLiteral("Français"),
         QStringLiteral("French main dictionary (wfrench)"),
         QStringLiteral("Main dictionary compiled from the French word list (wfrench),\n"
                        "Copyright 1989 Paul Leyland, 1997-2000 Christophe Le Bars,\n"
                        "under the GNU GPL, version 2 or later: see Main.Dic.copyright.")},
        {QStringLiteral("de"), QStringLiteral("Deutsch"),
         QStringLiteral("German main dictionary (wngerman)"),
         QStringLiteral("Main dictionary compiled from the German word list of igerman98\n"
                        "(wngerman), Copyright 1999-2016 Björn Jacke,\n"
                        "under the GNU GPL, version 2 or later: see Main.Dic.copyright.")},
        {QStringLiteral("it"), QStringLiteral("Italiano"),
         QStringLiteral("Italian main dictionary (witalian)"),
         QStringLiteral("Main dictionary compiled from the Italian word list (witalian),\n"
                        "Copyright 1997-2018 Davide G. M. Salvetti,\n"
                        "under the GNU GPL, version 3 or later: see Main.Dic.copyright.")},
        {QStringLiteral("es"), QStringLiteral("Español"),
         QStringLiteral("Spanish main dictionary (wspanish)"),
         QStringLiteral("Main dictionary compiled from the Spanish word list (wspanish),\n"
                        "in the public domain: see Main.Dic.copyright.")},
        {QStringLiteral("pt"), QStringLiteral("Português"),
         QStringLiteral("Portuguese main dictionary (wportuguese and wbrazilian)"),
         QStringLiteral("Main dictionary compiled from the European and Brazilian Portuguese\n"
                        "word lists (wportuguese and wbrazilian),\n"
                        "Copyright 2006-2022 José João de Almeida, under the GNU GPL 2 or\n"
                        "later, LGPL 2.1 or later or MPL 1.1, and Copyright 1995-2002\n"
                        "Ricardo Ueda Karpischek and others, under the GNU GPL 2:\n"
                        "see Main.Dic.copyright.")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands"),
         QStringLiteral("Dutch main dictionary (wdutch)"),
         QStringLiteral("Main dictionary compiled from the Dutch word list of OpenTaal\n"
                        "(wdutch), Copyright 1996 Nederlandstalige Tex Gebruikersgroep,\n"
                        "2001-2005 Simon Brouwer e.a., 2006-2020 OpenTaal,\n"
                        "under the BSD licence or CC BY 3.0: see Main.Dic.copyright.")},
    };
    return languages;
}

} // namespace

const DictionaryLanguage& englishLanguage()
{
    // Relies on English standing first in the table; a new language belongs after it.
    return table().front();
}

// The match is exact, case included: "de" finds German, while "DE" and an empty code give null,
// which the caller must check for.
const DictionaryLanguage* findDictionaryLanguage(const QString& code)
{
    // Looping by reference matters here: the address returned is that of the table's entry, not of
    // a copy that ends with the loop.
    for (const DictionaryLanguage& language : table())
        if (language.code == code)
            return &language;
    return nullptr;
}

// A language added to the table appears here by itself, but launchHelpText() spells out its own
// list, which has to be changed by hand.
QString dictionaryLanguageCodes()
{
    QStringList codes;
    for (const DictionaryLanguage& language : table())
        codes << language.code;
    return codes.join(QStringLiteral(", "));
}
