/*
 * Builds the word index on a thread and hands it over on this object's own thread. The thread
 * works on copies of the dictionaries pointer and the choice; its result comes back as a queued
 * call, which stores the index and emits wordsReady.
 */
#include "WordSupply.h"

#include <QCoreApplication>
#include <QMetaObject>

WordSupply::WordSupply(std::shared_ptr<const DictionaryWords> dictionaries,
                       const WordChoice& choice, QObject* parent)
    : QObject(parent), m_dictionaries(std::move(dictionaries)), m_choice(choice)
{
    build();
}

WordSupply::~WordSupply()
{
    // A std::thread destroyed while joinable ends the program.
    if (m_builder.joinable())
        m_builder.join();
}

void WordSupply::setChoice(const WordChoice& choice)
{
    if (choice == m_choice)
        return;
    m_choice = choice;
    build();
}

void WordSupply::build()
{
    // One build at a time: a choice changed during a build waits for it.
    if (m_builder.joinable())
        m_builder.join();
    const quint64 generation = ++m_generation;
    m_builder = std::thread([this, dictionaries = m_dictionaries, choice = m_choice, generation] {
        auto words =
            std::make_shared<const GridWords>(dictionaries->main(), dictionaries->user(), choice);
        QMetaObject::invokeMethod(
            this,
            [this, words, generation] {
                // A result still queued when a newer build began carries an older number and is
                // dropped.
                if (generation != m_generation)
                    return;
                m_words = words;
                emit wordsReady(words);
            },
            Qt::QueuedConnection);
    });
}

void WordSupply::waitUntilReady()
{
    if (m_builder.joinable())
        m_builder.join();
    // Joining is not enough: the result still waits as a posted event, delivered here.
    QCoreApplication::sendPostedEvents(this);
}
